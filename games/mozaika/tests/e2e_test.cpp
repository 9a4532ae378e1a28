// The real programs on a virtual X display: the main menu's "Képkirakó" button starts the picture
// puzzle, a built-in picture is chosen in the new-game dialog, a few pieces are moved with the
// mouse, and leaving brings the main menu back and deletes nothing the player keeps.
#include "E2eDesktop.h"

#include <QElapsedTimer>
#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

namespace {
const QString kGame = QStringLiteral("Korimbo - Képkirakó");
const QString kNewGame = QStringLiteral("Korimbo - Képkirakó - Új játék");
// The first built-in picture, 360 x 300, on a 3 x 3 board at (8, 8): pieces of 120 x 100.
constexpr int kClientHeight = 300 + 16;

QImage boardOf(const QImage &shot)
{
    return shot.copy(8, shot.height() - kClientHeight + 8, 360, 300);
}
} // namespace

TEST(MozaikaProgram, FromTheMainMenuABuiltInPictureAFewMovesAndBack)
{
    E2eDesktop desk;
    if (const QString why = desk.start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(desk.install({QStringLiteral("startlap"), QStringLiteral("mozaika"), QStringLiteral("images")}));
    // "Kép 1" in Windows-1250.
    ASSERT_TRUE(desk.writeCfg("[MainOptions]\r\nFirstRun=0\r\nSplash=0\r\n\r\n[MozaikaOptions]\r\nLastUsedImage=0\r\n"
                              "ShowGrid=1\r\n\r\n[MozaikaImages]\r\n0=K\xE9p 1\r\n"));

    // "Képkirakó" is the left button of the third row.
    const QString game = desk.openFromMainMenu(2, 0, kGame);
    ASSERT_FALSE(game.isEmpty()) << desk.failure();

    // The stored entry is selected and previewed: OK starts it.
    desk.key(game, QStringLiteral("ctrl+n"));
    const QString dialog = desk.waitWindow(kNewGame);
    ASSERT_FALSE(dialog.isEmpty());
    desk.key(dialog, QStringLiteral("Return"));
    QElapsedTimer t;
    t.start();
    // The window takes the board's size: 360 + 16 pixels wide (300 + 16 before any game).
    while (desk.windowSize(game).width() < 376 && t.elapsed() < 5000)
        QThread::msleep(100);
    ASSERT_EQ(desk.windowSize(game).width(), 376);
    QThread::msleep(300);

    // Press every piece in turn: each neighbour of the gap moves, the others do not.
    int moves = 0;
    QImage before = boardOf(desk.grab(game));
    ASSERT_FALSE(before.isNull());
    for (int cell = 0; cell < 9 && moves < 3; ++cell) {
        const int menuBar = desk.windowSize(game).height() - kClientHeight;
        desk.click(game, 8 + (cell % 3) * 120 + 60, menuBar + 8 + (cell / 3) * 100 + 50);
        QThread::msleep(250);
        const QImage after = boardOf(desk.grab(game));
        if (after != before)
            ++moves;
        before = after;
    }
    EXPECT_GE(moves, 1) << "pieces next to the gap moved";

    EXPECT_TRUE(desk.leaveToMainMenu(game, QStringLiteral("mozaika"))) << desk.failure();
    EXPECT_EQ(desk.settings().readString(QStringLiteral("MozaikaImages"), QStringLiteral("0"), QString()),
              QStringLiteral("Kép 1"));
}
