// The block window driven as a player would: the score panel, the growing colour count, both key
// schemes, the preview window, game end and the record, the settings; screenshots on request.
#include "BlockMainForm.h"
#include "BlockOptionsForm.h"
#include "T_BLOCK.h"
#include "app/Settings.h"
#include "core/Random.h"
#include "records/ShowRecordForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "ProgramFolder.h"
#include <memory>

using namespace block;

namespace {

// Each test gets a fresh program folder and at most one window at a time; the window reads and
// writes the folder's configuration, and the exit test checks through the folder that startlap was
// started.
class BlockWindow : public ::testing::Test
{
protected:
    ProgramFolder folder;
    std::unique_ptr<TBlockMain> win;

    // startlap must be present in the folder, because leaving the block window starts it and the
    // exit test checks that it ran.
    void SetUp() override { ASSERT_TRUE(folder.placeStandIn("startlap")); }
    // Resetting here destroys the window while the folder member still exists.
    void TearDown() override { win.reset(); }

    void open()
    {
        // open() is called again inside loops; assigning a new window replaces and destroys the
        // one before it.
        win = std::make_unique<TBlockMain>();
        win->show();
        // Processing events lets the show and the window's queued start-up work finish before the
        // test looks at the window.
        QCoreApplication::processEvents();
    }
    // Starts a game through the menu action, as a player would, then stops the timer so that only
    // tick() moves the piece. Tests that need the running timer trigger the action themselves.
    void newGame()
    {
        win->NewGameItem->trigger();
        ASSERT_TRUE(win->gameOn());
        win->Timer->stop(); // the test makes the ticks
    }
    // Calls the timer slot by name through the meta-object system, the same call a timeout makes.
    // This needs TimerTimer to be a slot or an invokable method.
    void tick() { QMetaObject::invokeMethod(win.get(), "TimerTimer"); }
    BlockEngine &engine() { return win->Block->engine(); }
    // The falling piece right above the floor of an empty well, in a column of its own.
    void landOnEmptyWell(const Piece &p)
    {
        std::string empty;
        for (int r = 0; r < kBoardRows; ++r)
            empty += std::string(kBoardColumns, '.') + "\n";
        ASSERT_TRUE(engine().fromText(empty));
        // At row 21 the piece's bottom block sits on row 23, the floor, so the single tick that
        // follows lands it.
        engine().setCurrent(p, 0, 21);
        tick();
    }
};

TEST_F(BlockWindow, ScorePanelFromNewGameToTheFirstLine)
{
    open();
    EXPECT_EQ(win->windowTitle(), QStringLiteral("Korimbo - Block"));
    EXPECT_FALSE(win->PauseItem->isEnabled());
    EXPECT_EQ(win->scoreText(), "00000000");
    win->NewGameItem->trigger();
    EXPECT_TRUE(win->Timer->isActive());
    // A new game starts the timer with a one-second interval.
    EXPECT_EQ(win->Timer->interval(), 1000);
    EXPECT_TRUE(win->PauseItem->isEnabled());
    win->Timer->stop();
    EXPECT_EQ(win->scoreText(), "00000000");
    // Three equal colours stacked vertically make one line, so the score goes from 00000000 to
    // 00000001.
    landOnEmptyWell(Piece{{3, 3, 3}});
    EXPECT_EQ(win->scoreText(), "00000001");
}

TEST_F(BlockWindow, EveryFifthPieceAddsAColourUpToFourteen)
{
    open();
    newGame();
    // The driver records every modal dialog that appears; an empty record at the end shows no
    // colour count was refused.
    ModalDriver player; // the count never asks for a colour the board refuses
    for (int piece = 1; piece <= 70; ++piece) {
        // The colours 0, 1, 2 make no line, so each landing only adds a piece.
        landOnEmptyWell(Piece{{0, 1, 2}});
        ASSERT_EQ(win->Block->NumberOfPieces(), piece);
        // One colour is added for every five pieces, capped at the maximum: piece 4 gives 5, piece
        // 5 gives 6, piece 45 gives 14, and piece 70 would give 19 and so stays at 14.
        const int expected = std::min(kMaxColors, 5 + piece / 5);
        ASSERT_EQ(win->Block->NumberOfColors(), expected) << "after piece " << piece;
    }
    EXPECT_TRUE(player.seen.isEmpty());
    // A new game goes back to five.
    win->NewGameItem->trigger();
    EXPECT_EQ(win->Block->NumberOfColors(), 5);
}

TEST_F(BlockWindow, RefusedColourCountSaysSoAndKeepsTheOld)
{
    open();
    ModalDriver player;
    player.answer(QStringLiteral("OK"));
    // Fifteen is above the allowed maximum, so the board shows the invalid-value message, the OK
    // answer closes it, and the count stays at five.
    win->Block->setNumberOfColors(15);
    EXPECT_EQ(player.messageTexts(), QStringList{TBLOCK::kInvalidValue});
    EXPECT_EQ(win->Block->NumberOfColors(), 5);
}

TEST_F(BlockWindow, KeySchemes)
{
    open();
    newGame();
    // Column 8, row 0, with known colours, so every key's effect can be checked by exact numbers.
    engine().setCurrent(Piece{{1, 2, 3}}, 8, 0);
    engine().setNext(Piece{{4, 0, 1}});
    QTest::keyClick(win.get(), Qt::Key_Left);
    EXPECT_EQ(engine().x(), 7);
    QTest::keyClick(win.get(), Qt::Key_Right);
    QTest::keyClick(win.get(), Qt::Key_Right);
    EXPECT_EQ(engine().x(), 9);
    // Up cycles the colours once: top to bottom 1, 2, 3 becomes 2, 3, 1.
    QTest::keyClick(win.get(), Qt::Key_Up);
    EXPECT_EQ(engine().current().colors, (std::array<int, 3>{2, 3, 1}));
    // Down drops the piece to row 21, its bottom block on the floor, without landing it.
    QTest::keyClick(win.get(), Qt::Key_Down);
    EXPECT_EQ(engine().y(), 21);

    // Numeric keys: the arrows do nothing, "8" and "5" cycle, "4" and "6" move, "2" and "0" drop.
    win->Options->ControlsComboBox->setCurrentIndex(1);
    engine().setCurrent(Piece{{1, 2, 3}}, 8, 0);
    QTest::keyClick(win.get(), Qt::Key_Left);
    QTest::keyClick(win.get(), Qt::Key_Up);
    QTest::keyClick(win.get(), Qt::Key_Down);
    EXPECT_EQ(engine().x(), 8);
    EXPECT_EQ(engine().y(), 0);
    EXPECT_EQ(engine().current().colors, (std::array<int, 3>{1, 2, 3}));
    QTest::keyClicks(win.get(), QStringLiteral("8"));
    EXPECT_EQ(engine().current().colors, (std::array<int, 3>{2, 3, 1}));
    // "5" cycles again (2, 3, 1 becomes 3, 1, 2), the two "4"s move from 8 to 6, and "6" moves
    // back to 7.
    QTest::keyClicks(win.get(), QStringLiteral("5446"));
    EXPECT_EQ(engine().current().colors, (std::array<int, 3>{3, 1, 2}));
    EXPECT_EQ(engine().x(), 7);
    QTest::keyClicks(win.get(), QStringLiteral("2"));
    EXPECT_EQ(engine().y(), 21);
}

TEST_F(BlockWindow, GameEndOffersTheRecordOnlyToAGreaterScore)
{
    struct Case
    {
        QString record;
        bool offered;
    };
    // A record of 1 equals the score of 1 and one of 2 beats it, so only the record of 0 is
    // replaced: the greater score wins and a tie does not.
    const Case cases[] = {{"00000001", false}, {"00000002", false}, {"00000000", true}};
    for (const Case &c : cases) {
        open();
        win->ShowRecord->setRecord(0, "Anna", c.record);
        newGame();
        landOnEmptyWell(Piece{{3, 3, 3}});
        ASSERT_EQ(win->scoreText(), "00000001");
        // Column 8 filled alternately up to row 3: the next landing reaches row 1.
        for (int r = 3; r < kWellRows; ++r)
            engine().setCell(8, r, r % 2 == 0 ? 5 : 6);
        engine().setCurrent(Piece{{0, 1, 2}}, 8, 0);
        ModalDriver player;
        // Only the new-record dialog gets an answer, which types a name; any other dialog counts
        // as unexpected.
        player.whenTitle(QStringLiteral("Korimbo - Block - Új Rekord"), ModalDriver::type(QStringLiteral("Bence")));
        tick();
        EXPECT_FALSE(win->gameOn());
        EXPECT_FALSE(win->PauseItem->isEnabled());
        EXPECT_FALSE(win->Timer->isActive());
        // Game over stops the timer and sets its interval to 0.
        EXPECT_EQ(win->Timer->interval(), 0);
        EXPECT_EQ(!player.seen.isEmpty(), c.offered) << c.record.toStdString();
        EXPECT_EQ(player.unexpected, 0);
        // When the record is not offered, the stored score must stay exactly as it was set.
        EXPECT_EQ(win->ShowRecord->score(), c.offered ? QStringLiteral("00000001") : c.record);
        win->close();
    }
}

// The last landing removes a line with the piece's own bottom block and ends the game: the board
// that stays is the real one, and the record is judged by the score shown, lines of that landing
// included.
TEST_F(BlockWindow, ALastLandingThatScoresShowsTheRealBoardAndRecordsTheFullScore)
{
    open();
    win->ShowRecord->setRecord(0, "Anna", QStringLiteral("00000001"));
    newGame();
    landOnEmptyWell(Piece{{3, 3, 3}});
    ASSERT_EQ(win->scoreText(), "00000001");
    for (int r = 3; r < kWellRows; ++r)
        engine().setCell(8, r, r % 2 == 0 ? 5 : 6);
    // The two 7s wait at row 2 for the piece's bottom 7, so the last landing both makes a
    // horizontal line and ends the game.
    engine().setCell(6, 2, 7);
    engine().setCell(7, 2, 7);
    engine().setCurrent(Piece{{1, 2, 7}}, 8, 0);
    ModalDriver player;
    player.whenTitle(QStringLiteral("Korimbo - Block - Új Rekord"), ModalDriver::type(QStringLiteral("Bence")));
    tick();
    ASSERT_FALSE(win->gameOn());
    // The line made by the landing counts, so the score shown is 2, and that score is the one
    // judged against the record of 1.
    EXPECT_EQ(win->scoreText(), "00000002");
    EXPECT_EQ(player.titles(), QStringList{QStringLiteral("Korimbo - Block - Új Rekord")});
    EXPECT_EQ(win->ShowRecord->score(), QStringLiteral("00000002"));
    // The record picture's size matches the block game's record configuration, 419 by 165.
    EXPECT_EQ(win->ShowRecord->recordPicture().size(), QSize(419, 165)) << "the block game's record picture";

    const QImage shown = win->Block->grab().toImage();
    // Cells are 17 pixels; a cell's centre is 8 pixels in, so column 8, row 1 is at (144, 25).
    const auto centre = [](int column, int row) { return QPoint(column * 17 + 8, row * 17 + 8); };
    EXPECT_EQ(shown.pixelColor(centre(8, 0)), QColor(Qt::black)) << "nothing left at the piece's top";
    EXPECT_EQ(shown.pixelColor(centre(7, 2)), QColor(Qt::black)) << "the line went";
    EXPECT_NE(shown.pixelColor(centre(8, 1)), QColor(Qt::black));
}

// Every start of the window seeds the pack's generator: a new game is not the last start's again.
TEST_F(BlockWindow, EachStartDealsFromANewSeed)
{
    // A zero seed before the window opens makes it visible whether opening set a new one.
    globalRandom().setSeed(0);
    open();
    EXPECT_NE(globalRandom().seed(), 0u);
}

TEST_F(BlockWindow, PreviewCheckBoxShowsTheWindowAtOnceAndOptionsAreStored)
{
    open();
    EXPECT_FALSE(win->Block->previewWindow()->isVisible());
    ModalDriver player;
    player.whenTitle(QStringLiteral("Korimbo - Block - Opciók"), [&](QWidget *w) {
        auto *dialog = qobject_cast<TOptions *>(w);
        // The click lands 8 pixels into the check box, on the box itself, so the box toggles.
        QTest::mouseClick(dialog->CheckBoxNextPiece, Qt::LeftButton, {}, QPoint(8, 8));
        // The preview appears while the dialog is still open, before OK is pressed.
        EXPECT_TRUE(win->Block->previewWindow()->isVisible());
        dialog->ControlsComboBox->setCurrentIndex(1);
        dialog->OkButton->click();
    });
    QTest::keyClick(win.get(), Qt::Key_O);
    EXPECT_EQ(player.titles(), QStringList{QStringLiteral("Korimbo - Block - Opciók")});
    EXPECT_TRUE(win->Block->previewWindow()->isVisible());
    EXPECT_EQ(win->Block->previewWindow()->windowTitle(), QStringLiteral("Következő elem"));
    EXPECT_EQ(win->Block->previewWindow()->size(), QSize(70, 30));

    // Exit hides the preview, stores the options and starts startlap.
    win->ExitItem->trigger();
    EXPECT_FALSE(win->Block->previewWindow()->isVisible());
    EXPECT_TRUE(folder.settings().readBool("BlockOptions", "NextPiece", false));
    EXPECT_EQ(folder.settings().readInteger("BlockOptions", "Controls", -9), 1);
    ASSERT_TRUE(folder.started("startlap"));
}

TEST_F(BlockWindow, StoredOptionsAreReadAndDamagedOnesGiveTheDefaults)
{
    struct Case
    {
        QByteArray cfg;
        bool preview;
        int controls;
    };
    // Out-of-range or unreadable values fall back to the defaults: Controls=5 and Controls=x give
    // scheme 0, and NextPiece=maybe gives no preview.
    const Case cases[] = {
        {"NextPiece=1\r\nControls=1\r\n", true, 1},
        {"NextPiece=0\r\nControls=0\r\n", false, 0},
        {"Controls=5\r\n", false, 0},
        {"NextPiece=maybe\r\nControls=x\r\n", false, 0},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(folder.writeCfg("[BlockOptions]\r\n" + c.cfg));
        open();
        EXPECT_EQ(win->Block->previewWindow()->isVisible(), c.preview) << c.cfg.toStdString();
        EXPECT_EQ(win->Options->CheckBoxNextPiece->isChecked(), c.preview);
        EXPECT_EQ(win->Options->ControlsComboBox->currentIndex(), c.controls);
        // Destroying the window before the next case makes each open() read the newly written
        // configuration.
        win.reset();
    }
}

TEST_F(BlockWindow, PauseStopsTheTimerWhileItIsShown)
{
    open();
    win->NewGameItem->trigger();
    bool stopped = false;
    ModalDriver player;
    // The handler accepts any dialog; while the pause dialog is up it checks that the timer is
    // stopped, then closes the dialog.
    player.when([](QWidget *) { return true; }, [&](QWidget *w) {
        stopped = !win->Timer->isActive();
        w->close();
    });
    QTest::keyClick(win.get(), Qt::Key_P);
    EXPECT_EQ(player.titles(), QStringList{QStringLiteral("Korimbo - Block - Megállítás")});
    EXPECT_TRUE(stopped);
    // Closing the pause dialog starts the timer again.
    EXPECT_TRUE(win->Timer->isActive());
}

// KORIMBO_SCREENSHOTS names a folder.
TEST_F(BlockWindow, Screenshot)
{
    const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS"));
    if (shots.isEmpty())
        GTEST_SKIP() << "KORIMBO_SCREENSHOTS is not set";
    open();
    newGame();
    std::string board;
    // Each row is padded with dots and cut to the board width; the final empty string becomes the
    // empty margin row.
    for (const char *row : {"0..............6", "13.......2....56", "241....3.8....a2", "31204..c.1b..7d3",
                            "42310988a23456784", ""})
        board += (std::string(row) + std::string(kBoardColumns, '.')).substr(0, kBoardColumns) + "\n";
    ASSERT_TRUE(engine().fromText(board));
    // Row 12 of column 8 keeps the falling piece in mid-well, clear of the blocks below it.
    engine().setCurrent(Piece{{8, 10, 12}}, 8, 12);
    win->Block->setShowNextpiece(true);
    QCoreApplication::processEvents();
    win->grab().save(QDir(shots).filePath(QStringLiteral("block.png")));
    win->Options->grab().save(QDir(shots).filePath(QStringLiteral("block-options.png")));
    win->Block->previewWindow()->grab().save(QDir(shots).filePath(QStringLiteral("block-preview.png")));
}

} // namespace
