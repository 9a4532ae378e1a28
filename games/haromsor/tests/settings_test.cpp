// The tic-tac-toe options as their module reads and writes them: a missing or damaged key reads
// as what the game plays, and the one write the options dialog and the page share puts every
// key, in order, into a fresh file.
#include "HaromsorSettings.h"
#include "ProgramFolder.h"

#include <gtest/gtest.h>

using namespace HaromsorSettings;

TEST(HaromsorOptionsModule, MissingOrDamagedValuesReadAsWhatTheGamePlays)
{
    ProgramFolder folder;
    EXPECT_TRUE(readOptions(folder.settings()) == Options()) << "no file at all";
    const std::pair<QString, QByteArray> damaged[] = {
        {kGameMode, "x"}, {kGameMode, "2"}, {kGameMode, "-1"}, {kSkill, "x"},
        {kSkill, "4"},    {kSkill, "-1"},   {kCpuFirst, "yes"}, {kCpuFirst, ""},
    };
    for (const auto &[key, value] : damaged) {
        SCOPED_TRACE((key + QStringLiteral("=") + QString::fromUtf8(value)).toStdString());
        ASSERT_TRUE(folder.writeCfg("[HaromsorOptions]\r\n" + key.toLatin1() + "=" + value + "\r\n"));
        EXPECT_TRUE(readOptions(folder.settings()) == Options());
    }
}

TEST(HaromsorOptionsModule, TheWriteGivesEveryKeyInOrderAndReadsBack)
{
    // Every value other than the game's, so a read that ignored the file would show.
    const Options changed{.gameMode = 1, .skill = 3, .cpuFirst = true};
    ProgramFolder folder;
    Settings settings = folder.settings();
    writeOptions(settings, changed);
    EXPECT_EQ(settings.readSection(kOptionsSection), (QStringList{"GameMode", "Skill", "CpuFirst"}));
    EXPECT_TRUE(readOptions(settings) == changed);
}
