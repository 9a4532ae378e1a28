#pragma once
#include <QString>
#include <QStringList>

// Where the checkers program keeps its options in korimbo.cfg (the main menu's "Dáma" page writes
// the same keys). Colours are 0x00BBGGRR integers.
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

// What the game shows when a key is missing.
inline constexpr int kDefaultGameMode = 0;
inline constexpr bool kDefaultCoordinates = true;
inline constexpr bool kDefaultViewMoves = true;
inline constexpr bool kDefaultBoardLines = false;
// Missing colours get a readable board rather than black on black: a walnut frame with white
// figures, cream and green squares, black lines and an amber highlight.
inline constexpr int kDefaultBorderColor = 1520476;      // RGB 92, 51, 23
inline constexpr int kDefaultBorderFontColor = 16777215; // white
inline constexpr int kDefaultLightColor = 11917808;      // RGB 240, 217, 181
inline constexpr int kDefaultDarkColor = 4618310;        // RGB 70, 120, 70
inline constexpr int kDefaultLinesColor = 0;             // black
inline constexpr int kDefaultSelectedColor = 3983615;    // RGB 255, 200, 60
inline constexpr int kDefaultPieceSet = 1;

inline const QStringList kModeNames{QStringLiteral("Személy - Számítógép"), QStringLiteral("Személy - Személy")};
inline constexpr int kPieceSetCount = 4;
QString pieceSetName(int index); // "Készlet 1"
} // namespace CheckersSettings
