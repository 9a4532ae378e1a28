#pragma once
#include <QString>
#include <QStringList>

class Settings;

// The tic-tac-toe program's options: the one owner of the HaromsorOptions keys of korimbo.cfg.
// The game's options dialog and the main menu's "Tic Tac Toe" page both read and write them
// through this module.
namespace HaromsorSettings {
inline const QString kOptionsSection = QStringLiteral("HaromsorOptions");
inline const QString kGameMode = QStringLiteral("GameMode"); // 0 against the computer, 1 two persons
inline const QString kSkill = QStringLiteral("Skill");       // 0 .. 3
inline const QString kCpuFirst = QStringLiteral("CpuFirst");

inline const QStringList kModeNames = {QStringLiteral("Személy - Számítógép"), QStringLiteral("Személy - Személy")};
inline constexpr int kSkillCount = 4;

// What the game plays; a missing or damaged key reads as the value given here.
struct Options
{
    int gameMode = 0;
    int skill = 1; // "Könnyű"
    bool cpuFirst = false;

    bool operator==(const Options &) const = default;
};

Options readOptions(const Settings &settings);
// The options dialog's close and the main menu's page write the same order: GameMode, Skill,
// CpuFirst, in one rewrite of the file. The game window itself writes nothing.
void writeOptions(Settings &settings, const Options &options);
} // namespace HaromsorSettings
