// The sudoku grid: placing, the step limit, the solver and the generator. The uniqueness and
// singles checks below are written independently of the engine so they can catch its faults.
#include "GridData.h"
#include "core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Digits = std::array<int, 81>;

// Each value becomes one character, with an empty cell shown as '0', so two grids compare as
// 81-character strings that read well in failure messages.
std::string text(const Digits &cells)
{
    std::string s;
    for (int v : cells)
        s += char('0' + v);
    return s;
}

// Reads the first 81 characters as digits without checking them, so the caller must pass at least
// 81 characters from '0' to '9'.
Digits fromText(const std::string &s)
{
    Digits d{};
    for (int i = 0; i < 81; ++i)
        d[i] = s[i] - '0';
    return d;
}

// Cell i is row-major: a = i / 9 and b = i % 9. The cell itself is compared too, so a caller whose
// cell already holds d must clear it first. For i = 40, a = b = 4, and the box scanned covers
// indices 3..5 in both directions.
bool allowed(const Digits &g, int i, int d)
{
    const int a = i / 9, b = i % 9;
    for (int k = 0; k < 9; ++k)
        if (g[a * 9 + k] == d || g[k * 9 + b] == d)
            return false;
    for (int x = a / 3 * 3; x < a / 3 * 3 + 3; ++x)
        for (int y = b / 3 * 3; y < b / 3 * 3 + 3; ++y)
            if (g[x * 9 + y] == d)
                return false;
    return true;
}

// Plain exhaustive search: the number of solutions, counting no further than `limit`.
int countSolutions(Digits &g, int limit = 2)
{
    // The empty cell with the fewest possible digits keeps the search small.
    int i = -1, fewest = 10;
    // The scan stops early once a cell with no possible digit turns up. That cell is chosen, no
    // digit is tried there, and the branch counts 0.
    for (int k = 0; k < 81 && fewest > 0; ++k) {
        if (g[k])
            continue;
        int n = 0;
        for (int d = 1; d <= 9; ++d)
            n += allowed(g, k, d);
        if (n < fewest) {
            fewest = n;
            i = k;
        }
    }
    // No empty cell is left, so the grid is full and counts as one solution.
    if (i < 0)
        return 1;
    int n = 0;
    // Each branch receives only the remaining limit, limit - n. With the default limit of 2, the
    // search stops as soon as a second solution is found.
    for (int d = 1; d <= 9 && n < limit; ++d)
        if (allowed(g, i, d)) {
            g[i] = d;
            n += countSolutions(g, limit - n);
            // The cell is reset after each trial, so g is back to the caller's grid on return.
            g[i] = 0;
        }
    return n;
}

// Naked and hidden singles until nothing changes; true when that fills the grid.
bool solvableBySingles(Digits g)
{
    // Each round first fills naked singles cell by cell, then hidden singles unit by unit. Rounds
    // repeat until one changes nothing.
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 0; i < 81; ++i) {
            if (g[i])
                continue;
            int count = 0, last = 0;
            for (int d = 1; d <= 9; ++d)
                if (allowed(g, i, d)) {
                    ++count;
                    last = d;
                }
            if (count == 1) {
                g[i] = last;
                changed = true;
            }
        }
        // Units 0..8 run along the first index, 9..17 along the second, and 18..26 are the boxes.
        // For unit 22 (box 4) and k = 5, the cell is (3 + 1) * 9 + 3 + 2 = 41.
        for (int unit = 0; unit < 27; ++unit)
            for (int d = 1; d <= 9; ++d) {
                int count = 0, at = -1;
                for (int k = 0; k < 9; ++k) {
                    int i;
                    if (unit < 9)
                        i = unit * 9 + k;
                    else if (unit < 18)
                        i = k * 9 + (unit - 9);
                    else
                        i = ((unit - 18) / 3 * 3 + k / 3) * 9 + (unit - 18) % 3 * 3 + k % 3;
                    if (!g[i] && allowed(g, i, d)) {
                        ++count;
                        at = i;
                    }
                }
                // A digit with exactly one place in the unit is written there. A count of 0, as
                // when the digit already stands in the unit, changes nothing.
                if (count == 1) {
                    g[at] = d;
                    changed = true;
                }
            }
    }
    for (int v : g)
        if (!v)
            return false;
    return true;
}

// Each cell is checked against a copy with that cell cleared, so a digit never collides with
// itself. Any 0 or any value above 9 fails.
bool validSolution(const Digits &g)
{
    for (int i = 0; i < 81; ++i) {
        Digits h = g;
        const int d = h[i];
        h[i] = 0;
        if (d < 1 || d > 9 || !allowed(h, i, d))
            return false;
    }
    return true;
}

// Owns the step counter and the random stream that TGridData receives at construction. Both are
// declared before grid, so they are initialised before grid's constructor gets them.
struct Fixture
{
    explicit Fixture(std::uint32_t seed) : random(seed), grid(counter, random) {}
    KRandom random;
    std::int32_t counter = 0;
    TGridData grid;
};

TEST(GridData, PlaceClearsTheCellAndTheDigitFromColumnRowAndBoxButWritesNoDigit)
{
    Fixture f(1);
    f.grid.Init(2, 2000);
    f.grid.Place(4, 7, 5);
    EXPECT_EQ(f.grid.Cells[4 * 9 + 7], 0);
    // Slot 0 of a candidate row marks the cell as taken, and slots 1..9 stand for the digits.
    EXPECT_EQ(f.grid.Candidates()[4 * 9 + 7][0], 1);
    for (int d = 1; d <= 9; ++d)
        EXPECT_EQ(f.grid.Candidates()[4 * 9 + 7][d], 0);
    struct Case
    {
        int a, b;
        bool keeps5;
    };
    // Cell (4, 7) lies in the box spanning indices 3..5 and 6..8. So (3, 6) and (5, 8) share its
    // box, while (3, 5) sits in the next box.
    const Case cases[] = {
        {4, 0, false}, // same first index
        {0, 7, false}, // same second index
        {3, 6, false}, // same box
        {5, 8, false}, // same box
        {2, 2, true},  // unrelated
        {3, 5, true},  // next box along the second index
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "," << c.b);
        EXPECT_EQ(f.grid.Candidates()[c.a * 9 + c.b][5], c.keeps5 ? 1 : 0);
        EXPECT_EQ(f.grid.Candidates()[c.a * 9 + c.b][4], 1);
        // Digit 4 is never placed, so a peer loses exactly one candidate and goes from 9 to 8.
        EXPECT_EQ(f.grid.CandidateCount(c.a * 9 + c.b), c.keeps5 ? 9 : 8);
    }
}

// The candidate table is made from the grid's own record of it, so no caller can change the table
// that Solve reads without propagation seeing the change too.
template <class Grid>
concept WritableCandidateTable = requires(Grid g) { g.Candidates[0][1] = 0; };
// This fails to compile if TGridData ever exposes Candidates as something assignable through
// [0][1].
static_assert(!WritableCandidateTable<TGridData>);

// The table, the candidate queries and the count agree with the column, row and box rule
// computed from the digits alone, at every stage a game passes through.
TEST(GridData, CandidateTableFollowsTheDigits)
{
    // Recomputes every cell's candidates from Cells alone with allowed and compares them with the
    // table, IsFilled, IsCandidate and CandidateCount. Each ASSERT leaves the lambda at the first
    // mismatch.
    const auto expectConsistent = [](const TGridData &grid, const char *stage) {
        SCOPED_TRACE(stage);
        const TGridData::CandidateTable table = grid.Candidates();
        for (int i = 0; i < 81; ++i) {
            int count = 0;
            ASSERT_EQ(table[i][0], grid.Cells[i] ? 1 : 0) << "cell " << i;
            ASSERT_EQ(grid.IsFilled(i), grid.Cells[i] != 0) << "cell " << i;
            for (int d = 1; d <= 9; ++d) {
                const bool possible = !grid.Cells[i] && allowed(grid.Cells, i, d);
                ASSERT_EQ(table[i][d], possible ? 1 : 0) << "cell " << i << " digit " << d;
                ASSERT_EQ(grid.IsCandidate(i, d), possible) << "cell " << i << " digit " << d;
                count += possible;
            }
            ASSERT_EQ(grid.CandidateCount(i), count) << "cell " << i;
        }
    };
    for (const std::uint32_t seed : {3u, 77u, 2026u}) {
        SCOPED_TRACE(seed);
        Fixture f(seed);
        f.grid.Init(2, 2000);
        expectConsistent(f.grid, "empty");
        f.grid.Seed();
        expectConsistent(f.grid, "seeded");
        f.grid.Generate(48);
        expectConsistent(f.grid, "generated");
        // The pass runs on a copy, so the generated puzzle in f.grid stays as it was for the Solve
        // step below.
        TGridData half(f.grid);
        half.PropagationPass();
        expectConsistent(half, "one pass");
        ASSERT_TRUE(f.grid.Solve());
        expectConsistent(f.grid, "solved");
    }
}

TEST(GridData, PropagateRunsUpToTheLimitAndChangesNothingPastIt)
{
    // A puzzle that singles finish from a single empty cell.
    const Digits solution = fromText("765384291329561874481729536518947623237618945946235718654192387193876452872453169");
    struct Case
    {
        int counter;
        bool runs;
    };
    // The limit passed to Init is 2000. A counter at 1999 or 2000 still allows one run, while 2001
    // is past it.
    for (const Case c : {Case{1999, true}, Case{2000, true}, Case{2001, false}}) {
        SCOPED_TRACE(c.counter);
        Fixture f(1);
        f.grid.Init(2, 2000);
        // Every cell except index 0 is filled from the solution, which leaves cell 0 as a naked
        // single.
        for (int i = 1; i < 81; ++i)
            f.grid.Put(i / 9, i % 9, solution[i]);
        const auto before = f.grid.Candidates();
        f.counter = c.counter;
        EXPECT_EQ(f.grid.Propagate(), c.runs);
        EXPECT_EQ(f.grid.Cells[0], c.runs ? solution[0] : 0);
        // A run adds one step to the shared counter. A refused run leaves both the counter and the
        // table untouched.
        EXPECT_EQ(f.counter, c.runs ? c.counter + 1 : c.counter);
        if (!c.runs) {
            EXPECT_EQ(f.grid.Candidates(), before);
        }
    }
}

TEST(GridData, SeedingDrawsColumnRowDigitFiftyTimes)
{
    Fixture f(99);
    f.grid.Seed();
    KRandom replay(99);
    Digits expected{};
    Digits placed{};
    // Replays Seed's draws from the same seed. Each of the 50 rounds draws a first index, a second
    // index and a digit from 1 to 9, and keeps them only for an empty cell where the rule allows
    // the digit.
    for (int n = 0; n < 50; ++n) {
        const int a = replay.below(9), b = replay.below(9), d = replay.below(9) + 1;
        const int i = a * 9 + b;
        if (!placed[i] && allowed(expected, i, d)) {
            expected[i] = d;
            placed[i] = 1;
        }
    }
    EXPECT_EQ(text(f.grid.Cells), text(expected));
    // Equal stream states afterwards show that Seed consumed exactly the draws of the replay.
    EXPECT_EQ(f.random.seed(), replay.seed());
}

TEST(GridData, ContradictingSeedsMakeSolveFailAndTheSeedingStartOver)
{
    // Find, deterministically, a seed whose first round leaves an empty cell without candidates.
    std::uint32_t seed = 0;
    // Tries seeds 1..1999 in order and keeps the first whose seeding leaves a contradiction. The
    // ASSERT below fails if none does.
    for (std::uint32_t s = 1; s < 2000 && seed == 0; ++s) {
        Fixture probe(s);
        probe.grid.Seed();
        if (probe.grid.HasContradiction())
            seed = s;
    }
    ASSERT_NE(seed, 0u);

    Fixture f(seed);
    f.grid.Seed();
    ASSERT_TRUE(f.grid.HasContradiction());
    EXPECT_FALSE(f.grid.Solve());

    // Generate keeps using the same stream for its next rounds.
    Fixture replay(seed);
    int rounds = 0;
    // Repeats seeding and solving on the same stream until a solve succeeds, counting the rounds
    // as Generate is expected to.
    do {
        replay.grid.Seed();
        ++rounds;
    } while (!replay.grid.Solve());
    Fixture g(seed);
    // Zero removal attempts leave the full solution, so the grid can be compared cell by cell with
    // the replay.
    g.grid.Generate(0);
    EXPECT_GE(rounds, 2);
    EXPECT_EQ(g.grid.SeedRounds, rounds);
    EXPECT_EQ(text(g.grid.Cells), text(replay.grid.Cells));
    EXPECT_TRUE(validSolution(g.grid.Cells));
}

TEST(GridData, SolveGivesBackTheSolutionTheGeneratorStartedFrom)
{
    // These are removalAttempts of the three levels: 5 + 31, 17 + 31 and 50 + 31.
    for (const int attempts : {36, 48, 81}) {
        SCOPED_TRACE(attempts);
        Fixture replay(2026);
        do
            replay.grid.Seed();
        while (!replay.grid.Solve());
        const Digits solution = replay.grid.Cells;

        Fixture f(2026);
        f.grid.Generate(attempts);
        // At least one cell must have been emptied, and each remaining given must match the
        // solution the generator seeded from.
        EXPECT_GE(81 - f.grid.Givens(), 1);
        for (int i = 0; i < 81; ++i)
            if (f.grid.Cells[i]) {
                EXPECT_EQ(f.grid.Cells[i], solution[i]);
            }
        ASSERT_TRUE(f.grid.Solve());
        EXPECT_EQ(text(f.grid.Cells), text(solution));
    }
}

TEST(GridData, HardPuzzleHasNoGivenThatCouldGoKeepingSinglesSolvability)
{
    Fixture f(1);
    f.grid.Generate(81);
    // The first hard puzzle of seed 1, as sudokubench prints it.
    EXPECT_EQ(text(f.grid.Cells), "000004001009061000080009530008000003200600040040030708000092000100000400002000060");
    const Digits puzzle = f.grid.Cells;
    ASSERT_TRUE(solvableBySingles(puzzle));
    // Removing any single given must break singles solvability. This shows that no given the
    // singles could do without was kept.
    for (int i = 0; i < 81; ++i) {
        if (!puzzle[i])
            continue;
        Digits fewer = puzzle;
        fewer[i] = 0;
        EXPECT_FALSE(solvableBySingles(fewer)) << "the given at " << i << " could go";
    }
}

TEST(GridData, GeneratedPuzzlesHaveExactlyOneSolution)
{
    KRandom random(4242);
    std::int32_t counter = 0;
    TGridData grid(counter, random);
    for (int n = 0; n < 240; ++n) {
        // Cycles through the three levels' attempt counts, 80 puzzles each.
        const int attempts = n % 3 == 0 ? 36 : n % 3 == 1 ? 48 : 81;
        grid.Generate(attempts);
        Digits puzzle = grid.Cells;
        const Digits copy = puzzle;
        // countSolutions takes a mutable grid, so the const copy serves the later checks and the
        // failure text.
        ASSERT_EQ(countSolutions(puzzle), 1) << "puzzle " << n << ": " << text(copy);
        ASSERT_TRUE(solvableBySingles(copy)) << text(copy);
        ASSERT_TRUE(grid.Solve());
        ASSERT_TRUE(validSolution(grid.Cells));
        for (int i = 0; i < 81; ++i)
            if (copy[i]) {
                ASSERT_EQ(copy[i], grid.Cells[i]);
            }
    }
}

} // namespace
