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
inline constexpr int kDefaultColor = 0;
inline constexpr int kDefaultPieceSet = 1;

inline const QStringList kModeNames{QStringLiteral("Személy - Számítógép"), QStringLiteral("Személy - Személy")};
inline constexpr int kPieceSetCount = 4;
QString pieceSetName(int index); // "Készlet 1"
} // namespace CheckersSettings
