#include "BrikettField.h"
#include "BrikettMainForm.h"
#include "BrikettOptionsForm.h"
#include "records/ShowRecordForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEventLoop>
#include <QMouseEvent>
#include <QDir>
#include <QMenuBar>
#include <QPushButton>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "ProgramFolder.h"
#include <algorithm>
#include <cstdio>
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
    void reopen()
    {
        win = std::make_unique<TBrikettMain>();
        win->show();
        QCoreApplication::processEvents();
    }

    void moveMouse(int x, int y = 400) { QTest::mouseMove(win->field(), QPoint(x, y)); }
    void click() { QTest::mouseClick(win->field(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 400)); }
    // Changes the game's state, then lets a few game ticks pass so the window applies it to its
    // timers and menus (the ball must be in play).
    template <typename F> void run(F f)
    {
        f();
        int ticks = 0;
        const auto counting = QObject::connect(win->GameTimer, &QTimer::timeout, [&] { ++ticks; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 5000));
        QObject::disconnect(counting);
    }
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

TEST_F(BrikettWindow, MenusAndShortcuts)
{
    QStringList menus;
    for (QAction *a : win->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"Játék", "Opciók", "Rekord", "Névjegy"}));
    QStringList items;
    for (QAction *a : win->menuBar()->actions().first()->menu()->actions())
        items << a->text() + " " + a->shortcut().toString();
    EXPECT_EQ(items, (QStringList{"Új játék Ctrl+N", "Játék vége Ctrl+E", "Megállítás P", "Főmenü Alt+X"}));

    win->activateWindow();
    QTest::keyClick(win.get(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(win->game().GameRunning);
    QTest::keyClick(win.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(win->game().GameRunning);
}

// In mouse mode Space and Enter make the game pausable before the launch; closing the Pause
// dialog then starts the tick without moving the ball.
TEST_F(BrikettWindow, SpaceMakesTheGamePausableAndThePauseStartsTheTick)
{
    QTest::keyClick(win.get(), Qt::Key_Space);
    EXPECT_FALSE(win->pauseItem()->isEnabled()); // no game yet
    BrikettGame &game = win->game();
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        win->newGameItem()->trigger();
        moveMouse(300);
        EXPECT_FALSE(win->pauseItem()->isEnabled());
        QTest::keyClick(win.get(), key);
        EXPECT_TRUE(win->pauseItem()->isEnabled());
        EXPECT_FALSE(game.BallMoving); // the mouse launches, not the key
    }
    const Rect ball = game.Ball;
    ModalDriver driver;
    driver.whenTitle(QStringLiteral("Korimbo - Fallabda - Megállítás"), ModalDriver::click(QStringLiteral("Folytatás")));
    win->pauseItem()->trigger();
    EXPECT_TRUE(win->GameTimer->isActive());
    QTest::qWait(80);
    EXPECT_FALSE(game.BallMoving);
    EXPECT_EQ(game.Ball, ball);
    // The rules took over the restarted tick: their own steps keep it running.
    EXPECT_TRUE(game.GameTimerEnabled);
    EXPECT_TRUE(win->GameTimer->isActive());
}

// The rules decide whether the tick runs: a ball lost outside a step the window ran itself still
// stops the tick at the next one, rather than being overruled by the running timer.
TEST_F(BrikettWindow, TheTickFollowsTheRulesAfterAChangeOutsideAStep)
{
    win->newGameItem()->trigger();
    BrikettGame &game = win->game();
    moveMouse(300);
    click();
    ASSERT_TRUE(win->GameTimer->isActive());
    game.LabdaLeesett();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !win->GameTimer->isActive(); }, 2000));
    EXPECT_FALSE(win->pauseItem()->isEnabled());
    EXPECT_EQ(game.Lives, 2);
    // The next launch starts it again.
    click();
    EXPECT_TRUE(game.BallMoving);
    EXPECT_TRUE(win->GameTimer->isActive());
}

// The Pause dialog holds the tick, the moving bricks, a running fall of extras and the shield
// countdown, and lets the bullets fly on; it restarts the fall and the countdown only if they ran.
TEST_F(BrikettWindow, PauseHoldsWhatItShouldAndBulletsFlyOn)
{
    win->newGameItem()->trigger();
    BrikettGame &game = win->game();
    moveMouse(250);
    moveMouse(300);
    EXPECT_TRUE(win->cursorClip().has_value());
    click();
    ASSERT_FALSE(win->ExtraTimer->isActive());

    // Without a released extra the fall stays off after the pause.
    {
        ModalDriver first;
        first.whenTitle(QStringLiteral("Korimbo - Fallabda - Megállítás"), [&](QWidget *dialog) {
            EXPECT_EQ(dialog->size(), QSize(374, 112));
            EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
            EXPECT_TRUE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_FALSE(win->cursorClip().has_value());
            dialog->close();
        });
        win->pauseItem()->trigger();
        EXPECT_EQ(first.titles(), QStringList{QStringLiteral("Korimbo - Fallabda - Megállítás")});
    }
    EXPECT_FALSE(win->ExtraTimer->isActive());
    EXPECT_TRUE(win->PajzsTimer->isActive());

    // An extra released by the ball starts the fall; guns and a shield are on.
    run([&] {
        const int slot = game.carriers()[0];
        const Rect r = game.brick(slot).rect;
        game.Ball = {r.x + 10, r.y + r.h - 3, 20, 20};
        game.BallDX = 0;
        game.BallDY = 0;
        game.tick();
        game.applyExtra(Extra::Loves);
        game.applyExtra(Extra::Pajzs);
        game.PauseEnabled = true;
        game.Ball = {700, 500, 20, 20};
    });
    ASSERT_TRUE(win->ExtraTimer->isActive());
    ASSERT_TRUE(win->pauseItem()->isEnabled()) << game.GameRunning << game.Lives << game.BallMoving;
    // A yellow brick right above the guns; the bullets reach it only while the dialog is open.
    for (int slot = 1; slot <= kSlots; ++slot)
        if (game.brick(slot).visible && game.brick(slot).rect.y > 250)
            game.brick(slot).visible = false;
    game.brick(285) = {true, {game.Bottom.x, 450, 57, 24}, kBlack, kYellow};
    const std::int32_t score = game.Score;
    bool held = false;
    std::string shieldShown;
    ModalDriver second;
    second.whenTitle(QStringLiteral("Korimbo - Fallabda - Megállítás"), [&](QWidget *dialog) {
        held = !win->GameTimer->isActive() && !win->FalTimer->isActive() && !win->ExtraTimer->isActive()
               && !win->PajzsTimer->isActive() && win->ShootTimer->isActive();
        shieldShown = game.shieldText();
        game.fire(); // a shot just before the pause
        EXPECT_TRUE(QTest::qWaitFor([&] { return !game.brick(285).visible; }, 5000));
        EXPECT_EQ(game.shieldText(), shieldShown);
        EXPECT_FALSE(game.brick(285).visible);
        EXPECT_EQ(game.Score, score + 300);
        ModalDriver::click(QStringLiteral("Folytatás"))(dialog);
    });
    win->pauseItem()->trigger();
    EXPECT_EQ(second.titles(), QStringList{QStringLiteral("Korimbo - Fallabda - Megállítás")});
    EXPECT_TRUE(held);
    EXPECT_TRUE(win->GameTimer->isActive());
    EXPECT_TRUE(win->FalTimer->isActive());
    EXPECT_TRUE(win->ExtraTimer->isActive());
    EXPECT_TRUE(win->PajzsTimer->isActive());
}

TEST_F(BrikettWindow, OptionsDialogAndTheCursor)
{
    win->newGameItem()->trigger();
    moveMouse(300);
    // By default the cursor is hidden over the field during a game in mouse mode.
    EXPECT_TRUE(win->field()->cursorHidden());
    EXPECT_EQ(win->field()->cursor().shape(), Qt::BlankCursor);

    struct Case
    {
        int controls;
        bool cursor;
        bool hidden;
    } cases[] = {{0, true, false}, {1, false, false}, {0, false, true}};
    for (const Case &c : cases) {
        ModalDriver player;
        player.whenTitle(QStringLiteral("Korimbo - Fallabda - Opciók"), [&](QWidget *w) {
            auto *o = qobject_cast<TOptions *>(w);
            o->ControlsComboBox->setCurrentIndex(1);
            EXPECT_FALSE(o->CheckBoxCursor->isEnabled());
            o->ControlsComboBox->setCurrentIndex(0);
            EXPECT_TRUE(o->CheckBoxCursor->isEnabled());
            o->CheckBoxCursor->setChecked(c.cursor);
            o->ControlsComboBox->setCurrentIndex(c.controls);
            o->OkButton->click();
        });
        win->optionsItem()->trigger();
        EXPECT_EQ(player.titles(), QStringList{QStringLiteral("Korimbo - Fallabda - Opciók")});
        EXPECT_EQ(win->field()->cursorHidden(), c.hidden) << c.controls << c.cursor;
        EXPECT_EQ(win->controls(), c.controls ? TBrikettMain::Controls::Keyboard : TBrikettMain::Controls::Mouse);
    }

    // A visible cursor shows over the black field but never over the pictures and labels.
    ModalDriver player;
    player.whenTitle(QStringLiteral("Korimbo - Fallabda - Opciók"), [](QWidget *w) {
        auto *o = qobject_cast<TOptions *>(w);
        o->ControlsComboBox->setCurrentIndex(0);
        o->CheckBoxCursor->setChecked(true);
        o->OkButton->click();
    });
    win->optionsItem()->trigger();
    EXPECT_FALSE(win->field()->cursorHidden());
    BrikettGame &game = win->game();
    EXPECT_FALSE(win->field()->overSprite(QPoint(420, 560)));
    const Rect brick = game.brick(game.carriers()[0]).rect;
    EXPECT_TRUE(win->field()->overSprite(QPoint(brick.x + 5, brick.y + 5)));
    EXPECT_TRUE(win->field()->overSprite(QPoint(game.Ball.x + 10, game.Ball.y + 10)));
    EXPECT_TRUE(win->field()->overSprite(QPoint(game.Bottom.x + 5, 615)));
    EXPECT_TRUE(win->field()->overSprite(QPoint(530, 650))); // "Labdák:"
    EXPECT_TRUE(win->field()->overSprite(QPoint(760, 650))); // the score
    moveMouse(400, 560);
    EXPECT_EQ(win->field()->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(win->field(), QPoint(brick.x + 5, brick.y + 5));
    EXPECT_EQ(win->field()->cursor().shape(), Qt::BlankCursor);

    // The end of the game gives the normal cursor back and lets go of it.
    win->EndGameItem->trigger();
    EXPECT_FALSE(win->cursorClip().has_value());
    EXPECT_FALSE(win->field()->cursorHidden());
}

TEST_F(BrikettWindow, OptionsAreReadAtTheStartAndWrittenOnLeaving)
{
    struct Case
    {
        QByteArray cfg;
        int controls;
        bool cursor;
    } cases[] = {
        {"", 0, false},
        {"[BrikettOptions]\r\nControls=1\r\nCursor=1\r\n", 1, true},
        {"[BrikettOptions]\r\nControls=7\r\nCursor=igen\r\n", 0, false},
        {"[BrikettOptions]\r\nControls=-1\r\nCursor=0\r\n", 0, false},
    };
    for (const Case &c : cases) {
        win.reset();
        ASSERT_TRUE(folder.writeCfg(c.cfg));
        reopen();
        EXPECT_EQ(win->Options->controls(), c.controls) << c.cfg.toStdString();
        EXPECT_EQ(win->Options->cursorVisible(), c.cursor) << c.cfg.toStdString();
        EXPECT_EQ(win->controls(), c.controls ? TBrikettMain::Controls::Keyboard : TBrikettMain::Controls::Mouse);
    }
    win->Options->setControls(1);
    win->Options->setCursorVisible(true);
    win->leaveItem()->trigger();
    EXPECT_EQ(folder.settings().readString("BrikettOptions", "Controls", "?"), "1");
    EXPECT_EQ(folder.settings().readString("BrikettOptions", "Cursor", "?"), "1");
    ASSERT_TRUE(folder.started("startlap"));
    EXPECT_EQ(folder.started("startlap")->args, QStringList{"novercheck"});
}

TEST_F(BrikettWindow, NewRecordOnlyForAHigherScore)
{
    EXPECT_EQ(win->ShowRecord->windowTitle(), QStringLiteral("Korimbo - Fallabda - Rekord"));
    // The first game beats the empty record; the same score again does not.
    for (int round = 0; round < 2; ++round) {
        win->newGameItem()->trigger();
        BrikettGame &game = win->game();
        game.Score = 1500;
        game.ScoreLabel = BrikettGame::formatScore(1500);
        ModalDriver player;
        if (round == 0)
            player.whenTitle(QStringLiteral("Korimbo - Fallabda - Új Rekord"), ModalDriver::type(QStringLiteral("Bence")));
        win->EndGameItem->trigger();
        EXPECT_EQ(player.titles(), round == 0 ? QStringList{QStringLiteral("Korimbo - Fallabda - Új Rekord")} : QStringList{});
        EXPECT_EQ(player.unexpected, 0);
    }
    win->leaveItem()->trigger();
    EXPECT_EQ(folder.settings().readString("BrikettRecord", "Name", "?"), "Bence");
}

// The game ends with the lost last ball, and the lose-a-ball extra ends it only after the next
// launch.
TEST_F(BrikettWindow, LoseABallExtraEndsTheGameAfterTheNextLaunch)
{
    win->newGameItem()->trigger();
    BrikettGame &game = win->game();
    moveMouse(300);
    click();
    run([&] {
        game.Lives = 0;
        game.Ball = {400, 300, 20, 20};
        game.Extras[0] = {true, {game.Bottom.x + 20, kBottomPaddleY - kExtraSize - 1, kExtraSize, kExtraSize},
                          Extra::Halal};
        game.ExtraTimerEnabled = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.Lives == -1; }, 5000));
    EXPECT_EQ(game.Lives, -1);
    EXPECT_TRUE(game.GameRunning);
    EXPECT_FALSE(win->GameTimer->isActive());
    EXPECT_FALSE(win->pauseItem()->isEnabled());
    ModalDriver player; // no record dialog: the score stays below the empty record
    player.when([](QWidget *) { return true; }, ModalDriver::reject());
    click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !game.GameRunning; }, 5000));
    EXPECT_FALSE(game.GameRunning);
    EXPECT_FALSE(win->EndGameItem->isEnabled());
}

// Over the status row's labels the cursor may go up to the window's top edge, as over the menu
// bar; over the field and its other pictures it is kept 4 pixels inside on every side. The
// paddle follows either way.
TEST_F(BrikettWindow, OverTheStatusLabelsTheCursorRectangleIsOpenAtTheTop)
{
    win->newGameItem()->trigger();
    BrikettGame &game = win->game();
    const QRect field = win->frameGeometry().adjusted(4, 4, -4, -4);
    const QRect labels = win->frameGeometry().adjusted(5, 0, -5, -5);
    struct Case
    {
        const char *where;
        QPoint at;
        bool shield;
        QRect clip;
    } cases[] = {
        {"the empty field", {420, 560}, false, field},
        {"\"Labdák:\"", {530, 650}, false, labels},
        {"\"Pont:\"", {715, 650}, false, labels},
        {"the score", {790, 650}, false, labels},
        {"a spare-ball icon", {585, 650}, false, field},
        {"the hidden shield countdown", {485, 650}, false, field},
        {"the shield countdown", {485, 650}, true, labels},
        {"the shield icon", {465, 650}, true, field},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        if (c.shield)
            game.applyExtra(Extra::Pajzs);
        moveMouse(100, 300); // away first, so every case is a move of its own
        moveMouse(c.at.x(), c.at.y());
        ASSERT_TRUE(win->cursorClip().has_value());
        EXPECT_EQ(*win->cursorClip(), c.clip);
        EXPECT_EQ(game.Bottom.x, std::min(c.at.x(), kOuterWidth - game.Bottom.width - 8));
    }
}

// With the button held the field keeps getting the mouse after it has left the window, left of
// it too; the paddle stops at the field's left edge and carries the resting ball there.
TEST_F(BrikettWindow, AMouseDraggedOutToTheLeftLeavesThePaddleOnTheField)
{
    win->newGameItem()->trigger();
    BrikettGame &game = win->game();
    moveMouse(200);
    for (int x : {-5, -60, -400}) {
        const QPointF at(x, 400);
        QMouseEvent drag(QEvent::MouseMove, at, win->field()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(win->field(), &drag);
        EXPECT_EQ(game.Bottom.x, 0) << x;
        EXPECT_EQ(game.Ball.x, 30) << x;
    }
}

TEST_F(BrikettWindow, CursorStaysInsideTheWindowWhileAGameRuns)
{
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    win->newGameItem()->trigger();
    moveMouse(250);
    moveMouse(300);
    ASSERT_TRUE(win->cursorClip().has_value());
    const QRect clip = *win->cursorClip();
    EXPECT_EQ(clip, win->frameGeometry().adjusted(4, 4, -4, -4));
    QCursor::setPos(clip.right() + 200, clip.top() - 100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clip.contains(QCursor::pos()); }, 5000));
    EXPECT_TRUE(clip.contains(QCursor::pos())) << QCursor::pos().x() << "," << QCursor::pos().y();

    // Over the menu bar the window gets no mouse moves; the cursor is polled there instead.
    QCursor::setPos(win->menuBar()->mapToGlobal(QPoint(200, win->menuBar()->height() / 2)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return win->game().Bottom.x == 200; }, 5000));
    EXPECT_EQ(win->game().Bottom.x, 200);
    EXPECT_EQ(win->game().Ball.x, 230);
    EXPECT_EQ(win->cursorClip(), win->frameGeometry().adjusted(5, 0, -5, -5));

    win->EndGameItem->trigger();
    EXPECT_FALSE(win->cursorClip().has_value());
    QCursor::setPos(clip.right() + 200, clip.top() - 100);
    QTest::qWait(5 * kTickMs);
    EXPECT_EQ(QCursor::pos(), QPoint(clip.right() + 200, clip.top() - 100));
}

// A session through the real window: a scripted player follows the ball with the mouse (or
// fetches a falling extra), launches and shoots with clicks, and starts a new game when one ends,
// until the levels have changed twice. The window's own timers are fired by the test, one beat at
// a time in a fixed order, on a game with a fixed seed: the session is the same on every machine
// and at every speed. With KORIMBO_SCREENSHOTS set it is recorded as frames in
// <folder>/brikett-session/.
TEST_F(BrikettWindow, ScriptedPlaySessionChangesLevels)
{
    const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS"));
    const QString frames = shots.isEmpty() ? QString() : shots + QStringLiteral("/brikett-session");
    if (!frames.isEmpty())
        QDir().mkpath(frames);
    // The timers keep running as the game expects, but only the beats below make them fire.
    const QList<QTimer *> beat{win->GameTimer, win->FalTimer, win->ExtraTimer, win->ShootTimer};
    for (QTimer *t : beat)
        t->setInterval(3600000);
    win->PajzsTimer->setInterval(3600000);
    auto fire = [](QTimer *t) {
        if (t->isActive())
            QMetaObject::invokeMethod(t, "timeout");
    };
    ModalDriver records; // a new record at a game's end is declined

    BrikettGame &game = win->game();
    game = BrikettGame(20261215);
    int levelChanges = 0, games = 0, frame = 0;
    long steps = 0;
    int lastLevel = 0;
    QStringList levels;
    auto record = [&](const QString &why) {
        if (frames.isEmpty())
            return;
        win->field()->repaint();
        win->grab().save(QStringLiteral("%1/frame%2-%3.png").arg(frames).arg(frame++, 4, 10, QChar('0')).arg(why));
    };
    auto play = [&] {
        if (!game.GameRunning) {
            win->newGameItem()->trigger();
            for (QTimer *t : beat)
                t->setInterval(3600000);
            win->PajzsTimer->setInterval(3600000);
            ++games;
            lastLevel = game.levelNo();
            levels << QString::number(lastLevel);
            return;
        }
        if (game.levelNo() != lastLevel) {
            ++levelChanges;
            lastLevel = game.levelNo();
            levels << QString::number(lastLevel);
            record(QStringLiteral("level%1").arg(lastLevel));
        }
        int target = game.ballCentre();
        for (const FallingExtra &e : game.Extras) {
            if (e.visible && e.rect.y > 450 && (game.BallDY > 0 || game.Ball.y < 350)) {
                target = e.rect.x + kExtraSize / 2;
                break;
            }
        }
        // A varying offset varies the angles the paddle gives the ball.
        const int x = std::clamp(target - game.Bottom.width / 2 + static_cast<int>((steps / 500) % 3 - 1) * 8, 0, kFieldWidth - 1);
        // Plain mouse events to the field, as the platform delivers them.
        const QPointF at(x, 400);
        QMouseEvent move(QEvent::MouseMove, at, win->field()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(win->field(), &move);
        if (!game.BallMoving || (game.ShootMode && steps % 20 == 0)) {
            QMouseEvent press(QEvent::MouseButtonPress, at, win->field()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(win->field(), &press);
        }
        if (steps % 1500 == 0)
            record(QStringLiteral("play"));
    };
    constexpr long kMostSteps = 2000000;
    while (levelChanges < 2 && steps < kMostSteps) {
        ++steps;
        play();
        for (QTimer *t : beat)
            fire(t);
        // The shield counts every 100 ms, about every sixth 16 ms beat.
        if (steps % 6 == 0)
            fire(win->PajzsTimer);
        if (steps % 2000 == 0)
            QCoreApplication::processEvents();
    }
    const bool changed = levelChanges >= 2;
    record(QStringLiteral("end"));
    EXPECT_TRUE(changed) << "levels " << levels.join(' ').toStdString() << " after " << steps << " steps";
    std::printf("session: %ld player steps, %d game(s), levels %s\n", steps, games, qPrintable(levels.join(' ')));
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

    // The dialogs of the game.
    for (QDialog *dialog : {static_cast<QDialog *>(win->Options), static_cast<QDialog *>(win->pauseDialog())}) {
        dialog->show();
        QApplication::processEvents();
        dialog->grab().save(shots + QStringLiteral("/brikett-%1.png").arg(dialog == win->Options ? "options" : "pause"));
        dialog->hide();
    }
}

} // namespace
