// The real programs on a virtual X display: the main menu's "Dáma" button starts the checkers
// program, a move is clicked on the board and the computer answers, and leaving brings the main
// menu back.
#include "E2eDesktop.h"

#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString kCheckers = QStringLiteral("Korimbo - Dáma");
constexpr int kClientHeight = 450;

// The middle of a square in the window: the grid at (24, 24) of the client area, 45-pixel cells.
QPoint squareMiddle(int row, int column, int menuBar)
{
    return QPoint(24 + column * 45 + 22, menuBar + 24 + row * 45 + 22);
}

// A piece shows more than the square's plain colour: count the pixels unlike the corner's.
int pieceInk(const QImage &shot, QPoint middle)
{
    return E2eDesktop::inkAround(shot, middle, 12, QPoint(-20, -20));
}

} // namespace

TEST(CheckersProgram, FromTheMainMenuAMoveAnAnswerAndBack)
{
    E2eDesktop desk;
    if (const QString why = desk.start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(desk.install({QStringLiteral("startlap"), QStringLiteral("checkers")}));
    ASSERT_TRUE(desk.writeCfg("[MainOptions]\r\nFirstRun=0\r\nSplash=0\r\n\r\n[CheckersOptions]\r\nGameMode=0\r\n"
                              "ViewMoves=0\r\n"));

    // "Dáma" is the left button of the second row.
    const QString game = desk.openFromMainMenu(1, 0, kCheckers);
    ASSERT_FALSE(game.isEmpty()) << desk.failure();

    const QImage before = desk.grab(game);
    ASSERT_FALSE(before.isNull());
    const int menuBar = before.height() - kClientHeight;
    const QPoint from = squareMiddle(5, 0, menuBar), to = squareMiddle(4, 1, menuBar);
    const QPoint answerFrom = squareMiddle(2, 7, menuBar), answerTo = squareMiddle(3, 6, menuBar);
    ASSERT_GT(pieceInk(before, from), 50);
    ASSERT_EQ(pieceInk(before, to), 0);

    desk.click(game, from.x(), from.y());
    QThread::msleep(200);
    desk.click(game, to.x(), to.y());
    const QImage after = desk.grabUntil(game, [&](const QImage &shot) { return pieceInk(shot, answerTo) != 0; }, 5000);
    EXPECT_EQ(pieceInk(after, from), 0) << "the red man left 6,1";
    EXPECT_GT(pieceInk(after, to), 50);
    EXPECT_EQ(pieceInk(after, answerFrom), 0) << "the computer moved 3,8";
    EXPECT_GT(pieceInk(after, answerTo), 50);

    EXPECT_TRUE(desk.leaveToMainMenu(game, QStringLiteral("checkers"))) << desk.failure();
}
