/*
 * Reads and writes the single speed key of the SnakeOptions section, and describes the game's
 * record table for the shared record code.
 */
#include "SnakeSettings.h"

#include "app/Settings.h"

namespace SnakeSettings {
Options readOptions(const Settings &settings)
{
    Options o;
    // The number of speed names bounds the choice, and o.speed supplies the value used when the
    // key does not give a valid one.
    o.speed = settings.readChoice(kOptionsSection, kSpeed, kSpeedNames.size(), o.speed);
    return o;
}

void writeOptions(Settings &settings, const Options &o)
{
    SectionWriter(kOptionsSection).writeInteger(kSpeed, o.speed).commit(settings);
}

RecordConfig recordConfig()
{
    RecordConfig c;
    c.gameCaption = QStringLiteral("Kígyó");
    c.section = QStringLiteral("SnakeRecord");
    // The empty score matches formatScore(0), so its text compares like every other five-digit
    // score.
    c.emptyScore = QStringLiteral("00000");
    c.viewerProgram = QStringLiteral("kigyolista.exe");
    c.mailSubject = QStringLiteral("Korimbo Rekord - Kígyó");
    c.pictureSize = QSize(421, 165);
    RecordLevel only;
    only.attachmentName = QStringLiteral("snakerecord.jpg");
    c.levels = {only};
    c.reservedNameMessages = 1;
    return c;
}
} // namespace SnakeSettings
