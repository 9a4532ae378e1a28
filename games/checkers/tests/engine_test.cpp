// The rules of checkers and the play of a game: move generation with compulsory capture, crowning,
// the move cycle with multiple captures, the end verdicts and the computer player's scores.
#include "CheckersFile.h"
#include "CheckersGame.h"
#include "CheckersPlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace checkers;

namespace {

// Eight rows of eight characters, "." for an empty square.
std::array<char, 64> board(const std::vector<std::string> &rows)
{
    // The rows are joined into one 64-character text and handed to the file parser. On a parse
    // failure the expectation reports the parser's message, and a default array is returned so the
    // test can go on.
    std::string text;
    for (const std::string &row : rows)
        text += row;
    std::string error;
    auto b = parseBoardText(text, &error);
    EXPECT_TRUE(b.has_value()) << error;
    return b.value_or(std::array<char, 64>{});
}

std::string text(const std::array<char, 64> &b)
{
    // Empty squares are stored as ' ' and shown here as '.', so an expected board is written in
    // the same form that board() takes.
    std::string s(b.begin(), b.end());
    for (char &c : s)
        if (c == ' ')
            c = '.';
    return s;
}

// A game in a position, with what the moves window and the message boxes get.
struct Played
{
    // The callbacks are set before setPosition, so every line, verdict or error reported from then
    // on is collected in the vectors below.
    CheckersPlay play;
    std::vector<std::string> lines;
    std::vector<std::string> ends;
    std::vector<std::string> errors;

    Played(const std::vector<std::string> &rows, bool xToMove, int mode)
    {
        // The mode is assigned before the position because play reads it at each move, including a
        // computer answer.
        play.mode = mode;
        play.onMoveLine = [this](const std::string &l) { lines.push_back(l); };
        play.onEnd = [this](const std::string &m) { ends.push_back(m); };
        play.onError = [this](const std::string &m) { errors.push_back(m); };
        // The half-move counter starts at 0, so the first move line of each test is numbered "1.".
        play.setPosition(board(rows), xToMove, 0);
    }
    void clickMove(Square from, Square to)
    {
        // Only the selecting click is checked; the result of the second click is left unchecked,
        // and a refusal shows up in errors instead.
        EXPECT_EQ(play.click(from), CheckersPlay::Click::Selected);
        play.click(to);
    }
};

} // namespace

TEST(CheckersRules, InitialPositionAndFirstMoves)
{
    TCheckers game;
    game.Reset();
    EXPECT_EQ(text(game.board), ".o.o.o.o"
                                "o.o.o.o."
                                ".o.o.o.o"
                                "........"
                                "........"
                                "x.x.x.x."
                                ".x.x.x.x"
                                "x.x.x.x.");
    // The move list belongs to the side named by the state, so the state is set before each
    // GenerateMoves.
    game.SetState(TCheckers::XToMove);
    game.GenerateMoves();
    // Moves are written zero-based as "row,column to row,column". A man of x moves toward row 0,
    // here from row 5 to row 4, and the list runs through the from squares in order, with the left
    // target before the right.
    EXPECT_EQ(game.moves, (std::vector<std::string>{"5,0 to 4,1", "5,2 to 4,1", "5,2 to 4,3", "5,4 to 4,3",
                                                    "5,4 to 4,5", "5,6 to 4,5", "5,6 to 4,7"}));
    game.SetState(TCheckers::OToMove);
    game.GenerateMoves();
    // o moves toward row 7, so its first move goes from row 2 to row 3 and it also has seven
    // moves.
    EXPECT_EQ(game.moves.front(), "2,1 to 3,0");
    EXPECT_EQ(game.moves.size(), 7u);
}

TEST(CheckersRules, GenerationTable)
{
    struct Case
    {
        const char *what;
        std::vector<std::string> rows;
        int state;
        std::vector<std::string> moves;
        // The state after generation shows that an empty list changes XToMove or OToMove to
        // XBlocked, OBlocked or NoPieces.
        int stateAfter;
    };
    const Case cases[] = {
        {"a capture anywhere leaves only the captures",
         {"........", "........", "........", "..o.....", ".x......", "........", ".....x..", "........"},
         TCheckers::XToMove, {"4,1 to 2,3"}, TCheckers::XToMove},
        {"a man never captures backwards",
         {"........", "........", "........", "........", ".x......", "..o.....", "........", "........"},
         TCheckers::XToMove, {"4,1 to 3,0", "4,1 to 3,2"}, TCheckers::XToMove},
        {"a king captures backwards, after the forward capture of the same column step",
         {"........", "........", "........", "..o.....", ".X......", "..o.....", "........", "........"},
         TCheckers::XToMove, {"4,1 to 2,3", "4,1 to 6,3"}, TCheckers::XToMove},
        {"a king moves one square in every direction: left forward, left back, right forward, right back",
         {"........", "........", "........", "........", "...O....", "........", "........", "........"},
         TCheckers::OToMove, {"4,3 to 5,2", "4,3 to 3,2", "4,3 to 5,4", "4,3 to 3,4"}, TCheckers::OToMove},
        {"no capture over the board's edge",
         {"........", "........", "........", "o.......", ".x......", "........", "........", "........"},
         TCheckers::XToMove, {"4,1 to 3,2"}, TCheckers::XToMove},
        {"a blocked x", {".x.x....", "........", "........", "........", "........", "........", "........", "o......."},
         TCheckers::XToMove, {}, TCheckers::XBlocked},
        {"a blocked o", {".x......", "........", "........", "........", "........", "........", "........", "o.o....."},
         TCheckers::OToMove, {}, TCheckers::OBlocked},
        {"no piece left", {"........", "........", "........", "........", "........", "........", "........", "x......."},
         TCheckers::OToMove, {}, TCheckers::NoPieces},
    };
    // Each case uses a fresh game, with its board and state set directly and without Reset.
    for (const Case &c : cases) {
        TCheckers game;
        game.board = board(c.rows);
        game.state = c.state;
        game.GenerateMoves();
        EXPECT_EQ(game.moves, c.moves) << c.what;
        EXPECT_EQ(game.state, c.stateAfter) << c.what;
    }
}

TEST(CheckersRules, DoMoveCrownsRemovesTheJumpedPieceAndRefuses)
{
    TCheckers game;
    // The only move is the capture 2,1 over 1,2 to 0,3, which lands on x's crowning row.
    game.board = board({"........", "..o.....", ".x......", "........", "........", "........", "........", "......o."});
    game.state = TCheckers::XToMove;
    game.GenerateMoves();
    ASSERT_EQ(game.moves, std::vector<std::string>{"2,1 to 0,3"});

    // The message is checked inside the block and the error is rethrown, so EXPECT_THROW still
    // sees a CheckersError.
    EXPECT_THROW(
        {
            try {
                game.DoMove({2, 1}, {1, 0});
            } catch (const CheckersError &e) {
                EXPECT_STREQ(e.what(), "Hibás lépés!");
                throw;
            }
        },
        CheckersError);
    EXPECT_EQ(game.GetSquare(2, 1), 'x') << "a refused move changes nothing";

    // The jump crowns the man on 0,3 and empties the jumped square. The state stays XToMove and
    // the list is built again from the new king, which has only simple moves because o's piece at
    // 7,6 is far away.
    game.DoMove({2, 1}, {0, 3});
    EXPECT_EQ(game.GetSquare(0, 3), 'X');
    EXPECT_EQ(game.GetSquare(1, 2), ' ');
    EXPECT_EQ(game.GetSquare(2, 1), ' ');
    EXPECT_EQ(game.state, TCheckers::XToMove);
    EXPECT_EQ(game.moves, (std::vector<std::string>{"0,3 to 1,2", "0,3 to 1,4"})) << "generated again for the same side";

    // After an ended state, even 0,3 to 1,4, which is in the list, is refused with "Játék vége!".
    game.state = TCheckers::XBlocked;
    try {
        game.DoMove({0, 3}, {1, 4});
        ADD_FAILURE() << "a move after the end";
    } catch (const CheckersError &e) {
        EXPECT_STREQ(e.what(), "Játék vége!");
    }
    try {
        // Only a king is refused on 0,0; the next line places a man on the same square without
        // error.
        game.PutPiece(0, 0, 'X');
        ADD_FAILURE() << "a king on a light square";
    } catch (const CheckersError &e) {
        EXPECT_STREQ(e.what(), "A Piece may not be placed there");
    }
    game.PutPiece(0, 0, 'x'); // a man is not checked
    // KingOf maps a man to its king and returns a king or an empty square unchanged.
    EXPECT_EQ(TCheckers::KingOf('o'), 'O');
    EXPECT_EQ(TCheckers::KingOf('X'), 'X');
    EXPECT_EQ(TCheckers::KingOf(' '), ' ');
}

TEST(CheckersPlayTest, SimpleMoveRefusedWhileACaptureExists)
{
    // The x man on 4,1 must capture 3,2 to 2,3, so the simple move of the man on 6,5 is refused
    // after it has been selected.
    Played p({"........", "........", "........", "..o.....", ".x......", "........", ".....x..", "........"}, true,
             CheckersPlay::PersonPerson);
    const auto before = p.play.game.board;
    p.clickMove({6, 5}, {5, 6});
    EXPECT_EQ(p.errors, std::vector<std::string>{"Hibás lépés!"});
    // A refused click changes nothing: the board and the lines are untouched, and the cycle goes
    // back to choosing a piece.
    EXPECT_EQ(p.play.game.board, before);
    EXPECT_TRUE(p.lines.empty());
    EXPECT_EQ(p.play.phase(), CheckersPlay::Phase::ChoosePiece);
    EXPECT_EQ(p.play.statusText(), "Válaszd ki a bábut amivel lépni kívánsz!");
}

TEST(CheckersPlayTest, ClickCycleSelectsCancelsAndIgnoresTheOtherSide)
{
    Played p({"........", "........", "........", "........", "........", "..o.....", ".x......", "........"}, true,
             CheckersPlay::PersonPerson);
    EXPECT_EQ(p.play.click({5, 2}), CheckersPlay::Click::Nothing) << "a piece of o while x moves";
    EXPECT_EQ(p.play.click({4, 4}), CheckersPlay::Click::Nothing) << "an empty square";
    // The capture over 5,2 to 4,3 is compulsory, so it is the selected man's only target.
    EXPECT_EQ(p.play.click({6, 1}), CheckersPlay::Click::Selected);
    EXPECT_EQ(p.play.statusText(), "Válaszd ki a mezőt ahova lépni kívánsz!");
    EXPECT_TRUE(p.play.highlight());
    EXPECT_EQ(p.play.targetsOfSelected(), (std::vector<Square>{Square{4, 3}}));
    // A second click on the selected square cancels the choice and removes the highlight.
    EXPECT_EQ(p.play.click({6, 1}), CheckersPlay::Click::Cancelled);
    EXPECT_FALSE(p.play.highlight());
    EXPECT_EQ(p.play.phase(), CheckersPlay::Phase::ChoosePiece);
}

TEST(CheckersPlayTest, CrownedManContinuesTheCaptureBackwardsAsAKing)
{
    // x's man jumps 1,2 and is crowned on 0,3. As a king it then continues backward over 1,4 to
    // 2,5, a capture it could not make as a man.
    Played p({".......o", "..o.o...", ".x......", "........", "........", "........", "........", "........"}, true,
             CheckersPlay::PersonPerson);
    p.clickMove({2, 1}, {0, 3});
    EXPECT_EQ(p.play.game.GetSquare(0, 3), 'X');
    EXPECT_EQ(p.play.game.state, TCheckers::XToMove) << "the same side moves again";
    EXPECT_EQ(p.play.game.moves, std::vector<std::string>{"0,3 to 2,5"});
    p.clickMove({0, 3}, {2, 5});
    // Each jump gets its own line with the counter increased. The zero-based 2,1 to 0,3 is shown
    // one-based as "3,2 - 1,4".
    EXPECT_EQ(p.lines, (std::vector<std::string>{"1. 3,2 - 1,4", "2. 1,4 - 3,6"}));
    EXPECT_EQ(p.play.game.GetSquare(1, 4), ' ');
    EXPECT_EQ(p.play.game.state, TCheckers::OToMove);
    // After the chain the turn passes to o, whose only piece left, 0,7, has just the move to 1,6.
    EXPECT_EQ(p.play.game.moves, std::vector<std::string>{"0,7 to 1,6"});
}

TEST(CheckersPlayTest, ContinuationListsOnlyTheLandingPieceInTheCyclesOrder)
{
    // The king lands on 4,3 and may jump on forward-right, forward-left, then back-right (the
    // generator's own order would be left before right); the red man's capture is no longer legal.
    Played p({"........", "........", "........", "..o.o...", "........", "..o.o.o.", ".X.....x", "........"}, true,
             CheckersPlay::PersonPerson);
    ASSERT_EQ(p.play.game.moves, (std::vector<std::string>{"6,1 to 4,3", "6,7 to 4,5"}));
    // play() is called directly, so the click cycle is skipped and the move cycle runs at once.
    p.play.play({6, 1}, {4, 3});
    EXPECT_EQ(p.play.game.moves, (std::vector<std::string>{"4,3 to 2,5", "4,3 to 2,1", "4,3 to 6,5"}));
    EXPECT_EQ(p.play.game.state, TCheckers::XToMove);
}

TEST(CheckersPlayTest, EndVerdictsByMaterialWhenTheSideToMoveIsStuck)
{
    struct Case
    {
        std::vector<std::string> rows;
        bool xToMove;
        int mode;
        const char *message;
    };
    // x cannot move from the top row; o cannot move from the bottom row.
    const Case cases[] = {
        {{".x.x....", "........", "........", "........", "........", "........", "........", "......o."}, true,
         CheckersPlay::PersonComputer, "Gratulálok, nyertél!"},
        {{".x......", "........", "........", "........", "........", "........", "........", "o.o....."}, true,
         CheckersPlay::PersonComputer, "Sajnos vesztettél!"},
        {{".x......", "........", "........", "........", "........", "........", "........", "......o."}, true,
         CheckersPlay::PersonComputer, "Döntetlen!"},
        {{".x.x....", "........", "........", "........", "........", "........", "........", "......o."}, true,
         CheckersPlay::PersonPerson, "Az első játékos nyert!"},
        {{".x......", "........", "........", "........", "........", "........", "........", "o.o....."}, false,
         CheckersPlay::PersonPerson, "A második játékos nyert!"},
        {{"........", "........", "........", "........", "........", "........", "........", "o.o....."}, true,
         CheckersPlay::PersonPerson, "A második játékos nyert!"},
    };
    for (const Case &c : cases) {
        Played p(c.rows, c.xToMove, c.mode);
        // endTest reports the end, sends exactly one verdict through onEnd, and sets the status to
        // "Játék vége!". After that a click selects nothing.
        EXPECT_TRUE(p.play.endTest());
        EXPECT_EQ(p.ends, std::vector<std::string>{c.message});
        EXPECT_EQ(p.play.statusText(), "Játék vége!");
        EXPECT_EQ(p.play.click({0, 0}), CheckersPlay::Click::Nothing) << "no piece can be chosen after the end";
    }
}

TEST(CheckersPlayTest, PersonsMoveThatLeavesTheComputerStuckEndsTheGame)
{
    // x takes o's last mobile piece; o is left with one man that cannot move.
    Played p({"........", "........", "........", "........", "...o....", "..x.....", "........", "o......."}, true,
             CheckersPlay::PersonComputer);
    // x jumps 4,3 from 5,2 to 3,4. o is left with its man on 7,0, which cannot move, so the move
    // cycle runs the end test: one piece against one is a draw, and no computer move follows.
    p.clickMove({5, 2}, {3, 4});
    EXPECT_EQ(p.lines, std::vector<std::string>{"1. 6,3 - 4,5"});
    EXPECT_EQ(p.ends, std::vector<std::string>{"Döntetlen!"});
    EXPECT_EQ(p.play.game.state, TCheckers::OBlocked);
}

TEST(CheckersPlayTest, AnOpenedPositionWithoutASideKeepsTheStateOfTheGameBefore)
{
    // For this board x has one move (7,0 to 6,1) and o has two (2,1 to 3,0 and 3,2), which gives
    // the expected list sizes.
    const std::vector<std::string> rows = {"........", "........", ".o......", "........",
                                           "........", "........", "........", "x......."};
    struct Case
    {
        int stateBefore;
        std::optional<bool> xToMove;
        int stateAfter;
        std::size_t moves;
    };
    const Case cases[] = {
        {TCheckers::XToMove, std::nullopt, TCheckers::XToMove, 1},
        {TCheckers::OToMove, std::nullopt, TCheckers::OToMove, 2},
        {TCheckers::OBlocked, std::nullopt, TCheckers::OBlocked, 0},
        {TCheckers::XBlocked, std::nullopt, TCheckers::XBlocked, 0},
        {TCheckers::NoPieces, std::nullopt, TCheckers::NoPieces, 0},
        {TCheckers::OBlocked, true, TCheckers::XToMove, 1},
        {TCheckers::XToMove, false, TCheckers::OToMove, 2},
    };
    for (const Case &c : cases) {
        Played p(rows, true, CheckersPlay::PersonPerson);
        p.play.game.state = c.stateBefore;
        // The list is cleared so that the sizes checked below come only from what openPosition
        // builds again.
        p.play.game.moves.clear();
        // With no side given the state is kept, and an ended state keeps an empty list. A side
        // that is given overrides even an ended state, and the counter 7 is taken over as it is.
        p.play.openPosition(board(rows), c.xToMove, 7);
        EXPECT_EQ(p.play.game.state, c.stateAfter) << c.stateBefore;
        EXPECT_EQ(p.play.game.moves.size(), c.moves) << c.stateBefore;
        EXPECT_EQ(text(p.play.game.board), text(board(rows)));
        EXPECT_EQ(p.play.halfMoves(), 7);
        // An ended game stays over: its end test gives the verdict at once.
        EXPECT_EQ(p.play.endTest(), c.moves == 0) << c.stateBefore;
    }
}

TEST(CheckersComputer, ChoosesTheFirstOfTheBestScoresAndTheFirstMoveWhenNoneIsPositive)
{
    struct Case
    {
        const char *what;
        std::vector<std::string> rows;
        std::vector<int> scores;
        const char *played;
    };
    const Case cases[] = {
        {"every move next to a red man scores -3: the first move",
         {"........", "........", "...o....", "........", "...x....", "........", "........", "........"},
         {-3, -3}, "2,3 to 3,2"},
        {"a man moving off column 6 gains; the later, better move wins",
         {"........", "........", ".o......", "......o.", "........", "........", "........", "x......."},
         {1, 1, 3, 3}, "3,6 to 4,5"},
        {"a king with a red king behind it moves on; rightwards on the right side costs 1",
         {".......X", "......O.", "........", "........", "........", "........", "........", "........"},
         {6, 6, 5}, "1,6 to 2,5"},
        {"a jump is not judged by its landing square",
         {"........", "........", "........", "..o.....", "...x....", "........", ".....x..", "........"},
         {5}, "3,2 to 5,4"},
    };
    for (const Case &c : cases) {
        // o is to move and AIDoMove is called directly, so the computer decides without any
        // person's click.
        Played p(c.rows, false, CheckersPlay::PersonComputer);
        std::vector<int> scores;
        for (const std::string &m : p.play.game.moves)
            scores.push_back(p.play.scoreMove(m));
        EXPECT_EQ(scores, c.scores) << c.what;
        p.play.AIDoMove();
        ASSERT_FALSE(p.lines.empty()) << c.what;
        Square from, to;
        ASSERT_TRUE(parseMove(c.played, from, to));
        // The expected line is built with moveLine for o, which adds the 18-space prefix, and
        // counter 1.
        EXPECT_EQ(p.lines.front(), moveLine(1, 'o', from, to)) << c.what;
    }
}

TEST(CheckersComputer, RemembersTheFromSquareOfTheLastMoveScored)
{
    // o: "2,1 to 3,0", "2,1 to 3,2" (+1 each), "2,5 to 3,4" and "2,5 to 3,6" (+1 each).
    Played p({"........", "........", ".o...o..", "........", "........", "........", "........", "x......."}, false,
             CheckersPlay::PersonComputer);
    EXPECT_FALSE(p.play.rememberedSquare().has_value());
    p.play.AIDoMove();
    // All four moves score 1, so the first, 2,1 to 3,0, is played. It is shown one-based as "3,2 -
    // 4,1".
    EXPECT_EQ(p.lines, std::vector<std::string>{"                  1. 3,2 - 4,1"});
    ASSERT_TRUE(p.play.rememberedSquare().has_value());
    // Scoring goes through the whole list, so the remembered square is the from square of the last
    // move scored.
    EXPECT_EQ(*p.play.rememberedSquare(), (Square{2, 5})) << "the last move of the list, not the one played";

    // A move onto the remembered square loses 2: the first move gives way to the next one.
    Played q({"........", "........", ".o......", "........", "........", "........", "........", "x......."}, false,
             CheckersPlay::PersonComputer);
    q.play.setRememberedSquare(Square{3, 0});
    // The remembered square 3,0 lowers that move from 1 to -1, so 2,1 to 3,2 is now the best and
    // is played.
    EXPECT_EQ(q.play.scoreMove("2,1 to 3,0"), -1);
    EXPECT_EQ(q.play.scoreMove("2,1 to 3,2"), 1);
    q.play.AIDoMove();
    EXPECT_EQ(q.lines, std::vector<std::string>{"                  1. 3,2 - 4,3"});
}

TEST(CheckersComputer, AnswersEveryPersonsMoveAndContinuesItsOwnCaptures)
{
    // x gives o a double jump: 2,1 over 3,2 to 4,3, then over 5,4 to 6,5.
    Played p({"........", "........", ".o......", "........", ".x......", "....x...", "........", "x......."}, true,
             CheckersPlay::PersonComputer);
    p.clickMove({4, 1}, {3, 2});
    EXPECT_EQ(p.lines, (std::vector<std::string>{"1. 5,2 - 4,3", "                  2. 3,2 - 5,4",
                                                 "                  3. 5,4 - 7,6"}));
    EXPECT_EQ(p.play.game.state, TCheckers::XToMove);
    EXPECT_TRUE(p.ends.empty());
}
