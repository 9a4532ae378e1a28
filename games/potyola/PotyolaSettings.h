#pragma once
#include "records/RecordConfig.h"

#include <QString>
#include <QStringList>

// Where the falling-block game keeps its options and its best score in korimbo.cfg.
namespace PotyolaSettings {
inline const QString kOptionsSection = QStringLiteral("PotyolaOptions");
inline const QString kNextPiece = QStringLiteral("NextPiece"); // Boolean: the next-piece window is open
inline const QString kControls = QStringLiteral("Controls");   // 0 cursor keys, 1 numeric keys
inline constexpr int kCursorKeys = 0;
inline constexpr int kNumericKeys = 1;
inline const QStringList kControlNames = {QStringLiteral("Kurzorbillentyűk"), QStringLiteral("Numerikus billentyűk")};

// Section PotyolaRecord: eight-digit scores, the greater wins; viewer potyolista.exe.
RecordConfig recordConfig();
} // namespace PotyolaSettings
