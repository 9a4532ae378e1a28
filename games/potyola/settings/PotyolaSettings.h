#pragma once
#include "records/RecordConfig.h"

#include <QString>
#include <QStringList>

class Settings;

// The falling-block game's options and best score in korimbo.cfg: the one owner of the
// PotyolaOptions keys. The game window and the main menu's "Potyola" page both read and write
// them through this module.
namespace PotyolaSettings {
inline const QString kOptionsSection = QStringLiteral("PotyolaOptions");
inline const QString kNextPiece = QStringLiteral("NextPiece"); // Boolean: the next-piece window is open
inline const QString kControls = QStringLiteral("Controls");   // 0 cursor keys, 1 numeric keys
inline constexpr int kCursorKeys = 0;
inline constexpr int kNumericKeys = 1;
inline const QStringList kControlNames = {QStringLiteral("Kurzorbillentyűk"), QStringLiteral("Numerikus billentyűk")};

// What the game plays; a missing or damaged key reads as the value given here.
struct Options
{
    bool nextPiece = false;
    int controls = kCursorKeys;

    bool operator==(const Options &) const = default;
};

// A scheme that names neither choice reads as the cursor keys: with no scheme no key would move
// a piece.
Options readOptions(const Settings &settings);
// NextPiece, Controls, in one rewrite of the file: the order of the game window's close and of
// the main menu's page alike.
void writeOptions(Settings &settings, const Options &options);

// Section PotyolaRecord: eight-digit scores, the greater wins; viewer potyolista.exe.
RecordConfig recordConfig();
} // namespace PotyolaSettings
