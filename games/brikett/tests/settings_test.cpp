#include "BrikettSettings.h"

#include <gtest/gtest.h>

#include "ProgramFolder.h"

using namespace BrikettSettings;

// The window's close and the main menu's page both write Controls, then Cursor, in one rewrite.
TEST(BrikettSettings, MissingOrDamagedKeysReadAsTheGamesDefaultsAndTheWriteKeepsItsOrder)
{
    struct Case
    {
        const char *lines; // the section's lines; none: no file at all
        Options expected;
    };
    const Case cases[] = {
        {nullptr, {}},
        {"", {}},
        {"Controls=1\r\nCursor=1\r\n", {1, true}},
        {"Controls=x\r\nCursor=x\r\n", {}},
        {"Controls=2\r\n", {}},
        {"Controls=-1\r\n", {}},
    };
    for (const Case &c : cases) {
        ProgramFolder folder;
        if (c.lines) {
            ASSERT_TRUE(folder.writeCfg(QByteArray("[BrikettOptions]\r\n") + c.lines));
        }
        EXPECT_EQ(readOptions(folder.settings()), c.expected) << (c.lines ? c.lines : "no file");
    }

    ProgramFolder folder;
    Settings s = folder.settings();
    const Options chosen{1, true};
    writeOptions(s, chosen);
    EXPECT_EQ(folder.readCfg(), QByteArray("[BrikettOptions]\r\nControls=1\r\nCursor=1\r\n"));
    EXPECT_EQ(readOptions(s), chosen);
}
