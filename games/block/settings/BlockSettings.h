#pragma once
#include "records/RecordConfig.h"

#include <QString>
#include <QStringList>

// Where the block game keeps its options and its best score in korimbo.cfg (the main menu's
// "Block" page writes the same keys).
namespace BlockSettings {
inline const QString kOptionsSection = QStringLiteral("BlockOptions");
inline const QString kNextPiece = QStringLiteral("NextPiece"); // Boolean: the preview window is shown
inline const QString kControls = QStringLiteral("Controls");   // 0 arrow keys, 1 numeric keys
inline constexpr int kCursorKeys = 0;
inline constexpr int kNumericKeys = 1;
inline const QStringList kControlNames = {QStringLiteral("Kurzorbillentyűk"), QStringLiteral("Numerikus billentyűk")};

// Section BlockRecord: eight-digit scores, the greater wins; viewer tomblista.exe.
RecordConfig recordConfig();
} // namespace BlockSettings
