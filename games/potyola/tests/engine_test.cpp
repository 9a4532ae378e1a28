#include "LavinaEngine.h"
#include "core/ColorValues.h"
#include "core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {
// Small pieces for hand-made boards.
const std::vector<std::string> kTestPieces = {
    "Dot;clRed;1;1",           // 0: one cell
    "Bar3;clBlue;3;010010010", // 1: vertical bar of three in the box's middle column
};

// A board of its own generator, started with the given pieces and then set from a picture.
class Board : public ::testing::Test
{
protected:
    KRandom random{12345};
    LavinaEngine engine{random};
    std::vector<std::string> events;

    void SetUp() override
    {
        engine.setReseedOnNewGame(false);
        engine.OnLineFull = [this](int lines) { events.push_back("LineFull " + std::to_string(lines)); };
        engine.OnGameEnd = [this] { events.push_back("GameEnd"); };
        engine.OnNewPiece = [this](int piece) { events.push_back("NewPiece " + std::to_string(piece)); };
    }

    void start(const std::vector<std::string> &pieces, const std::string &board)
    {
        engine.setPieces(pieces);
        engine.setBoardText(board); // rows and columns come from the picture
        engine.NewGame();
        engine.setBoardText(board);
        events.clear();
    }

    void startDefault(int columns = 15, int rows = 21)
    {
        engine.setColumns(columns);
        engine.setRows(rows);
        engine.setPieces(defaultPieceText());
        engine.NewGame();
        events.clear();
    }

    std::set<int> columnsOfFallingPiece() const
    {
        std::set<int> columns;
        for (const auto &c : engine.fallingCells())
            columns.insert(c.first);
        return columns;
    }
};
} // namespace

TEST_F(Board, TwoFullRowsClearedByOneLockFireOneEvent)
{
    struct Case
    {
        const char *name;
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"adjacent", "....\n....\n....\n11.1\n11.1\n", "....\n....\n....\n....\n..2.\n"},
        // The partly filled row between them slides into the bottom row.
        {"partial row between", "....\n....\n11.1\n1...\n11.1\n", "....\n....\n....\n....\n1.2.\n"},
    };
    for (const Case &c : cases) {
        start(kTestPieces, c.before);
        engine.setFalling(1, 2, 2); // bar in column 3, rows 2..4
        EXPECT_EQ(engine.StepDown(), 1) << c.name;
        EXPECT_EQ(engine.StepDown(), 0) << c.name;
        EXPECT_EQ(events.front(), "LineFull 2") << c.name;
        EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto &e) { return e.rfind("LineFull", 0) == 0; }), 1);
        engine.setFalling(0, 1, -3); // keep the new piece off the picture
        EXPECT_EQ(engine.toText(), c.after) << c.name;
    }
}

TEST_F(Board, RotationsTurnInsideTheBox)
{
    struct Case
    {
        int piece;
        int direction;
        const char *cells;
    };
    const Case cases[] = {
        {5, 0, "001/111/000"}, // L anticlockwise
        {5, 1, "000/111/100"}, // L clockwise
        {4, 0, "010/110/010"}, // T anticlockwise
        {4, 1, "010/011/010"}, // T clockwise
        {0, 0, "0000/0000/1111/0000"},
        {1, 1, "11/11"},
    };
    startDefault();
    for (const Case &c : cases) {
        engine.setFalling(c.piece, 6, 8);
        engine.Rotate(c.direction);
        EXPECT_EQ(engine.currentPiece().cellText(), c.cells) << c.piece << "/" << c.direction;
        EXPECT_EQ(engine.posX(), 6);
        EXPECT_EQ(engine.posY(), 8);
        // The opposite turn brings the defined orientation back.
        engine.Rotate(1 - c.direction);
        EXPECT_EQ(engine.currentPiece().cellText(), engine.piece(c.piece).cellText());
    }
}

TEST_F(Board, BlockedRotationDoesNothing)
{
    startDefault(6, 8);
    // Stick against the left wall: lying down it would reach column 0.
    engine.setFalling(0, 0, 3);
    const std::string before = engine.toText();
    engine.Rotate(0);
    engine.Rotate(1);
    EXPECT_EQ(engine.toText(), before);
    EXPECT_EQ(engine.posX(), 0);

    // T in the open, with a filled cell where either turn would put its stem.
    engine.setBoardText("......\n......\n......\n......\n..1...\n......\n......\n......\n");
    engine.setFalling(4, 2, 3); // 010/111/000 on columns 2..4, rows 3..4
    const std::string blocked = engine.toText();
    engine.Rotate(1);
    engine.Rotate(0);
    EXPECT_EQ(engine.toText(), blocked);
    engine.setBoardText("......\n......\n......\n......\n......\n......\n......\n......\n");
    engine.Rotate(0);
    EXPECT_EQ(engine.currentPiece().cellText(), "010/110/010");
}

TEST_F(Board, CellsAboveTheBoardNeverBlock)
{
    startDefault(6, 8);
    engine.setFalling(0, 2, -3); // stick in column 3, rows -3..0: wholly above the board
    EXPECT_TRUE(engine.MoveLeft());
    EXPECT_TRUE(engine.MoveRight());
    engine.Rotate(0);
    EXPECT_EQ(engine.currentPiece().cellText(), "0000/0000/1111/0000");
    EXPECT_EQ(engine.StepDown(), 1);
    // The walls still hold above the board.
    engine.setFalling(0, 0, -3);
    EXPECT_FALSE(engine.MoveLeft());
}

TEST_F(Board, PiecesSpawnCentredWithTheBoxAboveTheBoard)
{
    const std::set<int> expected[] = {
        {8}, {7, 8}, {7, 8, 9}, {7, 8, 9}, {7, 8, 9}, {7, 8}, {7, 8},
    };
    for (int piece = 0; piece < 7; ++piece) {
        engine.setNextIndex(piece);
        startDefault();
        EXPECT_EQ(engine.currentIndex(), piece);
        EXPECT_EQ(columnsOfFallingPiece(), expected[piece]) << piece;
        EXPECT_LE(engine.posY(), 0) << piece;
        int lowest = -99;
        for (const auto &c : engine.fallingCells())
            lowest = std::max(lowest, c.second);
        EXPECT_EQ(lowest, 1) << piece;
    }
    // The stick: one cell in row 1 of column 8, three above the board.
    engine.setNextIndex(0);
    startDefault();
    EXPECT_EQ(engine.fallingCells(), (LavinaEngine::CellList{{8, -2}, {8, -1}, {8, 0}, {8, 1}}));
}

TEST_F(Board, DropBringsThePieceDownUnlocked)
{
    start(kTestPieces, "...\n...\n...\n...\n1.1\n");
    engine.setFalling(0, 2, 1);
    EXPECT_TRUE(engine.Drop());
    EXPECT_EQ(engine.toText(), "...\n...\n...\n...\n1#1\n");
    EXPECT_TRUE(events.empty());
    // Dropping a resting piece leaves it in place; the next step locks it.
    EXPECT_TRUE(engine.Drop());
    EXPECT_EQ(engine.posY(), 5);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(engine.StepDown(), 0);
    EXPECT_EQ(events.front(), "LineFull 1");
}

TEST_F(Board, GameEndsAtTheFirstBlockedStepOfASpawnedPiece)
{
    start({kTestPieces[1]}, "11.1\n1.11\n1.11\n1.11\n");
    ASSERT_EQ(engine.fallingCells(), (LavinaEngine::CellList{{3, -1}, {3, 0}, {3, 1}}));
    // Its last cell completes row 1: the game ends, then the row clears, then the next piece comes.
    EXPECT_EQ(engine.StepDown(), -1);
    EXPECT_EQ(events, (std::vector<std::string>{"GameEnd", "LineFull 1", "NewPiece 0"}));
    EXPECT_FALSE(engine.running());
    EXPECT_EQ(engine.toText(), "....\n1.11\n1.11\n1.11\n");
    events.clear();
    EXPECT_EQ(engine.StepDown(), 0);
    EXPECT_TRUE(events.empty());

    // A piece that moved down before it got stuck does not end the game.
    start({kTestPieces[1]}, "....\n....\n....\n1111\n");
    engine.setBoardText("....\n....\n....\n..1.\n");
    int result = 1;
    while (result == 1)
        result = engine.StepDown();
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(engine.running());
}

TEST(PieceDefinition, FallbacksForColourSizeAndCells)
{
    struct Case
    {
        const char *line;
        int color;
        int size;
        const char *cells;
    };
    const Case cases[] = {
        {"Stick;clWhite;4;0100010001000100", KColor::White, 4, "0100/0100/0100/0100"},
        {"A;clRed;7;1", KColor::Red, 5, "10000/00000/00000/00000/00000"},
        {"A;clRed;abc;11", KColor::Red, 4, "1100/0000/0000/0000"},
        {"A;clRed;0;0111", KColor::Red, 1, "0"},
        {"A;clRed;-3;1", KColor::Red, 1, "1"},
        {"A;$0000FF;2;1", KColor::Red, 2, "10/00"},
        {"A;16711680;2;1", KColor::Blue, 2, "10/00"},
        {"A;purple-ish;2;1", KColor::White, 2, "10/00"},
        {"A;;;", KColor::White, 4, "0000/0000/0000/0000"},
        {"A;clLime;3;111", KColor::Lime, 3, "111/000/000"},
        {"A;clLime;2;1x0y1;extra;more", KColor::Lime, 2, "10/00"},
        {"A;clLime;2;00011111", KColor::Lime, 2, "00/01"},
    };
    for (const Case &c : cases) {
        const TPiece p = parsePieceDefinition(c.line);
        EXPECT_EQ(p.Color, c.color) << c.line;
        EXPECT_EQ(p.Size, c.size) << c.line;
        EXPECT_EQ(p.cellText(), c.cells) << c.line;
    }
    EXPECT_EQ(parsePieceDefinition("Inverse L;clYellow;3;010010110").Name, "Inverse L");
}

TEST_F(Board, PieceInTheBackgroundColourGetsAnotherColour)
{
    engine.setColor(KColor::Black);
    start({"Shadow;clBlack;3;111", "Night;0;1;1", "Lit;clRed;1;1"}, "...\n...\n");
    EXPECT_NE(engine.piece(0).Color, KColor::Black);
    EXPECT_NE(engine.piece(1).Color, KColor::Black);
    EXPECT_LE(engine.piece(0).Color, 0xFFFFFE);
    EXPECT_EQ(engine.piece(0).cellText(), "111/000/000");
    EXPECT_EQ(engine.piece(2).Color, KColor::Red);
}

TEST_F(Board, DefinitionErrorsStopTheNewGame)
{
    struct Case
    {
        std::vector<std::string> pieces;
        bool useDefault;
        const char *message;
    };
    const Case cases[] = {
        {{}, false, "No pieces to initialize."},
        {{"Dot;clRed;1;1", "", "Hole;clRed;2;0000"}, false, "Piece 2 defines an empty matrix: \"0000\"."},
        {{"Dot;clRed;1;1", "Bare"}, false, "Piece 1 defines an empty matrix: \"\"."},
        {{"", ""}, false, "Piece initialization failure; could not start a new game."},
    };
    for (const Case &c : cases) {
        engine.setPieces(c.pieces);
        try {
            engine.NewGame();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const ELavinaError &e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_FALSE(engine.running());
        EXPECT_EQ(engine.PieceCount(), 0);
        EXPECT_FALSE(engine.canMove(0, 1));
    }
    // The built-in list is used instead when asked for, whatever the own list holds.
    engine.setUseDefaultPieces(true);
    EXPECT_NO_THROW(engine.NewGame());
    EXPECT_EQ(engine.PieceCount(), 7);
}

TEST_F(Board, SizesAndPiecesAreFixedWhileAGameRuns)
{
    engine.setColumns(40);
    engine.setRows(1);
    EXPECT_EQ(engine.columns(), 30);
    EXPECT_EQ(engine.rows(), 2);
    startDefault(10, 12);
    engine.setColumns(5);
    engine.setRows(5);
    engine.setPieces({"Dot;clRed;1;1"});
    EXPECT_EQ(engine.columns(), 10);
    EXPECT_EQ(engine.rows(), 12);
    EXPECT_EQ(engine.pieces().size(), 7u);
}

TEST_F(Board, CountEmptyTopRowsStopsAtTheFirstFilledRow)
{
    start(kTestPieces, "...\n...\n.1.\n...\n111\n");
    EXPECT_EQ(engine.CountEmptyTopRows(), 2);
    EXPECT_EQ(engine.EmptyTopRows(), 2);
}

// Thousands of pieces under random moves, turns, drops and steps: no throw, and the board never
// holds an impossible state.
TEST(BoardRobustness, LongRandomGamesStayConsistent)
{
    KRandom random{2024};
    KRandom player{77};
    LavinaEngine engine{random};
    engine.setReseedOnNewGame(false);
    engine.setColumns(10);
    engine.setRows(16);
    int pieces = 0, games = 0, lines = 0;
    engine.OnLineFull = [&](int n) {
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 5);
        lines += n;
    };
    // A piece can only lie on filled cells where it was spawned: every move and turn lands on
    // free cells. A spawned piece over an overhang may still come down, so nothing more is
    // promised about it.
    bool unmovedSinceSpawn = false;
    engine.OnNewPiece = [&](int p) {
        ++pieces;
        unmovedSinceSpawn = true;
        ASSERT_GE(p, 0);
        ASSERT_LT(p, engine.PieceCount());
    };
    engine.onPieceMoved = [&](const LavinaEngine::CellList &, const LavinaEngine::CellList &drawn) {
        unmovedSinceSpawn = false;
        for (const auto &c : drawn)
            ASSERT_TRUE(engine.isFree(c.first, c.second)) << c.first << "," << c.second;
    };
    // The game ends only for a piece that cannot come down while its box still reaches above
    // the board.
    engine.OnGameEnd = [&] {
        ++games;
        ASSERT_LE(engine.posY(), 0);
        ASSERT_FALSE(engine.canMove(0, 1));
    };
    engine.setPieces({"Stick;clWhite;4;0100010001000100", "Block;clRed;2;1111", "Z;clLime;3;110011000",
                      "T;clFuchsia;3;010111000", "Big;clNavy;5;0010001110111110111000100", "Pair;clGray;2;1010"});
    EXPECT_NO_THROW(engine.NewGame());
    while (pieces < 10000) {
        if (!engine.running()) {
            EXPECT_NO_THROW(engine.NewGame());
            continue;
        }
        switch (player.below(6)) {
        case 0: engine.MoveLeft(); break;
        case 1: engine.MoveRight(); break;
        case 2: engine.Rotate(player.below(2)); break;
        case 3: engine.Drop(); break;
        default: engine.StepDown(); break;
        }
        for (const auto &c : engine.fallingCells()) {
            ASSERT_GE(c.first, 1);
            ASSERT_LE(c.first, engine.columns());
            ASSERT_LE(c.second, engine.rows());
            if (c.second >= 1 && engine.cell(c.first, c.second) != 0) {
                ASSERT_TRUE(unmovedSinceSpawn) << "a moved piece lies on filled cells";
            }
        }
        for (int r = 1; r <= engine.rows(); ++r) {
            int filled = 0;
            for (int c = 1; c <= engine.columns(); ++c) {
                ASSERT_GE(engine.cell(c, r), 0);
                ASSERT_LE(engine.cell(c, r), engine.PieceCount());
                filled += engine.cell(c, r) != 0;
            }
            ASSERT_LT(filled, engine.columns()) << "a full row was left standing";
        }
    }
    EXPECT_GT(games, 10);
    EXPECT_GT(lines, 0);
}
