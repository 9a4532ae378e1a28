// The real programs on a virtual X display: the main menu's "Tic Tac Toe" button starts the game,
// the person plays two marks against the computer with the mouse, and leaving brings the main
// menu back.
#include "E2eDesktop.h"

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString kMainMenu = QStringLiteral("Korimbo - Főmenü");
const QString kGame = QStringLiteral("Korimbo - Tic Tac Toe");
constexpr int kClientHeight = 394;

// The middle of the button of a cell name 11 .. 33 in the window.
QPoint cellMiddle(int name, int menuBar)
{
    const int x[] = {8, 136, 264}, y[] = {8, 128, 248};
    return QPoint(x[name % 10 - 1] + 60, menuBar + y[name / 10 - 1] + 56);
}

// A mark shows as dark pixels in the middle of its button.
int ink(const QImage &shot, QPoint middle)
{
    int dark = 0;
    for (int dy = -16; dy <= 16; ++dy)
        for (int dx = -16; dx <= 16; ++dx)
            dark += shot.pixelColor(middle + QPoint(dx, dy)).lightness() < 100;
    return dark;
}

} // namespace

TEST(HaromsorProgram, FromTheMainMenuTwoMarksAndBack)
{
    E2eDesktop desk;
    if (const QString why = desk.start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(desk.install({QStringLiteral("startlap"), QStringLiteral("haromsor")}));
    ASSERT_TRUE(desk.writeCfg("[MainOptions]\r\nFirstRun=0\r\nSplash=0\r\n\r\n[HaromsorOptions]\r\nGameMode=0\r\n"
                              "Skill=1\r\nCpuFirst=0\r\n"));

    const qint64 startlap = desk.launch(QStringLiteral("startlap"));
    ASSERT_NE(startlap, 0);
    const QString menu = desk.waitWindow(kMainMenu);
    ASSERT_FALSE(menu.isEmpty());
    // "Tic Tac Toe" is the right button of the seventh row (295, 422) of the 495-pixel client area.
    desk.click(menu, 295 + 143, desk.windowSize(menu).height() - 495 + 422 + 34);
    EXPECT_TRUE(desk.waitExit(startlap));
    const QString game = desk.waitWindow(kGame);
    ASSERT_FALSE(game.isEmpty());

    const QImage before = desk.grab(game);
    ASSERT_FALSE(before.isNull());
    const int menuBar = before.height() - kClientHeight;
    for (int name : {11, 12, 22, 33})
        ASSERT_EQ(ink(before, cellMiddle(name, menuBar)), 0) << name;

    // The person takes 22 and the computer ("Könnyű") answers on 11; then 33, answered on 12.
    for (int name : {22, 33}) {
        const QPoint p = cellMiddle(name, menuBar);
        desk.click(game, p.x(), p.y());
        QThread::msleep(300);
    }
    QImage after;
    QElapsedTimer t;
    t.start();
    do {
        QThread::msleep(100);
        after = desk.grab(game);
    } while (!after.isNull() && ink(after, cellMiddle(12, menuBar)) == 0 && t.elapsed() < 5000);
    for (int name : {11, 12, 22, 33})
        EXPECT_GT(ink(after, cellMiddle(name, menuBar)), 20) << name;
    EXPECT_EQ(ink(after, cellMiddle(13, menuBar)), 0);

    desk.key(game, QStringLiteral("alt+x"));
    EXPECT_TRUE(desk.waitNotRunning(QStringLiteral("haromsor")));
    EXPECT_FALSE(desk.waitWindow(kMainMenu).isEmpty());
    EXPECT_TRUE(desk.running(QStringLiteral("startlap")));
}
