#pragma once
#include "app/FallingPieceOptions.h"
#include "records/RecordConfig.h"

#include <QString>

class Settings;

// The falling-block game's options and best score in korimbo.cfg: the one owner of the
// PotyolaOptions keys. The game window and the main menu's "Potyola" page both read and write
// them through this module.
namespace PotyolaSettings {
inline const QString kOptionsSection = QStringLiteral("PotyolaOptions");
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

// Section PotyolaRecord: eight-digit scores, the greater wins; viewer potyolista.exe.
RecordConfig recordConfig();
} // namespace PotyolaSettings
