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
    Generator(const ChessPosition &pos, const HistoryTable &history, Move *moves, int *scores, int n)
        : m_pos(pos), m_history(history), m_moves(moves), m_scores(scores), m_n(n)
    {
    }

    int run(int capacity)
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
            if (m_n > capacity - kMovesPerPieceBound)
                break;
            switch (m_pos.pieceAt(s)) {
            case Pawn:
                pawn(side, s, enemy, occ);
                break;
            case Knight:
                steps(s, g.knightTargets[s], g.knightCount[s], g.knightMask[s], enemy, occ);
                break;
            case King:
                steps(s, g.kingTargets[s], g.kingCount[s], g.kingMask[s], enemy, occ);
                break;
            case Bishop:
                slides(s, kBishopDirs, 4, enemy, occ);
                break;
            case Rook:
                slides(s, kRookDirs, 4, enemy, occ);
                break;
            default:
                slides(s, kQueenDirs, 8, enemy, occ);
                break;
            }
        }
        if constexpr (Kind == GenKind::All)
            castlings(side);
        enPassant(side);
        return m_n;
    }

private:
    void add(int from, int to, int flags)
    {
        int score;
        if (flags & FlagCapture)
            score = kCaptureOrder + 10 * (flags & FlagEnPassant ? int(Pawn) : m_pos.pieceAt(to)) - m_pos.pieceAt(from);
        else
            score = m_history[from][to];
        m_moves[m_n] = makeMove(from, to, 0, flags);
        m_scores[m_n++] = score;
    }

    // Four moves, knight to queen, searched queen first.
    void addPromotions(int from, int to, int flags)
    {
        for (int promote = Knight; promote <= Queen; ++promote) {
            m_moves[m_n] = makeMove(from, to, promote, flags | FlagPromotion);
            m_scores[m_n++] = kCaptureOrder + 10 * promote;
        }
    }

    void addPawnMove(int side, int from, int to, int flags)
    {
        if (onLastRank(side, to))
            addPromotions(from, to, flags);
        else
            add(from, to, flags);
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
    void pawn(int side, int s, Bits enemy, Bits occ)
    {
        const int forward = side == White ? -8 : 8;
        const int left = forward - 1, right = forward + 1; // towards file a, towards file h
        const int file = s & 7;
        const int ahead = s + forward;
        if (file != 0 && ahead - 1 >= 0 && ahead - 1 <= 63 && (enemy & bit(s + left)))
            addPawnMove(side, s, s + left, FlagPawn | FlagCapture);
        if (file != 7 && ahead + 1 >= 0 && ahead + 1 <= 63 && (enemy & bit(s + right)))
            addPawnMove(side, s, s + right, FlagPawn | FlagCapture);
        if (ahead < 0 || ahead > 63 || (occ & bit(ahead)))
            return;
        if constexpr (Kind == GenKind::All) {
            addPawnMove(side, s, ahead, FlagPawn);
            if (onStartRank(side, s) && !(occ & bit(ahead + forward)))
                add(s, ahead + forward, FlagPawn | FlagDoubleStep);
        } else if (onLastRank(side, ahead)) {
            addPromotions(s, ahead, FlagPawn);
        }
    }

    // Knight and king: each target in offset order, empty squares as quiet moves.
    void steps(int s, const std::uint8_t *targets, int count, Bits mask, Bits enemy, Bits occ)
    {
        if constexpr (Kind == GenKind::Captures) {
            if (!(mask & enemy))
                return;
        }
        for (int k = 0; k < count; ++k) {
            const int t = targets[k];
            if (enemy & bit(t))
                add(s, t, FlagCapture);
            else if (Kind == GenKind::All && !(occ & bit(t)))
                add(s, t, 0);
        }
    }

    // Sliders: along each ray the empty squares up to the nearest piece, then that piece when it
    // is an enemy.
    void slides(int s, const int *dirs, int ndirs, Bits enemy, Bits occ)
    {
        const Geometry &g = kGeometry;
        if constexpr (Kind == GenKind::Captures) {
            if (!(g.lineMask[s] & enemy))
                return;
        }
        for (int k = 0; k < ndirs; ++k) {
            const int d = dirs[k];
            const Bits blockers = g.rayMask[s][d] & occ;
            const std::uint8_t *ray = g.ray[s][d];
            if (!blockers) {
                if constexpr (Kind == GenKind::All) {
                    for (int j = 0, len = g.rayLength[s][d]; j < len; ++j)
                        add(s, ray[j], 0);
                }
                continue;
            }
            const int t = towardsLowerSquares(d) ? highestSquare(blockers) : lowestSquare(blockers);
            if constexpr (Kind == GenKind::All) {
                for (const std::uint8_t *r = ray; *r != t; ++r)
                    add(s, *r, 0);
            }
            if (enemy & bit(t))
                add(s, t, FlagCapture);
        }
    }

    // By the rights bits alone: ApplyMove checks the squares.
    void castlings(int side)
    {
        const int rights = m_pos.rights();
        if (side == White) {
            if (rights & WhiteKingSide)
                add(60, 62, FlagCastle);
            if (rights & WhiteQueenSide)
                add(60, 58, FlagCastle);
        } else {
            if (rights & BlackKingSide)
                add(4, 6, FlagCastle);
            if (rights & BlackQueenSide)
                add(4, 2, FlagCastle);
        }
    }

    // The pawns of the side to move that can take en passant: from file a's side first.
    void enPassant(int side)
    {
        const int ep = m_pos.epSquare();
        if (ep == -1)
            return;
        const Bits pawns = m_pos.pieces(side, Pawn);
        const int flags = FlagCapture | FlagEnPassant | FlagPawn;
        const int fromLeft = side == White ? ep + 7 : ep - 9, fromRight = side == White ? ep + 9 : ep - 7;
        if ((ep & 7) != 0 && (pawns & bit(fromLeft)))
            add(fromLeft, ep, flags);
        if ((ep & 7) != 7 && (pawns & bit(fromRight)))
            add(fromRight, ep, flags);
    }

    const ChessPosition &m_pos;
    const HistoryTable &m_history;
    Move *m_moves;
    int *m_scores;
    int m_n;
};

} // namespace

template <GenKind Kind>
int generateMoves(const ChessPosition &pos, const HistoryTable &history, Move *moves, int *scores, int n,
                  int capacity)
{
    return Generator<Kind>(pos, history, moves, scores, n).run(capacity);
}

template int generateMoves<GenKind::All>(const ChessPosition &, const HistoryTable &, Move *, int *, int, int);
template int generateMoves<GenKind::Captures>(const ChessPosition &, const HistoryTable &, Move *, int *, int,
                                              int);

} // namespace chess
