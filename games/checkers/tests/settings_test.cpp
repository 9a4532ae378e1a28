// The checkers options as their module reads and writes them: a missing or damaged key reads as
// what the game plays, and the window's and the page's writes each put every key, in their own
// order, into a fresh file.
#include "CheckersSettings.h"
#include "ProgramFolder.h"

#include <gtest/gtest.h>

using namespace CheckersSettings;

TEST(CheckersOptionsModule, MissingOrDamagedValuesReadAsWhatTheGamePlays)
{
    ProgramFolder folder;
    EXPECT_TRUE(readOptions(folder.settings()) == Options()) << "no file at all";
    const std::pair<QString, QByteArray> damaged[] = {
        {kGameMode, "x"},          {kGameMode, "2"},        {kGameMode, "-1"},
        {kCoordinates, "x"},       {kViewMoves, ""},        {kBoardLines, "igen"},
        {kPieceSet, "x"},          {kPieceSet, "4"},        {kPieceSet, "-1"},
        {kBorderColor, "x"},       {kLightColor, "99999999999"}, {kSelectedColor, "piros"},
    };
    for (const auto &[key, value] : damaged) {
        SCOPED_TRACE((key + QStringLiteral("=") + QString::fromUtf8(value)).toStdString());
        ASSERT_TRUE(folder.writeCfg("[CheckersOptions]\r\n" + key.toLatin1() + "=" + value + "\r\n"));
        EXPECT_TRUE(readOptions(folder.settings()) == Options());
    }
}

TEST(CheckersOptionsModule, WindowAndPageWriteEveryKeyInTheirOrderAndReadBack)
{
    // Every value other than the game's, so a read that ignored the file would show.
    const Options changed{.gameMode = 1, .coordinates = false, .viewMoves = false, .boardLines = true,
                          .borderColor = 1, .borderFontColor = 2, .lightColor = 3, .darkColor = 4,
                          .linesColor = 5, .selectedColor = 6, .pieceSet = 3};

    const struct
    {
        const char *name;
        void (*write)(Settings &, const Options &);
        QStringList order;
    } writes[] = {
        {"window", writeWindowOptions,
         {"GameMode", "Coordinates", "ViewMoves", "BoardLines", "BorderColor", "BorderFontColor", "LightColor",
          "DarkColor", "LinesColor", "SelectedColor", "PieceSet"}},
        {"page", writePageOptions,
         {"GameMode", "Coordinates", "BoardLines", "ViewMoves", "PieceSet", "BorderColor", "BorderFontColor",
          "LightColor", "DarkColor", "LinesColor", "SelectedColor"}},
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
