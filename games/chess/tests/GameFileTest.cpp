// The saved game file: written with CR LF, read back, and damaged files refused.
#include "ChessGameFile.h"

#include <gtest/gtest.h>

using namespace chess;

namespace {

// One letter per square from a8 to h1, with a space for an empty square: 64 characters, as the
// padded case below shows.
const std::string kInitial = "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";

TEST(ChessGameFile, WrittenAndReadBack)
{
    // The second move line keeps its leading spaces, and the comparison after reading back
    // requires them to survive the round trip.
    SavedGame game{kInitial, false, {"1. E2-E4", "              E7-E5"}};
    const std::string text = formatSavedGame(game);
    // Every line ends in CR LF, the last one included, and the side to move is written as the word
    // False.
    EXPECT_EQ(text, "[ChessBoard]\r\n" + kInitial + "\r\n[WhiteToMove]\r\nFalse\r\n[Moves]\r\n1. E2-E4\r\n"
                    "              E7-E5\r\n");
    const auto back = parseSavedGame(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->position, kInitial);
    EXPECT_FALSE(back->whiteToMove);
    EXPECT_EQ(back->moveLines, game.moveLines);
}

TEST(ChessGameFile, ReadingTakesWhatTheBoardWouldTake)
{
    struct Case
    {
        std::string text;
        bool ok;
        std::string position;
        bool whiteToMove;
        std::size_t moves;
    };
    // "rnbqkbnrX" plus these 56 spaces makes 65 characters. The third case shows that text past
    // the 64th character is ignored, so the refusal comes from the X on the ninth square.
    const std::string pad(56, ' ');
    // The cases cover several rules. Bare LF is accepted. A short board is padded with spaces to
    // 64. Lowercase "true" reads as black to move. Header text is not checked. Each line after the
    // fourth is a move. Fewer than four lines are refused.
    const Case cases[] = {
        {"[ChessBoard]\n" + kInitial + "\n[WhiteToMove]\nTrue\n", true, kInitial, true, 0},     // LF, no moves
        {"[ChessBoard]\r\nkK\r\n[WhiteToMove]\r\ntrue\r\n[Moves]\r\n", true, "kK" + std::string(62, ' '), false, 0},
        {"x\r\n" + kInitial + "XYZ\r\n-\r\nTrue\r\n-\r\nA\r\nB\r\n", true, kInitial, true, 2},  // 64 count
        {"[ChessBoard]\r\n" + kInitial + "\r\n[WhiteToMove]\r\n", false, "", false, 0},          // 3 lines
        {"", false, "", false, 0},
        {"[ChessBoard]\r\nrnbqkbnrX" + pad + "\r\n[WhiteToMove]\r\nTrue\r\n", false, "", false, 0}, // not a piece
        {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR\r\n", false, "", false, 0},                                   // a picture
    };
    for (const Case &c : cases) {
        std::string error;
        const auto game = parseSavedGame(c.text, &error);
        EXPECT_EQ(game.has_value(), c.ok) << c.text;
        // A refused text must also leave a message in the error string.
        if (!game) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(game->position, c.position);
        EXPECT_EQ(game->whiteToMove, c.whiteToMove);
        EXPECT_EQ(game->moveLines.size(), c.moves);
    }
}

} // namespace
