// The block rules on small boards: scoring lines, chains, the white colour, the end of the game,
// the colour cycle and the walls of the well.
#include "BlockEngine.h"

#include <gtest/gtest.h>

using namespace block;

namespace {

// 18 characters a row: the well's 17 columns and the empty margin.
std::string row(const std::string &well)
{
    return well + std::string(kBoardColumns - well.size(), '.') + "\n";
}

BlockEngine engineWithBoard(const std::vector<std::string> &bottomRows)
{
    BlockEngine e([](int) { return 0; });
    std::string text;
    for (const std::string &r : bottomRows)
        text += row(r);
    text += row(""); // the margin row 24
    EXPECT_TRUE(e.fromText(text));
    return e;
}

// Lets the falling piece (colours top to bottom) at column x fall to its landing and land it.
int landPiece(BlockEngine &e, Piece p, int x)
{
    e.setCurrent(p, x, 0);
    e.drop();
    return e.stepDown();
}

struct LandingCase
{
    const char *name;
    std::vector<std::string> board; // bottom rows of the well, row 23 last
    Piece piece;
    int column;
    int score;
    std::vector<std::string> after; // the same rows after the landing
};

class Landing : public ::testing::TestWithParam<LandingCase> {};

TEST_P(Landing, ScoresAndClears)
{
    const LandingCase &c = GetParam();
    BlockEngine e = engineWithBoard(c.board);
    e.setNext(Piece{{4, 4, 4}});
    EXPECT_EQ(landPiece(e, c.piece, c.column), NewPiece);
    EXPECT_EQ(e.lastDeletedPieces(), c.score);
    std::string expected;
    for (std::size_t i = 0; i < kBoardRows - 1 - c.after.size(); ++i)
        expected += row("");
    for (const std::string &r : c.after)
        expected += row(r);
    expected += row("");
    EXPECT_EQ(e.toText(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Block, Landing,
    ::testing::Values(
        LandingCase{"VerticalThree", {}, Piece{{2, 2, 2}}, 0, 1, {}},
        LandingCase{"NoLineStays", {}, Piece{{1, 2, 1}}, 0, 0, {"1", "2", "1"}},
        // Landing on the end of three makes a horizontal four: two lines of three.
        LandingCase{"HorizontalFour", {"111"}, Piece{{2, 3, 1}}, 3, 2, {"...2", "...3"}},
        // The piece completes a vertical three and a horizontal three sharing the corner (0, 23).
        LandingCase{"LOfFive", {".33"}, Piece{{3, 3, 3}}, 0, 2, {}},
        // Lines already on the board are found at the next landing, wherever it is.
        LandingCase{"LOfFiveElsewhere", {"3", "3", "333"}, Piece{{0, 1, 2}}, 0, 2, {"0", "1", "2"}},
        // The vertical 1s go; the piece's 4 falls beside two 4s and goes too: each line scores.
        LandingCase{"Chain", {"1", "144"}, Piece{{2, 4, 1}}, 0, 2, {"2"}},
        LandingCase{"Diagonal", {"..1", ".12", ".23"}, Piece{{4, 0, 1}}, 0, 1, {"4.2", "023"}},
        LandingCase{"DiagonalDownRight", {"", ".1", "..1"}, Piece{{1, 2, 3}}, 0, 1, {"2", "3"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BlockEngine, ColumnEightRowOneEndsTheGame)
{
    // Column 8 full up to row 3: the landed piece fills rows 0 to 2, the other columns are empty.
    std::vector<std::string> rows(21, std::string(8, '.') + "5");
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i][8] = "56"[i % 2];
    BlockEngine e = engineWithBoard(rows);
    e.setCurrent(Piece{{1, 2, 3}}, kStartColumn, 0);
    EXPECT_EQ(e.stepDown(), GameOver);
    EXPECT_EQ(e.numberOfPieces(), 0);
    EXPECT_EQ(e.cell(8, 1), 2);
    EXPECT_EQ(e.cell(0, 23), kEmpty);
}

// Column 8 full up to row 3; 7s at (6, 2) and (7, 2) wait for the piece's bottom block.
BlockEngine boardWhoseNextLandingScoresAndEndsTheGame()
{
    std::vector<std::string> rows(21, std::string(8, '.') + "5");
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i][8] = "56"[i % 2];
    BlockEngine e = engineWithBoard(rows);
    e.setCell(6, 2, 7);
    e.setCell(7, 2, 7);
    e.setCurrent(Piece{{1, 2, 7}}, kStartColumn, 0);
    return e;
}

TEST(BlockEngine, ALastLandingThatScoresStillEndsTheGame)
{
    BlockEngine e = boardWhoseNextLandingScoresAndEndsTheGame();
    ASSERT_TRUE(e.pieceFalling());
    EXPECT_EQ(e.stepDown(), GameOver);
    EXPECT_EQ(e.lastDeletedPieces(), 1);
    // The row of 7s went; the piece's other blocks fell a row, and row 1 is taken.
    EXPECT_EQ(e.cell(8, 0), kEmpty);
    EXPECT_EQ(e.cell(8, 1), 1);
    EXPECT_EQ(e.cell(8, 2), 2);
    EXPECT_EQ(e.cell(7, 2), kEmpty);
    EXPECT_FALSE(e.pieceFalling()) << "the piece is part of the board now";
    e.newGame();
    EXPECT_TRUE(e.pieceFalling());
}

TEST(BlockEngine, ThreeColourCyclesRestoreBothPieces)
{
    BlockEngine e([](int) { return 0; });
    const Piece current{{1, 2, 3}}, next{{4, 0, 2}};
    e.setCurrent(current, 3, 5);
    e.setNext(next);
    e.rotateColors();
    EXPECT_EQ(e.current().colors, (std::array<int, 3>{2, 3, 1}));
    EXPECT_EQ(e.next().colors, (std::array<int, 3>{0, 2, 4}));
    e.rotateColors();
    e.rotateColors();
    EXPECT_EQ(e.current().colors, current.colors);
    EXPECT_EQ(e.next().colors, next.colors);
}

TEST(BlockEngine, WallsOfColumnSeventeenAndRowTwentyFour)
{
    int drawn = 0;
    BlockEngine e([&](int n) { return drawn++ % n; });
    e.newGame();
    int moves = 0;
    while (e.moveRight())
        ++moves;
    EXPECT_EQ(e.x(), 16);
    EXPECT_EQ(moves, 8);
    while (e.moveLeft())
        ;
    EXPECT_EQ(e.x(), 0);
    EXPECT_EQ(e.drop(), 21);
    EXPECT_EQ(e.y(), 21); // the bottom block on row 23
    EXPECT_EQ(e.stepDown(), NewPiece);
    EXPECT_NE(e.cell(0, 23), kEmpty);
    EXPECT_EQ(e.cell(0, 24), kEmpty);
    // Sideways moves stop at blocks as at walls.
    e.setCell(7, 1, 3);
    EXPECT_FALSE(e.moveLeft());
}

TEST(BlockEngine, StepDownFallsARowAtATime)
{
    BlockEngine e([](int) { return 1; });
    e.newGame();
    for (int y = 1; y <= 21; ++y) {
        ASSERT_EQ(e.stepDown(), Moved);
        ASSERT_EQ(e.y(), y);
    }
    EXPECT_EQ(e.stepDown(), NewPiece);
    EXPECT_EQ(e.numberOfPieces(), 1);
    EXPECT_EQ(e.lastDeletedPieces(), 1); // three equal colours
    EXPECT_EQ(e.y(), 0);
}

TEST(BlockEngine, WhiteTakesEveryBlockOfTheColourUnderIt)
{
    // White lands on a 3: both 3s of the well go, the 5 and the 1 stay.
    BlockEngine e = engineWithBoard({"....3", "53..1"});
    e.setNext(Piece{{4, 4, 4}});
    EXPECT_EQ(landPiece(e, Piece{{1, kWhite, kWhite}}, 1), NewPiece);
    EXPECT_EQ(e.lastDeletedPieces(), 0);
    std::string expected;
    for (int i = 0; i < 21; ++i)
        expected += row("");
    expected += row(".1");
    expected += row(".e");
    expected += row("5e..1");
    expected += row("");
    EXPECT_EQ(e.toText(), expected);
}

TEST(BlockEngine, ColourCountOutsideFiveToFourteenIsRefused)
{
    BlockEngine e([](int) { return 0; });
    for (int n : {4, 15, 0, -1}) {
        EXPECT_FALSE(e.setNumberOfColors(n)) << n;
        EXPECT_EQ(e.numberOfColors(), kMinColors);
    }
    EXPECT_TRUE(e.setNumberOfColors(14));
    EXPECT_EQ(e.numberOfColors(), 14);
}

TEST(BlockEngine, NewPiecesUseOnlyTheColoursInPlay)
{
    int asked = 0;
    BlockEngine e([&](int n) { asked = n; return n - 1; });
    ASSERT_TRUE(e.setNumberOfColors(6));
    e.newGame();
    EXPECT_EQ(asked, 6);
    EXPECT_EQ(e.current().colors, (std::array<int, 3>{5, 5, 5}));
}

TEST(BlockEngine, DamagedBoardTextIsRefusedAndChangesNothing)
{
    BlockEngine e = engineWithBoard({"12"});
    const std::string before = e.toText();
    EXPECT_FALSE(e.fromText("x\n"));
    EXPECT_FALSE(e.fromText(row("1") + "..\n"));
    EXPECT_FALSE(e.fromText(std::string(26, '.') + "\n"));
    EXPECT_EQ(e.toText(), before);
}

} // namespace
