#include "SudokuSettings.h"

#include <gtest/gtest.h>

#include "ProgramFolder.h"

using namespace SudokuSettings;

// No picture set (-1) is a state of the game, so it reads as itself; every other missing or
// damaged key reads as the game's default. The options dialog's close and the main menu's page
// both write the six keys in one rewrite, in the order of the page.
TEST(SudokuSettings, MissingOrDamagedKeysReadAsTheGamesDefaultsAndTheWriteKeepsItsOrder)
{
    struct Case
    {
        const char *lines; // the section's lines; none: no file at all
        Options expected;
    };
    const Case cases[] = {
        {nullptr, {}},
        {"", {}},
        {"Skill=2\r\nAutoCheck=1\r\nColorize=1\r\nUseGraphics=0\r\nLinesColor=255\r\nGraphics=8\r\n",
         {.skill = 2, .autoCheck = true, .colorize = true, .linesColor = 255, .graphics = 8}},
        {"Skill=x\r\nAutoCheck=x\r\nColorize=x\r\nUseGraphics=x\r\nLinesColor=x\r\nGraphics=x\r\n", {}},
        {"Skill=3\r\nGraphics=9\r\n", {}},
        {"Skill=-1\r\nGraphics=-1\r\n", {}},
        // The pictures leave no room for the colouring.
        {"UseGraphics=1\r\nColorize=1\r\nGraphics=4\r\n", {.useGraphics = true, .graphics = 4}},
    };
    for (const Case &c : cases) {
        ProgramFolder folder;
        if (c.lines) {
            ASSERT_TRUE(folder.writeCfg(QByteArray("[SudokuOptions]\r\n") + c.lines));
        }
        EXPECT_EQ(readOptions(folder.settings()), c.expected) << (c.lines ? c.lines : "no file");
    }

    ProgramFolder folder;
    Settings s = folder.settings();
    const Options chosen{.skill = 2, .autoCheck = true, .useGraphics = true, .linesColor = 255, .graphics = 4};
    writeOptions(s, chosen);
    EXPECT_EQ(folder.readCfg(), QByteArray("[SudokuOptions]\r\nSkill=2\r\nAutoCheck=1\r\nColorize=0\r\n"
                                           "UseGraphics=1\r\nLinesColor=255\r\nGraphics=4\r\n"));
    EXPECT_EQ(readOptions(s), chosen);
}
