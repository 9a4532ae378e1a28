#pragma once
#include "records/RecordConfig.h"

#include <QString>
#include <QStringList>

class Settings;

// The brick-breaker's options and best score in korimbo.cfg: the one owner of the
// BrikettOptions keys. The game window and the main menu's "Fallabda" page both read and write
// them through this module.
namespace BrikettSettings {
inline const QString kOptionsSection = QStringLiteral("BrikettOptions");
inline const QString kControls = QStringLiteral("Controls"); // 0 mouse, 1 keyboard
inline const QString kCursor = QStringLiteral("Cursor");     // the cursor stays visible in mouse mode

// The control choices, in the order of their stored numbers.
inline const QStringList kControlNames = {QStringLiteral("Egér"), QStringLiteral("Billentyűzet")};

// What the game plays; a missing or damaged key reads as the value given here.
struct Options
{
    int controls = 0; // the mouse
    bool cursor = false;

    bool operator==(const Options &) const = default;
};

Options readOptions(const Settings &settings);
// Controls, Cursor, in one rewrite of the file: the order of the game window's close and of the
// main menu's page alike.
void writeOptions(Settings &settings, const Options &options);

// Section BrikettRecord: twelve-digit scores, the greater wins; viewer fallista.exe.
RecordConfig recordConfig();
} // namespace BrikettSettings
