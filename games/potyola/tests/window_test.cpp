#include "Lavina.h"
#include "NextPieceForm.h"
#include "PotyolaMainForm.h"
#include "PotyolaOptionsForm.h"
#include "app/Program.h"
#include "records/RecordConfig.h"
#include "app/Settings.h"
#include "records/ShowRecordForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "ProgramFolder.h"
#include <memory>

namespace {
// A bottom row full but for column 8, with `height` rows of one cell each above it.
std::string boardWithGap(int fullRows, int looseRows)
{
    std::string text;
    const int rows = 21;
    for (int r = 1; r <= rows; ++r) {
        if (r > rows - fullRows)
            text += "1111111.1111111\n";
        else if (r > rows - fullRows - looseRows)
            text += "1..............\n";
        else
            text += "...............\n";
    }
    return text;
}

class PotyolaWindow : public ::testing::Test
{
protected:
    ProgramFolder folder;
    std::unique_ptr<TPotyolaMain> win;

    void SetUp() override { ASSERT_TRUE(folder.placeStandIn("startlap")); }
    void TearDown() override { win.reset(); }
    Settings settings() { return folder.settings(); }

    void open()
    {
        win = std::make_unique<TPotyolaMain>();
        win->show();
        QCoreApplication::processEvents();
    }
    LavinaEngine &engine() { return win->PotyolaGame->engine(); }

    void newGame()
    {
        win->NewGameItem->trigger();
        ASSERT_TRUE(win->gameOn());
    }
    // Puts the stick upright in column 8, its top in row `top`.
    void stickInColumn8(int top) { engine().setFalling(0, 7, top); }

    // Presses Down until the falling piece locks.
    void downUntilLocked()
    {
        for (int i = 0; i < 40; ++i) {
            const int before = engine().posY();
            const int index = engine().currentIndex();
            QTest::keyClick(win.get(), Qt::Key_Down);
            if (engine().posY() != before + 1 || engine().currentIndex() != index || !engine().running())
                return;
        }
        FAIL() << "the piece never locked";
    }

    // A game that ends at the next step: the spawned piece sits on a row it cannot leave.
    void endGameWithDown()
    {
        std::string board = "...............\n1111111111111.1\n";
        for (int r = 3; r <= 21; ++r)
            board += "...............\n";
        engine().setBoardText(board);
        engine().setFalling(1, 7, 0); // the square on rows 0..1: it cannot come down
        QTest::keyClick(win.get(), Qt::Key_Down);
    }

    bool mainMenuStarted(QString *args = nullptr)
    {
        const auto start = folder.started("startlap");
        if (start && args)
            *args = start->args.join(QLatin1Char('\n'));
        return start.has_value();
    }
};
} // namespace

TEST_F(PotyolaWindow, LooksAsDesigned)
{
    open();
    EXPECT_EQ(win->windowTitle(), QStringLiteral("Korimbo - Potyola"));
    EXPECT_EQ(win->centralWidget()->size(), QSize(259, 368));
    EXPECT_EQ(win->PotyolaGame->geometry(), QRect(9, 7, 241, 337));
    EXPECT_EQ(win->scoreText(), "00000000");
    EXPECT_FALSE(win->PauseItem->isEnabled());
    EXPECT_FALSE(win->Timer->isActive());
    EXPECT_EQ(win->Timer->interval(), 1000);
    EXPECT_EQ(win->Options->ControlsComboBox->currentIndex(), 0);
    EXPECT_FALSE(win->NextPiece->isVisible());
    EXPECT_EQ(win->NewGameItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(win->PauseItem->shortcut(), QKeySequence(Qt::Key_P));
    EXPECT_EQ(win->ExitItem->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
    EXPECT_EQ(win->OptionsItem->shortcut(), QKeySequence(Qt::Key_O));
    EXPECT_EQ(win->RecordItem->shortcut(), QKeySequence(Qt::Key_R));
    EXPECT_EQ(win->AboutItem->shortcut(), QKeySequence(Qt::Key_N));
}

TEST_F(PotyolaWindow, ClearedRowsScoreByEmptyRowsLeft)
{
    struct Case
    {
        int fullRows, looseRows;
        int expected;
    };
    // One row leaving 15 empty rows adds 19; four rows leaving 18 add 37.
    const Case cases[] = {{1, 6, 19}, {4, 3, 37}, {2, 0, 19 + 10 - 1}};
    for (const Case &c : cases) {
        open();
        QTest::keyClick(win.get(), Qt::Key_N, Qt::ControlModifier);
        ASSERT_TRUE(win->gameOn());
        engine().setBoardText(boardWithGap(c.fullRows, c.looseRows));
        stickInColumn8(5);
        downUntilLocked();
        EXPECT_EQ(win->total(), c.expected) << c.fullRows;
        EXPECT_EQ(win->scoreText(), TPotyolaMain::formatScore(c.expected));
        // Placing a piece without clearing a row scores nothing.
        engine().setFalling(1, 1, 3);
        downUntilLocked();
        EXPECT_EQ(win->total(), c.expected);
        win->close();
    }
    EXPECT_EQ(TPotyolaMain::formatScore(123456789), "123456789");
}

TEST_F(PotyolaWindow, KeysFollowTheChosenScheme)
{
    struct Case
    {
        int scheme;
        QString keys;   // typed characters ("" for none)
        Qt::Key key;    // a key code (Qt::Key_unknown for none)
        int dx, dy;
        bool turned;
    };
    const Case cases[] = {
        {0, "", Qt::Key_Left, -1, 0, false}, {0, "", Qt::Key_Right, 1, 0, false},
        {0, "", Qt::Key_Down, 0, 1, false},  {0, "", Qt::Key_Up, 0, 0, true},
        {0, "4", Qt::Key_unknown, 0, 0, false}, {0, "6", Qt::Key_unknown, 0, 0, false},
        {0, "2", Qt::Key_unknown, 0, 0, false}, {0, "8", Qt::Key_unknown, 0, 0, false},
        {0, "0", Qt::Key_unknown, 0, 0, false},
        {1, "4", Qt::Key_unknown, -1, 0, false}, {1, "6", Qt::Key_unknown, 1, 0, false},
        {1, "2", Qt::Key_unknown, 0, 1, false},  {1, "8", Qt::Key_unknown, 0, 0, true},
        {1, "5", Qt::Key_unknown, 0, 0, true},   {1, "0", Qt::Key_unknown, 0, 14, false},
        {1, "", Qt::Key_Left, 0, 0, false},  {1, "", Qt::Key_Right, 0, 0, false},
        {1, "", Qt::Key_Down, 0, 0, false},  {1, "", Qt::Key_Up, 0, 0, false},
        {-1, "", Qt::Key_Left, 0, 0, false}, {-1, "", Qt::Key_Down, 0, 0, false},
        {-1, "4", Qt::Key_unknown, 0, 0, false}, {-1, "0", Qt::Key_unknown, 0, 0, false},
        {-1, "8", Qt::Key_unknown, 0, 0, false},
    };
    open();
    newGame();
    win->Timer->stop(); // no gravity in between
    for (const Case &c : cases) {
        win->Options->ControlsComboBox->setCurrentIndex(c.scheme);
        engine().setBoardText(boardWithGap(0, 0));
        engine().setFalling(5, 6, 5); // the L, free on every side
        const std::string before = engine().currentPiece().cellText();
        if (c.key != Qt::Key_unknown)
            QTest::keyClick(win.get(), c.key);
        else
            QTest::keyClicks(win.get(), c.keys);
        const std::string what = std::to_string(c.scheme) + " " + c.keys.toStdString() + " " + std::to_string(c.key);
        EXPECT_EQ(engine().posX(), 6 + c.dx) << what;
        EXPECT_EQ(engine().posY(), 5 + c.dy) << what;
        EXPECT_EQ(engine().currentPiece().cellText() != before, c.turned) << what;
        EXPECT_EQ(engine().currentIndex(), 5) << what;
    }
}

// A stored scheme outside the list (the main menu once wrote -1 for a list never set) plays the
// cursor keys, as a missing one does, and is written back as them.
TEST_F(PotyolaWindow, StoredSchemeOutsideTheListPlaysTheCursorKeys)
{
    for (int stored : {-1, 2}) {
        settings().writeInteger("PotyolaOptions", "Controls", stored);
        open();
        EXPECT_EQ(win->Options->ControlsComboBox->currentIndex(), 0) << stored;
        newGame();
        win->Timer->stop(); // no gravity in between
        engine().setBoardText(boardWithGap(0, 0));
        engine().setFalling(5, 6, 5); // the L, free on every side
        QTest::keyClick(win.get(), Qt::Key_Left);
        EXPECT_EQ(engine().posX(), 5) << stored;
        win->close();
        EXPECT_EQ(settings().readInteger("PotyolaOptions", "Controls", 99), 0) << stored;
    }
}

// The window, not the board, decides that keys are dead outside a game: the board here has a
// falling piece that every key of either scheme would move, but the window has started no game.
TEST_F(PotyolaWindow, KeysDoNothingWithoutAGame)
{
    open();
    win->PotyolaGame->NewGame();
    ASSERT_TRUE(engine().running());
    ASSERT_FALSE(win->gameOn());
    for (int scheme : {0, 1}) {
        win->Options->ControlsComboBox->setCurrentIndex(scheme);
        engine().setBoardText(boardWithGap(0, 0));
        engine().setFalling(5, 6, 5); // the L, free on every side
        ASSERT_TRUE(engine().canMove(-1, 0) && engine().canMove(1, 0) && engine().canMove(0, 1));
        const std::string before = engine().toText();
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
            QTest::keyClick(win.get(), key);
        QTest::keyClicks(win.get(), "4682");
        QTest::keyClicks(win.get(), "50");
        EXPECT_EQ(engine().toText(), before) << scheme;
        EXPECT_EQ(engine().posX(), 6) << scheme;
        EXPECT_EQ(engine().posY(), 5) << scheme;
    }
    EXPECT_FALSE(win->gameOn());
    EXPECT_EQ(win->total(), 0);
    EXPECT_FALSE(win->Timer->isActive());
}

TEST_F(PotyolaWindow, GameEndOffersTheRecordOnlyForAHigherScore)
{
    struct Case
    {
        QString record;
        bool offered;
    };
    const Case cases[] = {{"00000019", false}, {"00000020", false}, {"00000018", true}, {"00000000", true}};
    for (const Case &c : cases) {
        open();
        win->ShowRecord->setRecord(0, "Anna", c.record);
        newGame();
        engine().setBoardText(boardWithGap(1, 6));
        stickInColumn8(5);
        downUntilLocked();
        ASSERT_EQ(win->scoreText(), "00000019");

        bool lockedBeforeDialog = true;
        ModalDriver player;
        player.whenTitle(QStringLiteral("Korimbo - Potyola - Új Rekord"), [&](QWidget *w) {
            // The last piece is not locked yet while the dialog asks for the name.
            lockedBeforeDialog = !engine().running();
            ModalDriver::type(QStringLiteral("Bence"))(w);
        });
        endGameWithDown();
        EXPECT_FALSE(win->gameOn());
        EXPECT_FALSE(win->Timer->isActive());
        EXPECT_FALSE(win->PauseItem->isEnabled());
        EXPECT_EQ(!player.seen.isEmpty(), c.offered) << c.record.toStdString();
        EXPECT_EQ(player.unexpected, 0);
        if (c.offered) {
            EXPECT_EQ(player.titles().front(), QStringLiteral("Korimbo - Potyola - Új Rekord"));
            EXPECT_FALSE(lockedBeforeDialog);
            EXPECT_EQ(win->ShowRecord->name(), "Bence");
            EXPECT_EQ(win->ShowRecord->score(), "00000019");
        } else {
            EXPECT_EQ(win->ShowRecord->name(), "Anna");
            EXPECT_EQ(win->ShowRecord->score(), c.record);
        }
        // Keys are dead again.
        const std::string board = engine().toText();
        QTest::keyClick(win.get(), Qt::Key_Left);
        EXPECT_EQ(engine().toText(), board);
        win->close();
    }
}

TEST_F(PotyolaWindow, NewGameAfterAFinishedOneStartsFromZero)
{
    open();
    newGame();
    engine().setBoardText(boardWithGap(1, 6));
    stickInColumn8(5);
    downUntilLocked();
    ASSERT_EQ(win->total(), 19);
    {
        ModalDriver player; // the new-record dialog: closed unanswered
        endGameWithDown();
        EXPECT_EQ(player.titles(), QStringList{QStringLiteral("Korimbo - Potyola - Új Rekord")});
    }
    EXPECT_FALSE(win->gameOn());
    EXPECT_EQ(win->ShowRecord->score(), "00000000");

    newGame();
    EXPECT_EQ(win->scoreText(), "00000000");
    EXPECT_TRUE(win->Timer->isActive());
    EXPECT_TRUE(win->PauseItem->isEnabled());
    engine().setBoardText(boardWithGap(1, 0));
    stickInColumn8(5);
    downUntilLocked();
    // 5 + 18 empty rows - 1, not the old total plus that.
    EXPECT_EQ(win->total(), 22);
}

TEST_F(PotyolaWindow, PauseHoldsGravityAndNeedsARunningGame)
{
    open();
    {
        ModalDriver player;
        QTest::keyClick(win.get(), Qt::Key_P);
        EXPECT_TRUE(player.seen.isEmpty());
    }
    newGame();
    bool stoppedWhileShown = false;
    ModalDriver player;
    player.when([](QWidget *) { return true; }, [&](QWidget *w) {
        stoppedWhileShown = !win->Timer->isActive();
        w->close();
    });
    win->PauseItem->trigger();
    EXPECT_EQ(player.titles(), QStringList{QStringLiteral("Korimbo - Potyola - Megállítás")});
    EXPECT_TRUE(stoppedWhileShown);
    EXPECT_TRUE(win->Timer->isActive());
}

TEST_F(PotyolaWindow, NextPieceWindowFollowsTheOption)
{
    settings().writeBool("PotyolaOptions", "NextPiece", true);
    open();
    ASSERT_TRUE(win->NextPiece->isVisible());
    EXPECT_TRUE(win->Options->CheckBoxNextPiece->isChecked());
    EXPECT_EQ(win->NextPiece->windowTitle(), QStringLiteral("Következő elem"));
    EXPECT_EQ(win->NextPiece->size(), QSize(115, 101));
    newGame();
    // The box shows the next piece at its top-left cell, on the board's black.
    const QImage box = win->NextPiece->NextWin()->canvas().toImage();
    const TPiece &next = engine().piece(engine().NextIndex());
    int painted = 0;
    for (int x = 1; x <= next.Size; ++x)
        for (int y = 1; y <= next.Size; ++y) {
            const QColor c = box.pixelColor((x - 1) * 16 + 8, (y - 1) * 16 + 8);
            EXPECT_EQ(c != QColor(Qt::black), next.filled(x, y)) << x << "," << y;
            painted += next.filled(x, y);
        }
    EXPECT_GT(painted, 0);
    EXPECT_EQ(box.pixelColor(100, 85), QColor(Qt::black));

    // Dragged away, it snaps back beside the game window; it follows the game window too.
    win->NextPiece->move(600, 600);
    EXPECT_EQ(win->NextPiece->pos(), win->pos() - QPoint(TNextPiece::kSnapOffset, 0));
    win->move(win->pos() + QPoint(30, 20));
    QCoreApplication::processEvents();
    EXPECT_EQ(win->NextPiece->pos(), win->pos() - QPoint(TNextPiece::kSnapOffset, 0));

    // Closed with its close box, the options show the box unchecked.
    win->NextPiece->close();
    bool checkedInDialog = true;
    {
        ModalDriver player;
        player.when([](QWidget *) { return true; }, [&](QWidget *w) {
            checkedInDialog = win->Options->CheckBoxNextPiece->isChecked();
            ModalDriver::accept()(w);
        });
        win->OptionsItem->trigger();
        EXPECT_EQ(player.titles(), QStringList{QStringLiteral("Korimbo - Potyola - Opciók")});
    }
    EXPECT_FALSE(checkedInDialog);
    // Checking the box brings it back at once.
    win->Options->CheckBoxNextPiece->setChecked(true);
    EXPECT_TRUE(win->NextPiece->isVisible());
    win->close();
    EXPECT_FALSE(win->NextPiece->isVisible());
    EXPECT_TRUE(settings().readBool("PotyolaOptions", "NextPiece", false));
}

TEST_F(PotyolaWindow, ClosingStoresOptionsAndRecordAndReturnsToTheMainMenu)
{
    open();
    win->Options->ControlsComboBox->setCurrentIndex(1);
    win->ShowRecord->setRecord(0, "Éva", "00001234");
    win->ExitItem->trigger();
    EXPECT_FALSE(win->isVisible());
    Settings s = settings();
    EXPECT_EQ(s.readSection("PotyolaOptions"), (QStringList{"NextPiece", "Controls"}));
    EXPECT_EQ(s.readString("PotyolaOptions", "NextPiece", "?"), "0");
    EXPECT_EQ(s.readString("PotyolaOptions", "Controls", "?"), "1");
    EXPECT_EQ(s.readString("PotyolaRecord", "Name", "?"), QStringLiteral("Éva"));
    const QByteArray cipher = s.readRaw("PotyolaRecord", "Score", {});
    EXPECT_EQ(cipher.size(), 32);
    EXPECT_FALSE(cipher.contains("1234"));
    QString args;
    ASSERT_TRUE(mainMenuStarted(&args));
    EXPECT_EQ(args.trimmed(), "novercheck");

    // The next start reads them back.
    folder.forgetStart("startlap");
    open();
    EXPECT_EQ(win->Options->ControlsComboBox->currentIndex(), 1);
    EXPECT_EQ(win->ShowRecord->name(), QStringLiteral("Éva"));
    EXPECT_EQ(win->ShowRecord->score(), "00001234");
}

TEST_F(PotyolaWindow, WithoutRecordSectionTheEmptyRecordIsWritten)
{
    open();
    EXPECT_EQ(win->ShowRecord->name(), RecordText::kNoResultName);
    EXPECT_EQ(win->ShowRecord->score(), "00000000");
    win->close();
    EXPECT_EQ(settings().readString("PotyolaRecord", "Name", "?"), RecordText::kNoResultName);
    EXPECT_EQ(settings().readRaw("PotyolaRecord", "Score", {}).size(), 32);
}

TEST_F(PotyolaWindow, PieceErrorIsShownAndTheGameStaysIdle)
{
    open();
    win->PotyolaGame->setPieces({"Bare;clRed;2;0000"});
    ModalDriver player;
    win->NewGameItem->trigger();
    EXPECT_EQ(player.titles(), QStringList{QStringLiteral("Hiba")});
    EXPECT_EQ(player.messageTexts(), QStringList{QStringLiteral("Piece 0 defines an empty matrix: \"0000\".")});
    EXPECT_FALSE(win->gameOn());
    EXPECT_FALSE(win->Timer->isActive());
    EXPECT_FALSE(win->PauseItem->isEnabled());
}

// A move repaints only the falling piece's old and new cells.
TEST_F(PotyolaWindow, MovesRepaintOnlyThePiece)
{
    open();
    newGame();
    win->Timer->stop();
    engine().setFalling(5, 6, 5);
    QCoreApplication::processEvents();
    const auto cellsRegion = [&] {
        QRegion r;
        for (const auto &c : engine().fallingCells())
            r += QRect((c.first - 1) * 16 + 1, (c.second - 1) * 16 + 1, 15, 15);
        return r;
    };
    const QRegion before = cellsRegion();
    QTest::keyClick(win.get(), Qt::Key_Left);
    QCoreApplication::processEvents();
    const QRegion painted = win->PotyolaGame->lastPaintedRegion();
    EXPECT_FALSE(painted.isEmpty());
    EXPECT_TRUE((painted - (before + cellsRegion())).isEmpty());

    // Its pixels: the piece's colour inside a cell, the background on the grid line.
    const QImage shot = win->PotyolaGame->grab().toImage();
    const auto cell = engine().fallingCells().front();
    const QPoint inside((cell.first - 1) * 16 + 8, (cell.second - 1) * 16 + 8);
    EXPECT_EQ(shot.pixelColor(inside), QColor(0, 0, 255));
    EXPECT_EQ(shot.pixelColor((cell.first - 1) * 16, inside.y()), QColor(Qt::black));
}

// The board's picture: cells inside one-pixel lines of the background colour, dots at the inner
// grid intersections only when asked for, and a size that follows the grid.
TEST(LavinaView, PaintsCellsLinesAndGridDots)
{
    TLavina board;
    board.setBlockSize(10);
    board.setColumns(4);
    board.setRows(3);
    EXPECT_EQ(board.size(), QSize(41, 31));
    board.setPieces({"Dot;clRed;1;1"});
    board.NewGame();
    board.engine().setBoardText("....\n....\n1..1\n");
    struct Probe
    {
        QPoint at;
        QColor plain, grid;
    };
    const QColor black(Qt::black), white(Qt::white), red(255, 0, 0);
    const Probe probes[] = {
        {{5, 25}, red, red},       // inside the filled cell (1, 3)
        {{10, 25}, black, black},  // the line between two cells
        {{15, 25}, black, black},  // an empty cell
        {{10, 10}, black, white},  // an inner intersection
        {{20, 20}, black, white},
        {{0, 0}, black, black},    // the border carries no dot
        {{40, 10}, black, black},
    };
    for (bool grid : {false, true}) {
        board.setDrawGrid(grid);
        board.setGridColor(0xFFFFFF);
        const QImage shot = board.grab().toImage();
        for (const Probe &p : probes)
            EXPECT_EQ(shot.pixelColor(p.at), grid ? p.grid : p.plain) << p.at.x() << "," << p.at.y() << " " << grid;
    }
    // The background colour is the colour of empty cells and of the lines.
    board.setColor(0x808080);
    EXPECT_EQ(board.grab().toImage().pixelColor(15, 25), QColor(128, 128, 128));
    // The size stays while a game runs.
    board.setColumns(9);
    EXPECT_EQ(board.size(), QSize(41, 31));
}

// A window closed before it was ever shown has read nothing and so writes nothing over the file.
TEST_F(PotyolaWindow, NeverShownWindowLeavesTheSettingsAlone)
{
    Settings s = settings();
    s.writeString("PotyolaRecord", "Name", "Anna");
    s.writeInteger("PotyolaOptions", "Controls", 1);
    const QByteArray before = [&] {
        QFile f(s.path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    {
        TPotyolaMain never;
        never.close();
    }
    QFile f(s.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}
