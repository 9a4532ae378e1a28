// The real programs on a virtual X display: the main menu's "Fallabda" button starts the
// brick-breaker, a game is started and a ball launched, and leaving brings the main menu back.
#include "E2eDesktop.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QThread>
#include <gtest/gtest.h>

namespace {
const QString kBrikett = QStringLiteral("Korimbo - Fallabda");
constexpr int kClientHeight = 663;

// The pixels of a level-1 brick row differ from the idle silver field.
bool bricksShown(const QImage &shot, int menuBar)
{
    const QColor c = shot.pixelColor(28, menuBar + 12 + 23); // the second row's first brick
    return c != QColor(0xC0, 0xC0, 0xC0) && c != QColor(Qt::black);
}

// The box of what is drawn in the empty band between level 1's lowest bricks (bottom at 208)
// and the paddle row (608): during a game that is only the ball, and an empty box when the ball
// is not there.
QRect drawnInBand(const QImage &shot, int menuBar)
{
    QRect box;
    for (int y = menuBar + 240; y < menuBar + 608 && y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) != QColor(Qt::black))
                box |= QRect(x, y, 1, 1);
    return box;
}
} // namespace

TEST(BrikettProgram, FromTheMainMenuAGameAndBack)
{
    E2eDesktop desk;
    if (const QString why = desk.start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(desk.install({QStringLiteral("startlap"), QStringLiteral("brikett")}));
    ASSERT_TRUE(desk.writeCfg("[MainOptions]\r\nFirstRun=0\r\nSplash=0\r\n"));

    // "Fallabda" is the right button of the second row.
    const QString game = desk.openFromMainMenu(1, 1, kBrikett);
    ASSERT_FALSE(game.isEmpty()) << desk.failure();

    const QImage idle = desk.grab(game);
    ASSERT_FALSE(idle.isNull());
    const int menuBar = idle.height() - kClientHeight;
    EXPECT_FALSE(bricksShown(idle, menuBar));

    desk.key(game, QStringLiteral("ctrl+n"));
    const QImage running = desk.grabUntil(game, [&](const QImage &shot) { return bricksShown(shot, menuBar); }, 5000);
    EXPECT_TRUE(bricksShown(running, menuBar));

    // Steer the paddle under the mouse: the ball rests on it, just above the paddle row.
    desk.xdotool({"mousemove", "--window", game, "300", QString::number(menuBar + 400)});
    QThread::msleep(200);
    const QImage resting = desk.grab(game);
    ASSERT_FALSE(resting.isNull());
    const QRect atRest = drawnInBand(resting, menuBar);
    ASSERT_FALSE(atRest.isEmpty()) << "no ball on the paddle";
    EXPECT_LE(atRest.width(), 24);
    EXPECT_GE(atRest.bottom(), menuBar + 580);

    // A click launches it: it leaves the paddle and climbs (out of the band, or a ball-sized
    // picture well above where it rested).
    desk.click(game, 300, menuBar + 400);
    const auto climbed = [&](const QImage &shot) {
        const QRect now = drawnInBand(shot, menuBar);
        return now.isEmpty() || (now.width() <= 24 && now.height() <= 24 && now.top() < atRest.top() - 20);
    };
    const QImage launched = desk.grabUntil(game, climbed, 3000);
    ASSERT_FALSE(launched.isNull());
    EXPECT_TRUE(climbed(launched)) << "the ball did not leave the paddle";
    // Steer a little while the ball flies, and keep a picture of the real window mid-game.
    for (int x : {260, 340, 300}) {
        desk.xdotool({"mousemove", "--window", game, QString::number(x), QString::number(menuBar + 400)});
        QThread::msleep(150);
    }
    const QImage mid = desk.grab(game);
    EXPECT_TRUE(bricksShown(mid, menuBar));
    if (const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS")); !shots.isEmpty())
        mid.save(shots + QStringLiteral("/brikett-e2e-midgame.png"));

    EXPECT_TRUE(desk.leaveToMainMenu(game, QStringLiteral("brikett"))) << desk.failure();
}
