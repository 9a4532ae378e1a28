/*
 * Keeps the search's board both as a square-by-square piece array and as per-colour, per-piece bit
 * sets, along with running piece-square sums. setPosition loads a board string and checks its
 * castling rights and en-passant square. ApplyMove plays a pseudo-legal move, records what
 * UndoMove needs in the undo entry of the current ply, and takes the move back itself when it
 * leaves the mover's king attacked. The three board helpers are templated so that ApplyMove
 * updates the sums, while UndoMove skips them and restores the saved sums instead.
 */
#include "ChessPosition.h"

#include <cstring>

namespace chess {

std::string moveText(Move m)
{
    std::string s;
    for (int sq : {moveFrom(m), moveTo(m)}) {
        // Square 0 is a8, so the file is sq % 8 and the rank counts down from 8; square 52 gives
        // 'e' and '8' - 6 = '2', that is e2.
        s += char('a' + sq % 8);
        s += char('8' - sq / 8);
    }
    if (movePromote(m) >= Knight && movePromote(m) <= Queen)
        s += "nbrq"[movePromote(m) - 1];
    return s;
}

namespace {

using namespace squares;

struct CastleRook
{
    int from, to;
};
// The rook move of a castling, by the king's target square.
inline CastleRook castleRook(int kingTo)
{
    switch (kingTo) {
    case kC8: return {kA8, kD8};
    case kG8: return {kH8, kF8};
    case kC1: return {kA1, kD1};
    // Every target other than the three listed falls here; this is only reached for castling
    // moves, whose king targets are c8, g8, c1 and g1.
    default: return {kH1, kF1};
    }
}

// The pawn a pawn of `side` takes en passant on `to` stands one rank behind it.
constexpr int behind(int side, int to) { return side == White ? to + 8 : to - 8; }

} // namespace

ChessPosition::ChessPosition()
{
    std::memset(m_piece, Empty, sizeof(m_piece));
    std::memset(m_bb, 0, sizeof(m_bb));
    std::memset(m_occ, 0, sizeof(m_occ));
    std::memset(m_valueSum, 0, sizeof(m_valueSum));
    std::memset(m_squareValue, 0, sizeof(m_squareValue));
    std::memset(m_undo, 0, sizeof(m_undo));
}

// --- Board changes ------------------------------------------------------------------------

template <bool Sums>
inline void ChessPosition::put(int sq, int color, int piece)
{
    m_piece[sq] = std::uint8_t(piece);
    // The square must be empty beforehand, or the old piece's bit would remain in its own set.
    m_bb[color][piece] |= bit(sq);
    m_occ[color] |= bit(sq);
    if constexpr (Sums)
        m_valueSum[color] += m_squareValue[color][piece][sq];
}

template <bool Sums>
inline void ChessPosition::take(int sq, int color)
{
    // The piece kind is read before the square is cleared, so the right set and square value are
    // removed.
    const int piece = m_piece[sq];
    m_bb[color][piece] &= ~bit(sq);
    m_occ[color] &= ~bit(sq);
    if constexpr (Sums)
        m_valueSum[color] -= m_squareValue[color][piece][sq];
    m_piece[sq] = Empty;
}

template <bool Sums>
inline void ChessPosition::shift(int from, int to, int color)
{
    const int piece = m_piece[from];
    const Bits both = bit(from) | bit(to);
    // XOR moves the bit only while to is empty in this colour's sets; ApplyMove removes a captured
    // piece before calling this.
    m_bb[color][piece] ^= both;
    m_occ[color] ^= both;
    if constexpr (Sums)
        m_valueSum[color] += m_squareValue[color][piece][to] - m_squareValue[color][piece][from];
    m_piece[to] = std::uint8_t(piece);
    m_piece[from] = Empty;
}

// --- Position ------------------------------------------------------------------------------

void ChessPosition::setPosition(const BoardString &board, bool whiteToMove, int castling, int enPassant)
{
    // put() adds square values; they are rebuilt for the new position once it stands.
    std::memset(m_squareValue, 0, sizeof(m_squareValue));
    std::memset(m_bb, 0, sizeof(m_bb));
    std::memset(m_occ, 0, sizeof(m_occ));
    std::memset(m_valueSum, 0, sizeof(m_valueSum));
    for (int s = 0; s < 64; ++s) {
        m_piece[s] = Empty;
        const char c = board[s];
        // Upper case means a white piece; the letter is lowered so one table finds both colours.
        const char lower = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        const char *letters = "pnbrqk";
        // A zero character is kept out of strchr, which would otherwise match the string's
        // terminator.
        const char *p = lower ? std::strchr(letters, lower) : nullptr;
        if (!p)
            continue;
        // The letters follow the order Pawn..King, so the offset into the string is the piece
        // code.
        put<true>(s, (c >= 'A' && c <= 'Z') ? White : Black, int(p - letters));
    }
    m_side = whiteToMove ? White : Black;
    m_other = m_side ^ 1;

    // A castling right needs its king and rook at home, an en-passant square a pawn to take.
    auto holds = [this](int sq, int color, int piece) { return colorAt(sq) == color && m_piece[sq] == piece; };
    m_rights = castling & kAllCastling;
    if (!holds(kE1, White, King) || !holds(kH1, White, Rook))
        m_rights &= ~WhiteKingSide;
    if (!holds(kE1, White, King) || !holds(kA1, White, Rook))
        m_rights &= ~WhiteQueenSide;
    if (!holds(kE8, Black, King) || !holds(kH8, Black, Rook))
        m_rights &= ~BlackKingSide;
    if (!holds(kE8, Black, King) || !holds(kA8, Black, Rook))
        m_rights &= ~BlackQueenSide;
    // enPassant counts from 1, with 0 meaning none; 21 gives square 20 (e6), valid with white to
    // move when e6 is empty and a black pawn stands on 28 (e5).
    m_epsq = enPassant - 1;
    if (m_epsq >= 0) {
        // Rank 6 (squares 16..23) with white to move, rank 3 (40..47) with black.
        const bool ok = m_side == White
                            ? (m_epsq >= 16 && m_epsq <= 23 && m_piece[m_epsq] == Empty && holds(m_epsq + 8, Black, Pawn))
                            : (m_epsq >= 40 && m_epsq <= 47 && m_piece[m_epsq] == Empty && holds(m_epsq - 8, White, Pawn));
        if (!ok)
            m_epsq = -1;
    } else {
        m_epsq = -1;
    }
    m_halfmoves = 0;
    m_ply = 0;
}

// Rebuilds both sums from the bit sets and the current square values, for when the values change
// under a standing position.
void ChessPosition::resumValues()
{
    m_valueSum[White] = m_valueSum[Black] = 0;
    for (int c = White; c <= Black; ++c)
        for (int p = Pawn; p <= King; ++p)
            for (Bits b = m_bb[c][p]; b; b &= b - 1)
                m_valueSum[c] += m_squareValue[c][p][lowestSquare(b)];
}

// --- Attacks -------------------------------------------------------------------------------

Bits ChessPosition::attackersOf(int sq, int s, Bits occ) const
{
    const Geometry &g = kGeometry;
    const Bits *bb = m_bb[s];
    // Pawns, knights and kings are found by table lookups alone; occ is not used for them.
    Bits found = (g.pawnAttackers[s][sq] & bb[Pawn]) | (g.knightMask[sq] & bb[Knight]) | (g.kingMask[sq] & bb[King]);
    const Bits diagonal = bb[Bishop] | bb[Queen];
    // Rays are walked only when some bishop or queen of side s sees sq on an empty board.
    if (diagonal & g.diagonalMask[sq]) {
        for (int d : kBishopDirs) {
            const Bits b = g.rayMask[sq][d] & occ;
            if (b)
                found |= diagonal & bit(towardsLowerSquares(d) ? highestSquare(b) : lowestSquare(b));
        }
    }
    const Bits straight = bb[Rook] | bb[Queen];
    if (straight & g.straightMask[sq]) {
        for (int d : kRookDirs) {
            const Bits b = g.rayMask[sq][d] & occ;
            if (b)
                found |= straight & bit(towardsLowerSquares(d) ? highestSquare(b) : lowestSquare(b));
        }
    }
    return found;
}

// --- Making and taking back moves ----------------------------------------------------------

// The squares between king and rook must be empty and the squares the king crosses and lands
// on not attacked (being in check is refused before). The rook's presence is not checked.
bool ChessPosition::castlingPathClear(int kingTo) const
{
    const int o = m_other;
    switch (kingTo) {
    case kC8:
        return !(occupied() & (bit(kB8) | bit(kC8) | bit(kD8))) &&
               !SquareAttacked(kC8, o) && !SquareAttacked(kD8, o);
    case kG8:
        return !(occupied() & (bit(kF8) | bit(kG8))) && !SquareAttacked(kF8, o) &&
               !SquareAttacked(kG8, o);
    case kC1:
        return !(occupied() & (bit(kB1) | bit(kC1) | bit(kD1))) &&
               !SquareAttacked(kC1, o) && !SquareAttacked(kD1, o);
    case kG1:
        return !(occupied() & (bit(kF1) | bit(kG1))) && !SquareAttacked(kF1, o) &&
               !SquareAttacked(kG1, o);
    default:
        // Any other target is refused.
        return false;
    }
}

bool ChessPosition::ApplyMove(Move m, bool inCheck)
{
    const int from = moveFrom(m), to = moveTo(m), promote = movePromote(m), flags = moveFlags(m);
    // Castling is refused before anything is recorded, so a refusal needs no undo.
    if ((flags & FlagCastle) && (inCheck || !castlingPathClear(to)))
        return false;

    // The entry at the current ply saves everything UndoMove cannot work out from the move itself,
    // including both sums.
    UndoEntry &u = m_undo[m_ply];
    u.move = m;
    u.captured = m_piece[to];
    u.rights = std::uint8_t(m_rights);
    u.epsq = std::int8_t(m_epsq);
    u.halfmoves = m_halfmoves;
    u.valueSum[White] = m_valueSum[White];
    u.valueSum[Black] = m_valueSum[Black];
    ++m_ply;

    // A move from or to a home square clears that square's rights; a rook captured on h8, for
    // example, removes black's king side.
    m_rights &= kGeometry.castleMask[from] & kGeometry.castleMask[to];
    m_epsq = (flags & FlagDoubleStep) ? behind(m_side, to) : -1;
    m_halfmoves = (flags & (FlagCapture | FlagPawn)) ? 0 : m_halfmoves + 1;

    // For en passant the target is empty and nothing is taken here; the pawn behind it goes at the
    // step further down.
    if (m_piece[to] != Empty)
        take<true>(to, m_other);
    if (promote) {
        take<true>(from, m_side);
        // The promotion code is the piece code, so a pawn promoted with 4 becomes a queen.
        put<true>(to, m_side, promote);
    } else {
        shift<true>(from, to, m_side);
    }
    if (flags & FlagEnPassant)
        take<true>(behind(m_side, to), m_other);
    if (flags & FlagCastle) {
        const CastleRook r = castleRook(to);
        // The rook is moved only when something stands on its home square.
        if (m_piece[r.from] != Empty)
            shift<true>(r.from, r.to, m_side);
    }

    // From here m_side is the opponent and m_other is the side that moved.
    m_side ^= 1;
    m_other ^= 1;
    // The mover's king can only have come under attack when it was in check already, when it
    // moved itself, when the move took a pawn en passant, or when the piece left a line through
    // the king; otherwise the full test is skipped (its answer would be "no").
    const Bits kings = m_bb[m_other][King];
    // A side without a king is never refused.
    if (!kings)
        return true;
    if (!inCheck && !(flags & (FlagEnPassant | FlagCastle)) && m_piece[to] != King &&
        !(kGeometry.lineMask[lowestSquare(kings)] & bit(from)))
        return true;
    if (SquareAttacked(lowestSquare(kings), m_side)) {
        // UndoMove restores the board, sides and ply, so a refused move leaves the position as it
        // was.
        UndoMove();
        return false;
    }
    return true;
}

void ChessPosition::UndoMove()
{
    // Flipping first makes m_side the side that made the move again.
    m_side ^= 1;
    m_other ^= 1;
    --m_ply;
    const UndoEntry &u = m_undo[m_ply];
    const Move m = u.move;
    const int from = moveFrom(m), to = moveTo(m), flags = moveFlags(m);

    if (movePromote(m)) {
        // The promoted piece is removed and the pawn put back on its starting square.
        take<false>(to, m_side);
        put<false>(from, m_side, Pawn);
    } else {
        // The piece is moved back before the captured piece returns, so that to is empty for the
        // shift.
        shift<false>(to, from, m_side);
    }
    // For en passant the saved capture is Empty, since the target square was empty; that pawn is
    // restored below.
    if (u.captured != Empty)
        put<false>(to, m_other, u.captured);
    if (flags & FlagCastle) {
        const CastleRook r = castleRook(to);
        if (m_piece[r.to] != Empty)
            shift<false>(r.to, r.from, m_side);
    }
    if (flags & FlagEnPassant)
        put<false>(behind(m_side, to), m_other, Pawn);

    // The sums come back from the entry, which is why the helpers above ran without updating them.
    m_valueSum[White] = u.valueSum[White];
    m_valueSum[Black] = u.valueSum[Black];
    m_rights = u.rights;
    m_epsq = u.epsq;
    m_halfmoves = u.halfmoves;
}

} // namespace chess
