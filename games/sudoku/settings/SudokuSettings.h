#pragma once
#include "records/RecordConfig.h"

#include <QString>
#include <QStringList>

class Settings;

// The sudoku program's options and records in korimbo.cfg: the one owner of the SudokuOptions
// keys. The game window and the main menu's "Sudoku" page both read and write them through this
// module.
namespace SudokuSettings {
inline const QString kOptionsSection = QStringLiteral("SudokuOptions");
inline const QString kSkill = QStringLiteral("Skill");             // 0 easy, 1 normal, 2 hard
inline const QString kAutoCheck = QStringLiteral("AutoCheck");
inline const QString kColorize = QStringLiteral("Colorize");
inline const QString kUseGraphics = QStringLiteral("UseGraphics");
inline const QString kLinesColor = QStringLiteral("LinesColor");   // 0x00BBGGRR
inline const QString kGraphics = QStringLiteral("Graphics");       // picture set 0..8, -1 none

inline constexpr int kNoGraphics = -1;
inline constexpr int kGraphicsSets = 9;

// "Könnyű", "Közepes", "Nehéz".
QStringList levelNames();
// "Számsor 1" .. "Számsor 9".
QStringList graphicsNames();
// The generator's removal attempts for a level: 5, 17 or 50, plus 31.
int removalAttempts(int skill);

// What the game plays; a missing or damaged key reads as the value given here. No picture set
// (-1) is a state of its own: the digits are drawn as text until a set is chosen.
struct Options
{
    int skill = 0;
    bool autoCheck = false;
    bool colorize = false;
    bool useGraphics = false;
    int linesColor = 0; // black
    int graphics = kNoGraphics;

    bool operator==(const Options &) const = default;
};

// A set outside 0..8 reads as no set. The pictures and the colouring exclude each other, so
// with UseGraphics on the colouring reads as off.
Options readOptions(const Settings &settings);
// Skill, AutoCheck, Colorize, UseGraphics, LinesColor, Graphics, in one rewrite of the file: the
// order of the options dialog's close and of the main menu's page alike.
void writeOptions(Settings &settings, const Options &options);
// The graphics box is stored as soon as it is clicked.
void writeUseGraphics(Settings &settings, bool on);

RecordConfig recordConfig();
} // namespace SudokuSettings
