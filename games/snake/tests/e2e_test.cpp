// The real programs on a virtual X display: the main menu's "Kígyó" button starts the snake game,
// a new game is steered down with the arrow keys, and leaving brings the main menu back.
#include "E2eDesktop.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace {

const QString kSnake = QStringLiteral("Korimbo - Kígyó");
constexpr int kClientHeight = 369;

// Cells of the field (16-pixel cells at (16, 16) of the client area) in columns first..last and
// rows top..bottom that show something other than the field's black.
int filledCells(const QImage &shot, int first, int last, int top, int bottom)
{
    const int menuBar = shot.height() - kClientHeight;
    int filled = 0;
    for (int r = top; r <= bottom; ++r)
        for (int c = first; c <= last; ++c)
            filled += shot.pixelColor(16 + c * 16 + 8, menuBar + 16 + r * 16 + 8) != QColor(Qt::black);
    return filled;
}

} // namespace

TEST(SnakeProgram, FromTheMainMenuSteeredDownAndBack)
{
    E2eDesktop desk;
    if (const QString why = desk.start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(desk.install({QStringLiteral("startlap"), QStringLiteral("snake")}));
    // The slowest speed, so the snake is still on the field when the picture is taken.
    ASSERT_TRUE(desk.writeCfg("[MainOptions]\r\nFirstRun=0\r\nSplash=0\r\n\r\n[SnakeOptions]\r\nSpeed=0\r\n"));

    // "Kígyó" is the right button of the third row.
    const QString game = desk.openFromMainMenu(2, 1, kSnake);
    ASSERT_FALSE(game.isEmpty()) << desk.failure();

    const QImage idle = desk.grab(game);
    ASSERT_FALSE(idle.isNull());
    EXPECT_EQ(filledCells(idle, 0, 29, 0, 19), 0) << "no snake before a new game";

    desk.key(game, QStringLiteral("ctrl+n"));
    desk.key(game, QStringLiteral("Down"));
    // Going down from the top row, the snake soon fills cells of rows 2 to 4 near the left.
    const QImage after =
        desk.grabUntil(game, [&](const QImage &shot) { return filledCells(shot, 3, 8, 2, 4) >= 2; }, 4000);
    EXPECT_GE(filledCells(after, 3, 8, 2, 4), 2) << "the snake did not turn down";

    EXPECT_TRUE(desk.leaveToMainMenu(game, QStringLiteral("snake"))) << desk.failure();
    EXPECT_EQ(desk.settings().readString("SnakeOptions", "Speed", "?"), "0");
}
