// The real programs on a virtual X display: the main menu's "Reversi" button starts the game, two
// persons play a move each with the mouse, and leaving brings the main menu back with the options
// stored.
#include "E2eDesktop.h"

#include <QColor>
#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString kReversi = QStringLiteral("Korimbo - Reversi");
constexpr int kClientHeight = 464;

// The middle of a cell in the window: the board fills the client area above the 19-pixel status
// bar, its 441-pixel grid of 55-pixel steps centred in it.
QPoint cellMiddle(int column, int row, int menuBar)
{
    return QPoint(2 + 1 + column * 55 + 27, menuBar + 2 + 1 + row * 55 + 27);
}

// What a cell shows, judged a little off its middle (away from the disc's highlight).
char cellKind(const QImage &shot, QPoint middle)
{
    const QColor c = shot.pixelColor(middle + QPoint(8, 8));
    if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
        return 'X';
    if (c.blue() > 150 && c.red() < 100 && c.green() < 100)
        return 'O';
    if (c.green() > 90 && c.red() < 60 && c.blue() < 60)
        return '.';
    return '?';
}

} // namespace

TEST(ReversiProgram, FromTheMainMenuTwoMovesAndBack)
{
    E2eDesktop desk;
    if (const QString why = desk.start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(desk.install({QStringLiteral("startlap"), QStringLiteral("reversi")}));
    ASSERT_TRUE(desk.writeCfg("[MainOptions]\r\nFirstRun=0\r\nSplash=0\r\n\r\n[ReversiOptions]\r\nGameMode=1\r\n"
                              "FirstPlayerColor=255\r\nSecondPlayerColor=16711680\r\nFieldColor=32768\r\n"));

    // "Reversi" is the right button of the fifth row.
    const QString game = desk.openFromMainMenu(4, 1, kReversi);
    ASSERT_FALSE(game.isEmpty()) << desk.failure();

    const QImage before = desk.grab(game);
    ASSERT_FALSE(before.isNull());
    const int menuBar = before.height() - kClientHeight;
    EXPECT_EQ(cellKind(before, cellMiddle(3, 3, menuBar)), 'X');
    EXPECT_EQ(cellKind(before, cellMiddle(4, 3, menuBar)), 'O');
    EXPECT_EQ(cellKind(before, cellMiddle(3, 5, menuBar)), '.');

    // The first person takes (3, 5), turning (3, 4); the second answers on (2, 5), turning it back.
    const QPoint first = cellMiddle(3, 5, menuBar), second = cellMiddle(2, 5, menuBar);
    desk.click(game, first.x(), first.y());
    QThread::msleep(300);
    desk.click(game, second.x(), second.y());
    const QImage after = desk.grabUntil(game, [&](const QImage &shot) { return cellKind(shot, second) == 'O'; }, 5000);
    EXPECT_EQ(cellKind(after, first), 'X');
    EXPECT_EQ(cellKind(after, second), 'O');
    EXPECT_EQ(cellKind(after, cellMiddle(3, 4, menuBar)), 'O');

    EXPECT_TRUE(desk.leaveToMainMenu(game, QStringLiteral("reversi"))) << desk.failure();
    const Settings cfg = desk.settings();
    EXPECT_EQ(cfg.readString(QStringLiteral("ReversiOptions"), QStringLiteral("GameMode"), {}), QStringLiteral("1"));
    EXPECT_EQ(cfg.readString(QStringLiteral("ReversiOptions"), QStringLiteral("BackGroundColor"), {}),
              QStringLiteral("8421504"));
}
