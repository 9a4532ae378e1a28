#pragma once
// The search's evaluation: piece-square values built once per search from the root position,
// and the pawn-structure and rook-file terms, with the pawn terms remembered by pawn placement.
#include "ChessPosition.h"

#include <cstdint>

namespace chess {

class ChessEvaluation
{
public:
    ChessEvaluation();

    // Fills the position's piece-square values for its current material and king files (the
    // king tables and the pawn shelter follow the root position for the whole search) and
    // forgets the remembered pawn terms.
    void BuildSquareValues(ChessPosition &pos);

    // The score of the position for the side to move.
    int ScorePosition(const ChessPosition &pos);
    // Starts loading the pawn-term table entry of the position, for a ScorePosition soon after:
    // the table is too large to stay in the fastest cache.
    void prefetch(const ChessPosition &pos) const { __builtin_prefetch(&m_pawnTable[pawnSlot(pos)]); }
    // The same without the pawn-term table, for inspection.
    static int scoreUncached(const ChessPosition &pos);

private:
    struct PawnEntry
    {
        Bits white, black;
        int score; // pawn terms, white minus black
    };
    static constexpr int kPawnTableBits = 13;
    static unsigned pawnSlot(const ChessPosition &pos)
    {
        const Bits key = (pos.pieces(White, Pawn) * 0x9E3779B97F4A7C15ull) ^ (pos.pieces(Black, Pawn) * 0xC2B2AE3D27D4EB4Full);
        return unsigned(key >> (64 - kPawnTableBits));
    }
    PawnEntry m_pawnTable[1 << kPawnTableBits];
};

} // namespace chess
