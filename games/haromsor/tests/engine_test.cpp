// The tic-tac-toe rules: the computer's rule sequence at each skill, the result check and its
// order of lines, and the mark to play that outlives a game.
#include "TicTacToe.h"

#include <gtest/gtest.h>

using namespace haromsor;

TEST(TicTacToeComputer, RuleSequencePerSkill)
{
    // Boards are three rows; 'O' marks are the computer's here, 'X' the person's.
    struct Case
    {
        const char *name;
        const char *board;
        int skill;
        int expected; // cell name 11 .. 33
    };
    const Case cases[] = {
        // "Nehéz" wins before it blocks; "Közepes" only blocks.
        {"hard: wins on 13 despite the threat", "OO.\nXX.\n...", 3, 13},
        {"medium: blocks the threat instead", "OO.\nXX.\n...", 2, 23},
        {"medium: blocks a row", "XX.\n.O.\n...", 2, 13},
        {"medium: blocks a column", "X..\nXO.\n...", 2, 31},
        {"medium: blocks the diagonal 13-22-31", "..X\n.X.\n...", 2, 31},
        {"medium: blocks the diagonal 11-22-33", "X..\n.X.\nO..", 2, 33},
        {"hard: no win on a diagonal, the corner plan instead", "OX.\nXO.\n...", 3, 13},
        // "Könnyű": the first free cell, whatever else the board says.
        {"easy: first cell", "...\n...\n...", 1, 11},
        {"easy: ignores the centre", "X..\n...\n...", 1, 12},
        {"easy: ignores a threat and a win", "XOX\nOO.\nXX.", 1, 23},
        // "Nagyon Könnyű": centre, rows, columns, first free cell; no blocking.
        {"very easy: the centre", "XX.\n...\n...", 0, 22},
        {"very easy: no block, the first row with no person's mark", "XX.\n.O.\n...", 0, 21},
        {"very easy: a column with one computer mark", "X..\nXO.\nX.O", 0, 12},
        {"very easy: an empty row", "XOX\nXOX\n...", 0, 31},
        {"very easy: the first free cell last", "XOX\nOOX\nX.O", 0, 32},
        // The corner plan at "Közepes" and "Nehéz" once the centre is the computer's.
        {"corner plan: 13", "X..\n.O.\n...", 2, 13},
        {"corner plan: 31 when 13 is taken", "..O\n.O.\n...", 2, 31},
        {"corner plan: 33 when 31 is the person's", "...\n.O.\nX..", 2, 33},
        {"corner plan: 11 when 13, 31 and 33 are taken", "..O\n.O.\nX.O", 2, 11},
        {"very easy has no corner plan", "X..\n.O.\n...", 0, 21},
    };
    for (const Case &c : cases) {
        TicTacToe game;
        ASSERT_TRUE(game.fromText(c.board, 'O', 'O')) << c.name;
        const std::optional<int> cell = game.computerChoice(c.skill);
        ASSERT_TRUE(cell.has_value()) << c.name;
        EXPECT_EQ(cellName(*cell), c.expected) << c.name;
    }
}

TEST(TicTacToeComputer, NothingToPlaceOnAFullBoard)
{
    TicTacToe game;
    ASSERT_TRUE(game.fromText("XOX\nXOO\nOXX", 'O', 'O'));
    for (int skill = 0; skill < 4; ++skill)
        EXPECT_FALSE(game.computerChoice(skill).has_value());
    EXPECT_FALSE(game.computerMove(3));
    EXPECT_EQ(game.markToPlay(), 'O') << "no mark placed, no switch";
}

TEST(TicTacToeResult, LinesInOrderTurnRed)
{
    struct Case
    {
        const char *board;
        std::array<int, 3> line;
        const char *result;
    };
    const Case cases[] = {
        {"XXX\nOO.\n...", {11, 12, 13}, "X nyert!"},
        {"X..\nOOO\nX.X", {21, 22, 23}, "O nyert!"},
        {"O.X\nO.X\nO..", {11, 21, 31}, "O nyert!"},
        {"X.O\n.XO\n..X", {11, 22, 33}, "X nyert!"},
        {"O.X\n.X.\nXO.", {31, 22, 13}, "X nyert!"},
        // Two lines at once: the first in the order wins (rows before the diagonal).
        {"XXX\n.X.\nX..", {11, 12, 13}, "X nyert!"},
    };
    for (const Case &c : cases) {
        TicTacToe game;
        ASSERT_TRUE(game.fromText(c.board, 'O', 'X'));
        game.checkResult();
        EXPECT_EQ(game.result(), c.result) << c.board;
        for (int cell = 0; cell < 9; ++cell) {
            const bool inLine = cellName(cell) == c.line[0] || cellName(cell) == c.line[1] || cellName(cell) == c.line[2];
            EXPECT_EQ(game.red(cell), inLine) << c.board << " cell " << cellName(cell);
        }
    }
}

TEST(TicTacToeResult, DrawInBothModes)
{
    // Two persons fill the board without a line.
    TicTacToe game;
    for (int name : {11, 12, 13, 22, 21, 23, 32, 31, 33})
        ASSERT_TRUE(game.personClick(cellIndex(name), Mode::HumanVSHuman, 1));
    EXPECT_EQ(game.toText(), "XOX\nXOO\nOXX\n");
    EXPECT_EQ(game.result(), "Döntetlen!");
    EXPECT_FALSE(game.personClick(cellIndex(11), Mode::HumanVSHuman, 1)) << "a shown result takes no clicks";

    // Against "Közepes", which blocks every threat.
    TicTacToe cpu;
    for (int name : {22, 12, 31, 23, 33})
        ASSERT_TRUE(cpu.personClick(cellIndex(name), Mode::HumanVSCpu, 2)) << name;
    EXPECT_EQ(cpu.toText(), "OXO\nOXX\nXOX\n");
    EXPECT_EQ(cpu.result(), "Döntetlen!");
}

TEST(TicTacToeGame, ThePersonClicksAndTheComputerAnswers)
{
    TicTacToe game;
    EXPECT_FALSE(game.personClick(-1, Mode::HumanVSCpu, 1));
    ASSERT_TRUE(game.personClick(cellIndex(22), Mode::HumanVSCpu, 1));
    EXPECT_EQ(game.toText(), "O..\n.X.\n...\n");
    EXPECT_EQ(game.owner(cellIndex(22)), kPerson);
    EXPECT_EQ(game.owner(cellIndex(11)), kComputer);
    EXPECT_EQ(game.markToPlay(), 'X');
    EXPECT_FALSE(game.personClick(cellIndex(11), Mode::HumanVSCpu, 1)) << "taken";
    EXPECT_EQ(game.markToPlay(), 'X');
}

TEST(TicTacToeGame, TheComputerAnswersAWinningMoveToo)
{
    TicTacToe game;
    ASSERT_TRUE(game.fromText("XX.\nOO.\n...", 'O', 'X'));
    ASSERT_TRUE(game.personClick(cellIndex(13), Mode::HumanVSCpu, 1));
    // The computer still placed its mark (the first free cell), then the row won.
    EXPECT_EQ(game.toText(), "XXX\nOOO\n...\n");
    EXPECT_EQ(game.result(), "X nyert!");
}

TEST(TicTacToeGame, TheMarkToPlayCarriesIntoTheNextGame)
{
    TicTacToe game;
    // X, computer O, X, computer O, X wins: five marks, so O is to play next.
    for (int name : {11, 21, 31})
        game.personClick(cellIndex(name), Mode::HumanVSCpu, 1);
    EXPECT_EQ(game.result(), "X nyert!");
    EXPECT_EQ(game.markToPlay(), 'X') << "the computer answered the win as well";
    game.newGame();
    EXPECT_EQ(game.toText(), "...\n...\n...\n");
    EXPECT_EQ(game.result(), "");
    EXPECT_EQ(game.markToPlay(), 'X');

    TicTacToe two;
    for (int name : {11, 21, 12, 22, 13})
        two.personClick(cellIndex(name), Mode::HumanVSHuman, 1);
    EXPECT_EQ(two.result(), "X nyert!");
    two.newGame();
    EXPECT_EQ(two.markToPlay(), 'O');
}
