#include "BrikettField.h"
#include "BrikettMainForm.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QImage>
#include <QPainter>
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

    // Mid-game on level 17: the guns, a shield, bullets in flight and an extra of every kind.
    game.setLevelNo(16);
    game.LevelChange();
    moveMouse(380);
    game.applyExtra(Extra::UtoNagyobb);
    game.applyExtra(Extra::Loves);
    game.applyExtra(Extra::Pajzs);
    game.Lives = 2;
    for (int i = 0; i < 3; ++i) {
        game.fire();
        for (int s = 0; s < 6; ++s)
            game.shootStep();
    }
    for (int k = 0; k < kCarrierCount; ++k) {
        game.Extras[static_cast<std::size_t>(k)] = {true, {40 + 80 * k, 450 + (k % 2) * 40, 25, 25},
                                                   static_cast<Extra>(k + 1)};
    }
    game.Ball = {500, 420, 20, 20};
    game.Fireball = true;
    for (int i = 0; i < 5; ++i)
        game.shieldStep();
    win->field()->update();
    QApplication::processEvents();
    win->grab().save(shots + QStringLiteral("/brikett-midgame.png"));

    // The fourteen extras and the paddles, four times their size.
    QImage sheet(14 * 30 * 4, 30 * 4 + 4 * 30 * 2, QImage::Format_ARGB32);
    sheet.fill(Qt::black);
    QPainter p(&sheet);
    p.scale(4, 4);
    for (int k = 1; k <= kExtraKinds; ++k)
        p.drawPixmap(5 + 30 * (k - 1), 2, TBrikettField::extraPicture(static_cast<Extra>(k)));
    int x = 5;
    for (int w : {57, 81, 105, 129}) {
        p.drawPixmap(x, 35, TBrikettField::paddlePicture(w, false, false));
        p.drawPixmap(x, 65, TBrikettField::paddlePicture(w, true, false));
        p.drawPixmap(x, 95, TBrikettField::paddlePicture(w, true, true));
        x += w + 6;
    }
    p.end();
    sheet.save(shots + QStringLiteral("/brikett-pictures.png"));
}

} // namespace
