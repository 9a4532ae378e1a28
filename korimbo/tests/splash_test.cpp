/*
 * Tests the splash launcher against a program folder that holds a "startlap" program placed before
 * each test, checking the setting it reads and writes and whether the main menu program gets
 * started. Each test covers one path: switched off, handing over before a window, shown and
 * closed, and unticked then clicked.
 */
#include "widgets/ColorButton.h"
#include "app/Program.h"
#include "app/Settings.h"
#include "StartlapForm.h"

#include <QCheckBox>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include "ProgramFolder.h"

namespace {
class SplashTest : public ::testing::Test
{
protected:
    ProgramFolder folder;
    // ASSERT inside SetUp stops the test at once if the program cannot be placed.
    void SetUp() override { ASSERT_TRUE(folder.placeStandIn("startlap")); }

    // True once the main menu stand-in has been started.
    bool mainMenuStarted(int waitMs = 5000) { return folder.started("startlap", waitMs).has_value(); }
    Settings settings() { return folder.settings(); }
};
} // namespace

TEST_F(SplashTest, SwitchedOffStartsTheMainMenuAtOnceAndStaysOff)
{
    // Written before the launcher exists, because start reads the setting only when called.
    settings().writeBool("MainOptions", "Splash", false);
    TStartlap splash;
    EXPECT_TRUE(splash.start());
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(mainMenuStarted());
    // The "?" default tells a missing value apart; the stored text shows off is written as "0".
    EXPECT_EQ(settings().readString("MainOptions", "Splash", "?"), "0");
}

TEST_F(SplashTest, HandOverBeforeAnyWindowFollowsTheSameRule)
{
    EXPECT_FALSE(TStartlap::handOverAtOnce()); // no settings: the splash is on
    // A short wait is enough to show that nothing was started.
    EXPECT_FALSE(mainMenuStarted(300));
    // Reading the setting alone must not create the configuration file.
    EXPECT_FALSE(QFile::exists(folder.filePath("korimbo.cfg")));
    settings().writeBool("MainOptions", "Splash", false);
    EXPECT_TRUE(TStartlap::handOverAtOnce());
    EXPECT_TRUE(mainMenuStarted());
    EXPECT_EQ(settings().readString("MainOptions", "Splash", "?"), "0");
}

TEST_F(SplashTest, WithoutSettingsTheSplashIsShownAndTheCloseBoxStartsNothing)
{
    TStartlap splash;
    EXPECT_FALSE(splash.start());
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.windowTitle(), QStringLiteral("Korimbo - Indító képernyő"));
    EXPECT_TRUE(splash.checkBox()->isChecked());
    EXPECT_EQ(splash.size(), QSize(494, 295));
    splash.close();
    // The close box must not start the main menu; closing still writes the check box state, "1".
    EXPECT_FALSE(mainMenuStarted(500));
    EXPECT_EQ(settings().readString("MainOptions", "Splash", "?"), "1");
}

TEST_F(SplashTest, UncheckingAndClickingStartsTheMainMenuAndSkipsTheSplashNextTime)
{
    {
        TStartlap splash;
        ASSERT_FALSE(splash.start());
        // x 5 at mid height hits the tick box near the widget's left edge.
        QTest::mouseClick(splash.checkBox(), Qt::LeftButton, {}, QPoint(5, splash.checkBox()->height() / 2));
        EXPECT_FALSE(splash.checkBox()->isChecked());
        QTest::mouseClick(splash.pictureButton(), Qt::LeftButton, {}, QPoint(200, 100));
        EXPECT_FALSE(splash.isVisible());
        EXPECT_TRUE(mainMenuStarted());
        EXPECT_EQ(settings().readString("MainOptions", "Splash", "?"), "0");
    }
    // Clears the first recorded start so the next check sees only the second launcher's start.
    folder.forgetStart("startlap");
    TStartlap again;
    EXPECT_TRUE(again.start());
    EXPECT_TRUE(mainMenuStarted());
}
