// The real programs on a virtual X display: the main menu's "Amőba" button starts the gomoku
// program, a few stones are played against the computer, and leaving brings the main menu back.
#include "E2eDesktop.h"

#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

namespace {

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
    return E2eDesktop::inkAround(shot, middle, 5, QPoint(-8, -8));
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

    // "Amőba" is the left button of the first row.
    const QString game = desk.openFromMainMenu(0, 0, kGoMoku);
    ASSERT_FALSE(game.isEmpty()) << desk.failure();

    const QImage before = desk.grab(game);
    ASSERT_FALSE(before.isNull());
    const int menuBar = before.height() - kClientHeight;
    ASSERT_EQ(stoneInk(before, squareMiddle(10, 10, menuBar)), 0);

    // Two stones of the person's; the computer answers each directly left of the first.
    const QPoint first = squareMiddle(10, 10, menuBar), second = squareMiddle(12, 12, menuBar);
    desk.click(game, first.x(), first.y());
    QThread::msleep(300);
    desk.click(game, second.x(), second.y());
    const QImage after = desk.grabUntil(
        game, [&](const QImage &shot) { return stoneInk(shot, squareMiddle(12, 12, menuBar)) != 0; }, 5000);
    EXPECT_GT(stoneInk(after, first), 20);
    EXPECT_GT(stoneInk(after, second), 20);
    EXPECT_GT(stoneInk(after, squareMiddle(9, 10, menuBar)), 20) << "the computer's answer";

    EXPECT_TRUE(desk.leaveToMainMenu(game, QStringLiteral("gomoku"))) << desk.failure();
}
