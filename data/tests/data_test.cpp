/*
 * Runs the data generator named by MAKE_DATA in a fresh ProgramFolder and checks what it writes.
 * The music must be a PCM wave at least ten seconds long that loops without a jump at the seam.
 * The delivered settings file must keep a player's own values when it is written a second time. It
 * must also name the six built-in puzzle pictures and give Reversi colours that differ from each
 * other.
 */
#include "app/Settings.h"

#include <QFile>
#include <QProcess>
#include <QtEndian>
#include <QImage>
#include <gtest/gtest.h>

#include "ProgramFolder.h"

namespace {
// Returns the generator's exit code after waiting at most 60 seconds; each test expects 0 before
// it reads the written file.
int run(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(MAKE_DATA), args);
    p.waitForFinished(60000);
    return p.exitCode();
}
} // namespace

TEST(ProgramFolderData, MusicIsALoopableWave)
{
    ProgramFolder folder;
    ASSERT_EQ(run({"music", folder.filePath("music.dat")}), 0);
    const QByteArray wav = readWholeFile(folder.filePath("music.dat"));
    ASSERT_GT(wav.size(), 44);
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 20), 1); // PCM
    const quint32 rate = qFromLittleEndian<quint32>(wav.constData() + 24);
    // The data chunk's size sits at offset 40 of a 44-byte header, so the size check below holds
    // only when the samples follow that header directly.
    const quint32 data = qFromLittleEndian<quint32>(wav.constData() + 40);
    EXPECT_EQ(qsizetype(data) + 44, wav.size());
    // Counts two bytes per sample: 441000 data bytes at 22050 Hz give 10 seconds.
    const double seconds = double(data) / 2 / rate;
    EXPECT_GT(seconds, 10.0);
    // No click at the seam: the last and the first sample lie close together.
    const auto first = qFromLittleEndian<qint16>(wav.constData() + 44);
    const auto last = qFromLittleEndian<qint16>(wav.constData() + wav.size() - 2);
    EXPECT_LT(std::abs(int(first) - int(last)), 4000);
}

TEST(ProgramFolderData, DeliveredSettingsNeverOverwriteThePlayersFile)
{
    ProgramFolder folder;
    const QString path = folder.cfgPath();
    ASSERT_EQ(run({"config", path}), 0);
    Settings s = folder.settings();
    EXPECT_TRUE(s.readBool("MainOptions", "FirstRun", false));
    EXPECT_TRUE(s.readBool("MainOptions", "Splash", false));

    // These two values stand for the player's own changes, which the second run must leave as they
    // are.
    s.writeBool("MainOptions", "FirstRun", false);
    s.writeString("PotyolaRecord", "Name", QStringLiteral("Ödön"));
    ASSERT_EQ(run({"config", path}), 0);
    EXPECT_FALSE(s.readBool("MainOptions", "FirstRun", true));
    EXPECT_EQ(s.readString("PotyolaRecord", "Name", QString()), QStringLiteral("Ödön"));
}

// The delivered file offers the picture puzzle's built-in pictures by the names the game reads
// them under, and the build draws each of them.
TEST(ProgramFolderData, DeliveredSettingsListTheBuiltInPicturesThatExist)
{
    ProgramFolder folder;
    ASSERT_EQ(run({"config", folder.cfgPath()}), 0);
    Settings s = folder.settings();
    EXPECT_EQ(s.readSection("MozaikaImages"), (QStringList{"0", "1", "2", "3", "4", "5"}));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(s.readString("MozaikaImages", QString::number(i), QString()), QStringLiteral("Kép %1").arg(i + 1));
        // Picture numbers are padded to two digits: i = 0 reads puzzle01.bmp.
        const QImage picture(QStringLiteral(IMAGES_DIR "/puzzle%1.bmp").arg(i + 1, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(picture.size(), QSize(360, 300)) << i;
    }
}

// Reversi's colours default to black when missing: the delivered file tells the two players and
// the empty circles apart.
TEST(ProgramFolderData, DeliveredSettingsGiveReversiDistinctColours)
{
    ProgramFolder folder;
    ASSERT_EQ(run({"config", folder.cfgPath()}), 0);
    Settings s = folder.settings();
    const int first = s.readColor("ReversiOptions", "FirstPlayerColor", 0);
    const int second = s.readColor("ReversiOptions", "SecondPlayerColor", 0);
    const int field = s.readColor("ReversiOptions", "FieldColor", 0);
    // 255 is red and 16711680 blue, so red sits in the lowest byte of the stored value.
    EXPECT_EQ(first, 255) << "red, as the saved games name it";
    EXPECT_EQ(second, 16711680) << "blue";
    EXPECT_NE(field, first);
    EXPECT_NE(field, second);
    // 8421504 holds 128 in each colour byte, a mid gray.
    EXPECT_EQ(s.readColor("ReversiOptions", "BackGroundColor", 0), 8421504);
}
