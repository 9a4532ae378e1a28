// The real programs on a virtual X display: the main menu's "Amőba" button starts the gomoku
// program, a few stones are played against the computer, and leaving brings the main menu back.
#include "E2eDesktop.h"

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString kMainMenu = QStringLiteral("Korimbo - Főmenü");
const QString kGoMoku = QStringLiteral("Korimbo - Amőba");
constexpr int kClientHeight = 371;

// The middle of square (x, y) in the window: the board at (7, 6) of the client area, a 2-pixel
// edge, a 6-pixel margin and 18-pixel squares.
QPoint squareMiddle(int x, int y, int menuBar)
{
    return QPoint(7 + 2 + 6 + (x - 1) * 18 + 9, menuBar + 6 + 2 + 6 + (y - 1) * 18 + 9);
}

// A stone shows more than the square's plain colour: count the pixels unlike the corner's.
int stoneInk(const QImage &shot, QPoint middle)
{
    const QColor plain = shot.pixelColor(middle + QPoint(-8, -8));
    int ink = 0;
    for (int dy = -5; dy <= 5; ++dy)
        for (int dx = -5; dx <= 5; ++dx)
            ink += shot.pixelColor(middle + QPoint(dx, dy)) != plain;
    return ink;
}

} // namespace

TEST(GoMokuProgram, FromTheMainMenuAFewStonesAndBack)
{
    E2eDesktop desk;
    if (const QString why = desk.start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(desk.install({QStringLiteral("startlap"), QStringLiteral("gomoku")}));
    ASSERT_TRUE(desk.writeCfg("[MainOptions]\r\nFirstRun=0\r\nSplash=0\r\n\r\n[GoMokuOptions]\r\nFirstPlayer=0\r\n"
                              "SecondPlayer=1\r\nSkill=1\r\n"));

    const qint64 startlap = desk.launch(QStringLiteral("startlap"));
    ASSERT_NE(startlap, 0);
    const QString menu = desk.waitWindow(kMainMenu);
    ASSERT_FALSE(menu.isEmpty());
    // "Amőba" is the left button of the first row (8, 8) of the 495-pixel client area.
    desk.click(menu, 8 + 143, desk.windowSize(menu).height() - 495 + 8 + 34);
    EXPECT_TRUE(desk.waitExit(startlap));
    const QString game = desk.waitWindow(kGoMoku);
    ASSERT_FALSE(game.isEmpty());

    const QImage before = desk.grab(game);
    ASSERT_FALSE(before.isNull());
    const int menuBar = before.height() - kClientHeight;
    ASSERT_EQ(stoneInk(before, squareMiddle(10, 10, menuBar)), 0);

    // Two stones of the person's; the computer answers each directly left of the first.
    const QPoint first = squareMiddle(10, 10, menuBar), second = squareMiddle(12, 12, menuBar);
    desk.click(game, first.x(), first.y());
    QThread::msleep(300);
    desk.click(game, second.x(), second.y());
    QImage after;
    QElapsedTimer t;
    t.start();
    do {
        QThread::msleep(100);
        after = desk.grab(game);
    } while (!after.isNull() && stoneInk(after, squareMiddle(12, 12, menuBar)) == 0 && t.elapsed() < 5000);
    EXPECT_GT(stoneInk(after, first), 20);
    EXPECT_GT(stoneInk(after, second), 20);
    EXPECT_GT(stoneInk(after, squareMiddle(9, 10, menuBar)), 20) << "the computer's answer";

    desk.key(game, QStringLiteral("alt+x"));
    EXPECT_TRUE(desk.waitNotRunning(QStringLiteral("gomoku")));
    EXPECT_FALSE(desk.waitWindow(kMainMenu).isEmpty());
    EXPECT_TRUE(desk.running(QStringLiteral("startlap")));
}
