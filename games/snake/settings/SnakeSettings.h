#pragma once
#include "records/RecordConfig.h"

#include <QString>
#include <QStringList>

// Where the snake game keeps its options and its best score in korimbo.cfg (the main menu's
// "Kígyó" page writes the same key).
namespace SnakeSettings {
inline const QString kOptionsSection = QStringLiteral("SnakeOptions");
inline const QString kSpeed = QStringLiteral("Speed"); // 0 "Nagyon lassú" .. 4 "Nagyon gyors"
inline constexpr int kDefaultSpeed = 2;                // "Közepes"

// The speed captions, slowest first.
inline const QStringList kSpeedNames = {QStringLiteral("Nagyon lassú"), QStringLiteral("Lassú"),
                                        QStringLiteral("Közepes"), QStringLiteral("Gyors"),
                                        QStringLiteral("Nagyon gyors")};

// Section SnakeRecord: five-digit scores, the greater wins; viewer kigyolista.exe.
RecordConfig recordConfig();
} // namespace SnakeSettings
