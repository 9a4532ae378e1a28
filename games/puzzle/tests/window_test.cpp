/*
 * Tests the puzzle window through its menu actions and through mouse clicks and key presses on the
 * board. ProgramFolder holds the config file the window reads and writes, and ModalDriver answers
 * the modal dialogs the window opens. The cases cover the window's layout, levels read from the
 * config and changed through the options dialog, when the clock starts, how tiles slide, when a
 * new record is offered, how records are stored, the rename messages and the record mail. Board
 * layouts are set directly on the engine after a new game, so each case starts from known tiles.
 */
#include "PuzzleGame.h"
#include "PuzzleMainForm.h"
#include "PuzzleOptionsForm.h"
#include "app/Settings.h"
#include "PuzzleSettings.h"
#include "records/RecordMail.h"
#include "records/ShowRecordForm.h"
#include "widgets/SecondsText.h"
#include "widgets/StatusBar.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "ProgramFolder.h"
#include <memory>

using puzzle::TOptions;

namespace {
// A 4 x 4 board one move from solved: the gap is at (2,3) and tile 15 at (3,3), so a click on
// (3,3) or the Left arrow solves it.
const char *const kAlmostSolved4 = "1 2 3 4\n5 6 7 8\n9 10 11 12\n13 14 0 15\n";

class PuzzleWindow : public ::testing::Test
{
protected:
    ProgramFolder folder;
    std::unique_ptr<TPuzzleMain> win;

    void SetUp() override { ASSERT_TRUE(folder.placeStandIn("startlap")); }
    // The window is destroyed before the folder member it reads from and writes to.
    void TearDown() override { win.reset(); }

    void open()
    {
        // Tests that need stored options write them before calling open().
        win = std::make_unique<TPuzzleMain>();
        win->show();
        // Events queued by show() are handled before the test checks anything.
        QCoreApplication::processEvents();
    }
    TPuzzleGame *board() { return win->PuzzleGame; }
    PuzzleEngine &engine() { return board()->engine(); }

    // A new game whose board is then set to `text` (still waiting for the first move).
    void newGameWith(const char *text)
    {
        // The new game comes first, then the layout is replaced. fromText keeps the engine playing
        // but not started, so the first click or key starts the clock.
        win->NewGameItem->trigger();
        ASSERT_TRUE(engine().fromText(text));
        board()->update();
    }
    void clickCell(int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        // Clicks land on the centre of the cell's rectangle.
        QTest::mouseClick(board(), button, Qt::NoModifier, board()->cellRect(col, row).center());
    }
    // The clock ticks as its timer would.
    void tick(int times)
    {
        // Each call emits the timer's timeout synchronously as one tick: 12 calls are expected to
        // show "0012".
        for (int i = 0; i < times; ++i)
            QMetaObject::invokeMethod(win->Timer, "timeout", Qt::DirectConnection);
    }
};
} // namespace

TEST_F(PuzzleWindow, LooksAsDesignedAndTakesTheStoredLevel)
{
    // Level 3 is stored, so the board opens with 8 cells per side.
    folder.settings().writeInteger("PuzzleOptions", "Size", 3);
    open();
    EXPECT_EQ(win->windowTitle(), QStringLiteral("Korimbo - Puzzle"));
    EXPECT_EQ(win->centralWidget()->size(), QSize(361, 382));
    EXPECT_EQ(board()->geometry(), QRect(8, 8, 345, 345));
    EXPECT_EQ(win->StatusBar1->panelText(0), QStringLiteral("Idő:"));
    EXPECT_EQ(win->timeText(), QStringLiteral("0000"));
    EXPECT_EQ(board()->Size(), 8);
    EXPECT_EQ(win->level(), 3);
    EXPECT_FALSE(win->PauseItem->isEnabled());
    EXPECT_EQ(win->PauseItem->shortcut(), QKeySequence(Qt::Key_P));
    EXPECT_EQ(win->NewGameItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(win->ExitItem->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
    // 8 cells and 7 lines of 2 pixels in 345: cells of 41 pixels.
    EXPECT_EQ(board()->cellSize(), QSize(41, 41));
    EXPECT_EQ(board()->font().pixelSize(), 20);
}

TEST_F(PuzzleWindow, DamagedLevelPlaysTheMiddleLevelAndTheOptionsChangeTheBoard)
{
    // "sok" is no number, so the level reads as the default 1 and the board is 4 x 4.
    folder.settings().writeString("PuzzleOptions", "Size", "sok");
    open();
    EXPECT_EQ(board()->Size(), 4);
    EXPECT_EQ(win->Options->level(), 1); // shown as it is played
    ModalDriver player;
    // When the options dialog opens modally, the driver clicks level 0 and accepts. The board then
    // becomes 3 x 3, and closing the window writes Size=0.
    player.when<TOptions>([](TOptions *o) {
        o->levelButton(0)->click();
        o->accept();
    });
    win->OptionsItem->trigger();
    EXPECT_EQ(board()->Size(), 3);
    EXPECT_EQ(win->level(), 0);
    win->close();
    EXPECT_EQ(folder.settings().readString("PuzzleOptions", "Size", "?"), "0");
}

TEST_F(PuzzleWindow, TheClockStartsWithTheFirstPressEvenWhenNothingMoves)
{
    open();
    newGameWith(kAlmostSolved4);
    // While a game waits for its first move, the options are disabled and the timer is idle.
    EXPECT_FALSE(win->OptionsItem->isEnabled());
    EXPECT_FALSE(win->Timer->isActive());
    EXPECT_FALSE(win->PauseItem->isEnabled());
    clickCell(0, 0); // neither in the gap's row nor its column
    EXPECT_EQ(engine().toText(), kAlmostSolved4);
    // The press started the clock even though the board did not change, just as
    // PuzzleEngine::press does.
    EXPECT_TRUE(win->Timer->isActive());
    EXPECT_TRUE(win->PauseItem->isEnabled());
    tick(12);
    EXPECT_EQ(win->timeText(), QStringLiteral("0012"));
}

TEST_F(PuzzleWindow, ShiftArrowDoesNothingAndPlainArrowsMove)
{
    open();
    newGameWith(kAlmostSolved4);
    board()->setFocus();
    // Right with Shift, Ctrl or Alt held neither moves a tile nor starts the clock; a plain Right
    // then slides 14 right into the gap.
    for (Qt::KeyboardModifier held : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        QTest::keyClick(board(), Qt::Key_Right, held);
    EXPECT_EQ(engine().toText(), kAlmostSolved4);
    EXPECT_FALSE(win->Timer->isActive());
    QTest::keyClick(board(), Qt::Key_Right);
    EXPECT_EQ(engine().toText(), "1 2 3 4\n5 6 7 8\n9 10 11 12\n13 0 14 15\n");
    EXPECT_TRUE(win->Timer->isActive());
}

TEST_F(PuzzleWindow, AClickSlidesSeveralTilesOfARowAndTheRightButtonWorksToo)
{
    open();
    newGameWith("1 2 3 4\n5 6 7 8\n9 10 11 12\n13 14 15 0\n");
    // The gap starts at (3,3); the click on (0,3) slides the bottom row right. The right-button
    // click on (0,0) then lies in the gap's column and moves 1, 5 and 9 down one cell each.
    clickCell(0, 3);
    EXPECT_EQ(engine().toText(), "1 2 3 4\n5 6 7 8\n9 10 11 12\n0 13 14 15\n");
    clickCell(0, 0, Qt::RightButton);
    EXPECT_EQ(engine().toText(), "0 2 3 4\n1 6 7 8\n5 10 11 12\n9 13 14 15\n");
}

TEST_F(PuzzleWindow, SolvingOffersTheRecordOnlyForALowerTimeAndThenIgnoresInput)
{
    // The fresh window plays level 1, so the record compared is level 1's. Only no record at all
    // or a strictly lower time opens the new-record dialog; an equal time does not.
    const struct {
        const char *name;
        int recordSeconds; // 0: no record yet
        int played;
        bool newRecord;
    } cases[] = {{"first record", 0, 42, true}, {"equal time", 42, 42, false}, {"lower time", 42, 41, true},
                 {"higher time", 42, 43, false}};
    for (const auto &c : cases) {
        open();
        if (c.recordSeconds)
            win->recordDialog()->setRecord(1, QStringLiteral("Anna"), secondsText(c.recordSeconds));
        newGameWith(kAlmostSolved4);
        // The first click on (0,0) only starts the clock; the ticks set the time played, and the
        // click on (3,3) slides 15 left and solves the board.
        clickCell(0, 0);
        tick(c.played);
        ModalDriver player;
        // If the new-record dialog appears, the driver types a name into it; titles() lists the
        // dialogs it met.
        player.whenTitle(QStringLiteral("Korimbo - Puzzle - Új Rekord"), ModalDriver::type(QStringLiteral("Bence")));
        clickCell(3, 3);
        EXPECT_TRUE(board()->Finished()) << c.name;
        EXPECT_FALSE(win->Timer->isActive()) << c.name;
        EXPECT_FALSE(win->PauseItem->isEnabled()) << c.name;
        EXPECT_TRUE(win->OptionsItem->isEnabled()) << c.name;
        EXPECT_EQ(player.titles().size(), c.newRecord ? 1 : 0) << c.name;
        // Expected: the new name when a record was made, otherwise the old name, or the text shown
        // for a level with no record.
        EXPECT_EQ(win->recordDialog()->name(1), c.newRecord ? QStringLiteral("Bence")
                                                            : (c.recordSeconds ? QStringLiteral("Anna")
                                                                               : QStringLiteral("Jelenleg nincs eredmény!")))
            << c.name;
        EXPECT_EQ(player.unexpected, 0) << c.name;

        // After the solution the board ignores presses and keys.
        const std::string solved = engine().toText();
        clickCell(3, 2);
        QTest::keyClick(board(), Qt::Key_Down);
        EXPECT_EQ(engine().toText(), solved) << c.name;
        EXPECT_FALSE(win->Timer->isActive()) << c.name;
        // Each case ends by dropping the window so that the next one starts with a fresh window
        // from open().
        win.reset();
        folder.forgetStart("startlap");
    }
}

TEST_F(PuzzleWindow, RecordsOfEveryLevelAreStoredEncipheredAndTheMainMenuStarts)
{
    open();
    // A level 3 record is set; closing the window is expected to write the records of all four
    // levels.
    win->recordDialog()->setRecord(3, QStringLiteral("Csaba"), QStringLiteral("0123"));
    win->close();
    Settings s = folder.settings();
    EXPECT_EQ(s.readString("PuzzleRecords", "NameVeryHard", "?"), "Csaba");
    EXPECT_EQ(s.readString("PuzzleRecords", "NameEasy", "?"), "Jelenleg nincs eredmény!");
    for (const char *key : {"ScoreEasy", "ScoreNormal", "ScoreHard", "ScoreVeryHard"}) {
        const QByteArray stored = s.readRaw("PuzzleRecords", key, {});
        EXPECT_EQ(stored.size(), 16) << key; // four digits, four cipher characters each
        // Empty levels read back as "9999", so no stored score may hold those digits in plain
        // text.
        EXPECT_FALSE(stored.contains("9999")) << key;
    }
    // Closing the window is expected to have started startlap with the single argument novercheck.
    const auto start = folder.started("startlap");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->args, QStringList{QStringLiteral("novercheck")});

    // A second window reads the records back: level 3's score as it was set, and "9999" for the
    // empty level 0.
    TPuzzleMain again;
    again.show();
    EXPECT_EQ(again.recordDialog()->score(3), QStringLiteral("0123"));
    EXPECT_EQ(again.recordDialog()->score(0), QStringLiteral("9999"));
}

TEST_F(PuzzleWindow, TheVeryHardLevelHasItsOwnRenameMessage)
{
    open();
    win->recordDialog()->setRecord(2, QStringLiteral("Dóra"), QStringLiteral("0100"));
    win->recordDialog()->setRecord(3, QStringLiteral("Dóra"), QStringLiteral("0200"));
    // Each rename click meets the rename dialog twice: first the unchanged name is typed, which
    // brings a message answered with OK, then the dialog is rejected. The messages for levels 2
    // and 3 differ only in a comma.
    ModalDriver player;
    player.when([](QWidget *w) { return w->windowTitle() == QStringLiteral("Korimbo - Puzzle - Név Módosítása"); },
                ModalDriver::type(QStringLiteral("Dóra")));
    player.answer(QStringLiteral("OK"));
    player.when([](QWidget *w) { return w->windowTitle() == QStringLiteral("Korimbo - Puzzle - Név Módosítása"); },
                ModalDriver::reject());
    player.when([](QWidget *w) { return w->windowTitle() == QStringLiteral("Korimbo - Puzzle - Név Módosítása"); },
                ModalDriver::type(QStringLiteral("Dóra")));
    player.answer(QStringLiteral("OK"));
    player.when([](QWidget *w) { return w->windowTitle() == QStringLiteral("Korimbo - Puzzle - Név Módosítása"); },
                ModalDriver::reject());
    win->recordDialog()->modifyNameButton(2)->click();
    win->recordDialog()->modifyNameButton(3)->click();
    EXPECT_EQ(player.messageTexts(),
              (QStringList{QStringLiteral("Nem lehet módosítani a nevet, mert megegyezik a régi névvel!"),
                           QStringLiteral("Nem lehet módosítani a nevet mert megegyezik a régi névvel!")}));
}

// What each level's record mail says and what it attaches: the very hard level's closing line has
// always read "v 3.0".
TEST(PuzzleRecordMail, EveryLevelNamesItselfAndItsPicture)
{
    // The record setup shared by all levels: the mail subject, the picture size and one entry per
    // level.
    const RecordConfig c = PuzzleSettings::recordConfig();
    EXPECT_EQ(c.mailSubject, QStringLiteral("Korimbo Rekord - Puzzle"));
    EXPECT_EQ(c.pictureSize, QSize(356, 431));
    const struct {
        const char *name, *attachment, *closing;
    } levels[] = {
        {"Könnyű", "puzzlerecordeasy.jpg", "This e-mail was generated by Korimbo v3.0"},
        {"Közepes", "puzzlerecordnormal.jpg", "This e-mail was generated by Korimbo v3.0"},
        {"Nehéz", "puzzlerecordhard.jpg", "This e-mail was generated by Korimbo v3.0"},
        {"Nagyon nehéz", "puzzlerecordveryhard.jpg", "This e-mail was generated by Korimbo v 3.0"},
    };
    ASSERT_EQ(c.levels.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const RecordLevel &level = c.levels[i];
        EXPECT_EQ(level.attachmentName, QString::fromUtf8(levels[i].attachment));
        // The body is built from the subject, the name, the score, the level's name and its
        // closing line, with an empty line before the closing.
        EXPECT_EQ(recordMailBodyLines(c.mailSubject, QStringLiteral("Bence"), QStringLiteral("0042"), level.name,
                                      level.mailClosingLine),
                  (QStringList{QStringLiteral("Korimbo Rekord - Puzzle"), QStringLiteral("Név: Bence"),
                               QStringLiteral("Pont: 0042"),
                               QStringLiteral("Nehézségi szint: ") + QString::fromUtf8(levels[i].name), QString(),
                               QString::fromUtf8(levels[i].closing)}));
    }
}

// Pictures of the window for a person to look at: written only when KORIMBO_SCREENSHOTS names a
// folder.
TEST_F(PuzzleWindow, Screenshots)
{
    const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS"));
    if (shots.isEmpty())
        GTEST_SKIP() << "KORIMBO_SCREENSHOTS is not set";
    open();
    win->NewGameItem->trigger();
    clickCell(0, 0);
    // 37 ticks, so the pictured status bar shows a time other than zero.
    tick(37);
    win->grab().save(shots + QStringLiteral("/puzzle-normal.png"));
    // The board is set to 8 cells per side before the new game, so the second picture shows the
    // largest level's board.
    board()->SetSize(8);
    win->NewGameItem->trigger();
    win->grab().save(shots + QStringLiteral("/puzzle-veryhard.png"));
    // A record is set first, so the record dialog's picture shows an entry.
    win->recordDialog()->setRecord(0, QStringLiteral("Bence"), QStringLiteral("0042"));
    win->recordDialog()->grab().save(shots + QStringLiteral("/puzzle-record.png"));
    win->Options->grab().save(shots + QStringLiteral("/puzzle-options.png"));
}
