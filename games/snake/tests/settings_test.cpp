/*
 * Checks that reading the snake options gives the default Options when there is no file, no Speed
 * line, or a value that is text, 5 or -1, and keeps speeds 0 and 4. It then checks that writing
 * speed 4 into an empty folder produces exactly one CRLF-ended section with one line.
 */
#include "SnakeSettings.h"

#include <gtest/gtest.h>

#include "ProgramFolder.h"

using namespace SnakeSettings;

TEST(SnakeSettings, MissingOrDamagedSpeedReadsAsTheGamesDefaultAndIsWrittenInOneRewrite)
{
    struct Case
    {
        const char *lines; // the section's lines; none: no file at all
        Options expected;
    };
    const Case cases[] = {
        {nullptr, {}},
        {"", {}},
        {"Speed=0\r\n", {0}},
        {"Speed=4\r\n", {4}},
        {"Speed=x\r\n", {}},
        {"Speed=5\r\n", {}},
        {"Speed=-1\r\n", {}},
    };
    for (const Case &c : cases) {
        ProgramFolder folder;
        if (c.lines) {
            // Each case uses a fresh folder, so a file written for one case cannot affect the
            // next.
            ASSERT_TRUE(folder.writeCfg(QByteArray("[SnakeOptions]\r\n") + c.lines));
        }
        EXPECT_EQ(readOptions(folder.settings()), c.expected) << (c.lines ? c.lines : "no file");
    }

    ProgramFolder folder;
    Settings s = folder.settings();
    writeOptions(s, Options{4});
    EXPECT_EQ(folder.readCfg(), QByteArray("[SnakeOptions]\r\nSpeed=4\r\n"));
}
