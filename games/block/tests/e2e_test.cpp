// The real programs on a virtual X display: the main menu's "Block" button starts the block game,
// a piece is moved left and dropped with the arrow keys, and leaving brings the main menu back.
#include "E2eDesktop.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace {

const QString kBlock = QStringLiteral("Korimbo - Block");
constexpr int kClientHeight = 439;

// Whether the well's cell (17-pixel blocks at (8, 8) of the client area) shows a block.
bool filled(const QImage &shot, int column, int row)
{
    const int menuBar = shot.height() - kClientHeight;
    return shot.pixelColor(8 + column * 17 + 8, menuBar + 8 + row * 17 + 8) != QColor(Qt::black);
}

} // namespace

TEST(BlockProgram, FromTheMainMenuAPieceDroppedAndBack)
{
    E2eDesktop desk;
    if (const QString why = desk.start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(desk.install({QStringLiteral("startlap"), QStringLiteral("block")}));
    ASSERT_TRUE(desk.writeCfg("[MainOptions]\r\nFirstRun=0\r\nSplash=0\r\n"));

    // "Block" is the right button of the first row.
    const QString game = desk.openFromMainMenu(0, 1, kBlock);
    ASSERT_FALSE(game.isEmpty()) << desk.failure();

    desk.key(game, QStringLiteral("ctrl+n"));
    for (int i = 0; i < 5; ++i)
        desk.key(game, QStringLiteral("Left"));
    desk.key(game, QStringLiteral("Down"));
    // Dropped in column 3, the piece shows on the floor at once, before the next tick lands it.
    const QImage after = desk.grabUntil(game, [&](const QImage &shot) { return filled(shot, 3, 23); }, 3000);
    ASSERT_FALSE(after.isNull());
    EXPECT_TRUE(filled(after, 3, 23)) << "the piece is not at the bottom";
    EXPECT_FALSE(filled(after, 8, 23)) << "the piece did not go left";
    // (A tick may already have brought the next piece to the top of column 8.)
    for (int row = 0; row < 21; ++row)
        EXPECT_FALSE(filled(after, 3, row)) << "the dropped piece left a block at row " << row;

    EXPECT_TRUE(desk.leaveToMainMenu(game, QStringLiteral("block"))) << desk.failure();
    EXPECT_EQ(desk.settings().readString("BlockOptions", "Controls", "?"), "0");
}
