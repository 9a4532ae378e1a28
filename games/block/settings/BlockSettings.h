#pragma once
#include "app/FallingPieceOptions.h"
#include "records/RecordConfig.h"

#include <QString>

class Settings;

// The block game's options and best score in korimbo.cfg: the one owner of the BlockOptions
// keys. The game window and the main menu's "Block" page both read and write them through this
// module.
namespace BlockSettings {
inline const QString kOptionsSection = QStringLiteral("BlockOptions");
using FallingPieceOptions::kControlNames;
using FallingPieceOptions::kControls;
using FallingPieceOptions::kCursorKeys;
using FallingPieceOptions::kNextPiece;
using FallingPieceOptions::kNumericKeys;
using FallingPieceOptions::Options;

inline Options readOptions(const Settings &settings)
{
    return FallingPieceOptions::read(settings, kOptionsSection);
}
inline void writeOptions(Settings &settings, const Options &options)
{
    FallingPieceOptions::write(settings, kOptionsSection, options);
}

// Section BlockRecord: eight-digit scores, the greater wins; viewer tomblista.exe.
RecordConfig recordConfig();
} // namespace BlockSettings
