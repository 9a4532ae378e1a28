#pragma once
#include <QString>
#include <QStringList>

// Where the gomoku program keeps its options in korimbo.cfg (the main menu's "Amőba" page writes
// the same keys). Colours are 0x00BBGGRR integers.
namespace GoMokuSettings {
inline const QString kOptionsSection = QStringLiteral("GoMokuOptions");
inline const QString kFirstPlayer = QStringLiteral("FirstPlayer");   // 0 person, 1 computer
inline const QString kSecondPlayer = QStringLiteral("SecondPlayer");
inline const QString kSkill = QStringLiteral("Skill");               // 0 easy, 1 medium, 2 hard
inline const QString kBoardLines = QStringLiteral("BoardLines");
inline const QString kPieces = QStringLiteral("Pieces");             // 0..3, -1 the board's own
inline const QString kBorderColor = QStringLiteral("BorderColor");
inline const QString kBackGroundColor = QStringLiteral("BackGroundColor");
inline const QString kFiveInARowColor = QStringLiteral("FiveInARowColor");

inline constexpr int kDefaultFirstPlayer = 0;
inline constexpr int kDefaultSecondPlayer = 1;
inline constexpr int kDefaultSkill = 1;
inline constexpr bool kDefaultBoardLines = false;
inline constexpr int kDefaultPieces = -1;
inline constexpr int kDefaultBorderColor = 0;        // black
inline constexpr int kDefaultBackGroundColor = 8421504; // gray
inline constexpr int kDefaultFiveInARowColor = 33023;   // orange

inline constexpr int kPieceSetCount = 4;
QStringList playerNames();   // "Személy", "Számítógép"
QStringList skillNames();    // "Könnyű", "Közepes", "Nehéz"
QString pieceSetName(int index); // "Készlet 1" .. "Készlet 4"
} // namespace GoMokuSettings
