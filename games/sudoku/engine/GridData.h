#pragma once
#include <array>
#include <cstdint>

class KRandom;

// A 9 x 9 sudoku grid with its candidate table: a solver by naked and hidden singles, a bounded
// guessing search, and the generator of new puzzles.
//
// Cell (a, b) is element a * 9 + b; a is the grid column and b the grid row. A search shares one
// step counter between the grid and every copy made from it, so the step limit bounds the whole
// search, not each branch.
class TGridData
{
public:
    static constexpr int kCells = 81;
    // Step limit and depth of the search that completes a random seeding.
    static constexpr int kGenerateStepLimit = 2000;
    static constexpr int kGenerateDepth = 2;
    // How many random placements one seeding round tries.
    static constexpr int kSeedTries = 50;

    TGridData(std::int32_t &counter, KRandom &random);
    // A copy for one branch of a search: one level of guessing less, the same counter.
    TGridData(const TGridData &other);
    TGridData &operator=(const TGridData &) = delete;

    std::int32_t &StepCounter;
    int Depth = 0;
    int StepLimit = 0;
    std::array<int, kCells> Cells{};

    // The candidate table as bytes, per cell: [0] is 1 when the cell is filled, [d] is 1 while
    // digit d is still possible. Made from the grid's candidate bits when asked for; the grid
    // changes only through Init, Place and the operations built on them.
    using CandidateTable = std::array<std::array<std::uint8_t, 10>, kCells>;
    CandidateTable Candidates() const;
    bool IsCandidate(int cell, int d) const { return (m_cellDigits[cell] >> d) & 1u; }
    bool IsFilled(int cell) const { return m_cellDigits[cell] & kFilledBit; }

    static constexpr int index(int a, int b) { return a * 9 + b; }

    // Sets the control fields, empties every cell and makes every digit possible everywhere.
    void Init(int depth, int limit);
    // Marks (a, b) filled and removes d from its column, row and box. Does not write Cells.
    void Place(int a, int b, int d);
    // Place and store the digit.
    void Put(int a, int b, int d);
    // Runs singles until nothing more is placed; false at once when the shared counter is past
    // the limit. True when every cell is filled.
    bool Propagate();
    // One pass of naked singles, then hidden singles per digit in columns, rows and boxes.
    bool PropagationPass();
    // Singles with bounded guessing. True when the grid is complete.
    bool Solve();
    // A new puzzle: a random complete grid, then `attempts` (at most 81) removals that keep the
    // puzzle solvable by singles alone. The random draws come from the grid's generator.
    void Generate(int attempts);

    // One seeding round of Generate: the counter reset, Init with the generator's depth and
    // limit, then kSeedTries random placements of column, row and digit.
    void Seed();
    // Recomputes every candidate from the filled cells.
    void RebuildCandidates();
    // Copies the cells and candidates of another grid (a branch that succeeded).
    void CopyFrom(const TGridData &other);

    bool IsComplete() const;
    int Givens() const;
    // True when some empty cell has no candidate left.
    bool HasContradiction() const;
    int CandidateCount(int cell) const;

    // How many seeding rounds the last Generate needed.
    int SeedRounds = 0;

private:
    // The candidate table, the one record of it: per cell bit 0 when the cell is filled and bit d
    // while digit d is still possible (the byte table's layout). Beside it, and changed only
    // together with it in resetBits and placeBits, its index by digit, so that a pass tests a
    // column, row or box with a few word operations: per digit the cells where it is still
    // possible (bit i of lo for i < 64, bit i - 64 of hi).
    static constexpr std::uint16_t kFilledBit = 1;
    static constexpr std::uint16_t kDigitBits = 0x3FE;
    struct CellSet
    {
        std::uint64_t lo = 0, hi = 0;
    };
    void resetBits();
    void placeBits(int cell, int d);

    std::array<std::uint16_t, kCells> m_cellDigits{};
    std::array<CellSet, 10> m_digitCells{};
    // Some empty cell has lost every candidate.
    bool m_dead = false;
    // A copy that is kept only if propagation completes it.
    bool m_trial = false;
    KRandom &m_random;
};
