/*
 * Unit tests of MozaikaBoard on its own: how a picture is cut, whether every shuffle can be
 * solved, which presses move a piece, and which texts fromText refuses. The local solvable helper
 * judges a board by the parity of its permutation against the gap's distance from home, and the
 * test also gives it an unsolvable board to check that it can say no.
 */
#include "MozaikaBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
// Whether the pieces can be brought back to order by sliding: the parity of the permutation
// (the gap counted as a piece) must match the gap's distance from its home cell.
bool solvable(const MozaikaBoard &b)
{
    const int n = b.size();
    std::vector<int> order;
    for (int i = 0; i < b.pieceCount(); ++i)
        order.push_back(b.piece(i));
    // This is a cycle sort: it counts the transpositions needed to order the pieces, and the
    // parity of that count is the permutation's parity.
    int swaps = 0;
    for (int i = 0; i < int(order.size()); ++i)
        while (order[std::size_t(i)] != i) {
            // Each swap puts the value at i into its home index, so the loop ends after at most
            // n²-1 swaps.
            std::swap(order[std::size_t(i)], order[std::size_t(order[std::size_t(i)])]);
            ++swaps;
        }
    const int gap = b.gapCell();
    // This is the gap's distance in moves from the bottom-right cell: on a 3 x 3 board, cell 4
    // gives 1 + 1 = 2.
    const int distance = (n - 1 - gap % n) + (n - 1 - gap / n);
    // Each slide is one transposition and changes the distance by one, so a reachable board keeps
    // both parities equal.
    return swaps % 2 == distance % 2;
}
} // namespace

TEST(MozaikaBoard, PiecesAreThePictureDividedAndTheRemainderIsCutOff)
{
    const struct {
        int w, h, n;
        MozaikaBoard::Geometry want;
    } cases[] = {
        {200, 150, 4, {50, 37, 200, 148}},
        {360, 300, 3, {120, 100, 360, 300}},
        {360, 300, 5, {72, 60, 360, 300}},
        {101, 99, 5, {20, 19, 100, 95}},
        {2, 9, 3, {0, 3, 0, 9}}, // too narrow to cut: no pieces
    };
    for (const auto &c : cases) {
        const auto g = MozaikaBoard::geometry(c.w, c.h, c.n);
        EXPECT_EQ(g.pieceWidth, c.want.pieceWidth) << c.w << "x" << c.h;
        EXPECT_EQ(g.pieceHeight, c.want.pieceHeight);
        EXPECT_EQ(g.boardWidth, c.want.boardWidth);
        EXPECT_EQ(g.boardHeight, c.want.boardHeight);
        // valid() is checked against the width alone, because every case with a positive width
        // also has a positive height.
        EXPECT_EQ(g.valid(), c.want.pieceWidth > 0);
    }
}

TEST(MozaikaBoard, EveryShuffleCanBeSolved)
{
    for (int n = 3; n <= 5; ++n)
        for (std::uint32_t seed = 1; seed < 80; ++seed) {
            MozaikaBoard b(n);
            // A fixed multiplier spreads the small seeds over the 32-bit range; the unsigned
            // product wraps.
            b.shuffle(seed * 2654435761u);
            std::vector<int> sorted;
            for (int i = 0; i < b.pieceCount(); ++i)
                sorted.push_back(b.piece(i));
            std::sort(sorted.begin(), sorted.end());
            // Sorting first checks that the shuffle kept every piece exactly once, before
            // solvability is judged.
            for (int i = 0; i < b.pieceCount(); ++i)
                ASSERT_EQ(sorted[std::size_t(i)], i);
            ASSERT_TRUE(solvable(b)) << b.toText();
        }
    MozaikaBoard swapped;
    // One swap with the gap at home gives odd parity at distance 0, a board that sliding cannot
    // solve.
    ASSERT_TRUE(swapped.fromText("1 0 2\n3 4 5\n6 7 8\n"));
    EXPECT_FALSE(solvable(swapped));
}

TEST(MozaikaBoard, OnlyANeighbourOfTheGapMoves)
{
    const char *start = "0 1 2\n3 8 5\n6 4 7\n"; // the gap (piece 8) in the middle
    const struct {
        const char *name;
        int col, row;
        bool moved;
        const char *after;
    } cases[] = {
        {"above", 1, 0, true, "0 8 2\n3 1 5\n6 4 7\n"},
        {"left", 0, 1, true, "0 1 2\n8 3 5\n6 4 7\n"},
        {"right", 2, 1, true, "0 1 2\n3 5 8\n6 4 7\n"},
        {"below", 1, 2, true, "0 1 2\n3 4 5\n6 8 7\n"},
        {"diagonal", 0, 0, false, start},
        {"the gap", 1, 1, false, start},
        {"outside", 3, 1, false, start},
    };
    for (const auto &c : cases) {
        MozaikaBoard b;
        ASSERT_TRUE(b.fromText(start));
        EXPECT_EQ(b.press(c.col, c.row), c.moved) << c.name;
        EXPECT_EQ(b.toText(), c.after) << c.name;
    }
    MozaikaBoard b;
    // Here the gap is one move from home; the press on (2, 2) slides piece 8 into it and completes
    // the board.
    ASSERT_TRUE(b.fromText("0 1 2\n3 4 5\n6 8 7\n"));
    EXPECT_FALSE(b.isSolved());
    EXPECT_TRUE(b.press(2, 2));
    EXPECT_TRUE(b.isSolved());
}

TEST(MozaikaBoard, FromTextRefusesWhatIsNoBoard)
{
    // The texts are empty, too short, holding a duplicate, out of range, and not numbers.
    for (const char *bad : {"", "0 1 2 3", "0 1 2\n3 4 5\n6 7 7\n", "0 1 2\n3 4 5\n6 7 9\n", "a b c"}) {
        MozaikaBoard b(4);
        EXPECT_FALSE(b.fromText(bad)) << bad;
        // A refused text must leave the earlier 4 x 4 solved board untouched.
        EXPECT_EQ(b.size(), 4);
        EXPECT_TRUE(b.isSolved());
    }
}
