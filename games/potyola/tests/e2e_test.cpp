// The real program in a program folder of its own, on a virtual X display, driven by keys: the
// keys move the falling piece (seen on the screen), and leaving the game stores the options and
// the record and starts the main menu.
#include "E2eDesktop.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {
// The board as the window lays it out: 15 columns and 21 rows of 16-pixel cells at (9, 7) of the
// client area, which fills the window below the menu bar and is 368 pixels high.
constexpr int kColumns = 15, kRows = 21, kCell = 16, kClientHeight = 368;

// How many cells of the bottom `rows` rows, in columns first..last, show something other than
// the empty board's black.
int filledCells(const QImage &shot, int rows, int first, int last)
{
    const int top = shot.height() - kClientHeight + 7;
    int filled = 0;
    for (int row = kRows - rows + 1; row <= kRows; ++row)
        for (int column = first; column <= last; ++column) {
            const QPoint centre(9 + (column - 1) * kCell + kCell / 2, top + (row - 1) * kCell + kCell / 2);
            filled += shot.pixelColor(centre) != QColor(Qt::black);
        }
    return filled;
}
} // namespace

TEST(PotyolaProgram, KeysMoveThePieceAndLeavingReturnsToTheMainMenu)
{
    E2eDesktop desk;
    if (const QString why = desk.start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(desk.install({QStringLiteral("potyola")}));
    ASSERT_TRUE(desk.installStandIn(QStringLiteral("startlap")));
    Settings cfg = desk.settings();
    cfg.writeBool("PotyolaOptions", "NextPiece", true);
    cfg.writeInteger("PotyolaOptions", "Controls", 1); // the number pad: 4 left, 6 right, 0 drop

    const qint64 game = desk.launch(QStringLiteral("potyola"));
    ASSERT_NE(game, 0);
    const QString window = desk.waitWindow(QStringLiteral("Korimbo - Potyola"));
    ASSERT_FALSE(window.isEmpty());
    EXPECT_TRUE(desk.windowShown(QStringLiteral("Következő elem")));

    desk.key(window, QStringLiteral("ctrl+n"));
    const QImage before = desk.grab(window);
    ASSERT_FALSE(before.isNull());
    ASSERT_EQ(before.width(), 259);
    // A new game: the bottom of the board is empty.
    EXPECT_EQ(filledCells(before, 4, 1, kColumns), 0);

    // Left as far as it goes, then down to the bottom: gravity alone (a row a second) would take
    // twenty seconds to bring it there, and never to the left wall.
    desk.type(window, QStringLiteral("44444440"));
    const QImage after =
        desk.grabUntil(window, [](const QImage &shot) { return filledCells(shot, 4, 1, 5) > 0; }, 5000);
    ASSERT_FALSE(after.isNull());
    EXPECT_GT(filledCells(after, 4, 1, 5), 0) << "the dropped piece is not at the bottom left";
    EXPECT_EQ(filledCells(after, 4, 7, kColumns), 0) << "the piece did not go left";

    desk.key(window, QStringLiteral("alt+x"));
    int exitCode = -1;
    ASSERT_TRUE(desk.waitExit(game, 15000, &exitCode));
    EXPECT_EQ(exitCode, 0);

    EXPECT_EQ(desk.standInRecord(QStringLiteral("startlap")),
              QDir(desk.path()).absolutePath().toUtf8() + "\nnovercheck\n");
    EXPECT_EQ(cfg.readString("PotyolaOptions", "NextPiece", "?"), "1");
    EXPECT_EQ(cfg.readString("PotyolaOptions", "Controls", "?"), "1");
    EXPECT_EQ(cfg.readRaw("PotyolaRecord", "Score", {}).size(), 32);
}
