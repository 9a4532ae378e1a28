// The real programs on a virtual X display: the main menu's "Pasziánsz" button starts the
// solitaire, a game is dealt from the menu and the stock dealt from with the mouse, and leaving the
// game brings the main menu back with the deck and back stored.
#include "E2eDesktop.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace {

const QString kSolitaire = QStringLiteral("Korimbo - Pasziánsz");

// The waste place (117, 15) of the table, in the window's picture: the table fills the window
// below the menu bar.
QColor wasteMiddle(const QImage &shot, int clientHeight)
{
    const int top = shot.height() - clientHeight;
    return shot.pixelColor(117 + 35, top + 15 + 48);
}

} // namespace

TEST(SolitaireProgram, FromTheMainMenuAndBack)
{
    E2eDesktop desk;
    if (const QString why = desk.start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(desk.install({QStringLiteral("startlap"), QStringLiteral("solitaire"), QStringLiteral("Cardsets")}));
    ASSERT_TRUE(desk.writeCfg("[MainOptions]\r\nFirstRun=0\r\nSplash=0\r\n"));

    // "Pasziánsz" is the right button of the fourth row.
    const QString game = desk.openFromMainMenu(3, 1, kSolitaire);
    ASSERT_FALSE(game.isEmpty()) << desk.failure();
    // Játék&típus, the third item: "Klondike - Egy körös".
    desk.key(game, QStringLiteral("alt+t"));
    desk.key(game, QStringLiteral("Down"));
    desk.key(game, QStringLiteral("Down"));
    desk.key(game, QStringLiteral("Return"));
    const QString dealt = desk.waitWindow(kSolitaire + QStringLiteral(" - Klondike 1"));
    ASSERT_FALSE(dealt.isEmpty());

    // The waste is empty until the stock is clicked.
    const int clientHeight = 680;
    const QImage before = desk.grab(dealt);
    ASSERT_FALSE(before.isNull());
    const QColor table = wasteMiddle(before, clientHeight);
    const int menuBar = before.height() - clientHeight;
    for (int i = 0; i < 3; ++i)
        desk.click(dealt, 15 + 20, menuBar + 15 + 20);
    const QImage after =
        desk.grabUntil(dealt, [&](const QImage &shot) { return wasteMiddle(shot, clientHeight) != table; }, 20000);
    EXPECT_NE(wasteMiddle(after, clientHeight), table) << "no card came to the waste";

    EXPECT_TRUE(desk.leaveToMainMenu(dealt, QStringLiteral("solitaire"))) << desk.failure();
    const Settings cfg = desk.settings();
    EXPECT_EQ(cfg.readString(QStringLiteral("SolitaireOptions"), QStringLiteral("Deck"), {}), QStringLiteral("Standard"));
    EXPECT_EQ(cfg.readString(QStringLiteral("SolitaireOptions"), QStringLiteral("Back"), {}), QStringLiteral("1"));
}
