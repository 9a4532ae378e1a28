// The rules of five in a row and the computer player, from small boards drawn as text.
#include "GoMokuGame.h"
#include "GoMokuTypes.h"

#include <gtest/gtest.h>

#include <algorithm>


using namespace gomoku;

namespace {

// A board from rows of text: '.' empty, 'x' goPlayer1, 'o' goPlayer2; the first row is Y = top,
// the first character of a row X = left. Rows and columns not given stay empty.
Board boardOf(std::initializer_list<const char *> rows, int top = 1, int left = 1)
{
    Board b;
    int y = top;
    for (const char *row : rows) {
        for (int i = 0; row[i]; ++i)
            if (row[i] != '.')
                b.set(left + i, y, row[i] == 'x' ? goPlayer1 : goPlayer2);
        ++y;
    }
    return b;
}

// A full board without five of a kind anywhere: columns in pairs, each row shifted by one.
Board fullBoardWithoutFive()
{
    Board b;
    for (int y = 1; y <= kSize; ++y)
        for (int x = 1; x <= kSize; ++x)
            b.set(x, y, ((x - 1) / 2 + y) % 2 ? goPlayer1 : goPlayer2);
    return b;
}

} // namespace

TEST(GoMokuFive, LinesOfFiveAndMoreWinInEveryDirection)
{
    struct Case { const char *name; Board board; bool five; Square first; };
    const Case cases[] = {
        {"row", boardOf({"", ".xxxxx"}, 1), true, {2, 2}},
        {"four only", boardOf({"", ".xxxx.o"}), false, {}},
        {"column", boardOf({"o", "o", "o", "o", "o"}, 15, 19), true, {19, 15}},
        {"diagonal", boardOf({"x", ".x", "..x", "...x", "....x"}, 3, 3), true, {3, 3}},
        {"anti-diagonal", boardOf({"....o", "...o", "..o", ".o", "o"}), true, {5, 1}},
        {"six in a row", boardOf({"oxxxxxx"}, 19), true, {2, 19}},
        {"mixed colours", boardOf({"xxoxx"}), false, {}},
    };
    for (const Case &c : cases) {
        const auto five = findFive(c.board);
        EXPECT_EQ(five.has_value(), c.five) << c.name;
        if (five && c.five) {
            EXPECT_EQ((*five)[0], c.first) << c.name;
        }
    }
}

TEST(GoMokuBoard, TextIsRowByRowFromTheTop)
{
    Board b;
    b.set(2, 1, goPlayer1);
    b.set(1, 2, goPlayer2);
    const std::string text = b.toText();
    EXPECT_EQ(text.substr(0, 21), "010000000000000000020");
    EXPECT_EQ(Board::fromText(text), b);
    EXPECT_FALSE(Board::fromText(text.substr(1)));
    EXPECT_FALSE(Board::fromText(std::string(360, '0') + "3"));
}

TEST(GoMokuComputer, ChoosesByTheStrongestPatternAndTheTieRule)
{
    // own is goPlayer2 ('o'); the person plays 'x'.
    struct Case { const char *name; Board board; TGsComputerSkill skill; Choice expected; };
    const Case cases[] = {
        // The first offensive neighbour in the horizontal scan: directly left of the stone.
        {"one stone, medium", boardOf({"", "", "", "", "", "", "", "", ".........x"}), csMedium, {Choice::Place, 9, 9}},
        {"one stone at the left edge", boardOf({"", "", "x"}), csMedium, {Choice::Place, 2, 3}},
        // Both five: the offensive five is played.
        {"own five beats blocking five", boardOf({"xxxx.", "", "oooo."}), csLow, {Choice::Place, 5, 3}},
        // A defensive four (strength 4 pattern) beats an offensive four of the same strength.
        {"defensive four beats offensive four", boardOf({".xx.x.", "", "", ".oo.o."}), csMedium, {Choice::Place, 4, 1}},
        // An offensive four beats a defensive three.
        {"own four beats blocking three", boardOf({".xxx..", "", "", ".oo.o."}), csMedium, {Choice::Place, 4, 4}},
        // An open four of the person's is blocked at its first end in scan order.
        {"blocks an open four", boardOf({"", ".xxxx"}), csMedium, {Choice::Place, 1, 2}},
        // A defensive 2 beats the offensive 1 beside it.
        {"a weak block beats a neighbour", boardOf({"", "", "", "", "", "", "", "", "", "", "........xx"}, 1), csMedium,
         {Choice::Place, 8, 11}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(chooseMove(c.board, goPlayer2, c.skill, c.board.stoneCount()), c.expected) << c.name;
}

TEST(GoMokuComputer, RandomBeforeTheFirstStoneAndNothingForAWeakBlockAtLow)
{
    EXPECT_EQ(chooseMove(Board(), goPlayer1, csHigh, 0).kind, Choice::Random);
    // Stones on the board but none placed since the new game: the draw as well.
    EXPECT_EQ(chooseMove(boardOf({"xx"}), goPlayer2, csMedium, 0).kind, Choice::Random);
    // With stones on the board, the neighbour patterns always offer a square, even at csLow.
    const Board two = boardOf({"", "", "", "", "", "", "", "", "", "", "........xx"});
    EXPECT_EQ(chooseMove(two, goPlayer2, csLow, 2), (Choice{Choice::Place, 8, 11}));
}

TEST(GoMokuComputer, DefensiveScansTakeThePersonsOwnStoneAsTheBlocker)
{
    // ". x x x x": besides the open end (5) the defence also reads ". s s s k" with k = x, the
    // person's own fourth stone, and lists the same square again as a 2.
    const auto candidates = collectCandidates(boardOf({".xxxx"}, 5, 5), goPlayer2, csLow);
    const TGsGoMokuBrainNode five{5, 5, 5, goPlayer2, true}, closed{5, 5, 2, goPlayer2, true};
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), five), candidates.end());
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), closed), candidates.end());
    // Offensively the blocker is the other colour: "o o o x" with an empty square before it.
    const auto own = collectCandidates(boardOf({".ooox"}, 5, 5), goPlayer2, csLow);
    EXPECT_NE(std::find(own.begin(), own.end(), TGsGoMokuBrainNode{5, 5, 2, goPlayer2, false}), own.end());
}

TEST(GoMokuComputer, ForkScanAtHighOnly)
{
    // Two crossing open twos meeting at (4, 2) (shape 1 of a window at (1, 1)).
    const Board fork = boardOf({"...", ".xx.", "...x", "...x"});
    const auto candidates = collectCandidates(fork, goPlayer2, csHigh);
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates.front(), (TGsGoMokuBrainNode{4, 2, 5, goPlayer2, true}));
    EXPECT_EQ(chooseMove(fork, goPlayer2, csHigh, 4), (Choice{Choice::Place, 4, 2}));
    EXPECT_NE(collectCandidates(fork, goPlayer2, csMedium).front().Strength, 5);
}

TEST(GoMokuGame, TheComputersFirstStoneLiesInRowsAndColumnsOneTo18)
{
    GoMokuGame game;
    game.ReseedFromClock = false;
    game.Player1 = plComputer;
    int lastColumn = 0;
    for (std::uint32_t seed = 0; seed < 400; ++seed) {
        game.random().setSeed(seed * 2654435761u);
        game.PlayerSequence = psPlayer1;
        game.Player2 = plHuman;
        game.StartNewGame();
        ASSERT_EQ(game.board().stoneCount(), 1);
        for (int y = 1; y <= kSize; ++y)
            for (int x = 1; x <= kSize; ++x)
                if (game.board().at(x, y) != goNone) {
                    EXPECT_LE(x, 18);
                    EXPECT_LE(y, 18);
                    lastColumn = std::max(lastColumn, x);
                }
        EXPECT_EQ(game.PlayerSequence, psPlayer2);
        EXPECT_EQ(game.placedCount(), 1);
    }
    EXPECT_EQ(lastColumn, 18) << "the draw reaches column 18";
}

TEST(GoMokuGame, ClicksPlaceTheSideToMoveAndTheComputerAnswers)
{
    GoMokuGame game;
    game.Player2 = plComputer;
    int changes = 0;
    game.OnChange = [&] { ++changes; };
    game.StartNewGame();
    EXPECT_EQ(changes, 1);
    game.ClickSquare(10, 10);
    EXPECT_EQ(game.board().at(10, 10), goPlayer1);
    EXPECT_EQ(game.board().at(9, 10), goPlayer2) << "answered directly left at Közepes";
    EXPECT_EQ(game.placedCount(), 2);
    EXPECT_EQ(game.PlayerSequence, psPlayer1);
    EXPECT_EQ(changes, 3);

    // An occupied square: the handler hears of it, nothing changes.
    bool heard = false, canChange = true;
    game.OnClickSquare = [&](int, int, bool can, bool &, TGsGoStone &) { heard = true; canChange = can; };
    game.ClickSquare(10, 10);
    EXPECT_TRUE(heard);
    EXPECT_FALSE(canChange);
    EXPECT_EQ(game.placedCount(), 2);

    // A handler that refuses the click but names a stone puts it there, without a turn.
    game.OnClickSquare = [](int, int, bool, bool &allow, TGsGoStone &stone) {
        allow = false;
        stone = goPlayer2;
    };
    game.ClickSquare(1, 1);
    EXPECT_EQ(game.board().at(1, 1), goPlayer2);
    EXPECT_EQ(game.placedCount(), 2);
    EXPECT_EQ(game.PlayerSequence, psPlayer1);
    EXPECT_FALSE(game.LockUndo);
    EXPECT_EQ(game.undoList().size(), 3u);
}

TEST(GoMokuGame, AFiveEndsTheGameAndTheLoserOpensTheNext)
{
    GoMokuGame game;
    game.Player1 = plHuman;
    game.Player2 = plHuman;
    std::vector<TGsGoStone> ends;
    game.OnEndGame = [&](TGsGoStone w) { ends.push_back(w); };
    // x on row 1, o on row 2, x completes five (a sixth stone makes six in a row later).
    for (int x = 1; x <= 4; ++x) {
        game.ClickSquare(x, 1);
        game.ClickSquare(x, 2);
    }
    game.ClickSquare(5, 1);
    EXPECT_EQ(ends, std::vector<TGsGoStone>{goPlayer1});
    game.ClickSquare(6, 6);
    EXPECT_EQ(game.board().at(6, 6), goNone) << "no clicks after a five";
    EXPECT_EQ(game.PlayerSequence, psPlayer2);
    game.Player2 = plComputer;
    game.StartNewGame();
    EXPECT_EQ(game.board().stoneCount(), 1) << "the side that lost opens with a random stone";
}

TEST(GoMokuGame, SixInARowWins)
{
    GoMokuGame game;
    game.setBoard(boardOf({"ooo.oo", "xxxx"}));
    game.PlayerSequence = psPlayer2;
    TGsGoStone winner = goNone;
    game.OnEndGame = [&](TGsGoStone w) { winner = w; };
    game.ClickSquare(4, 1);
    EXPECT_EQ(winner, goPlayer2);
}

TEST(GoMokuGame, AFullBoardEndsWithNoWinner)
{
    Board full = fullBoardWithoutFive();
    ASSERT_FALSE(findFive(full));
    full.set(10, 10, goNone);
    for (TGsComputerSkill skill : {csLow, csMedium, csHigh}) {
        GoMokuGame game;
        game.setBoard(full);
        game.setPlacedCount(360);
        game.ComputerSkill = skill;
        game.Player1 = plComputer;
        game.Player2 = plComputer;
        std::vector<TGsGoStone> ends;
        game.OnEndGame = [&](TGsGoStone w) { ends.push_back(w); };
        game.ComputerMove();
        EXPECT_EQ(game.board().stoneCount(), 361) << skill;
        EXPECT_EQ(ends, std::vector<TGsGoStone>{goNone}) << skill;
        // Asked again, the computer places nothing and reports the end again.
        game.ComputerMove();
        EXPECT_EQ(ends.size(), 2u);
        EXPECT_EQ(game.placedCount(), 361);
    }
}

TEST(GoMokuGame, ARandomDrawOnAFullAreaPlacesNothingInsteadOfDrawingForever)
{
    // Rows and columns 1..18 taken, the last column free, nothing placed since the new game.
    Board b = fullBoardWithoutFive();
    for (int y = 1; y <= kSize; ++y)
        b.set(19, y, goNone);
    GoMokuGame game;
    game.setBoard(b);
    game.Player1 = plComputer;
    int passes = 0;
    game.OnComputerPassed = [&] { ++passes; };
    game.ComputerMove();
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(game.placedCount(), 1);
    EXPECT_EQ(game.PlayerSequence, psPlayer2);
}

TEST(GoMokuRecord, BytesOfAKnownPositionAndTheRoundTrip)
{
    Board b;
    b.set(1, 1, goPlayer1);
    b.set(1, 2, goPlayer2);  // X outer, Y inner: the second value
    b.set(2, 1, goPlayer2);  // the 20th value
    b.set(19, 19, goPlayer1);
    const std::string bytes = saveRecord(b, plHuman, plComputer);
    ASSERT_EQ(bytes.size(), 746u);
    EXPECT_EQ(bytes.substr(0, 17), std::string("GsGoMoku.File\0\0\0\0", 17));
    EXPECT_EQ(bytes.substr(17, 7), std::string("\0\1\0\2\0\1\0", 7));
    EXPECT_EQ(bytes.substr(24, 4), std::string("\1\0\2\0", 4));
    EXPECT_EQ(bytes.substr(24 + 19 * 2, 2), std::string("\2\0", 2));
    EXPECT_EQ(bytes.substr(744, 2), std::string("\1\0", 2));
    EXPECT_EQ(loadRecord(bytes), b);
    EXPECT_EQ(loadRecord(bytes + "more"), b) << "only the first record is read";
}

TEST(GoMokuRecord, ShortOrDamagedDataIsRefused)
{
    const std::string good = saveRecord(boardOf({"xo"}), plHuman, plHuman);
    std::string wrongStone = good;
    wrongStone[24 + 100] = 3;
    std::string highByte = good;
    highByte[24 + 101] = 1;
    for (const std::string &bad : {std::string(), good.substr(0, 745), wrongStone, highByte}) {
        std::string error;
        EXPECT_FALSE(loadRecord(bad, &error));
        EXPECT_FALSE(error.empty());
    }
}
