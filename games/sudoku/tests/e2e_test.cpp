// The real programs on a virtual X display: the main menu's "Sudoku" button starts the sudoku
// program, a game is started, digits are typed and checked, and leaving brings the main menu back.
#include "E2eDesktop.h"

#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

namespace {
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

    // "Sudoku" is the right button of the sixth row.
    const QString game = desk.openFromMainMenu(5, 1, kSudoku);
    ASSERT_FALSE(game.isEmpty()) << desk.failure();

    const QImage empty = desk.grab(game);
    ASSERT_FALSE(empty.isNull());
    const int menuBar = empty.height() - kClientHeight;
    desk.key(game, QStringLiteral("ctrl+n"));
    const QImage started = desk.grabUntil(game, [&](const QImage &shot) { return shot != empty; }, 5000);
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

    EXPECT_TRUE(desk.leaveToMainMenu(game, QStringLiteral("sudoku"))) << desk.failure();
}
