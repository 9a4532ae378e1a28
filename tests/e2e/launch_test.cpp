// The pack as a player starts it: korimbo shows the splash, a click on it starts the main menu and
// korimbo ends; with the splash switched off the main menu comes at once; the main menu's button
// starts the falling-block game, and leaving the game brings the main menu back.
#include "E2eDesktop.h"

#include <gtest/gtest.h>

namespace {
const QString kSplash = QStringLiteral("Korimbo - Indító képernyő");
const QString kMainMenu = QStringLiteral("Korimbo - Főmenü");
const QString kPotyola = QStringLiteral("Korimbo - Potyola");

class Launch : public ::testing::Test
{
protected:
    E2eDesktop desk;
    void SetUp() override
    {
        if (const QString why = desk.start(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        ASSERT_TRUE(desk.install({QStringLiteral("korimbo"), QStringLiteral("startlap")}));
        desk.install({QStringLiteral("potyola"), QStringLiteral("korimbo_music.so")});
    }
};
} // namespace

TEST_F(Launch, SplashClickStartsTheMainMenuAndTheLauncherEnds)
{
    ASSERT_TRUE(desk.writeCfg("[MainOptions]\r\nFirstRun=0\r\nSplash=1\r\n"));
    const qint64 korimbo = desk.launch(QStringLiteral("korimbo"));
    ASSERT_NE(korimbo, 0);
    const QString splash = desk.waitWindow(kSplash);
    ASSERT_FALSE(splash.isEmpty());
    desk.click(splash, 250, 120);
    EXPECT_TRUE(desk.waitExit(korimbo));
    EXPECT_FALSE(desk.waitWindow(kMainMenu).isEmpty());
    EXPECT_TRUE(desk.running(QStringLiteral("startlap")));
}

TEST_F(Launch, SplashSwitchedOffBringsTheMainMenuAtOnce)
{
    ASSERT_TRUE(desk.writeCfg("[MainOptions]\r\nFirstRun=0\r\nSplash=0\r\n"));
    const qint64 korimbo = desk.launch(QStringLiteral("korimbo"));
    ASSERT_NE(korimbo, 0);
    EXPECT_TRUE(desk.waitExit(korimbo));
    EXPECT_FALSE(desk.waitWindow(kMainMenu).isEmpty());
    EXPECT_FALSE(desk.windowShown(kSplash));
    EXPECT_TRUE(desk.readCfg().contains("Splash=0"));
}

TEST_F(Launch, RoundTripThroughTheFallingBlockGame)
{
    if (!desk.has(QStringLiteral("potyola")))
        GTEST_SKIP() << "potyola is not built";
    ASSERT_TRUE(desk.writeCfg("[MainOptions]\r\nFirstRun=0\r\nSplash=0\r\n"));
    const qint64 startlap = desk.launch(QStringLiteral("startlap"));
    ASSERT_NE(startlap, 0);
    const QString menu = desk.waitWindow(kMainMenu);
    ASSERT_FALSE(menu.isEmpty());
    // "Potyola" is the left button of the last row.
    desk.click(menu, 150, desk.windowSize(menu).height() - 40);
    EXPECT_TRUE(desk.waitExit(startlap));
    const QString game = desk.waitWindow(kPotyola);
    ASSERT_FALSE(game.isEmpty());
    desk.key(game, QStringLiteral("alt+x"));
    EXPECT_TRUE(desk.waitNotRunning(QStringLiteral("potyola")));
    EXPECT_FALSE(desk.waitWindow(kMainMenu).isEmpty());
    EXPECT_TRUE(desk.running(QStringLiteral("startlap")));
    EXPECT_TRUE(desk.readCfg().toLower().contains("potyolaoptions"));
}
