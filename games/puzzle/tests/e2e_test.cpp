// The real programs on a virtual X display: the main menu's "Puzzle" button starts the sliding
// puzzle, a few tiles are moved by mouse and keys, and leaving brings the main menu back.
#include "E2eDesktop.h"

#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

namespace {
const QString kPuzzle = QStringLiteral("Korimbo - Puzzle");
constexpr int kClientHeight = 382;

// The board at (8, 8) of the client area, 345 pixels square.
QImage boardOf(const QImage &shot)
{
    const int menuBar = shot.height() - kClientHeight;
    return shot.copy(8, menuBar + 8, 345, 345);
}
} // namespace

TEST(PuzzleProgram, FromTheMainMenuAFewMovesAndBack)
{
    E2eDesktop desk;
    if (const QString why = desk.start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(desk.install({QStringLiteral("startlap"), QStringLiteral("puzzle")}));
    // The easy level: a 3 x 3 board.
    ASSERT_TRUE(desk.writeCfg("[MainOptions]\r\nFirstRun=0\r\nSplash=0\r\n\r\n[PuzzleOptions]\r\nSize=0\r\n"));

    // "Puzzle" is the left button of the fifth row.
    const QString game = desk.openFromMainMenu(4, 0, kPuzzle);
    ASSERT_FALSE(game.isEmpty()) << desk.failure();

    desk.key(game, QStringLiteral("ctrl+n"));
    QThread::msleep(300);
    const QImage before = boardOf(desk.grab(game));
    ASSERT_FALSE(before.isNull());
    // One of the four arrows moves a tile wherever the gap is: try them until the board changes.
    QImage after = before;
    for (const char *arrow : {"Down", "Right", "Up", "Left"}) {
        desk.key(game, QString::fromLatin1(arrow));
        after = boardOf(desk.grabUntil(game, [&](const QImage &shot) { return boardOf(shot) != before; }, 1000));
        if (after != before)
            break;
    }
    EXPECT_NE(after, before) << "the tiles moved";

    EXPECT_TRUE(desk.leaveToMainMenu(game, QStringLiteral("puzzle"))) << desk.failure();
}
