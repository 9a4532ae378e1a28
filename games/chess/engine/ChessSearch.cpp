#include "ChessSearch.h"

#include <bit>
#include <cstring>
#include <utility>

namespace {

using U64 = std::uint64_t;

constexpr U64 bit(int sq) { return U64(1) << sq; }
inline int lowestSquare(U64 b) { return std::countr_zero(b); }
inline int highestSquare(U64 b) { return 63 - std::countl_zero(b); }

// Steps as (rank rows down, files right) of the ten-wide mailbox offsets:
// knight -21, -19, -12, -8, 8, 12, 19, 21; queen and king -11, -10, -9, -1, 1, 9, 10, 11.
constexpr int kKnightStep[8][2] = {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}};
constexpr int kQueenStep[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
// Directions of the sliders as indices into kQueenStep, in their offset order:
// bishop -11, -9, 9, 11; rook -10, -1, 1, 10.
constexpr int kBishopDirs[4] = {0, 2, 5, 7};
constexpr int kRookDirs[4] = {1, 3, 4, 6};
constexpr int kQueenDirs[8] = {0, 1, 2, 3, 4, 5, 6, 7};

// Base tables as seen from white, rank 8 first (index = internal square).
constexpr int kPawnTable[64] = {
    0, 0, 0, 0, 0, 0, 0, 0,
    5, 10, 15, 20, 20, 15, 10, 5,
    4, 8, 12, 16, 16, 12, 8, 4,
    3, 6, 9, 12, 12, 9, 6, 3,
    2, 4, 6, 8, 8, 6, 4, 2,
    1, 2, 3, 4, 4, 3, 2, 1,
    0, 0, 0, -20, -20, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
};
constexpr int kKingSideShelter[64] = {
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 5, 5, 5,
    0, 0, 0, 0, 0, 10, 10, 10,
    0, 0, 0, 0, 0, 20, 20, 20,
    0, 0, 0, 0, 0, 0, 0, 0,
};
constexpr int kQueenSideShelter[64] = {
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    5, 5, 5, 0, 0, 0, 0, 0,
    10, 10, 10, 0, 0, 0, 0, 0,
    20, 20, 20, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
};
constexpr int kMinorTable[64] = {
    -10, -10, -10, -10, -10, -10, -10, -10,
    -10, 0, 0, 0, 0, 0, 0, -10,
    -10, 0, 5, 5, 5, 5, 0, -10,
    -10, 0, 5, 10, 10, 5, 0, -10,
    -10, 0, 5, 10, 10, 5, 0, -10,
    -10, 0, 5, 5, 5, 5, 0, -10,
    -10, 0, 0, 0, 0, 0, 0, -10,
    -20, -20, -20, -20, -20, -20, -20, -20,
};
constexpr int kKingMiddleTable[64] = {
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -20, -20, -20, -20, -20, -20, -20, -20,
    -10, 0, 10, -20, 0, -20, 10, 0,
};
constexpr int kKingEndTable[64] = {
    -5, -5, -5, -5, -5, -5, -5, -5,
    -5, 0, 0, 0, 0, 0, 0, -5,
    -5, 0, 5, 5, 5, 5, 0, -5,
    -5, 0, 5, 10, 10, 5, 0, -5,
    -5, 0, 5, 10, 10, 5, 0, -5,
    -5, 0, 5, 5, 5, 5, 0, -5,
    -5, 0, 0, 0, 0, 0, 0, -5,
    -5, -5, -5, -5, -5, -5, -5, -5,
};
constexpr int kPieceValue[6] = {100, 300, 300, 500, 900, 10000};

constexpr int mirror(int s) { return s ^ 56; }

// Geometry of the board, computed once.
struct Tables
{
    std::uint8_t knightTargets[64][8];
    std::uint8_t knightCount[64];
    std::uint8_t kingTargets[64][8];
    std::uint8_t kingCount[64];
    std::uint8_t ray[64][8][8]; // squares along each queen direction, nearest first
    std::uint8_t rayLength[64][8];
    U64 rayMask[64][8];
    U64 diagonalMask[64];
    U64 straightMask[64];
    U64 lineMask[64]; // every square a queen on the square could see on an empty board
    U64 between[64][64]; // the squares strictly between two squares on a line
    U64 knightMask[64];
    U64 kingMask[64];
    U64 pawnAttackers[2][64]; // squares from which a pawn of that colour attacks the square
    std::uint8_t castleMask[64];

    Tables()
    {
        std::memset(this, 0, sizeof(*this));
        for (int s = 0; s < 64; ++s) {
            const int r = s / 8, f = s % 8;
            for (const auto &st : kKnightStep) {
                const int rr = r + st[0], ff = f + st[1];
                if (rr >= 0 && rr < 8 && ff >= 0 && ff < 8) {
                    knightTargets[s][knightCount[s]++] = std::uint8_t(rr * 8 + ff);
                    knightMask[s] |= bit(rr * 8 + ff);
                }
            }
            for (int d = 0; d < 8; ++d) {
                int rr = r + kQueenStep[d][0], ff = f + kQueenStep[d][1];
                if (rr >= 0 && rr < 8 && ff >= 0 && ff < 8) {
                    kingTargets[s][kingCount[s]++] = std::uint8_t(rr * 8 + ff);
                    kingMask[s] |= bit(rr * 8 + ff);
                }
                while (rr >= 0 && rr < 8 && ff >= 0 && ff < 8) {
                    ray[s][d][rayLength[s][d]++] = std::uint8_t(rr * 8 + ff);
                    rayMask[s][d] |= bit(rr * 8 + ff);
                    rr += kQueenStep[d][0];
                    ff += kQueenStep[d][1];
                }
            }
            for (int d : kBishopDirs)
                diagonalMask[s] |= rayMask[s][d];
            for (int d : kRookDirs)
                straightMask[s] |= rayMask[s][d];
            lineMask[s] = diagonalMask[s] | straightMask[s];
            for (int d = 0; d < 8; ++d) {
                U64 passed = 0;
                for (int j = 0; j < rayLength[s][d]; ++j) {
                    between[s][ray[s][d][j]] = passed;
                    passed |= bit(ray[s][d][j]);
                }
            }
            // A white pawn on i attacks i - 9 (not from file a) and i - 7 (not from file h);
            // a black pawn attacks i + 7 (not from file a) and i + 9 (not from file h).
            if (f != 0 && s - 9 >= 0)
                pawnAttackers[0][s - 9] |= bit(s);
            if (f != 7 && s - 7 >= 0)
                pawnAttackers[0][s - 7] |= bit(s);
            if (f != 0 && s + 7 <= 63)
                pawnAttackers[1][s + 7] |= bit(s);
            if (f != 7 && s + 9 <= 63)
                pawnAttackers[1][s + 9] |= bit(s);
            castleMask[s] = 15;
        }
        castleMask[0] = 7;
        castleMask[4] = 3;
        castleMask[7] = 11;
        castleMask[56] = 13;
        castleMask[60] = 12;
        castleMask[63] = 14;
    }
};

const Tables T;

} // namespace

std::string ChessSearch::moveText(Move m)
{
    std::string s;
    for (int sq : {moveFrom(m), moveTo(m)}) {
        s += char('a' + sq % 8);
        s += char('8' - sq / 8);
    }
    if (movePromote(m) >= 1 && movePromote(m) <= 4)
        s += "nbrq"[movePromote(m) - 1];
    return s;
}

ChessSearch::ChessSearch()
{
    std::memset(m_color, NoColor, sizeof(m_color));
    std::memset(m_piece, Empty, sizeof(m_piece));
    std::memset(m_bb, 0, sizeof(m_bb));
    std::memset(m_occ, 0, sizeof(m_occ));
    std::memset(m_valueSum, 0, sizeof(m_valueSum));
    std::memset(m_pawnsOnFile, 0, sizeof(m_pawnsOnFile));
    std::memset(m_moveList, 0, sizeof(m_moveList));
    std::memset(m_moveScore, 0, sizeof(m_moveScore));
    std::memset(m_pawnTable, 0, sizeof(m_pawnTable));
    std::memset(m_firstMove, 0, sizeof(m_firstMove));
    std::memset(m_undo, 0, sizeof(m_undo));
    std::memset(m_history, 0, sizeof(m_history));
    std::memset(m_pv, 0, sizeof(m_pv));
    std::memset(m_pvLength, 0, sizeof(m_pvLength));
    std::memset(m_squareValue, 0, sizeof(m_squareValue));
}

// --- Board changes ------------------------------------------------------------------------

inline void ChessSearch::put(int sq, int color, int piece)
{
    m_color[sq] = std::uint8_t(color);
    m_piece[sq] = std::uint8_t(piece);
    m_bb[color][piece] |= bit(sq);
    m_occ[color] |= bit(sq);
    m_valueSum[color] += m_squareValue[color][piece][sq];
    if (piece == Pawn)
        ++m_pawnsOnFile[color][(sq & 7) + 1];
}

inline void ChessSearch::take(int sq)
{
    const int color = m_color[sq], piece = m_piece[sq];
    m_bb[color][piece] &= ~bit(sq);
    m_occ[color] &= ~bit(sq);
    m_valueSum[color] -= m_squareValue[color][piece][sq];
    if (piece == Pawn)
        --m_pawnsOnFile[color][(sq & 7) + 1];
    m_color[sq] = NoColor;
    m_piece[sq] = Empty;
}

inline void ChessSearch::shift(int from, int to)
{
    const int color = m_color[from], piece = m_piece[from];
    const U64 both = bit(from) | bit(to);
    m_bb[color][piece] ^= both;
    m_occ[color] ^= both;
    m_valueSum[color] += m_squareValue[color][piece][to] - m_squareValue[color][piece][from];
    if (piece == Pawn && ((from ^ to) & 7)) {
        --m_pawnsOnFile[color][(from & 7) + 1];
        ++m_pawnsOnFile[color][(to & 7) + 1];
    }
    m_color[to] = std::uint8_t(color);
    m_piece[to] = std::uint8_t(piece);
    m_color[from] = NoColor;
    m_piece[from] = Empty;
}

// --- Position ------------------------------------------------------------------------------

void ChessSearch::setPosition(const BoardString &board, bool whiteToMove, int castling, int enPassant)
{
    // The square values are needed by put(); start from zero and rebuild after the board.
    std::memset(m_squareValue, 0, sizeof(m_squareValue));
    std::memset(m_bb, 0, sizeof(m_bb));
    std::memset(m_occ, 0, sizeof(m_occ));
    std::memset(m_valueSum, 0, sizeof(m_valueSum));
    std::memset(m_pawnsOnFile, 0, sizeof(m_pawnsOnFile));
    for (int s = 0; s < 64; ++s) {
        m_color[s] = NoColor;
        m_piece[s] = Empty;
        const char c = board[s];
        const char lower = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        const char *letters = "pnbrqk";
        const char *p = lower ? std::strchr(letters, lower) : nullptr;
        if (!p)
            continue;
        put(s, (c >= 'A' && c <= 'Z') ? White : Black, int(p - letters));
    }
    m_side = whiteToMove ? White : Black;
    m_other = m_side ^ 1;

    // A castling right needs its king and rook at home, an en-passant square a pawn to take.
    auto holds = [this](int sq, int color, int piece) { return m_color[sq] == color && m_piece[sq] == piece; };
    m_rights = castling & 15;
    if (!holds(60, White, King) || !holds(63, White, Rook))
        m_rights &= ~1;
    if (!holds(60, White, King) || !holds(56, White, Rook))
        m_rights &= ~2;
    if (!holds(4, Black, King) || !holds(7, Black, Rook))
        m_rights &= ~4;
    if (!holds(4, Black, King) || !holds(0, Black, Rook))
        m_rights &= ~8;
    m_epsq = enPassant - 1;
    if (m_epsq >= 0) {
        const bool ok = m_side == White
                            ? (m_epsq >= 16 && m_epsq <= 23 && m_color[m_epsq] == NoColor && holds(m_epsq + 8, Black, Pawn))
                            : (m_epsq >= 40 && m_epsq <= 47 && m_color[m_epsq] == NoColor && holds(m_epsq - 8, White, Pawn));
        if (!ok)
            m_epsq = -1;
    } else {
        m_epsq = -1;
    }
    m_halfmoves = 0;
    m_ply = 0;
    m_firstMove[0] = 0;
    BuildSquareValues();
}

void ChessSearch::BuildSquareValues()
{
    int material[2] = {0, 0};
    int kingFile[2] = {-1, -1};
    for (int c = 0; c < 2; ++c) {
        for (int p = Knight; p <= Queen; ++p)
            material[c] += std::popcount(m_bb[c][p]) * kPieceValue[p];
        if (m_bb[c][King])
            kingFile[c] = lowestSquare(m_bb[c][King]) % 8;
    }
    for (int c = 0; c < 2; ++c) {
        const bool endGame = material[c ^ 1] <= 1400;
        for (int s = 0; s < 64; ++s) {
            const int b = c == White ? s : mirror(s);
            int pawn = 100 + kPawnTable[b];
            if (!endGame) {
                if (kingFile[c] >= 5)
                    pawn += kKingSideShelter[b];
                else if (kingFile[c] >= 0 && kingFile[c] <= 2)
                    pawn += kQueenSideShelter[b];
            }
            m_squareValue[c][Pawn][s] = pawn;
            m_squareValue[c][Knight][s] = 300 + kMinorTable[b];
            m_squareValue[c][Bishop][s] = 300 + kMinorTable[b];
            m_squareValue[c][Rook][s] = 500;
            m_squareValue[c][Queen][s] = 900;
            m_squareValue[c][King][s] = endGame ? kKingEndTable[b] : kKingMiddleTable[b];
        }
    }
    std::memset(m_pawnTable, 0, sizeof(m_pawnTable));
    m_valueSum[0] = m_valueSum[1] = 0;
    for (int s = 0; s < 64; ++s)
        if (m_color[s] != NoColor)
            m_valueSum[m_color[s]] += m_squareValue[m_color[s]][m_piece[s]][s];
}

// --- Attacks -------------------------------------------------------------------------------

bool ChessSearch::SquareAttacked(int sq, int s) const
{
    const U64 *bb = m_bb[s];
    if ((T.pawnAttackers[s][sq] & bb[Pawn]) | (T.knightMask[sq] & bb[Knight]) | (T.kingMask[sq] & bb[King]))
        return true;
    const U64 occ = m_occ[0] | m_occ[1];
    const U64 diagonal = bb[Bishop] | bb[Queen];
    if (diagonal & T.diagonalMask[sq]) {
        U64 b = T.rayMask[sq][0] & occ;
        if (b && (diagonal & bit(highestSquare(b))))
            return true;
        b = T.rayMask[sq][2] & occ;
        if (b && (diagonal & bit(highestSquare(b))))
            return true;
        b = T.rayMask[sq][5] & occ;
        if (b && (diagonal & bit(lowestSquare(b))))
            return true;
        b = T.rayMask[sq][7] & occ;
        if (b && (diagonal & bit(lowestSquare(b))))
            return true;
    }
    const U64 straight = bb[Rook] | bb[Queen];
    if (straight & T.straightMask[sq]) {
        U64 b = T.rayMask[sq][1] & occ;
        if (b && (straight & bit(highestSquare(b))))
            return true;
        b = T.rayMask[sq][3] & occ;
        if (b && (straight & bit(highestSquare(b))))
            return true;
        b = T.rayMask[sq][4] & occ;
        if (b && (straight & bit(lowestSquare(b))))
            return true;
        b = T.rayMask[sq][6] & occ;
        if (b && (straight & bit(lowestSquare(b))))
            return true;
    }
    return false;
}

U64 ChessSearch::attackersOf(int sq, int s, U64 occ) const
{
    const U64 *bb = m_bb[s];
    U64 found = (T.pawnAttackers[s][sq] & bb[Pawn]) | (T.knightMask[sq] & bb[Knight]) | (T.kingMask[sq] & bb[King]);
    const U64 diagonal = bb[Bishop] | bb[Queen];
    if (diagonal & T.diagonalMask[sq]) {
        for (int d : {0, 2}) {
            const U64 b = T.rayMask[sq][d] & occ;
            if (b)
                found |= diagonal & bit(highestSquare(b));
        }
        for (int d : {5, 7}) {
            const U64 b = T.rayMask[sq][d] & occ;
            if (b)
                found |= diagonal & bit(lowestSquare(b));
        }
    }
    const U64 straight = bb[Rook] | bb[Queen];
    if (straight & T.straightMask[sq]) {
        for (int d : {1, 3}) {
            const U64 b = T.rayMask[sq][d] & occ;
            if (b)
                found |= straight & bit(highestSquare(b));
        }
        for (int d : {4, 6}) {
            const U64 b = T.rayMask[sq][d] & occ;
            if (b)
                found |= straight & bit(lowestSquare(b));
        }
    }
    return found;
}

ChessSearch::NodeFilter ChessSearch::nodeFilter(bool check) const
{
    NodeFilter f;
    const U64 kings = m_bb[m_side][King];
    // With no king or several, leave every decision to ApplyMove.
    if (!kings || (kings & (kings - 1)))
        return f;
    f.active = true;
    f.king = lowestSquare(kings);
    if (check) {
        const U64 checkers = attackersOf(f.king, m_other, m_occ[0] | m_occ[1]);
        // Against two checkers only the king can move.
        f.evasion = (checkers & (checkers - 1)) ? 0 : checkers | T.between[f.king][lowestSquare(checkers)];
    }
    return f;
}

inline bool ChessSearch::surelyRefused(Move m, const NodeFilter &f) const
{
    if (!f.active)
        return false;
    const int from = moveFrom(m), to = moveTo(m), flags = moveFlags(m);
    if (from == f.king) {
        if (flags & FlagCastle)
            return false;
        return attackersOf(to, m_other, (m_occ[0] | m_occ[1]) & ~bit(from)) != 0;
    }
    if (flags & FlagEnPassant)
        return false;
    return !(f.evasion & bit(to));
}

bool ChessSearch::KingAttacked(int s) const
{
    const U64 kings = m_bb[s][King];
    if (!kings)
        return false;
    return SquareAttacked(lowestSquare(kings), s ^ 1);
}

// --- Move generation -----------------------------------------------------------------------

inline void ChessSearch::AddPromotions(int &n, int from, int to, int flags)
{
    for (int promote = 1; promote <= 4; ++promote) {
        m_moveList[n] = makeMove(from, to, promote, flags | FlagPromotion);
        m_moveScore[n++] = 1000000 + 10 * promote;
    }
}

inline void ChessSearch::AddMove(int &n, int from, int to, int flags)
{
    int score;
    if (flags & FlagCapture)
        score = 1000000 + 10 * (flags & FlagEnPassant ? int(Pawn) : int(m_piece[to])) - m_piece[from];
    else
        score = m_history[from][to];
    m_moveList[n] = makeMove(from, to, 0, flags);
    m_moveScore[n++] = score;
}

// The pawns of the side to move that can take en passant, in the order the generator lists them.
inline void ChessSearch::AddEnPassantCaptures(int &n, int side)
{
    if (m_epsq == -1)
        return;
    const int ep = m_epsq;
    const int flags = FlagCapture | FlagEnPassant | FlagPawn;
    if (side == White) {
        if ((ep & 7) != 0 && m_color[ep + 7] == White && m_piece[ep + 7] == Pawn)
            AddMove(n, ep + 7, ep, flags);
        if ((ep & 7) != 7 && m_color[ep + 9] == White && m_piece[ep + 9] == Pawn)
            AddMove(n, ep + 9, ep, flags);
    } else {
        if ((ep & 7) != 0 && m_color[ep - 9] == Black && m_piece[ep - 9] == Pawn)
            AddMove(n, ep - 9, ep, flags);
        if ((ep & 7) != 7 && m_color[ep - 7] == Black && m_piece[ep - 7] == Pawn)
            AddMove(n, ep - 7, ep, flags);
    }
}


inline void ChessSearch::AddPawnMove(int &n, int from, int to, int flags)
{
    if (m_side == White ? to <= 7 : to >= 56)
        AddPromotions(n, from, to, flags);
    else
        AddMove(n, from, to, flags);
}

namespace {
// Keeps the move stack from overflowing on absurd boards: no piece adds more than this many moves.
constexpr int kMovesPerPieceBound = 64;
} // namespace

void ChessSearch::ListMoves()
{
    int n = m_firstMove[m_ply];
    const int side = m_side, other = m_other;
    U64 own = m_occ[side];
    while (own) {
        const int s = lowestSquare(own);
        own &= own - 1;
        if (n > kMoveStackSize - kMovesPerPieceBound)
            break;
        switch (m_piece[s]) {
        case Pawn:
            if (side == White) {
                if ((s & 7) != 0 && s >= 9 && m_color[s - 9] == Black)
                    AddPawnMove(n, s, s - 9, FlagPawn | FlagCapture);
                if ((s & 7) != 7 && s >= 7 && m_color[s - 7] == Black)
                    AddPawnMove(n, s, s - 7, FlagPawn | FlagCapture);
                if (s >= 8 && m_color[s - 8] == NoColor) {
                    AddPawnMove(n, s, s - 8, FlagPawn);
                    if (s >= 48 && m_color[s - 16] == NoColor)
                        AddMove(n, s, s - 16, FlagPawn | FlagDoubleStep);
                }
            } else {
                if ((s & 7) != 0 && s + 7 <= 63 && m_color[s + 7] == White)
                    AddPawnMove(n, s, s + 7, FlagPawn | FlagCapture);
                if ((s & 7) != 7 && s + 9 <= 63 && m_color[s + 9] == White)
                    AddPawnMove(n, s, s + 9, FlagPawn | FlagCapture);
                if (s + 8 <= 63 && m_color[s + 8] == NoColor) {
                    AddPawnMove(n, s, s + 8, FlagPawn);
                    if (s <= 15 && m_color[s + 16] == NoColor)
                        AddMove(n, s, s + 16, FlagPawn | FlagDoubleStep);
                }
            }
            break;
        case Knight:
        case King: {
            const bool knight = m_piece[s] == Knight;
            const std::uint8_t *targets = knight ? T.knightTargets[s] : T.kingTargets[s];
            const int count = knight ? T.knightCount[s] : T.kingCount[s];
            for (int k = 0; k < count; ++k) {
                const int t = targets[k];
                if (m_color[t] == NoColor)
                    AddMove(n, s, t, 0);
                else if (m_color[t] == other)
                    AddMove(n, s, t, FlagCapture);
            }
            break;
        }
        default: {
            const int *dirs = m_piece[s] == Bishop ? kBishopDirs : m_piece[s] == Rook ? kRookDirs : kQueenDirs;
            const int ndirs = m_piece[s] == Queen ? 8 : 4;
            for (int k = 0; k < ndirs; ++k) {
                const int d = dirs[k];
                const std::uint8_t *ray = T.ray[s][d];
                const int len = T.rayLength[s][d];
                for (int j = 0; j < len; ++j) {
                    const int t = ray[j];
                    if (m_color[t] == NoColor) {
                        AddMove(n, s, t, 0);
                        continue;
                    }
                    if (m_color[t] == other)
                        AddMove(n, s, t, FlagCapture);
                    break;
                }
            }
            break;
        }
        }
    }
    if (side == White) {
        if (m_rights & 1)
            AddMove(n, 60, 62, FlagCastle);
        if (m_rights & 2)
            AddMove(n, 60, 58, FlagCastle);
    } else {
        if (m_rights & 4)
            AddMove(n, 4, 6, FlagCastle);
        if (m_rights & 8)
            AddMove(n, 4, 2, FlagCastle);
    }
    AddEnPassantCaptures(n, side);
    m_firstMove[m_ply + 1] = n;
}

void ChessSearch::ListCaptures()
{
    int n = m_firstMove[m_ply];
    const int side = m_side;
    const U64 enemy = m_occ[m_other];
    const U64 occ = m_occ[0] | m_occ[1];
    U64 own = m_occ[side];
    while (own) {
        const int s = lowestSquare(own);
        own &= own - 1;
        if (n > kMoveStackSize - kMovesPerPieceBound)
            break;
        switch (m_piece[s]) {
        case Pawn:
            if (side == White) {
                if ((s & 7) != 0 && s >= 9 && m_color[s - 9] == Black)
                    AddPawnMove(n, s, s - 9, FlagPawn | FlagCapture);
                if ((s & 7) != 7 && s >= 7 && m_color[s - 7] == Black)
                    AddPawnMove(n, s, s - 7, FlagPawn | FlagCapture);
                if (s >= 8 && s <= 15 && m_color[s - 8] == NoColor)
                    AddPromotions(n, s, s - 8, FlagPawn);
            } else {
                if ((s & 7) != 0 && s + 7 <= 63 && m_color[s + 7] == White)
                    AddPawnMove(n, s, s + 7, FlagPawn | FlagCapture);
                if ((s & 7) != 7 && s + 9 <= 63 && m_color[s + 9] == White)
                    AddPawnMove(n, s, s + 9, FlagPawn | FlagCapture);
                if (s >= 48 && s <= 55 && m_color[s + 8] == NoColor)
                    AddPromotions(n, s, s + 8, FlagPawn);
            }
            break;
        case Knight:
        case King: {
            const bool knight = m_piece[s] == Knight;
            U64 hits = (knight ? T.knightMask[s] : T.kingMask[s]) & enemy;
            if (!hits)
                break;
            const std::uint8_t *targets = knight ? T.knightTargets[s] : T.kingTargets[s];
            const int count = knight ? T.knightCount[s] : T.kingCount[s];
            for (int k = 0; k < count; ++k)
                if (hits & bit(targets[k]))
                    AddMove(n, s, targets[k], FlagCapture);
            break;
        }
        default: {
            const int *dirs = m_piece[s] == Bishop ? kBishopDirs : m_piece[s] == Rook ? kRookDirs : kQueenDirs;
            const int ndirs = m_piece[s] == Queen ? 8 : 4;
            for (int k = 0; k < ndirs; ++k) {
                const int d = dirs[k];
                const U64 blockers = T.rayMask[s][d] & occ;
                if (!blockers)
                    continue;
                const int t = d < 4 ? highestSquare(blockers) : lowestSquare(blockers);
                if (enemy & bit(t))
                    AddMove(n, s, t, FlagCapture);
            }
            break;
        }
        }
    }
    AddEnPassantCaptures(n, side);
    m_firstMove[m_ply + 1] = n;
}

// --- Making and taking back moves ----------------------------------------------------------

namespace {
struct CastleRook
{
    int from, to;
};
// The rook move of a castling, by the king's target square.
inline CastleRook castleRook(int kingTo)
{
    switch (kingTo) {
    case 2: return {0, 3};
    case 6: return {7, 5};
    case 58: return {56, 59};
    default: return {63, 61};
    }
}
} // namespace

bool ChessSearch::ApplyMove(Move m, bool inCheck)
{
    const int from = moveFrom(m), to = moveTo(m), promote = movePromote(m), flags = moveFlags(m);
    if (flags & FlagCastle) {
        if (inCheck)
            return false;
        const int o = m_other;
        switch (to) {
        case 2:
            if (m_color[1] != NoColor || m_color[2] != NoColor || m_color[3] != NoColor)
                return false;
            if (SquareAttacked(2, o) || SquareAttacked(3, o))
                return false;
            break;
        case 6:
            if (m_color[5] != NoColor || m_color[6] != NoColor)
                return false;
            if (SquareAttacked(5, o) || SquareAttacked(6, o))
                return false;
            break;
        case 58:
            if (m_color[57] != NoColor || m_color[58] != NoColor || m_color[59] != NoColor)
                return false;
            if (SquareAttacked(58, o) || SquareAttacked(59, o))
                return false;
            break;
        case 62:
            if (m_color[61] != NoColor || m_color[62] != NoColor)
                return false;
            if (SquareAttacked(61, o) || SquareAttacked(62, o))
                return false;
            break;
        default:
            return false;
        }
    }

    UndoEntry &u = m_undo[m_ply];
    u.move = m;
    u.captured = m_piece[to];
    u.rights = std::uint8_t(m_rights);
    u.epsq = std::int8_t(m_epsq);
    u.halfmoves = m_halfmoves;
    ++m_ply;

    m_rights &= T.castleMask[from] & T.castleMask[to];
    m_epsq = (flags & FlagDoubleStep) ? (m_side == White ? to + 8 : to - 8) : -1;
    m_halfmoves = (flags & (FlagCapture | FlagPawn)) ? 0 : m_halfmoves + 1;

    if (m_piece[to] != Empty)
        take(to);
    if (promote) {
        take(from);
        put(to, m_side, promote);
    } else {
        shift(from, to);
    }
    if (flags & FlagEnPassant)
        take(m_side == White ? to + 8 : to - 8);
    if (flags & FlagCastle) {
        const CastleRook r = castleRook(to);
        if (m_piece[r.from] != Empty)
            shift(r.from, r.to);
    }

    m_side ^= 1;
    m_other ^= 1;
    // The mover's king can only have come under attack when it was in check already, when it
    // moved itself, when the move took a pawn en passant, or when the piece left a line through
    // the king; otherwise the full test is skipped (its answer would be "no").
    const U64 kings = m_bb[m_other][King];
    if (!kings)
        return true;
    if (!inCheck && !(flags & (FlagEnPassant | FlagCastle)) && m_piece[to] != King &&
        !(T.lineMask[lowestSquare(kings)] & bit(from)))
        return true;
    if (SquareAttacked(lowestSquare(kings), m_side)) {
        UndoMove();
        return false;
    }
    return true;
}

void ChessSearch::UndoMove()
{
    m_side ^= 1;
    m_other ^= 1;
    --m_ply;
    const UndoEntry &u = m_undo[m_ply];
    const Move m = u.move;
    const int from = moveFrom(m), to = moveTo(m), flags = moveFlags(m);

    if (movePromote(m)) {
        take(to);
        put(from, m_side, Pawn);
    } else {
        shift(to, from);
    }
    if (u.captured != Empty)
        put(to, m_other, u.captured);
    if (flags & FlagCastle) {
        const CastleRook r = castleRook(to);
        if (m_piece[r.to] != Empty)
            shift(r.to, r.from);
    }
    if (flags & FlagEnPassant)
        put(m_side == White ? to + 8 : to - 8, m_other, Pawn);

    m_rights = u.rights;
    m_epsq = u.epsq;
    m_halfmoves = u.halfmoves;
}

// --- Evaluation ----------------------------------------------------------------------------

// The pawn terms of one side: doubled, isolated and passed pawns.
int ChessSearch::pawnStructure(int c) const
{
    const int *own = m_pawnsOnFile[c];
    const int *their = m_pawnsOnFile[c ^ 1];
    int score = 0;
    U64 pawns = m_bb[c][Pawn];
    while (pawns) {
        const int s = lowestSquare(pawns);
        pawns &= pawns - 1;
        const int f = (s & 7) + 1;
        if (own[f] > 1)
            score -= 5;
        if (own[f - 1] == 0 && own[f + 1] == 0) {
            score -= 20;
            if (their[f] == 0)
                score -= 10;
        }
        if (their[f - 1] == 0 && their[f] == 0 && their[f + 1] == 0)
            score += 2 * m_squareValue[c][Pawn][s];
    }
    return score;
}

namespace {
// Rooks on files without pawns of their own side, more without pawns at all.
inline int rookFiles(U64 rooks, const int *own, const int *their)
{
    int score = 0;
    while (rooks) {
        const int f = (lowestSquare(rooks) & 7) + 1;
        rooks &= rooks - 1;
        if (own[f] == 0) {
            score += 10;
            if (their[f] == 0)
                score += 5;
        }
    }
    return score;
}
} // namespace

int ChessSearch::scorePosition() const
{
    int white = m_valueSum[White] + pawnStructure(White) +
                rookFiles(m_bb[White][Rook], m_pawnsOnFile[White], m_pawnsOnFile[Black]);
    int black = m_valueSum[Black] + pawnStructure(Black) +
                rookFiles(m_bb[Black][Rook], m_pawnsOnFile[Black], m_pawnsOnFile[White]);
    return m_side == White ? white - black : black - white;
}

int ChessSearch::ScorePosition()
{
    const U64 wp = m_bb[White][Pawn], bp = m_bb[Black][Pawn];
    const U64 key = (wp * 0x9E3779B97F4A7C15ull) ^ (bp * 0xC2B2AE3D27D4EB4Full);
    PawnEntry &e = m_pawnTable[key >> (64 - kPawnTableBits)];
    // A slot never written holds no pawns of either side with score 0, which is right for
    // that placement.
    if (e.white != wp || e.black != bp) {
        e.white = wp;
        e.black = bp;
        e.score = pawnStructure(White) - pawnStructure(Black);
    }
    const int white = m_valueSum[White] + rookFiles(m_bb[White][Rook], m_pawnsOnFile[White], m_pawnsOnFile[Black]);
    const int black = m_valueSum[Black] + rookFiles(m_bb[Black][Rook], m_pawnsOnFile[Black], m_pawnsOnFile[White]);
    return m_side == White ? white - black + e.score : black - white - e.score;
}

// --- Search --------------------------------------------------------------------------------

void ChessSearch::BoostPVMove()
{
    m_onPv = false;
    const Move pvMove = m_pv[0][m_ply] & 0xFFFF;
    for (int i = m_firstMove[m_ply]; i < m_firstMove[m_ply + 1]; ++i) {
        if ((m_moveList[i] & 0xFFFF) == pvMove) {
            m_onPv = true;
            m_moveScore[i] += 10000000;
            return;
        }
    }
}

inline void ChessSearch::SelectNextMove(int i)
{
    // The highest score of the rest, the earliest move holding it moved to place i.
    const int end = m_firstMove[m_ply + 1];
    const int *score = m_moveScore;
    int best = score[i];
    for (int j = i + 1; j < end; ++j)
        best = score[j] > best ? score[j] : best;
    if (score[i] == best)
        return;
    int j = i + 1;
    while (score[j] != best)
        ++j;
    std::swap(m_moveList[i], m_moveList[j]);
    std::swap(m_moveScore[i], m_moveScore[j]);
}

int ChessSearch::AlphaBeta(int alpha, int beta, int depth)
{
    ++m_nodes;
    if (stopRequested())
        return 0;
    if (m_ply >= kMaxPly - 1) {
        m_pvLength[m_ply] = m_ply;
        return ScorePosition();
    }
    if (depth == 0)
        return CaptureSearch(alpha, beta);

    const int ply = m_ply;
    m_pvLength[ply] = ply;
    const bool check = KingAttacked(m_side);
    if (check)
        ++depth;
    ListMoves();
    if (m_onPv)
        BoostPVMove();
    const NodeFilter filter = nodeFilter(check);

    bool legal = false;
    const int end = m_firstMove[ply + 1];
    for (int i = m_firstMove[ply]; i < end; ++i) {
        if (stopRequested())
            break;
        SelectNextMove(i);
        const Move m = m_moveList[i];
        if (surelyRefused(m, filter) || !ApplyMove(m, check))
            continue;
        legal = true;
        const int x = -AlphaBeta(-beta, -alpha, depth - 1);
        UndoMove();
        if (x > alpha) {
            m_history[moveFrom(m)][moveTo(m)] += depth;
            if (x >= beta)
                return beta;
            alpha = x;
            m_pv[ply][ply] = m;
            const int len = m_pvLength[ply + 1];
            for (int j = ply + 1; j < len; ++j)
                m_pv[ply][j] = m_pv[ply + 1][j];
            m_pvLength[ply] = len;
        }
    }
    if (!legal)
        return check ? ply - kMate : 0;
    if (m_halfmoves > 100)
        return 0;
    return alpha;
}

int ChessSearch::CaptureSearch(int alpha, int beta)
{
    ++m_nodes;
    const int ply = m_ply;
    m_pvLength[ply] = ply;
    if (ply >= kMaxPly - 1)
        return ScorePosition();
    const bool check = KingAttacked(m_side);
    if (check) {
        ListMoves();
    } else {
        const int x = ScorePosition();
        if (x >= beta)
            return beta;
        if (x > alpha)
            alpha = x;
        ListCaptures();
    }
    if (m_onPv)
        BoostPVMove();
    const NodeFilter filter = nodeFilter(check);

    bool legal = false;
    const int end = m_firstMove[ply + 1];
    for (int i = m_firstMove[ply]; i < end; ++i) {
        if (stopRequested())
            break;
        SelectNextMove(i);
        const Move m = m_moveList[i];
        if (surelyRefused(m, filter) || !ApplyMove(m, check))
            continue;
        legal = true;
        const int x = -CaptureSearch(-beta, -alpha);
        UndoMove();
        if (x > alpha) {
            if (x >= beta)
                return beta;
            alpha = x;
            m_pv[ply][ply] = m;
            const int len = m_pvLength[ply + 1];
            for (int j = ply + 1; j < len; ++j)
                m_pv[ply][j] = m_pv[ply + 1][j];
            m_pvLength[ply] = len;
        }
    }
    if (check && !legal)
        return ply - kMate;
    return alpha;
}

ChessSearch::Result ChessSearch::runSearch(const BoardString &board, bool whiteToMove, int castling,
                                           int enPassant, int depth)
{
    setPosition(board, whiteToMove, castling, enPassant);
    return runSearch(depth);
}

ChessSearch::Result ChessSearch::runSearch(int depth)
{
    m_halfmoves = 0;
    m_ply = 0;
    m_firstMove[0] = 0;
    BuildSquareValues();
    std::memset(m_history, 0, sizeof(m_history));
    // A search depends on its position only: no principal variation is left from an earlier one.
    std::memset(m_pv, 0, sizeof(m_pv));
    std::memset(m_pvLength, 0, sizeof(m_pvLength));
    m_nodes = 0;

    Result r;
    for (int d = 1; d <= depth && !stopRequested(); ++d) {
        m_onPv = true;
        const int score = AlphaBeta(-kMate, kMate, d);
        if (!stopRequested())
            r.score = score;
    }
    r.nodes = m_nodes;
    r.stopped = stopRequested();
    if (!r.stopped && m_pvLength[0] > 0) {
        r.hasMove = true;
        r.move = m_pv[0][0];
        r.from = moveFrom(r.move) + 1;
        r.to = moveTo(r.move) + 1;
    }
    return r;
}

// --- Perft and inspection ------------------------------------------------------------------

std::uint64_t ChessSearch::perft(int depth)
{
    m_ply = 0;
    m_firstMove[0] = 0;
    if (depth <= 0)
        return 1;
    if (depth > kMaxPly - 1)
        depth = kMaxPly - 1;
    return perftAt(depth);
}

std::uint64_t ChessSearch::perftAt(int depth)
{
    ListMoves();
    const bool check = KingAttacked(m_side);
    const NodeFilter filter = nodeFilter(check);
    std::uint64_t count = 0;
    const int begin = m_firstMove[m_ply], end = m_firstMove[m_ply + 1];
    for (int i = begin; i < end; ++i) {
        if (surelyRefused(m_moveList[i], filter) || !ApplyMove(m_moveList[i], check))
            continue;
        count += depth == 1 ? 1 : perftAt(depth - 1);
        UndoMove();
    }
    return count;
}

int ChessSearch::listRootMoves(bool capturesOnly, Move *moves, int *scores, int max)
{
    m_ply = 0;
    m_firstMove[0] = 0;
    if (capturesOnly)
        ListCaptures();
    else
        ListMoves();
    int n = 0;
    for (int i = m_firstMove[0]; i < m_firstMove[1] && n < max; ++i, ++n) {
        moves[n] = m_moveList[i];
        if (scores)
            scores[n] = m_moveScore[i];
    }
    return n;
}
