// The snake window driven as a player would: menus, arrow keys, the options dialog, Pause, the
// record check at the end, the settings written on leaving; screenshots on request.
#include "SnakeField.h"
#include "SnakeMainForm.h"
#include "SnakeOptionsForm.h"
#include "app/Settings.h"
#include "records/ShowRecordForm.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "ProgramFolder.h"
#include <memory>

using namespace snake;

namespace {

// Every test gets its own program folder and builds the window itself through open(); TearDown
// destroys the window while the folder still exists.
class SnakeWindow : public ::testing::Test
{
protected:
    ProgramFolder folder;
    std::unique_ptr<TSnakeMain> win;

    // The exit test later expects "startlap" to be started from this folder with the argument
    // "novercheck", so it must be placed before any window opens.
    void SetUp() override { ASSERT_TRUE(folder.placeStandIn("startlap")); }
    void TearDown() override { win.reset(); }

    void open()
    {
        win = std::make_unique<TSnakeMain>();
        win->show();
        // Lets the show and any events queued during construction run before the test inspects the
        // window.
        QCoreApplication::processEvents();
    }
    // A new game whose steps the test makes itself, one timer tick at a time.
    void newGame()
    {
        win->NewGameItem->trigger();
        ASSERT_TRUE(win->gameOn());
        // Stopping the timer leaves every game step to tick(), so the tests decide exactly when
        // the snake moves.
        win->GameTimer->stop();
    }
    // Calls the timer slot by name through the meta-object system, so GameTimerTimer must stay a
    // slot or invokable method under this name.
    void tick() { QMetaObject::invokeMethod(win.get(), "GameTimerTimer"); }
    SnakeEngine &engine() { return win->engine(); }
};

TEST_F(SnakeWindow, NewGameMenusAndTheFirstFoodAtMedium)
{
    open();
    EXPECT_EQ(win->windowTitle(), QStringLiteral("Korimbo - Kígyó"));
    EXPECT_FALSE(win->EndGameItem->isEnabled());
    EXPECT_FALSE(win->PauseItem->isEnabled());
    EXPECT_TRUE(win->OptionsItem->isEnabled());
    EXPECT_EQ(win->scoreText(), "00000");
    // With no stored settings the timer uses interval 100, the middle speed (index 2).
    EXPECT_EQ(win->GameTimer->interval(), 100); // "Közepes" when nothing is stored

    win->NewGameItem->trigger();
    EXPECT_TRUE(win->GameTimer->isActive());
    EXPECT_EQ(win->GameTimer->timerType(), Qt::PreciseTimer);
    win->GameTimer->stop();
    EXPECT_TRUE(win->EndGameItem->isEnabled());
    EXPECT_TRUE(win->PauseItem->isEnabled());
    EXPECT_FALSE(win->OptionsItem->isEnabled());
    EXPECT_EQ(engine().segments().size(), 5u);

    // The new snake's head is at (4, 0) moving right, so food at (5, 0) is eaten in the next step:
    // 3 points at the middle speed, shown as "00003".
    engine().setFood(Cell{5, 0});
    tick();
    EXPECT_EQ(win->scoreText(), "00003");
    EXPECT_EQ(engine().segments().size(), 6u);
}

TEST_F(SnakeWindow, ArrowKeysTurnAndTheNeckTurnEndsTheGame)
{
    open();
    newGame();
    engine().setSnake({{5, 9}, {5, 8}, {5, 7}}, Direction::Up);
    engine().setFood(Cell{29, 19});
    // The snake moves up, so Down is the opposite way and is ignored: the step takes the head from
    // (5, 7) to (5, 6).
    QTest::keyClick(win.get(), Qt::Key_Down); // the opposite way: ignored
    tick();
    EXPECT_EQ(engine().head(), (Cell{5, 6}));
    // Left and then Down before the next step turn the head back into its own neck, which loses
    // the game.
    QTest::keyClick(win.get(), Qt::Key_Left);
    QTest::keyClick(win.get(), Qt::Key_Down);
    ModalDriver player; // a score of 0 beats no record: nothing opens
    tick();
    EXPECT_TRUE(player.seen.isEmpty());
    EXPECT_FALSE(win->gameOn());
    EXPECT_FALSE(win->GameTimer->isActive());
    EXPECT_FALSE(win->EndGameItem->isEnabled());
    EXPECT_FALSE(win->PauseItem->isEnabled());
    EXPECT_TRUE(win->OptionsItem->isEnabled());
    EXPECT_TRUE(engine().segments().empty());
}

TEST_F(SnakeWindow, GameEndOffersTheRecordOnlyToAGreaterScore)
{
    struct Case
    {
        QString record;
        bool offered;
    };
    // The game ends at 9 + 3 = 12 points. A record of "00012" is equal and "00100" is higher, so
    // neither is offered; "00011" and "00000" are lower and are offered.
    const Case cases[] = {{"00100", false}, {"00012", false}, {"00011", true}, {"00000", true}};
    for (const Case &c : cases) {
        open();
        win->ShowRecord->setRecord(0, "Anna", c.record);
        newGame();
        engine().setScore(9);
        engine().setFood(Cell{5, 0});
        tick();
        ASSERT_EQ(win->scoreText(), "00012");
        ModalDriver player;
        // When the new-record dialog opens, the driver types a name into it.
        player.whenTitle(QStringLiteral("Korimbo - Kígyó - Új Rekord"), ModalDriver::type(QStringLiteral("Bence")));
        win->EndGameItem->trigger();
        EXPECT_FALSE(win->gameOn());
        EXPECT_EQ(!player.seen.isEmpty(), c.offered) << c.record.toStdString();
        EXPECT_EQ(player.unexpected, 0);
        // The record is replaced only when the dialog was offered; otherwise the stored score
        // stays as it was.
        EXPECT_EQ(win->ShowRecord->score(), c.offered ? QStringLiteral("00012") : c.record);
        // The window is closed here, and the next open() replaces it, so each case starts from a
        // new window.
        win->close();
    }
}

TEST_F(SnakeWindow, NewGameDuringAGameDiscardsItWithoutARecordCheck)
{
    open();
    newGame();
    engine().setScore(500);
    engine().setFood(Cell{5, 0});
    tick();
    // 500 set directly plus 3 for the food at the middle speed.
    ASSERT_EQ(win->scoreText(), "00503");
    ModalDriver player; // any window opening would be a record check
    win->NewGameItem->trigger();
    win->GameTimer->stop();
    EXPECT_TRUE(player.seen.isEmpty());
    EXPECT_TRUE(win->gameOn());
    EXPECT_EQ(win->scoreText(), "00000");
    EXPECT_EQ(engine().segments().size(), 5u);
    // The discarded 503 points never reach the record table.
    EXPECT_EQ(win->ShowRecord->score(), QStringLiteral("00000"));
}

TEST_F(SnakeWindow, FullFieldSaysSoAndEndsTheGameWithTheRecordCheck)
{
    open();
    newGame();
    std::vector<Cell> cells;
    // This builds a serpentine that fills the field from the bottom row up. Dropping the last
    // cell, (29, 0), leaves the head at (28, 0) moving right, with only that cell free.
    for (int r = kRows - 1; r >= 0; --r)
        for (int i = 0; i < kColumns; ++i)
            cells.push_back({r % 2 == 0 ? i : kColumns - 1 - i, r});
    cells.pop_back();
    engine().setSnake(cells, Direction::Right);
    engine().setFood(Cell{29, 0});
    ModalDriver player;
    // First the full-field message box is answered with OK, then the record dialog gets a name;
    // the titles list shows that the record dialog came last.
    player.answer(QStringLiteral("OK"));
    player.whenTitle(QStringLiteral("Korimbo - Kígyó - Új Rekord"), ModalDriver::type(QStringLiteral("Bence")));
    tick();
    EXPECT_EQ(player.messageTexts(), QStringList{TSnakeMain::kFieldFullText});
    EXPECT_EQ(player.titles().last(), QStringLiteral("Korimbo - Kígyó - Új Rekord"));
    EXPECT_FALSE(win->gameOn());
    // newGame reset the score, so only the last food's 3 points count.
    EXPECT_EQ(win->ShowRecord->score(), "00003");
}

TEST_F(SnakeWindow, BonusCountdownInTheStatusBar)
{
    open();
    newGame();
    engine().setSnake({{0, 10}, {1, 10}, {2, 10}}, Direction::Right);
    engine().setFood(Cell{29, 0});
    // The bonus is right in front of the head. The first tick shows 45 and moves the head onto it,
    // and the second tick eats it for 2 x 43 = 86.
    engine().setBonus(Cell{3, 10});
    tick();
    EXPECT_EQ(win->countdownText(), "45");
    tick(); // eaten in the step that shows 44
    EXPECT_EQ(win->countdownText(), "");
    EXPECT_EQ(win->scoreText(), "00086");
}

TEST_F(SnakeWindow, OptionsSetTheSpeedAtOnceAndAreStoredOnLeaving)
{
    open();
    ModalDriver player;
    // The handler clicks button 4 of the speed group, the fastest speed, and confirms. The new
    // interval of 60 takes effect at once, without a game running.
    player.whenTitle(QStringLiteral("Korimbo - Kígyó - Opciók"), [](QWidget *w) {
        auto *dialog = qobject_cast<TOptions *>(w);
        QTest::mouseClick(dialog->SpeedGroup->button(4), Qt::LeftButton);
        dialog->OkButton->click();
    });
    QTest::keyClick(win.get(), Qt::Key_O);
    EXPECT_EQ(player.titles(), QStringList{QStringLiteral("Korimbo - Kígyó - Opciók")});
    EXPECT_EQ(win->GameTimer->interval(), 60);

    // No options while a game runs.
    newGame();
    {
        // While a game runs the O key must open nothing, which this driver checks within its
        // scope.
        ModalDriver none;
        QTest::keyClick(win.get(), Qt::Key_O);
        EXPECT_TRUE(none.seen.isEmpty());
    }
    engine().setFood(Cell{5, 0});
    tick();
    // At speed 4 one food is worth 5 points.
    EXPECT_EQ(win->scoreText(), "00005"); // "Nagyon gyors"

    // Leaving writes Speed=4 to the settings and starts "startlap" with the single argument
    // "novercheck".
    win->ExitItem->trigger();
    EXPECT_EQ(folder.settings().readInteger("SnakeOptions", "Speed", -9), 4);
    ASSERT_TRUE(folder.started("startlap"));
    EXPECT_EQ(folder.started("startlap")->args, QStringList{"novercheck"});
}

TEST_F(SnakeWindow, StoredSpeedIsReadAndADamagedOneGivesMedium)
{
    struct Case
    {
        QByteArray value;
        int interval;
    };
    // Stored speeds 0 and 3 map to 250 and 80. The out-of-range values 7 and -1 and the text fall
    // back to the middle interval of 100.
    const Case cases[] = {{"0", 250}, {"3", 80}, {"7", 100}, {"-1", 100}, {"fast", 100}};
    for (const Case &c : cases) {
        ASSERT_TRUE(folder.writeCfg("[SnakeOptions]\r\nSpeed=" + c.value + "\r\n"));
        open();
        EXPECT_EQ(win->GameTimer->interval(), c.interval) << c.value.toStdString();
        // The window is reset before the next case writes the file again, so each open reads only
        // its own value.
        win.reset();
    }
}

TEST_F(SnakeWindow, PauseStopsTheStepsWhileItIsShown)
{
    open();
    {
        ModalDriver player;
        // Without a game, P opens no pause window.
        QTest::keyClick(win.get(), Qt::Key_P);
        EXPECT_TRUE(player.seen.isEmpty());
    }
    win->NewGameItem->trigger();
    bool stopped = false;
    ModalDriver player;
    // This accepts any window. It records whether the timer was stopped while the window was shown
    // and then closes it, after which the timer must be running again.
    player.when([](QWidget *) { return true; }, [&](QWidget *w) {
        stopped = !win->GameTimer->isActive();
        w->close();
    });
    QTest::keyClick(win.get(), Qt::Key_P);
    EXPECT_EQ(player.titles(), QStringList{QStringLiteral("Korimbo - Kígyó - Megállítás")});
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(win->GameTimer->isActive());
}

// KORIMBO_SCREENSHOTS names a folder.
TEST_F(SnakeWindow, Screenshot)
{
    // The screenshot test runs only when the variable names a folder.
    const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS"));
    if (shots.isEmpty())
        GTEST_SKIP() << "KORIMBO_SCREENSHOTS is not set";
    open();
    newGame();
    std::vector<Cell> body;
    // There are 21 cells, tail first: row 4 from x 3 to 12, column 12 down to row 9, then row 9
    // back to x 6. The head is at (6, 9) moving left, toward the food at (2, 9).
    for (int c = 3; c <= 12; ++c)
        body.push_back({c, 4});
    for (int r = 5; r <= 9; ++r)
        body.push_back({12, r});
    for (int c = 11; c >= 6; --c)
        body.push_back({c, 9});
    engine().setSnake(body, Direction::Left);
    engine().setFood(Cell{2, 9});
    engine().setBonus(Cell{20, 14});
    tick();
    // Lets the field repaint after the tick before the window is grabbed.
    QCoreApplication::processEvents();
    win->grab().save(QDir(shots).filePath(QStringLiteral("snake.png")));
    // The options dialog is grabbed without being opened.
    win->Options->grab().save(QDir(shots).filePath(QStringLiteral("snake-options.png")));
}

} // namespace
