// The reversi rules: flipping in the eight directions, the turn and the pass, the three ends,
// the computer's random player and the saved-game file.
#include "ReversiGame.h"
#include "core/Random.h"

#include <gtest/gtest.h>

using namespace reversi;

namespace {

// Builds a game from eight text rows and the side to move; a board fromText refuses fails the test
// here, but the game is still returned so the caller's checks run.
ReversiGame board(const std::string &rows, int toMove = 1)
{
    ReversiGame g;
    EXPECT_TRUE(g.fromText(rows, toMove));
    return g;
}

// Repeats one row n times, each with its newline, so board pieces can be stacked into the eight
// rows fromText reads.
std::string rows(int n, const std::string &row)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += row + "\n";
    return out;
}

const std::string kStart = "........\n"
                           "........\n"
                           "........\n"
                           "...XO...\n"
                           "...OX...\n"
                           "........\n"
                           "........\n"
                           "........\n";

} // namespace

TEST(ReversiRules, StartPosition)
{
    ReversiGame g;
    EXPECT_EQ(g.toText(), kStart);
    EXPECT_EQ(g.toMove(), 1);
    EXPECT_EQ(g.count(1), 2);
    EXPECT_EQ(g.count(2), 2);
}

TEST(ReversiRules, TryMoveCountsFlipsInEveryDirection)
{
    struct Case
    {
        const char *name;
        std::string rows;
        int column, row;
        int expected; // 1 + flipped, or 0
        std::string after;
    };
    // Worked cases: X on (3, 5) looks up past O on (3, 4) to X on (3, 3), one flip, so 1 + 1 = 2.
    // On (3, 3) of the crowded board it flips three above, three below and three beside (two to
    // the right before X on (6, 3)), 1 + 9 = 10.
    const Case cases[] = {
        {"start, legal", kStart, 3, 5, 2,
         "........\n........\n........\n...XO...\n...XX...\n...X....\n........\n........\n"},
        {"start, flips nothing", kStart, 0, 0, 0, kStart},
        {"occupied", kStart, 3, 3, 0, kStart},
        {"all eight directions at once, one of them two deep",
         "........\n"
         ".X.X.X..\n"
         "..OOO...\n"
         ".XO.OOX.\n"
         "..OOO...\n"
         ".X.X.X..\n"
         "........\n"
         "........\n",
         3, 3, 1 + 9,
         "........\n"
         ".X.X.X..\n"
         "..XXX...\n"
         ".XXXXXX.\n"
         "..XXX...\n"
         ".X.X.X..\n"
         "........\n"
         "........\n"},
        {"a run to the edge captures nothing",
         "........\n........\n........\n........\n........\n........\n........\n.OOOOOOO\n", 0, 7, 0,
         "........\n........\n........\n........\n........\n........\n........\n.OOOOOOO\n"},
    };
    // A trial must return the same count as the real move and leave the board exactly as given.
    for (const Case &c : cases) {
        ReversiGame g = board(c.rows);
        EXPECT_EQ(g.tryMove(c.column, c.row, false), c.expected) << c.name;
        EXPECT_EQ(g.toText(), c.rows) << c.name << ": trying without playing changes nothing";
        EXPECT_EQ(g.tryMove(c.column, c.row, true), c.expected) << c.name;
        EXPECT_EQ(g.toText(), c.after) << c.name;
    }
}

TEST(ReversiRules, AClickThatFlipsNothingChangesNothing)
{
    ReversiGame g;
    // (0, 0), (2, 2) and (7, 7) are empty but bound no O run; (3, 3) and (4, 4) are occupied.
    for (auto [c, r] : {std::pair{0, 0}, {3, 3}, {4, 4}, {2, 2}, {7, 7}}) {
        const MoveResult result = g.click(c, r);
        EXPECT_FALSE(result.moved);
        EXPECT_EQ(g.toText(), kStart);
        EXPECT_EQ(g.toMove(), 1);
    }
}

TEST(ReversiRules, AMoveUpdatesCountsAndPassesTheTurn)
{
    ReversiGame g;
    // From 2 and 2, X adds one disc and flips (3, 4): X 4, O 1.
    const MoveResult r = g.click(3, 5);
    EXPECT_TRUE(r.moved);
    EXPECT_EQ(r.end, End::None);
    EXPECT_EQ(g.count(1), 4);
    EXPECT_EQ(g.count(2), 1);
    EXPECT_EQ(g.toMove(), 2);
}

TEST(ReversiRules, TheTurnComesBackWhenTheOtherSideCannotMove)
{
    // After X takes (0, 1), O has no move at all, so X moves again.
    ReversiGame g = board("X.......\n"
                          "........\n"
                          "O.......\n"
                          "X.......\n"
                          "........\n"
                          "......OX\n"
                          "........\n"
                          "........\n");
    // X on (0, 1) flips (0, 2) against (0, 3); O's only disc (6, 5) has X on (7, 5) with the edge
    // behind it, so O bounds nothing.
    const MoveResult r = g.click(0, 1);
    ASSERT_TRUE(r.moved);
    EXPECT_EQ(r.end, End::None);
    EXPECT_EQ(g.toMove(), 1);
}

TEST(ReversiRules, TheThreeEndsAndTheirMessages)
{
    struct Case
    {
        const char *name;
        std::string rows;
        int toMove, column, row;
        End end;
        int first, second;
        const char *computerMode;
        const char *personMode;
    };
    const std::string empty7 = rows(7, "........");
    // First full board: 32 X in four rows, 6 X and 18 O in the next three, 6 X and 1 O in the
    // last; X on (0, 7) flips (1, 7), 46 to 18. In the stuck board O's only disc is the corner (7,
    // 0), so (0, 3) and (0, 4) stay unusable and X ends with 64 - 2 - 1 = 61.
    const Case cases[] = {
        // X takes O's last disc with empty cells left: the game ends at once.
        {"second wiped", "XO......\n" + empty7, 1, 2, 0, End::SecondWiped, 3, 0, "Gratulálok, nyertél!",
         "Az első játékos nyert!"},
        {"first wiped", "OX......\n" + empty7, 2, 2, 0, End::FirstWiped, 0, 3, "Sajnos vesztettél!",
         "A második játékos nyert!"},
        // The last empty cell taken: the counts decide.
        {"full board, first ahead", rows(4, "XXXXXXXX") + rows(3, "XXOOOOOO") + ".OXXXXXX\n", 1, 0, 7, End::Counted,
         46, 18, "Gratulálok, nyertél!", "Az első játékos nyert!"},
        {"full board, second ahead", rows(7, "XXOOOOOO") + ".OXXXXXX\n", 1, 0, 7, End::Counted, 22, 42,
         "Sajnos vesztettél!", "A második játékos nyert!"},
        {"full board, level", rows(4, "XXOOOOOO") + rows(2, "XXXXXOOO") + "XXXXXXOO\n.OXXXXXX\n", 1, 0, 7,
         End::Counted, 32, 32, "Döntetlen!", "Döntetlen!"},
        // Empty cells left that neither side can use: ended as a full board is.
        {"neither can move", "XXXXXXXO\n" + rows(2, "XXXXXXXX") + rows(2, ".XXXXXXX") + ".OXXXXXX\n"
                                 + rows(2, "XXXXXXXX"),
         1, 0, 5, End::Counted, 61, 1, "Gratulálok, nyertél!", "Az első játékos nyert!"},
    };
    for (const Case &c : cases) {
        ReversiGame g = board(c.rows, c.toMove);
        const MoveResult r = g.click(c.column, c.row);
        ASSERT_TRUE(r.moved) << c.name;
        EXPECT_EQ(r.end, c.end) << c.name;
        EXPECT_TRUE(g.over()) << c.name;
        EXPECT_EQ(g.count(1), c.first) << c.name;
        EXPECT_EQ(g.count(2), c.second) << c.name;
        // The two modes word the wins differently and agree on a draw.
        EXPECT_EQ(endMessage(r.end, g.count(1), g.count(2), Mode::PersonVsComputer), c.computerMode) << c.name;
        EXPECT_EQ(endMessage(r.end, g.count(1), g.count(2), Mode::PersonVsPerson), c.personMode) << c.name;
        // After an end nothing moves any more.
        KRandom random(1);
        // Any seed will do: an ended game must refuse the computer's move.
        EXPECT_FALSE(g.computerMove(random).moved) << c.name;
    }
}

TEST(ReversiRules, ComputerPlaysOnlyLegalMovesAndMovesAgainWhenThePersonPasses)
{
    // O to move; after O takes (0, 2), X has no move, so O must move again: its second move
    // is the only one left, (0, 5)... every legal O move is played until the turn is X's.
    ReversiGame g = board("O.......\n"
                          "X.......\n"
                          "........\n"
                          "........\n"
                          "........\n"
                          "........\n"
                          "X.......\n"
                          "O.......\n",
                          2);
    // O can take (0, 2), flipping (0, 1), or (0, 5), flipping (0, 6); whichever the seed picks
    // first, X is left without a move, so the same call plays the other one too and wipes X out.
    KRandom random(12345);
    const MoveResult r = g.computerMove(random);
    EXPECT_TRUE(r.moved);
    EXPECT_EQ(g.count(1), 0);
    EXPECT_EQ(r.end, End::FirstWiped);
    EXPECT_EQ(g.toText(), "O.......\nO.......\nO.......\n........\n........\nO.......\nO.......\nO.......\n");
}

TEST(ReversiRules, ComputerGamesAlwaysEndWithConsistentCounts)
{
    // Whole games of two random players: every move legal, counts matching the board, an end.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        ReversiGame g;
        KRandom random(seed);
        // Sixty empty cells allow at most sixty moves, so 200 rounds only run out if the game
        // stops ending.
        int guard = 0;
        while (!g.over() && ++guard < 200) {
            if (g.toMove() == 2) {
                g.computerMove(random);
                continue;
            }
            bool moved = false;
            // Random cells until one is a move; this ends only because the turn reaches player 1
            // just when player 1 has a move.
            while (!moved)
                moved = g.click(random.below(8), random.below(8)).moved;
        }
        ASSERT_TRUE(g.over()) << seed;
        // Counts taken from the board's own characters, so count() must agree with the cells after
        // every flip and pass.
        int x = 0, o = 0;
        for (char ch : g.toText()) {
            x += ch == 'X';
            o += ch == 'O';
        }
        EXPECT_EQ(g.count(1), x) << seed;
        EXPECT_EQ(g.count(2), o) << seed;
    }
}

TEST(ReversiFile, WrittenAndReadBack)
{
    ReversiGame g;
    // Cells go out column by column, top to bottom: digits 24 to 31 are column 3 (rows 3 to 5 now
    // X, digit 1), 32 to 39 column 4 (row 3 O, digit 2). WhiteToMove is False because O moves
    // next.
    g.click(3, 5);
    EXPECT_EQ(g.toFile(), "[ReversiBoard]\r\n"
                          "0000000000000000000000000001110000021000000000000000000000000000\r\n"
                          "[WhiteToMove]\r\nFalse\r\n[Scores]\r\nRed: 4\r\nBlue: 1\r\n");
    ReversiGame h;
    std::string error;
    ASSERT_TRUE(h.fromFile(g.toFile(), &error)) << error;
    EXPECT_EQ(h.toText(), g.toText());
    EXPECT_EQ(h.toMove(), 2);
    EXPECT_EQ(h.count(1), 4);
    EXPECT_EQ(h.count(2), 1);
}

TEST(ReversiFile, A35To29GameOpensWithThatScore)
{
    // 35 ones fill columns 0 to 3 and three cells of column 4 with X; bare newlines are read too,
    // WhiteToMove True gives player 1 the turn, and a null error pointer is accepted.
    std::string cells = std::string(35, '1') + std::string(29, '2');
    ReversiGame g;
    ASSERT_TRUE(g.fromFile("[ReversiBoard]\n" + cells + "\n[WhiteToMove]\nTrue\n[Scores]\nRed: 35\nBlue: 29\n", nullptr));
    EXPECT_EQ(g.count(1), 35);
    EXPECT_EQ(g.count(2), 29);
    EXPECT_EQ(g.toMove(), 1);
    EXPECT_EQ(scoreText(g.count(1), g.count(2)), "Játékállás: Első játékos 35 - 29 Második játékos");
}

TEST(ReversiFile, DamagedFilesAreRefusedAndChangeNothing)
{
    const std::string good = ReversiGame().toFile();
    // The header "[ReversiBoard]\r\n" is sixteen characters, so the next 64 are the cells.
    const std::string cells = good.substr(16, 64);
    // A missing Blue line, 63 cells, a digit 3, a count that is no number, and a Red count of 30
    // against the two X on the board.
    const std::pair<const char *, std::string> cases[] = {
        {"empty", ""},
        {"six lines", "[ReversiBoard]\r\n" + cells + "\r\n[WhiteToMove]\r\nTrue\r\n[Scores]\r\nRed: 2\r\n"},
        {"short board", "[ReversiBoard]\r\n" + cells.substr(0, 63) + "\r\n[WhiteToMove]\r\nTrue\r\n[Scores]\r\nRed: 2\r\nBlue: 2\r\n"},
        {"bad cell", "[ReversiBoard]\r\n" + cells.substr(0, 63) + "3\r\n[WhiteToMove]\r\nTrue\r\n[Scores]\r\nRed: 2\r\nBlue: 2\r\n"},
        {"no count", "[ReversiBoard]\r\n" + cells + "\r\n[WhiteToMove]\r\nTrue\r\n[Scores]\r\nRed: x\r\nBlue: 2\r\n"},
        {"counts off the board", "[ReversiBoard]\r\n" + cells + "\r\n[WhiteToMove]\r\nTrue\r\n[Scores]\r\nRed: 30\r\nBlue: 2\r\n"},
    };
    for (const auto &[name, text] : cases) {
        ReversiGame g;
        // A move first, so any change made by a refused open would show against the file taken
        // before it.
        g.click(3, 5);
        const std::string before = g.toFile();
        std::string error;
        EXPECT_FALSE(g.fromFile(text, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
        EXPECT_EQ(g.toFile(), before) << name;
    }
}

TEST(ReversiTexts, TurnAndScore)
{
    EXPECT_EQ(turnText(1), "A(z) Első játékos következik");
    EXPECT_EQ(turnText(2), "A(z) Második játékos következik");
    EXPECT_EQ(scoreText(2, 2), "Játékállás: Első játékos 2 - 2 Második játékos");
}
