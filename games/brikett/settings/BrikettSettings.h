#pragma once
#include "records/RecordConfig.h"

#include <QString>
#include <QStringList>

// Where the brick-breaker keeps its options and its best score in korimbo.cfg (the main menu's
// "Fallabda" page writes the same keys).
namespace BrikettSettings {
inline const QString kOptionsSection = QStringLiteral("BrikettOptions");
inline const QString kControls = QStringLiteral("Controls"); // 0 mouse, 1 keyboard
inline const QString kCursor = QStringLiteral("Cursor");     // the cursor stays visible in mouse mode
inline constexpr int kDefaultControls = 0;
inline constexpr bool kDefaultCursor = false;

// The control choices, in the order of their stored numbers.
inline const QStringList kControlNames = {QStringLiteral("Egér"), QStringLiteral("Billentyűzet")};

// A stored control number, or the default when it names no choice.
int validControls(int stored);

// Section BrikettRecord: twelve-digit scores, the greater wins; viewer fallista.exe.
RecordConfig recordConfig();
} // namespace BrikettSettings
