#pragma once
#include "records/RecordConfig.h"

#include <QString>
#include <QStringList>

// Where the sliding number puzzle keeps its options and its records in korimbo.cfg (the main
// menu's "Puzzle" page writes the same key).
namespace PuzzleSettings {
inline const QString kOptionsSection = QStringLiteral("PuzzleOptions");
inline const QString kSize = QStringLiteral("Size"); // the level: 0 easy .. 3 very hard
inline constexpr int kDefaultLevel = 1;

// "Könnyű", "Közepes", "Nehéz", "Nagyon nehéz".
QStringList levelNames();
// Tiles per side of each level: 3, 4, 5, 8.
int boardSizeOfLevel(int level);

// Section PuzzleRecords, one record per level: seconds, the lower wins; viewer kiraklista.exe.
RecordConfig recordConfig();
} // namespace PuzzleSettings
