// The real programs on a virtual X display: the main menu's "Sudoku" button starts the sudoku
// program, a game is started, digits are typed and checked, and leaving brings the main menu back.
#include "E2eDesktop.h"

#include <QElapsedTimer>
#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

namespace {
const QString kMainMenu = QStringLiteral("Korimbo - Főmenü");
const QString kSudoku = QStringLiteral("Korimbo - Sudoku");
constexpr int kClientHeight = 390;

// The middle of cell (column, row): the grid at (24, 20) of the client area, 30-pixel cells.
QPoint cellMiddle(int column, int row, int menuBar)
{
    return QPoint(24 + column * 30 + 16, menuBar + 20 + row * 30 + 16);
}
} // namespace

TEST(SudokuProgram, FromTheMainMenuAGameAndBack)
{
    E2eDesktop desk;
    if (const QString why = desk.start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(desk.install({QStringLiteral("startlap"), QStringLiteral("sudoku")}));
    ASSERT_TRUE(desk.writeCfg("[MainOptions]\r\nFirstRun=0\r\nSplash=0\r\n\r\n[SudokuOptions]\r\nAutoCheck=1\r\n"));

    const qint64 startlap = desk.launch(QStringLiteral("startlap"));
    ASSERT_NE(startlap, 0);
    const QString menu = desk.waitWindow(kMainMenu);
    ASSERT_FALSE(menu.isEmpty());
    // "Sudoku" is the right button of the sixth row.
    desk.clickMainMenuButton(menu, 5, 1);
    EXPECT_TRUE(desk.waitExit(startlap));
    const QString game = desk.waitWindow(kSudoku);
    ASSERT_FALSE(game.isEmpty());

    const QImage empty = desk.grab(game);
    ASSERT_FALSE(empty.isNull());
    const int menuBar = empty.height() - kClientHeight;
    desk.key(game, QStringLiteral("ctrl+n"));
    QImage started;
    QElapsedTimer t;
    t.start();
    do {
        QThread::msleep(100);
        started = desk.grab(game);
    } while (!started.isNull() && started == empty && t.elapsed() < 5000);
    EXPECT_NE(started, empty) << "the puzzle appeared";

    // Digits typed into a few cells: every keystroke is checked, so the status text changes.
    for (int column : {0, 4, 8}) {
        const QPoint at = cellMiddle(column, column, menuBar);
        desk.click(game, at.x(), at.y());
        desk.type(game, QStringLiteral("0"));
        QThread::msleep(150);
    }
    QThread::msleep(300);
    const QImage typed = desk.grab(game);
    EXPECT_NE(typed, started);

    desk.key(game, QStringLiteral("alt+x"));
    EXPECT_TRUE(desk.waitNotRunning(QStringLiteral("sudoku")));
    EXPECT_FALSE(desk.waitWindow(kMainMenu).isEmpty());
    EXPECT_TRUE(desk.running(QStringLiteral("startlap")));
}
