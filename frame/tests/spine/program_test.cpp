/*
 * Tests the program-wide helpers against a fresh ProgramFolder: where the settings file lives, how
 * StartSibling starts a program beside it, and music with no music file. For each test, the
 * fixture moves the working directory into a new temporary folder and moves it back afterwards.
 * That way, the working folder recorded by a started program can be compared with it. placeStandIn
 * places a program under the given name, and started() reads back the working folder and arguments
 * of its start.
 */
#include "app/Music.h"
#include "app/Program.h"
#include "app/Settings.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class ProgramTest : public ::testing::Test
{
protected:
    ProgramFolder folder;
    QTemporaryDir workDir;
    // Captured when the fixture is built, before SetUp changes the working directory, so TearDown
    // can restore it.
    QString savedCwd = QDir::currentPath();
    void SetUp() override { QDir::setCurrent(workDir.path()); }
    void TearDown() override { QDir::setCurrent(savedCwd); }
};
} // namespace

TEST_F(ProgramTest, SettingsFileLiesInTheProgramFolder)
{
    EXPECT_EQ(SettingsFilePath(), QDir(folder.path()).absolutePath() + "/korimbo.cfg");
}

TEST_F(ProgramTest, StartSiblingPassesExactlyTheWordAndTheCallersFolder)
{
    ASSERT_TRUE(folder.placeStandIn("startlap"));
    // The name is given with .exe here and without it at the gomoku call, and both reach the
    // program placed under the bare name.
    StartSibling("startlap.exe", kWordNoVersionCheck);
    const auto start = folder.started("startlap");
    ASSERT_TRUE(start);
    // Both sides are canonicalised, so a symbolic link in the temporary path cannot make the same
    // folder compare unequal.
    EXPECT_EQ(QDir(start->workDir).canonicalPath(), QDir(workDir.path()).canonicalPath());
    EXPECT_EQ(start->args, QStringList{"novercheck"});
}

TEST_F(ProgramTest, StartSiblingWithoutWordPassesNoArgumentAndWordsStayWhole)
{
    ASSERT_TRUE(folder.placeStandIn("potyola"));
    StartSibling("potyola.exe");
    const auto plain = folder.started("potyola");
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->args.isEmpty());

    // A word with spaces and shell characters reaches the program as one argument.
    ASSERT_TRUE(folder.placeStandIn("gomoku"));
    StartSibling("gomoku", "a b;$(x)");
    const auto word = folder.started("gomoku");
    ASSERT_TRUE(word);
    EXPECT_EQ(word->args, QStringList{"a b;$(x)"});
}

TEST_F(ProgramTest, MissingProgramIsIgnored)
{
    StartSibling("fallista.exe");
    StartSibling("kigyolista.exe", "jatekbol");
    // Starting a program that is not there must neither fail loudly nor create any file in the
    // folder.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ProgramTest, MusicWithoutFileStaysSilent)
{
    // Turning music on without a music file must not start playback.
    ApplyMusic(true);
    EXPECT_FALSE(musicPlaying());
    EXPECT_FALSE(musicFileExists());
    ApplyMusic(false);
    EXPECT_FALSE(musicPlaying());
}
