#pragma once
#include "records/RecordConfig.h"

#include <QString>
#include <QStringList>

class Settings;

// The block game's options and best score in korimbo.cfg: the one owner of the BlockOptions
// keys. The game window and the main menu's "Block" page both read and write them through this
// module.
namespace BlockSettings {
inline const QString kOptionsSection = QStringLiteral("BlockOptions");
inline const QString kNextPiece = QStringLiteral("NextPiece"); // Boolean: the preview window is shown
inline const QString kControls = QStringLiteral("Controls");   // 0 arrow keys, 1 numeric keys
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

Options readOptions(const Settings &settings);
// NextPiece, Controls, in one rewrite of the file: the order of the game window's close and of
// the main menu's page alike.
void writeOptions(Settings &settings, const Options &options);

// Section BlockRecord: eight-digit scores, the greater wins; viewer tomblista.exe.
RecordConfig recordConfig();
} // namespace BlockSettings
