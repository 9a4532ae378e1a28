// The reversi options as their module reads and writes them: a missing or damaged key reads as
// what the game plays, and the window's and the page's writes each put every key, in their own
// order, into a fresh file.
#include "ProgramFolder.h"
#include "ReversiSettings.h"

#include <gtest/gtest.h>

using namespace ReversiSettings;

TEST(ReversiOptionsModule, MissingOrDamagedValuesReadAsWhatTheGamePlays)
{
    ProgramFolder folder;
    EXPECT_TRUE(readOptions(folder.settings()) == Options()) << "no file at all";
    const std::pair<QString, QByteArray> damaged[] = {
        {kGameMode, "x"},          {kGameMode, "2"},        {kGameMode, "-1"},
        {kFirstPlayerColor, "x"},  {kSecondPlayerColor, ""}, {kBackGroundColor, "szürke"},
        {kFieldColor, "99999999999"},
    };
    for (const auto &[key, value] : damaged) {
        SCOPED_TRACE((key + QStringLiteral("=") + QString::fromUtf8(value)).toStdString());
        ASSERT_TRUE(folder.writeCfg("[ReversiOptions]\r\n" + key.toLatin1() + "=" + value + "\r\n"));
        EXPECT_TRUE(readOptions(folder.settings()) == Options());
    }
}

TEST(ReversiOptionsModule, WindowAndPageWriteEveryKeyInTheirOrderAndReadBack)
{
    // Every value other than the game's, so a read that ignored the file would show.
    const Options changed{.gameMode = 1, .firstPlayerColor = 1, .secondPlayerColor = 2, .backGroundColor = 3,
                          .fieldColor = 4};
    const struct
    {
        const char *name;
        void (*write)(Settings &, const Options &);
        QStringList order;
    } writes[] = {
        {"window", writeWindowOptions,
         {"GameMode", "FirstPlayerColor", "SecondPlayerColor", "BackGroundColor", "FieldColor"}},
        {"page", writePageOptions, {"GameMode", "BackGroundColor", "FieldColor", "FirstPlayerColor", "SecondPlayerColor"}},
    };
    for (const auto &w : writes) {
        SCOPED_TRACE(w.name);
        ProgramFolder folder;
        Settings settings = folder.settings();
        w.write(settings, changed);
        EXPECT_EQ(settings.readSection(kOptionsSection), w.order);
        EXPECT_TRUE(readOptions(settings) == changed);
    }
}
