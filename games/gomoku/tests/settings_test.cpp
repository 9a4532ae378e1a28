// The gomoku options as their module reads and writes them: a missing or damaged key reads as
// what the game plays (for the stone set, -1: the board's own stones), and the one write the
// window and the page share puts every key, in order, into a fresh file.
#include "GoMokuSettings.h"
#include "ProgramFolder.h"

#include <gtest/gtest.h>

using namespace GoMokuSettings;

TEST(GoMokuOptionsModule, MissingOrDamagedValuesReadAsWhatTheGamePlays)
{
    ProgramFolder folder;
    EXPECT_TRUE(readOptions(folder.settings()) == Options()) << "no file at all";
    const std::pair<QString, QByteArray> damaged[] = {
        {kFirstPlayer, "x"},    {kFirstPlayer, "2"},  {kFirstPlayer, "-1"},
        {kSecondPlayer, "5"},   {kSecondPlayer, "-1"}, {kSkill, "x"},
        {kSkill, "3"},          {kSkill, "-1"},       {kBoardLines, "igen"},
        {kPieces, "x"},         {kPieces, "4"},       {kPieces, "-2"},
        {kPieces, "-1"},        {kBorderColor, "x"},  {kBackGroundColor, "szürke"},
        {kFiveInARowColor, "99999999999"},
    };
    for (const auto &[key, value] : damaged) {
        SCOPED_TRACE((key + QStringLiteral("=") + QString::fromUtf8(value)).toStdString());
        ASSERT_TRUE(folder.writeCfg("[GoMokuOptions]\r\n" + key.toLatin1() + "=" + value + "\r\n"));
        EXPECT_TRUE(readOptions(folder.settings()) == Options());
    }
}

TEST(GoMokuOptionsModule, TheWriteGivesEveryKeyInOrderAndReadsBack)
{
    // Every value other than the game's, so a read that ignored the file would show.
    const Options changed{.firstPlayer = 1, .secondPlayer = 0, .skill = 2, .boardLines = true, .pieces = 3,
                          .borderColor = 1, .backGroundColor = 2, .fiveInARowColor = 3};
    ProgramFolder folder;
    Settings settings = folder.settings();
    writeOptions(settings, changed);
    EXPECT_EQ(settings.readSection(kOptionsSection),
              (QStringList{"FirstPlayer", "SecondPlayer", "Skill", "BoardLines", "Pieces", "BorderColor",
                           "BackGroundColor", "FiveInARowColor"}));
    EXPECT_TRUE(readOptions(settings) == changed);
}
