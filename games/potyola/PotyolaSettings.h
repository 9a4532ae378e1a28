#pragma once
#include "records/RecordConfig.h"

#include <QString>

// Where the falling-block game keeps its options and its best score in korimbo.cfg.
namespace PotyolaSettings {
inline const QString kOptionsSection = QStringLiteral("PotyolaOptions");
inline const QString kNextPiece = QStringLiteral("NextPiece"); // Boolean: the next-piece window is open
inline const QString kControls = QStringLiteral("Controls");   // 0 cursor keys, 1 numeric keys

// Section PotyolaRecord: eight-digit scores, the greater wins; viewer potyolista.exe.
RecordConfig recordConfig();
} // namespace PotyolaSettings
