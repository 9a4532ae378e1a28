#pragma once
#include "records/RecordConfig.h"

#include <QString>
#include <QStringList>

class Settings;

// The sliding number puzzle's options and records in korimbo.cfg: the one owner of the
// PuzzleOptions key. The game window and the main menu's "Puzzle" page both read and write it
// through this module.
namespace PuzzleSettings {
inline const QString kOptionsSection = QStringLiteral("PuzzleOptions");
inline const QString kSize = QStringLiteral("Size"); // the level: 0 easy .. 3 very hard

// "Könnyű", "Közepes", "Nehéz", "Nagyon nehéz".
QStringList levelNames();
// Tiles per side of each level: 3, 4, 5, 8 (a level outside them plays the default level's).
int boardSizeOfLevel(int level);

// What the game plays; a missing or damaged key reads as the value given here.
struct Options
{
    int level = 1; // "Közepes"

    bool operator==(const Options &) const = default;
};

Options readOptions(const Settings &settings);
// Size, in one rewrite of the file (the game window's close and the main menu's page alike).
void writeOptions(Settings &settings, const Options &options);

// Section PuzzleRecords, one record per level: seconds, the lower wins; viewer kiraklista.exe.
RecordConfig recordConfig();
} // namespace PuzzleSettings
