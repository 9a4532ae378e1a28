#pragma once
#include <QString>

// Where the chess program keeps its options in korimbo.cfg (the main menu's "Sakk" page writes the
// same keys). Colours are 0x00BBGGRR integers.
namespace ChessSettings {
inline const QString kOptionsSection = QStringLiteral("ChessOptions");
inline const QString kWhitePlayer = QStringLiteral("WhitePlayer");     // 0 person, 1 computer
inline const QString kBlackPlayer = QStringLiteral("BlackPlayer");
inline const QString kBoardLines = QStringLiteral("BoardLines");
inline const QString kCoordinates = QStringLiteral("Coordinates");
inline const QString kWhiteOnTop = QStringLiteral("WhiteOnTop");
inline const QString kViewMoves = QStringLiteral("ViewMoves");
inline const QString kPieceSet = QStringLiteral("PieceSet");           // 0..6, -1 the built-in set
inline const QString kSkill = QStringLiteral("Skill");                 // 0 easy, 1 hard, -1 none
inline const QString kLightColor = QStringLiteral("LightColor");
inline const QString kDarkColor = QStringLiteral("DarkColor");
inline const QString kBorderColor = QStringLiteral("BorderColor");
inline const QString kBorderFontColor = QStringLiteral("BorderFontColor");
inline const QString kLinesColor = QStringLiteral("LinesColor");

// The defaults of the colours: silver, grey, black, white, black.
inline constexpr int kDefaultLight = 12632256;
inline constexpr int kDefaultDark = 8421504;
inline constexpr int kDefaultBorder = 0;
inline constexpr int kDefaultBorderFont = 16777215;
inline constexpr int kDefaultLines = 0;

// The selectable piece sets: "Készlet 1" .. "Készlet 7", files Pieces/Keszlet1.bmp .. of the
// program folder.
inline constexpr int kPieceSetCount = 7;
QString pieceSetName(int index);   // "Készlet 1"
QString pieceSetFile(int index);   // <program folder>/Pieces/Keszlet1.bmp
} // namespace ChessSettings
