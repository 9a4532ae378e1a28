#pragma once
// The search's own compact board: a piece and colour per square (0 = a8, 63 = h1) and bit sets
// of each side's pieces, side to move, castling rights, en-passant square and half-move count;
// moves are played and taken back in place. It keeps the piece-square sum of each side up to
// date with every move, so evaluation never walks the board; taking a move back restores the
// sums as they were.
#include "ChessGeometry.h"
#include "ChessMove.h"
#include "ChessTypes.h"

#include <cstdint>

namespace chess {

class ChessPosition
{
public:
    static constexpr int kMaxPly = 64;

    // Piece-square values: [colour][piece][square].
    using SquareValues = int[2][6][64];

    ChessPosition();

    // Loads a position given as the board's state (board string, side to move, castling bits
    // 1/2/4/8, en-passant square 1..64 or None). Castling rights whose king or rook is not at home
    // and an en-passant square without a pawn to take are dropped. Ply and half-moves start at 0.
    void setPosition(const BoardString &board, bool whiteToMove, int castling, int enPassant);

    // Plays a pseudo-legal move; false (and nothing changed) when it is refused: a castling out
    // of, through or into check or over an occupied square, or a move that leaves the mover's
    // king attacked. inCheck: whether the mover's king is attacked before the move.
    bool ApplyMove(Move m, bool inCheck);
    void UndoMove();

    bool KingAttacked(int side) const
    {
        const Bits kings = m_bb[side][King];
        return kings && SquareAttacked(lowestSquare(kings), side ^ 1);
    }
    bool SquareAttacked(int sq, int bySide) const { return attackedWith(sq, bySide, occupied()); }
    // The same for the given occupancy.
    bool attackedWith(int sq, int bySide, Bits occ) const;
    // The pieces of a side that attack a square, for the given occupancy.
    Bits attackersOf(int sq, int bySide, Bits occupied) const;

    // Evaluation writes the piece-square values here, then the sums are rebuilt from them.
    SquareValues &squareValues() { return m_squareValue; }
    void resumValues();

    int side() const { return m_side; }
    int other() const { return m_other; }
    int rights() const { return m_rights; }
    int epSquare() const { return m_epsq; }
    int halfmoves() const { return m_halfmoves; }
    void resetHalfmoves() { m_halfmoves = 0; }
    int ply() const { return m_ply; }
    void resetPly() { m_ply = 0; }
    int pieceAt(int sq) const { return m_piece[sq]; }
    int colorAt(int sq) const
    {
        return (m_occ[White] & bit(sq)) ? White : (m_occ[Black] & bit(sq)) ? Black : NoColor;
    }
    Bits pieces(int color, int piece) const { return m_bb[color][piece]; }
    Bits occupied(int color) const { return m_occ[color]; }
    Bits occupied() const { return m_occ[White] | m_occ[Black]; }
    int squareValue(int color, int piece, int sq) const { return m_squareValue[color][piece][sq]; }
    int valueSum(int color) const { return m_valueSum[color]; }

private:
    struct UndoEntry
    {
        Move move;
        std::uint8_t captured;
        std::uint8_t rights;
        std::int8_t epsq;
        int halfmoves;
        int valueSum[2];
    };

    // The colour is the caller's to give: the board keeps it in the bit sets only. Sums: whether
    // the piece-square sums follow (taking a move back restores them whole instead).
    template <bool Sums> void put(int sq, int color, int piece);
    template <bool Sums> void take(int sq, int color);
    template <bool Sums> void shift(int from, int to, int color);
    bool castlingPathClear(int kingTo) const;

    std::uint8_t m_piece[64];
    Bits m_bb[2][6];
    Bits m_occ[2];
    int m_side = White, m_other = Black;
    int m_rights = 0;
    int m_epsq = -1;
    int m_halfmoves = 0;
    int m_ply = 0;
    int m_valueSum[2];
    SquareValues m_squareValue;
    UndoEntry m_undo[kMaxPly];
};

inline bool ChessPosition::attackedWith(int sq, int s, Bits occ) const
{
    const Geometry &g = kGeometry;
    const Bits *bb = m_bb[s];
    if ((g.pawnAttackers[s][sq] & bb[Pawn]) | (g.knightMask[sq] & bb[Knight]) | (g.kingMask[sq] & bb[King]))
        return true;
    // The nearest piece along each ray: the highest square on rays towards lower squares.
    const Bits diagonal = bb[Bishop] | bb[Queen];
    if (diagonal & g.diagonalMask[sq]) {
        Bits b = g.rayMask[sq][0] & occ;
        if (b && (diagonal & bit(highestSquare(b))))
            return true;
        b = g.rayMask[sq][2] & occ;
        if (b && (diagonal & bit(highestSquare(b))))
            return true;
        b = g.rayMask[sq][5] & occ;
        if (b && (diagonal & bit(lowestSquare(b))))
            return true;
        b = g.rayMask[sq][7] & occ;
        if (b && (diagonal & bit(lowestSquare(b))))
            return true;
    }
    const Bits straight = bb[Rook] | bb[Queen];
    if (straight & g.straightMask[sq]) {
        Bits b = g.rayMask[sq][1] & occ;
        if (b && (straight & bit(highestSquare(b))))
            return true;
        b = g.rayMask[sq][3] & occ;
        if (b && (straight & bit(highestSquare(b))))
            return true;
        b = g.rayMask[sq][4] & occ;
        if (b && (straight & bit(lowestSquare(b))))
            return true;
        b = g.rayMask[sq][6] & occ;
        if (b && (straight & bit(lowestSquare(b))))
            return true;
    }
    return false;
}

} // namespace chess
