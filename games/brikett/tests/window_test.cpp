#include "BrikettField.h"
#include "BrikettMainForm.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "ProgramFolder.h"
#include <memory>

using namespace brikett;

namespace {

class BrikettWindow : public ::testing::Test
{
protected:
    ProgramFolder folder;
    std::unique_ptr<TBrikettMain> win;

    void SetUp() override
    {
        ASSERT_TRUE(folder.placeStandIn("startlap"));
        win = std::make_unique<TBrikettMain>();
        win->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override { win.reset(); }

    void moveMouse(int x, int y = 400) { QTest::mouseMove(win->field(), QPoint(x, y)); }
    void click() { QTest::mouseClick(win->field(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 400)); }
};

TEST_F(BrikettWindow, NewGameLaunchAndEndAsAPlayer)
{
    EXPECT_EQ(win->windowTitle(), QStringLiteral("Korimbo - Fallabda"));
    EXPECT_FALSE(win->pauseItem()->isEnabled());
    EXPECT_FALSE(win->EndGameItem->isEnabled());
    win->newGameItem()->trigger();
    BrikettGame &game = win->game();
    ASSERT_TRUE(game.GameRunning);
    EXPECT_EQ(game.levelNo(), 1);
    EXPECT_EQ(game.visibleBricks(), 135);
    EXPECT_TRUE(win->EndGameItem->isEnabled());
    EXPECT_FALSE(win->pauseItem()->isEnabled()); // not before the first launch

    // The paddle's left edge follows the mouse and carries the resting ball.
    moveMouse(250);
    EXPECT_EQ(game.Bottom.x, 250);
    EXPECT_EQ(game.Ball.x, 280);
    moveMouse(830);
    EXPECT_EQ(game.Bottom.x, kOuterWidth - 81 - 8);

    moveMouse(300);
    click();
    EXPECT_TRUE(game.BallMoving);
    EXPECT_TRUE(win->GameTimer->isActive());
    EXPECT_TRUE(win->pauseItem()->isEnabled());
    EXPECT_EQ(win->GameTimer->interval(), 16);
    EXPECT_EQ(win->GameTimer->timerType(), Qt::PreciseTimer);
    const int y = game.Ball.y;
    QTest::qWait(120);
    EXPECT_LT(game.Ball.y, y);

    win->EndGameItem->trigger();
    EXPECT_FALSE(game.GameRunning);
    EXPECT_FALSE(win->GameTimer->isActive());
    EXPECT_FALSE(win->EndGameItem->isEnabled());
    EXPECT_FALSE(win->pauseItem()->isEnabled());
    EXPECT_EQ(game.visibleBricks(), 0);
}

TEST_F(BrikettWindow, KeyboardSteeringAndLaunch)
{
    win->setControls(TBrikettMain::Controls::Keyboard);
    win->newGameItem()->trigger();
    BrikettGame &game = win->game();
    const int x = game.Bottom.x;
    QTest::keyPress(win.get(), Qt::Key_Left);
    QTest::qWait(100);
    QTest::keyRelease(win.get(), Qt::Key_Left);
    EXPECT_LT(game.Bottom.x, x);
    EXPECT_EQ(game.Ball.x, game.Bottom.x + 30);
    QTest::keyClick(win.get(), Qt::Key_Space);
    EXPECT_TRUE(game.BallMoving);
    EXPECT_TRUE(win->pauseItem()->isEnabled());
}

TEST_F(BrikettWindow, PauseStopsTheTickAndStartsItAgainOnClose)
{
    win->newGameItem()->trigger();
    moveMouse(300);
    click();
    ASSERT_TRUE(win->GameTimer->isActive());
    ModalDriver driver;
    bool stoppedWhileShown = false;
    driver.whenTitle(QStringLiteral("Korimbo - Fallabda - Megállítás"), [&](QWidget *dialog) {
        stoppedWhileShown = !win->GameTimer->isActive() && !win->FalTimer->isActive();
        ModalDriver::click(QStringLiteral("Folytatás"))(dialog);
    });
    win->pauseItem()->trigger();
    EXPECT_TRUE(stoppedWhileShown);
    EXPECT_TRUE(win->GameTimer->isActive());
    EXPECT_TRUE(win->FalTimer->isActive());
}

// KORIMBO_SCREENSHOTS names a folder.
TEST_F(BrikettWindow, Screenshots)
{
    const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS"));
    if (shots.isEmpty())
        GTEST_SKIP() << "KORIMBO_SCREENSHOTS is not set";
    win->newGameItem()->trigger();
    BrikettGame &game = win->game();
    for (int level : {1, 2, 5, 11, 13, 14, 17, 22, 28, 30}) {
        game.setLevelNo(level - 1);
        game.LevelChange();
        moveMouse(380);
        QApplication::processEvents();
        win->grab().save(shots + QStringLiteral("/brikett-level%1.png").arg(level));
    }
}

} // namespace
