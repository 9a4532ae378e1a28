#pragma once
#include <QString>
#include <QStringList>

// Where the tic-tac-toe program keeps its options in korimbo.cfg (the main menu's "Tic Tac Toe"
// page writes the same keys).
namespace HaromsorSettings {
inline const QString kOptionsSection = QStringLiteral("HaromsorOptions");
inline const QString kGameMode = QStringLiteral("GameMode"); // 0 against the computer, 1 two persons
inline const QString kSkill = QStringLiteral("Skill");       // 0 .. 3
inline const QString kCpuFirst = QStringLiteral("CpuFirst");

inline constexpr int kDefaultGameMode = 0;
inline constexpr int kDefaultSkill = 1; // "Könnyű"
inline constexpr bool kDefaultCpuFirst = false;

inline const QStringList kModeNames = {QStringLiteral("Személy - Számítógép"), QStringLiteral("Személy - Személy")};
} // namespace HaromsorSettings
