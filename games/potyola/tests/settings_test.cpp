#include "PotyolaSettings.h"

#include <gtest/gtest.h>

#include "ProgramFolder.h"

using namespace PotyolaSettings;

// Whatever the file holds, the game gets a scheme that moves the pieces; the window's close and
// the main menu's page both write NextPiece, then Controls, in one rewrite.
TEST(PotyolaSettings, MissingOrDamagedKeysReadAsTheGamesDefaultsAndTheWriteKeepsItsOrder)
{
    struct Case
    {
        const char *lines; // the section's lines; none: no file at all
        Options expected;
    };
    const Case cases[] = {
        {nullptr, {}},
        {"", {}},
        {"NextPiece=1\r\nControls=1\r\n", {true, kNumericKeys}},
        {"NextPiece=x\r\nControls=x\r\n", {}},
        {"Controls=2\r\n", {}},
        {"Controls=-1\r\n", {}},
    };
    for (const Case &c : cases) {
        ProgramFolder folder;
        if (c.lines) {
            ASSERT_TRUE(folder.writeCfg(QByteArray("[PotyolaOptions]\r\n") + c.lines));
        }
        EXPECT_EQ(readOptions(folder.settings()), c.expected) << (c.lines ? c.lines : "no file");
    }

    ProgramFolder folder;
    Settings s = folder.settings();
    const Options chosen{true, kNumericKeys};
    writeOptions(s, chosen);
    EXPECT_EQ(folder.readCfg(), QByteArray("[PotyolaOptions]\r\nNextPiece=1\r\nControls=1\r\n"));
    EXPECT_EQ(readOptions(s), chosen);
}
