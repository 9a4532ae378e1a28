#pragma once
#include <QString>
#include <QStringList>

class Settings;

// The checkers program's options: the one owner of the CheckersOptions keys of korimbo.cfg. The
// game window and the main menu's "Dáma" page both read and write them through this module.
// Colours are 0x00BBGGRR integers.
namespace CheckersSettings {
inline const QString kOptionsSection = QStringLiteral("CheckersOptions");
inline const QString kGameMode = QStringLiteral("GameMode");         // 0 person-computer, 1 person-person
inline const QString kCoordinates = QStringLiteral("Coordinates");
inline const QString kViewMoves = QStringLiteral("ViewMoves");
inline const QString kBoardLines = QStringLiteral("BoardLines");
inline const QString kBorderColor = QStringLiteral("BorderColor");
inline const QString kBorderFontColor = QStringLiteral("BorderFontColor");
inline const QString kLightColor = QStringLiteral("LightColor");
inline const QString kDarkColor = QStringLiteral("DarkColor");
inline const QString kLinesColor = QStringLiteral("LinesColor");
inline const QString kSelectedColor = QStringLiteral("SelectedColor");
inline const QString kPieceSet = QStringLiteral("PieceSet");         // 0..3: "Készlet 1" .. "Készlet 4"

inline const QStringList kModeNames{QStringLiteral("Személy - Számítógép"), QStringLiteral("Személy - Személy")};
inline constexpr int kPieceSetCount = 4;
QString pieceSetName(int index); // "Készlet 1"

// What the game plays; a missing or damaged key reads as the value given here. The colours give a
// readable board rather than black on black: a walnut frame with white figures, cream and green
// squares, black lines and an amber highlight.
struct Options
{
    int gameMode = 0;
    bool coordinates = true;
    bool viewMoves = true;
    bool boardLines = false;
    int borderColor = 1520476;      // RGB 92, 51, 23
    int borderFontColor = 16777215; // white
    int lightColor = 11917808;      // RGB 240, 217, 181
    int darkColor = 4618310;        // RGB 70, 120, 70
    int linesColor = 0;             // black
    int selectedColor = 3983615;    // RGB 255, 200, 60
    int pieceSet = 1;

    bool operator==(const Options &) const = default;
};

Options readOptions(const Settings &settings);
// The game window's close: GameMode, Coordinates, ViewMoves, BoardLines, the six colours,
// PieceSet, in one rewrite of the file.
void writeWindowOptions(Settings &settings, const Options &options);
// The main menu's "Dáma" page: the order of its controls, in one rewrite of the file.
void writePageOptions(Settings &settings, const Options &options);
} // namespace CheckersSettings
