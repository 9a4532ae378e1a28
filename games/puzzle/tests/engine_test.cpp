/*
 * Tests PuzzleEngine on its own: clamping of the size, shuffles checked by a parity test of
 * solvability, how newGame, arrows and presses start the clock, how solving ends the game, and
 * what fromText refuses. Most cases set a known layout with fromText after newGame(true, ...), so
 * the engine is playing but not yet started. The Events counters record each callback from then
 * on.
 */
#include "PuzzleEngine.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {
// Counts the permutation's inversions and the gap's row, which together decide whether a board
// can be brought back to order.
bool solvable(const PuzzleEngine &e)
{
    // The gap, stored as 0, is left out of the order whose inversions are counted.
    const int n = e.size();
    std::vector<int> order;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (e.tile(c, r))
                order.push_back(e.tile(c, r));
    int inversions = 0;
    for (std::size_t i = 0; i < order.size(); ++i)
        for (std::size_t j = i + 1; j < order.size(); ++j)
            inversions += order[i] > order[j];
    // On an odd width the board is solvable exactly when the inversion count is even. On an even
    // width the inversions plus the gap's row counted from the bottom must be odd: the solved 4 x
    // 4 board has 0 inversions and its gap on row 1 from the bottom, so 0 + 1 is odd.
    if (n % 2 == 1)
        return inversions % 2 == 0;
    const int gapFromBottom = n - e.gapRow(); // 1 on the last row
    return (inversions + gapFromBottom) % 2 == 1;
}

struct Events
{
    int started = 0;
    int finished = 0;
    void attach(PuzzleEngine &e)
    {
        // The lambdas hold a pointer to this Events, so it has to outlive every later input to the
        // engine.
        e.onGameStarted = [this] { ++started; };
        e.onGameFinished = [this] { ++finished; };
    }
};

// A playing board from its text, waiting for the first move.
PuzzleEngine board(const std::string &text, Events &events)
{
    // newGame(true, ...) makes the engine playing but not started; fromText replaces only the
    // tiles and keeps those flags. The callbacks are attached last, so only later inputs are
    // counted.
    PuzzleEngine e;
    e.newGame(true, 1);
    EXPECT_TRUE(e.fromText(text));
    events.attach(e);
    return e;
}
} // namespace

TEST(PuzzleEngine, SizeIsClampedAndResetPutsTheTilesInOrder)
{
    // Each pair is the size asked for and the size expected: below 3 and above 10 clamp to the
    // ends of the range.
    const struct { int asked, got; } cases[] = {{2, 3}, {12, 10}, {3, 3}, {10, 10}, {-5, 3}, {8, 8}};
    for (const auto &c : cases) {
        PuzzleEngine e;
        e.setSize(c.asked);
        EXPECT_EQ(e.size(), c.got) << c.asked;
        EXPECT_TRUE(e.isSolved());
        EXPECT_EQ(e.gapCol(), c.got - 1);
        EXPECT_EQ(e.tile(0, 0), 1);
        // tile(size - 1, 0) is the end of the first row, which holds the number size.
        EXPECT_EQ(e.tile(c.got - 1, 0), c.got);
    }
    PuzzleEngine e;
    e.setSize(3);
    EXPECT_EQ(e.toText(), "1 2 3\n4 5 6\n7 8 0\n");
}

TEST(PuzzleEngine, EveryShuffleIsAPermutationThatCanBeSolved)
{
    for (int size : {3, 4, 5, 8, 10})
        for (std::uint32_t seed = 0; seed < 60; ++seed) {
            PuzzleEngine e;
            e.setSize(size);
            // The multiplier spreads the seeds, giving 60 different starting points for each size.
            e.shuffle(seed * 7919u + 13u);
            std::set<int> seen;
            for (int r = 0; r < size; ++r)
                for (int c = 0; c < size; ++c)
                    seen.insert(e.tile(c, r));
            // Tiles are never negative, so size² distinct values whose largest is size² - 1 mean
            // each tile number and the gap appear exactly once.
            ASSERT_EQ(int(seen.size()), size * size);
            ASSERT_EQ(*seen.rbegin(), size * size - 1);
            ASSERT_TRUE(solvable(e)) << size << " " << seed << "\n" << e.toText();
        }
    // The parity check itself tells a swapped pair apart.
    PuzzleEngine swapped;
    // One swapped pair on an odd board gives a single inversion, so solvable() has to answer
    // false.
    ASSERT_TRUE(swapped.fromText("2 1 3\n4 5 6\n7 8 0\n"));
    EXPECT_FALSE(solvable(swapped));
}

TEST(PuzzleEngine, NewGameWaitsForTheFirstMoveOrStartsAtOnce)
{
    Events events;
    PuzzleEngine e;
    events.attach(e);
    // newGame(true, ...) plays without starting and fires nothing; newGame(false, ...) fires
    // onGameStarted once.
    e.newGame(true, 5);
    EXPECT_TRUE(e.playing());
    EXPECT_FALSE(e.started());
    EXPECT_EQ(events.started, 0);
    e.newGame(false, 5);
    EXPECT_TRUE(e.started());
    EXPECT_EQ(events.started, 1);
}

TEST(PuzzleEngine, PressesSlideRowsAndColumnsTowardTheGap)
{
    const struct {
        const char *name;
        int col, row;
        bool moved;
        const char *after;
    } cases[] = {
        {"three tiles of a row", 0, 3, true, "5 2 3 4\n1 6 7 8\n9 10 11 12\n0 13 14 15\n"},
        {"one tile of a row", 2, 3, true, "5 2 3 4\n1 6 7 8\n9 10 11 12\n13 14 0 15\n"},
        {"two tiles of a column", 3, 1, true, "5 2 3 4\n1 6 7 0\n9 10 11 8\n13 14 15 12\n"},
        {"outside row and column", 1, 1, false, "5 2 3 4\n1 6 7 8\n9 10 11 12\n13 14 15 0\n"},
        {"the gap itself", 3, 3, false, "5 2 3 4\n1 6 7 8\n9 10 11 12\n13 14 15 0\n"},
    };
    // Tiles 1 and 5 swapped: the board is never solved by these presses.
    for (const auto &c : cases) {
        Events events;
        // Gap at (3,3). For "three tiles of a row", the press at (0,3) slides 13, 14 and 15 one
        // cell right and leaves the gap at (0,3).
        PuzzleEngine e = board("5 2 3 4\n1 6 7 8\n9 10 11 12\n13 14 15 0\n", events);
        EXPECT_EQ(e.press(c.col, c.row), c.moved) << c.name;
        EXPECT_EQ(e.toText(), c.after) << c.name;
        // Any press on the board starts the clock, a move or not.
        EXPECT_EQ(events.started, 1) << c.name;
        EXPECT_TRUE(e.started()) << c.name;
    }
}

TEST(PuzzleEngine, ArrowsMoveTheTileBesideTheGapIntoIt)
{
    const struct {
        PuzzleEngine::Arrow key;
        bool moved;
        const char *after;
    } cases[] = {
        {PuzzleEngine::Arrow::Left, true, "1 2 3\n4 6 0\n7 5 8\n"},
        {PuzzleEngine::Arrow::Right, true, "1 2 3\n0 4 6\n7 5 8\n"},
        {PuzzleEngine::Arrow::Up, true, "1 2 3\n4 5 6\n7 0 8\n"},
        {PuzzleEngine::Arrow::Down, true, "1 0 3\n4 2 6\n7 5 8\n"},
    };
    for (const auto &c : cases) {
        Events events;
        // With the gap in the centre all four arrows move something: Left slides 6 left and leaves
        // the gap at (2,1).
        PuzzleEngine e = board("1 2 3\n4 0 6\n7 5 8\n", events);
        EXPECT_EQ(e.arrow(c.key), c.moved);
        EXPECT_EQ(e.toText(), c.after);
        EXPECT_EQ(events.started, 1);
    }
    // Against the edge nothing moves and the clock does not start.
    Events events;
    // With the gap in the corner, Left and Up would need a tile to the right of or below it, and
    // neither exists.
    PuzzleEngine e = board("1 2 3\n4 5 6\n7 8 0\n", events);
    EXPECT_FALSE(e.arrow(PuzzleEngine::Arrow::Left));
    EXPECT_FALSE(e.arrow(PuzzleEngine::Arrow::Up));
    EXPECT_EQ(events.started, 0);
}

TEST(PuzzleEngine, SolvingFinishesTheGameAndThenNothingMoves)
{
    Events events;
    // Left slides 8 into the gap, which completes the order: one finish, and playing and started
    // are both cleared.
    PuzzleEngine e = board("1 2 3\n4 5 6\n7 0 8\n", events);
    EXPECT_TRUE(e.arrow(PuzzleEngine::Arrow::Left));
    EXPECT_EQ(events.finished, 1);
    EXPECT_TRUE(e.finished());
    EXPECT_FALSE(e.playing());
    EXPECT_FALSE(e.started());
    const std::string solved = e.toText();
    // Once finished, arrows and presses return false, the board stays as it is, and neither count
    // changes.
    EXPECT_FALSE(e.arrow(PuzzleEngine::Arrow::Right));
    EXPECT_FALSE(e.press(0, 2));
    EXPECT_EQ(e.toText(), solved);
    EXPECT_EQ(events.finished, 1);
    EXPECT_EQ(events.started, 1);
}

TEST(PuzzleEngine, FromTextRefusesWhatIsNoBoard)
{
    // In order: no rows, a 2 x 2 board, a duplicate 8, a short row, a non-number, and 9, which is
    // out of range on a 3 x 3 board.
    const char *bad[] = {"", "1 2\n3 0\n", "1 2 3\n4 5 6\n7 8 8\n", "1 2 3\n4 5\n7 8 0\n", "1 2 3\n4 5 x\n7 8 0\n",
                         "1 2 3\n4 5 9\n7 8 0\n"};
    for (const char *text : bad) {
        PuzzleEngine e;
        const std::string before = e.toText();
        EXPECT_FALSE(e.fromText(text)) << text;
        // Every refused text leaves the engine's board unchanged.
        EXPECT_EQ(e.toText(), before);
    }
}
