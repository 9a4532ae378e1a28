#pragma once
#include "records/RecordConfig.h"

#include <QString>
#include <QStringList>

class Settings;

// The snake game's options and best score in korimbo.cfg: the one owner of the SnakeOptions
// key. The game window and the main menu's "Kígyó" page both read and write it through this
// module.
namespace SnakeSettings {
inline const QString kOptionsSection = QStringLiteral("SnakeOptions");
inline const QString kSpeed = QStringLiteral("Speed"); // 0 "Nagyon lassú" .. 4 "Nagyon gyors"

// The speed captions, slowest first.
inline const QStringList kSpeedNames = {QStringLiteral("Nagyon lassú"), QStringLiteral("Lassú"),
                                        QStringLiteral("Közepes"), QStringLiteral("Gyors"),
                                        QStringLiteral("Nagyon gyors")};

// What the game plays; a missing or damaged key reads as the value given here.
struct Options
{
    int speed = 2; // "Közepes"

    bool operator==(const Options &) const = default;
};

Options readOptions(const Settings &settings);
// Speed, in one rewrite of the file (the game window's close and the main menu's page alike).
void writeOptions(Settings &settings, const Options &options);

// Section SnakeRecord: five-digit scores, the greater wins; viewer kigyolista.exe.
RecordConfig recordConfig();
} // namespace SnakeSettings
