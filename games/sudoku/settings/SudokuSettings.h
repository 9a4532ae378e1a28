#pragma once
#include "records/RecordConfig.h"

#include <QString>
#include <QStringList>

// Where the sudoku program keeps its options and records in korimbo.cfg (the main menu's
// "Sudoku" page writes the same option keys).
namespace SudokuSettings {
inline const QString kOptionsSection = QStringLiteral("SudokuOptions");
inline const QString kSkill = QStringLiteral("Skill");             // 0 easy, 1 normal, 2 hard
inline const QString kAutoCheck = QStringLiteral("AutoCheck");
inline const QString kColorize = QStringLiteral("Colorize");
inline const QString kUseGraphics = QStringLiteral("UseGraphics");
inline const QString kLinesColor = QStringLiteral("LinesColor");   // 0x00BBGGRR
inline const QString kGraphics = QStringLiteral("Graphics");       // picture set 0..8, -1 none

inline constexpr int kDefaultSkill = 0;
inline constexpr int kDefaultLinesColor = 0;
inline constexpr int kNoGraphics = -1;
inline constexpr int kGraphicsSets = 9;

// "Könnyű", "Közepes", "Nehéz".
QStringList levelNames();
// "Számsor 1" .. "Számsor 9".
QStringList graphicsNames();
// A stored level outside 0..2 reads as the default; a set outside 0..8 as none.
int validSkill(int value);
int validGraphics(int value);
// The generator's removal attempts for a level: 5, 17 or 50, plus 31.
int removalAttempts(int skill);

RecordConfig recordConfig();
} // namespace SudokuSettings
