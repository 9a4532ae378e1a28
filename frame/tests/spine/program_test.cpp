#include "app/Music.h"
#include "app/Program.h"
#include "app/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {
// Waits for the stand-in program to leave its record; returns its lines.
QStringList waitForRecord(const QString &file)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray all = f.readAll();
            if (all.endsWith('\n'))
                return QString::fromUtf8(all).split('\n', Qt::SkipEmptyParts);
        }
        QThread::msleep(20);
    }
    return {};
}

class ProgramTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    QTemporaryDir workDir;
    QString savedCwd = QDir::currentPath();
    void SetUp() override
    {
        setProgramFolder(folder.path());
        QDir::setCurrent(workDir.path());
    }
    void TearDown() override
    {
        QDir::setCurrent(savedCwd);
        setProgramFolder(QString());
    }
    void installStandIn(const QString &name)
    {
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/echo_args", folder.filePath(name)));
    }
};
} // namespace

TEST_F(ProgramTest, SettingsFileLiesInTheProgramFolder)
{
    EXPECT_EQ(SettingsFilePath(), QDir(folder.path()).absolutePath() + "/korimbo.cfg");
}

TEST_F(ProgramTest, StartSiblingPassesExactlyTheWordAndTheCallersFolder)
{
    installStandIn("startlap");
    StartSibling("startlap.exe", kWordNoVersionCheck);
    const QStringList lines = waitForRecord(folder.filePath("started-startlap.txt"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(QDir(lines[0]).canonicalPath(), QDir(workDir.path()).canonicalPath());
    EXPECT_EQ(lines[1], "novercheck");
}

TEST_F(ProgramTest, StartSiblingWithoutWordPassesNoArgumentAndWordsStayWhole)
{
    installStandIn("potyola");
    StartSibling("potyola.exe");
    EXPECT_EQ(waitForRecord(folder.filePath("started-potyola.txt")).size(), 1);

    // A word with spaces and shell characters reaches the program as one argument.
    installStandIn("gomoku");
    StartSibling("gomoku", "a b;$(x)");
    const QStringList lines = waitForRecord(folder.filePath("started-gomoku.txt"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1], "a b;$(x)");
}

TEST_F(ProgramTest, MissingProgramIsIgnored)
{
    StartSibling("fallista.exe");
    StartSibling("kigyolista.exe", "jatekbol");
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ProgramTest, MusicWithoutFileStaysSilent)
{
    ApplyMusic(true);
    EXPECT_FALSE(musicPlaying());
    EXPECT_FALSE(musicFileExists());
    ApplyMusic(false);
    EXPECT_FALSE(musicPlaying());
}
