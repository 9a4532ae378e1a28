#include "PuzzleSettings.h"

#include <gtest/gtest.h>

#include "ProgramFolder.h"

using namespace PuzzleSettings;

// A level the file names wrongly plays, shows and is written back as "Közepes".
TEST(PuzzleSettings, MissingOrDamagedLevelReadsAsTheGamesDefaultAndIsWrittenInOneRewrite)
{
    struct Case
    {
        const char *lines; // the section's lines; none: no file at all
        Options expected;
    };
    const Case cases[] = {
        {nullptr, {}},
        {"", {}},
        {"Size=0\r\n", {0}},
        {"Size=3\r\n", {3}},
        {"Size=sok\r\n", {}},
        {"Size=4\r\n", {}},
        {"Size=-1\r\n", {}},
    };
    for (const Case &c : cases) {
        ProgramFolder folder;
        if (c.lines) {
            ASSERT_TRUE(folder.writeCfg(QByteArray("[PuzzleOptions]\r\n") + c.lines));
        }
        EXPECT_EQ(readOptions(folder.settings()), c.expected) << (c.lines ? c.lines : "no file");
    }

    ProgramFolder folder;
    Settings s = folder.settings();
    writeOptions(s, Options{3});
    EXPECT_EQ(folder.readCfg(), QByteArray("[PuzzleOptions]\r\nSize=3\r\n"));
}
