// The real programs on a virtual X display: the main menu's "Sakk" button starts the chess
// program, two moves are dragged on the board, and leaving brings the main menu back.
#include "E2eDesktop.h"

#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString kChess = QStringLiteral("Korimbo - Sakk");
constexpr int kClientHeight = 440;

// The middle of a square (file 1..8, rank 1..8) in the window: the board at (8, 8) of the client
// area, a 25-pixel border, 46-pixel squares, white at the bottom.
QPoint squareMiddle(int file, int rank, int menuBar)
{
    return QPoint(8 + 25 + (file - 1) * 46 + 23, menuBar + 8 + 25 + (8 - rank) * 46 + 23);
}

// A piece shows more than the square's plain colour: count the pixels unlike the corner's.
int pieceInk(const QImage &shot, QPoint middle)
{
    return E2eDesktop::inkAround(shot, middle, 15, QPoint(-21, -21));
}

void drag(const E2eDesktop &desk, const QString &window, QPoint from, QPoint to)
{
    desk.xdotool({"mousemove", "--window", window, QString::number(from.x()), QString::number(from.y()),
                  "mousedown", "1"});
    QThread::msleep(100);
    const QPoint mid = (from + to) / 2;
    desk.xdotool({"mousemove", "--window", window, QString::number(mid.x()), QString::number(mid.y())});
    QThread::msleep(100);
    desk.xdotool({"mousemove", "--window", window, QString::number(to.x()), QString::number(to.y()), "mouseup", "1"});
    QThread::msleep(300);
}

} // namespace

TEST(ChessProgram, FromTheMainMenuTwoMovesAndBack)
{
    E2eDesktop desk;
    if (const QString why = desk.start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(desk.install({QStringLiteral("startlap"), QStringLiteral("chess")}));
    desk.install({QStringLiteral("Pieces")});
    ASSERT_TRUE(desk.writeCfg("[MainOptions]\r\nFirstRun=0\r\nSplash=0\r\n\r\n[ChessOptions]\r\nWhitePlayer=0\r\n"
                              "BlackPlayer=0\r\nCoordinates=1\r\n"));

    // "Sakk" is the left button of the sixth row.
    const QString game = desk.openFromMainMenu(5, 0, kChess);
    ASSERT_FALSE(game.isEmpty()) << desk.failure();

    const QImage before = desk.grab(game);
    ASSERT_FALSE(before.isNull());
    const int menuBar = before.height() - kClientHeight;
    const QPoint e2 = squareMiddle(5, 2, menuBar), e4 = squareMiddle(5, 4, menuBar);
    const QPoint e7 = squareMiddle(5, 7, menuBar), e5 = squareMiddle(5, 5, menuBar);
    ASSERT_GT(pieceInk(before, e2), 50);
    ASSERT_EQ(pieceInk(before, e4), 0);

    drag(desk, game, e2, e4);
    drag(desk, game, e7, e5);
    const QImage after = desk.grabUntil(game, [&](const QImage &shot) { return pieceInk(shot, e5) != 0; }, 5000);
    EXPECT_EQ(pieceInk(after, e2), 0) << "the white pawn left e2";
    EXPECT_GT(pieceInk(after, e4), 50);
    EXPECT_EQ(pieceInk(after, e7), 0) << "the black pawn left e7";
    EXPECT_GT(pieceInk(after, e5), 50);

    EXPECT_TRUE(desk.leaveToMainMenu(game, QStringLiteral("chess"))) << desk.failure();
}
