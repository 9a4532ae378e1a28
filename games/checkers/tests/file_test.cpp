// Saved games (.kbd): written and read back, the move counter taken from the last line, and
// damaged files refused with a reason.
#include "CheckersFile.h"

#include <gtest/gtest.h>

using namespace checkers;

namespace {

const std::string kBoard = " o o o oo o o o  o o o o                x x x x  x x x xx x x x ";

} // namespace

// The board is written first, then the side to move, then the moves, each under its bracketed
// header and each line ending in CR LF. A false xToMove is written as "False".
TEST(CheckersFile, WrittenWithCrLfAndReadBack)
{
    SavedGame game;
    // kBoard has exactly 64 characters, one per square, copied in row order.
    std::copy(kBoard.begin(), kBoard.end(), game.board.begin());
    game.xToMove = false;
    game.moveLines = {"1. 6,1 - 5,2"};
    const std::string bytes = formatSavedGame(game);
    EXPECT_EQ(bytes, "[CheckersBoard]\r\n" + kBoard + "\r\n[WhiteToMove]\r\nFalse\r\n[Moves]\r\n1. 6,1 - 5,2\r\n");

    std::string error;
    const auto back = parseSavedGame(bytes, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->board, game.board);
    EXPECT_EQ(back->xToMove, std::optional<bool>(false));
    EXPECT_EQ(back->moveLines, game.moveLines);

    // Plain LF line ends read the same.
    std::string lf = bytes;
    // With the CRs removed, every line ends in a bare LF, and the moves must still come back
    // unchanged.
    std::erase(lf, '\r');
    EXPECT_EQ(parseSavedGame(lf, &error)->moveLines, game.moveLines);
}

TEST(CheckersFile, AGameSavedAfterItsEndKeepsItsFirstMove)
{
    // The side section has no True or False line here. The parse must still succeed, with xToMove
    // left empty and the indented second move kept with its leading spaces.
    const std::string bytes = "[CheckersBoard]\r\n" + kBoard + "\r\n[WhiteToMove]\r\n[Moves]\r\n1. 6,1 - 5,2\r\n"
                              "                  2. 3,2 - 4,1\r\n";
    std::string error;
    const auto game = parseSavedGame(bytes, &error);
    ASSERT_TRUE(game) << error;
    EXPECT_FALSE(game->xToMove.has_value());
    EXPECT_EQ(game->moveLines, (std::vector<std::string>{"1. 6,1 - 5,2", "                  2. 3,2 - 4,1"}));
}

TEST(CheckersFile, MoveNumberOfTheLastLine)
{
    EXPECT_EQ(lastMoveNumber({}), 0);
    // Only the last line counts, and leading spaces before its number are skipped, so 12 is found,
    // not 1.
    EXPECT_EQ(lastMoveNumber({"1. 6,1 - 5,2", "                  12. 3,2 - 4,1"}), 12);
    EXPECT_EQ(lastMoveNumber({"11. 6,1 - 5,2"}), 11);
    // A last line that does not start with a number gives 0, the same as an empty list.
    EXPECT_EQ(lastMoveNumber({"valami"}), 0);
}

TEST(CheckersFile, DamagedFilesAreRefusedWithTheirReason)
{
    struct Case
    {
        std::string bytes;
        const char *reason;
    };
    std::string kingOnLight = kBoard;
    kingOnLight[0] = 'X';
    std::string strange = kBoard;
    strange[1] = 'q';
    // A file that stops before the moves section counts as having too few lines, just as an empty
    // file does. A 63-character board is too short. Index 0 is reported with one-based coordinates
    // as (1,1).
    const Case cases[] = {
        {"", "túl kevés sora van"},
        {"[CheckersBoard]\r\n" + kBoard + "\r\n[WhiteToMove]\r\n", "túl kevés sora van"},
        {"[CheckersBoard]\r\n" + kBoard.substr(0, 63) + "\r\n[WhiteToMove]\r\nTrue\r\n[Moves]\r\n", "rövidebb 64 mezőnél"},
        {"[CheckersBoard]\r\n" + kingOnLight + "\r\n[WhiteToMove]\r\nTrue\r\n[Moves]\r\n", "király áll egy világos mezőn (1,1)"},
        {"[CheckersBoard]\r\n" + strange + "\r\n[WhiteToMove]\r\nTrue\r\n[Moves]\r\n", "ismeretlen jel"},
        {"[ChessBoard]\r\n" + kBoard + "\r\n[WhiteToMove]\r\nTrue\r\n[Moves]\r\n", "nem dámajáték mentése"},
    };
    for (const Case &c : cases) {
        std::string error;
        EXPECT_FALSE(parseSavedGame(c.bytes, &error)) << c.reason;
        // Every refusal starts with the same prefix and then names its own reason.
        EXPECT_NE(error.find("A mentett játék hibás"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(CheckersFile, BenchBoardText)
{
    std::string error;
    // The bench parser takes '.' for an empty square. It refuses a short board and an unknown
    // mark, and a crowned piece on square 0 gets its own English message.
    EXPECT_TRUE(parseBoardText(std::string(64, '.'), &error));
    EXPECT_FALSE(parseBoardText(std::string(63, '.'), &error));
    std::string king(64, '.');
    king[0] = 'O';
    EXPECT_FALSE(parseBoardText(king, &error));
    EXPECT_NE(error.find("A Piece may not be placed there"), std::string::npos);
    EXPECT_FALSE(parseBoardText(std::string(64, 'z'), &error));
}
