#pragma once
#include <QString>

// Where the reversi program keeps its options in korimbo.cfg (the main menu's "Reversi" page
// writes the same keys). Colours are 0x00BBGGRR integers.
namespace ReversiSettings {
inline const QString kOptionsSection = QStringLiteral("ReversiOptions");
inline const QString kGameMode = QStringLiteral("GameMode");               // 0 against the computer, 1 two persons
inline const QString kFirstPlayerColor = QStringLiteral("FirstPlayerColor");
inline const QString kSecondPlayerColor = QStringLiteral("SecondPlayerColor");
inline const QString kBackGroundColor = QStringLiteral("BackGroundColor");
inline const QString kFieldColor = QStringLiteral("FieldColor");

inline constexpr int kDefaultGameMode = 0;
inline constexpr int kDefaultFirstPlayerColor = 0;
inline constexpr int kDefaultSecondPlayerColor = 0;
inline constexpr int kDefaultBackGroundColor = 8421504; // the board's grey
inline constexpr int kDefaultFieldColor = 0;
} // namespace ReversiSettings
