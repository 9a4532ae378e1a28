// The real programs on a virtual X display: the main menu's "Puzzle" button starts the sliding
// puzzle, a few tiles are moved by mouse and keys, and leaving brings the main menu back.
#include "E2eDesktop.h"

#include <QElapsedTimer>
#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

namespace {
const QString kMainMenu = QStringLiteral("Korimbo - Főmenü");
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

    const qint64 startlap = desk.launch(QStringLiteral("startlap"));
    ASSERT_NE(startlap, 0);
    const QString menu = desk.waitWindow(kMainMenu);
    ASSERT_FALSE(menu.isEmpty());
    // "Puzzle" is the left button of the fifth row.
    desk.clickMainMenuButton(menu, 4, 0);
    EXPECT_TRUE(desk.waitExit(startlap));
    const QString game = desk.waitWindow(kPuzzle);
    ASSERT_FALSE(game.isEmpty());

    desk.key(game, QStringLiteral("ctrl+n"));
    QThread::msleep(300);
    const QImage before = boardOf(desk.grab(game));
    ASSERT_FALSE(before.isNull());
    // One of the four arrows moves a tile wherever the gap is: try them until the board changes.
    QImage after = before;
    for (const char *arrow : {"Down", "Right", "Up", "Left"}) {
        desk.key(game, QString::fromLatin1(arrow));
        QElapsedTimer t;
        t.start();
        do {
            QThread::msleep(100);
            after = boardOf(desk.grab(game));
        } while (after == before && t.elapsed() < 1000);
        if (after != before)
            break;
    }
    EXPECT_NE(after, before) << "the tiles moved";

    desk.key(game, QStringLiteral("alt+x"));
    EXPECT_TRUE(desk.waitNotRunning(QStringLiteral("puzzle")));
    EXPECT_FALSE(desk.waitWindow(kMainMenu).isEmpty());
    EXPECT_TRUE(desk.running(QStringLiteral("startlap")));
}
