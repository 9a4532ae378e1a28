#include "ChessMoveGen.h"

namespace chess {

namespace {

// Keeps the move stack from overflowing on absurd boards: no piece adds more than this many moves.
constexpr int kMovesPerPieceBound = 64;

// First and last rank squares (a8..h8 = 0..7, a1..h1 = 56..63) and the pawns' start ranks.
constexpr bool onLastRank(int side, int sq) { return side == White ? sq <= 7 : sq >= 56; }
constexpr bool onStartRank(int side, int sq) { return side == White ? sq >= 48 : sq <= 15; }

template <GenKind Kind>
class Generator
{
public:
    Generator(const ChessPosition &pos, const HistoryTable &history, Move *moves, int *scores)
        : m_pos(pos), m_history(history), m_moves(moves), m_scores(scores)
    {
    }

    // The index of the next free entry travels by value through the helpers, so that it stays in
    // a register: the stores into the move stack cannot touch it.
    int run(int n, int capacity)
    {
        const Geometry &g = kGeometry;
        const int side = m_pos.side();
        const Bits enemy = m_pos.occupied(m_pos.other());
        const Bits occ = m_pos.occupied();
        Bits own = m_pos.occupied(side);
        if constexpr (Kind == GenKind::Captures)
            own &= ~(m_pos.pieces(side, Pawn) & ~pawnsWithCaptures(side, enemy, occ));
        while (own) {
            const int s = lowestSquare(own);
            own &= own - 1;
            if (n > capacity - kMovesPerPieceBound)
                break;
            // Three branches rather than a jump table over six pieces: the piece kinds come in
            // no order a jump could be predicted from.
            const int piece = m_pos.pieceAt(s);
            if (piece == Pawn) {
                n = pawn(n, side, s, enemy, occ);
            } else if (piece == Knight || piece == King) {
                n = steps(n, s, piece == Knight ? g.knightMask[s] : g.kingMask[s], enemy, occ);
            } else {
                n = slides(n, s, piece == Bishop ? kBishopDirs : piece == Rook ? kRookDirs : kQueenDirs,
                           piece == Queen ? 8 : 4,
                           piece == Bishop ? g.diagonalMask[s] : piece == Rook ? g.straightMask[s] : g.lineMask[s],
                           enemy, occ);
            }
        }
        if constexpr (Kind == GenKind::All)
            n = castlings(n, side);
        return enPassant(n, side);
    }

private:
    int add(int n, int from, int to, int flags) const
    {
        int score;
        if (flags & FlagCapture)
            score = kCaptureOrder + kVictimStep * (flags & FlagEnPassant ? int(Pawn) : m_pos.pieceAt(to)) - m_pos.pieceAt(from);
        else
            score = m_history[from][to];
        m_moves[n] = makeMove(from, to, 0, flags);
        m_scores[n] = score;
        return n + 1;
    }

    // Four moves, knight to queen, searched queen first.
    int addPromotions(int n, int from, int to, int flags) const
    {
        for (int promote = Knight; promote <= Queen; ++promote, ++n) {
            m_moves[n] = makeMove(from, to, promote, flags | FlagPromotion);
            m_scores[n] = kCaptureOrder + kVictimStep * promote;
        }
        return n;
    }

    int addPawnMove(int n, int side, int from, int to, int flags) const
    {
        return onLastRank(side, to) ? addPromotions(n, from, to, flags) : add(n, from, to, flags);
    }

    // The pawns that have a capture or a push onto the last rank, found for all pawns at once.
    Bits pawnsWithCaptures(int side, Bits enemy, Bits occ) const
    {
        constexpr Bits fileA = 0x0101010101010101ull, fileH = fileA << 7;
        constexpr Bits rank7 = 0xFFull << 8, rank2 = 0xFFull << 48;
        const Bits pawns = m_pos.pieces(side, Pawn);
        if (side == White)
            return pawns & ((((enemy << 9) & ~fileA) | ((enemy << 7) & ~fileH)) | (rank7 & ~(occ << 8)));
        return pawns & ((((enemy >> 7) & ~fileA) | ((enemy >> 9) & ~fileH)) | (rank2 & ~(occ >> 8)));
    }

    // Captures towards file a first, then towards file h; then the push and the double step.
    int pawn(int n, int side, int s, Bits enemy, Bits occ) const
    {
        const int forward = side == White ? -8 : 8;
        const int left = forward - 1, right = forward + 1; // towards file a, towards file h
        const int file = s & 7;
        const int ahead = s + forward;
        if (file != 0 && ahead - 1 >= 0 && ahead - 1 <= 63 && (enemy & bit(s + left)))
            n = addPawnMove(n, side, s, s + left, FlagPawn | FlagCapture);
        if (file != 7 && ahead + 1 >= 0 && ahead + 1 <= 63 && (enemy & bit(s + right)))
            n = addPawnMove(n, side, s, s + right, FlagPawn | FlagCapture);
        if (ahead < 0 || ahead > 63 || (occ & bit(ahead)))
            return n;
        if constexpr (Kind == GenKind::All) {
            n = addPawnMove(n, side, s, ahead, FlagPawn);
            if (onStartRank(side, s) && !(occ & bit(ahead + forward)))
                n = add(n, s, ahead + forward, FlagPawn | FlagDoubleStep);
        } else if (onLastRank(side, ahead)) {
            n = addPromotions(n, s, ahead, FlagPawn);
        }
        return n;
    }

    // Knight and king: each target in offset order, empty squares as quiet moves. The offsets of
    // both run from the most negative to the most positive square step, so offset order is the
    // order of the target squares.
    int steps(int n, int s, Bits mask, Bits enemy, Bits occ) const
    {
        Bits targets = mask & enemy;
        if constexpr (Kind == GenKind::All)
            targets = mask & (enemy | ~occ);
        for (; targets; targets &= targets - 1) {
            const int t = lowestSquare(targets);
            n = add(n, s, t, (enemy & bit(t)) ? FlagCapture : 0);
        }
        return n;
    }

    // Sliders: along each ray the empty squares up to the nearest piece, then that piece when it
    // is an enemy.
    // reach: the squares the piece sees on an empty board.
    int slides(int n, int s, const int *dirs, int ndirs, Bits reach, Bits enemy, Bits occ) const
    {
        const Geometry &g = kGeometry;
        if constexpr (Kind == GenKind::Captures) {
            if (!(reach & enemy))
                return n;
            // Per ray only its nearest piece, found without branching, and one test whether
            // it can be taken.
            for (int k = 0; k < ndirs; ++k) {
                const int d = dirs[k];
                const Bits blockers = g.rayMask[s][d] & occ;
                const Bits nearest = towardsLowerSquares(d) ? bit(highestSquare(blockers | 1)) & blockers
                                                            : blockers & (0 - blockers);
                if (nearest & enemy)
                    n = add(n, s, lowestSquare(nearest), FlagCapture);
            }
            return n;
        }
        for (int k = 0; k < ndirs; ++k) {
            const int d = dirs[k];
            const Bits blockers = g.rayMask[s][d] & occ;
            const std::uint8_t *ray = g.ray[s][d];
            if (!blockers) {
                if constexpr (Kind == GenKind::All) {
                    for (int j = 0, len = g.rayLength[s][d]; j < len; ++j)
                        n = add(n, s, ray[j], 0);
                }
                continue;
            }
            const int t = towardsLowerSquares(d) ? highestSquare(blockers) : lowestSquare(blockers);
            if constexpr (Kind == GenKind::All) {
                for (const std::uint8_t *r = ray; *r != t; ++r)
                    n = add(n, s, *r, 0);
            }
            if (enemy & bit(t))
                n = add(n, s, t, FlagCapture);
        }
        return n;
    }

    // By the rights bits alone: ApplyMove checks the squares.
    int castlings(int n, int side) const
    {
        const int rights = m_pos.rights();
        if (side == White) {
            if (rights & WhiteKingSide)
                n = add(n, squares::kE1, squares::kG1, FlagCastle);
            if (rights & WhiteQueenSide)
                n = add(n, squares::kE1, squares::kC1, FlagCastle);
        } else {
            if (rights & BlackKingSide)
                n = add(n, squares::kE8, squares::kG8, FlagCastle);
            if (rights & BlackQueenSide)
                n = add(n, squares::kE8, squares::kC8, FlagCastle);
        }
        return n;
    }

    // The pawns of the side to move that can take en passant: from file a's side first.
    int enPassant(int n, int side) const
    {
        const int ep = m_pos.epSquare();
        if (ep == -1)
            return n;
        const Bits pawns = m_pos.pieces(side, Pawn);
        const int flags = FlagCapture | FlagEnPassant | FlagPawn;
        const int fromLeft = side == White ? ep + 7 : ep - 9, fromRight = side == White ? ep + 9 : ep - 7;
        if ((ep & 7) != 0 && (pawns & bit(fromLeft)))
            n = add(n, fromLeft, ep, flags);
        if ((ep & 7) != 7 && (pawns & bit(fromRight)))
            n = add(n, fromRight, ep, flags);
        return n;
    }

    const ChessPosition &m_pos;
    const HistoryTable &m_history;
    Move *m_moves;
    int *m_scores;
};

} // namespace

template <GenKind Kind>
int generateMoves(const ChessPosition &pos, const HistoryTable &history, Move *moves, int *scores, int n,
                  int capacity)
{
    return Generator<Kind>(pos, history, moves, scores).run(n, capacity);
}

namespace {

// Collects the evasion moves with the scores the full generator gives them.
class EvasionList
{
public:
    EvasionList(const ChessPosition &pos, const HistoryTable &history, Move *moves, int *scores, int capacity)
        : m_pos(pos), m_history(history), m_moves(moves), m_scores(scores), m_capacity(capacity)
    {
    }

    bool add(int from, int to, int flags)
    {
        if (m_n == m_capacity)
            return false;
        m_moves[m_n] = makeMove(from, to, 0, flags);
        m_scores[m_n] = (flags & FlagCapture) ? kCaptureOrder +
                                                   kVictimStep * (flags & FlagEnPassant ? int(Pawn) : m_pos.pieceAt(to)) -
                                                   m_pos.pieceAt(from)
                                             : m_history[from][to];
        ++m_n;
        return true;
    }

    bool addPawnMove(int side, int from, int to, int flags)
    {
        if (!onLastRank(side, to))
            return add(from, to, flags);
        if (m_n + 4 > m_capacity)
            return false;
        for (int promote = Knight; promote <= Queen; ++promote, ++m_n) {
            m_moves[m_n] = makeMove(from, to, promote, flags | FlagPromotion);
            m_scores[m_n] = kCaptureOrder + kVictimStep * promote;
        }
        return true;
    }

    // Every target of the set: captures onto enemy pieces, quiet moves onto empty squares.
    bool addTargets(int from, Bits targets, Bits enemy)
    {
        for (; targets; targets &= targets - 1) {
            const int t = lowestSquare(targets);
            if (!add(from, t, (enemy & bit(t)) ? FlagCapture : 0))
                return false;
        }
        return true;
    }

    int count() const { return m_n; }

private:
    const ChessPosition &m_pos;
    const HistoryTable &m_history;
    Move *m_moves;
    int *m_scores;
    int m_capacity;
    int m_n = 0;
};

} // namespace

int generateEvasions(const ChessPosition &pos, const HistoryTable &history, const NodeFilter &filter, Move *moves,
                     int *scores, int capacity)
{
    if (!filter.active)
        return -1;
    const Geometry &g = kGeometry;
    EvasionList list(pos, history, moves, scores, capacity);
    const int side = pos.side(), king = filter.king;
    const Bits own = pos.occupied(side), enemy = pos.occupied(pos.other()), occ = own | enemy;

    // The king onto squares no enemy piece attacks once the king has left its square.
    if (!filter.safeKnown || !list.addTargets(king, filter.kingSafe, enemy))
        return -1;

    // The other pieces onto the checker or between it and the king.
    const Bits evasion = filter.evasion;
    if (evasion) {
        for (Bits b = own & ~bit(king); b; b &= b - 1) {
            const int s = lowestSquare(b);
            const int piece = pos.pieceAt(s);
            if (piece == Pawn) {
                const int forward = side == White ? -8 : 8;
                const int file = s & 7;
                const int ahead = s + forward;
                if (file != 0 && ahead - 1 >= 0 && ahead - 1 <= 63 && (enemy & evasion & bit(ahead - 1)) &&
                    !list.addPawnMove(side, s, ahead - 1, FlagPawn | FlagCapture))
                    return -1;
                if (file != 7 && ahead + 1 >= 0 && ahead + 1 <= 63 && (enemy & evasion & bit(ahead + 1)) &&
                    !list.addPawnMove(side, s, ahead + 1, FlagPawn | FlagCapture))
                    return -1;
                if (ahead < 0 || ahead > 63 || (occ & bit(ahead)))
                    continue;
                if ((evasion & bit(ahead)) && !list.addPawnMove(side, s, ahead, FlagPawn))
                    return -1;
                if (onStartRank(side, s) && !(occ & bit(ahead + forward)) && (evasion & bit(ahead + forward)) &&
                    !list.add(s, ahead + forward, FlagPawn | FlagDoubleStep))
                    return -1;
                continue;
            }
            Bits targets;
            if (piece == Knight) {
                targets = g.knightMask[s];
            } else if (piece == King) {
                // Only the one king is filtered; a second is not there (the filter would be off).
                continue;
            } else {
                // Most sliders see no square of the check line even on an empty board.
                const Bits reach = piece == Bishop ? g.diagonalMask[s] : piece == Rook ? g.straightMask[s] : g.lineMask[s];
                if (!(reach & evasion))
                    continue;
                const int *dirs = piece == Bishop ? kBishopDirs : piece == Rook ? kRookDirs : kQueenDirs;
                const int ndirs = piece == Queen ? 8 : 4;
                targets = 0;
                for (int k = 0; k < ndirs; ++k) {
                    const int d = dirs[k];
                    const Bits blockers = g.rayMask[s][d] & occ;
                    if (!blockers) {
                        targets |= g.rayMask[s][d];
                        continue;
                    }
                    const int t = towardsLowerSquares(d) ? highestSquare(blockers) : lowestSquare(blockers);
                    targets |= g.rayMask[s][d] & ~g.rayMask[t][d];
                }
            }
            if (!list.addTargets(s, targets & evasion & ~own, enemy))
                return -1;
        }
    }

    // En passant always passes the filter.
    const int ep = pos.epSquare();
    if (ep != -1) {
        const Bits pawns = pos.pieces(side, Pawn);
        const int flags = FlagCapture | FlagEnPassant | FlagPawn;
        const int fromLeft = side == White ? ep + 7 : ep - 9, fromRight = side == White ? ep + 9 : ep - 7;
        if ((ep & 7) != 0 && (pawns & bit(fromLeft)) && !list.add(fromLeft, ep, flags))
            return -1;
        if ((ep & 7) != 7 && (pawns & bit(fromRight)) && !list.add(fromRight, ep, flags))
            return -1;
    }
    return list.count();
}

template int generateMoves<GenKind::All>(const ChessPosition &, const HistoryTable &, Move *, int *, int, int);
template int generateMoves<GenKind::Captures>(const ChessPosition &, const HistoryTable &, Move *, int *, int,
                                              int);

} // namespace chess
