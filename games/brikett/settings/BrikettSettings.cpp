/*
 * Reads and writes the brick-breaker's control options in the settings, and describes how its
 * single best-score record is kept and shown.
 */
#include "BrikettSettings.h"

#include "app/Settings.h"

namespace BrikettSettings {
Options readOptions(const Settings &settings)
{
    // Default-constructed options give the value a missing or damaged key falls back to.
    const Options d;
    Options o;
    // The number of control names is passed as the count of valid choices.
    o.controls = settings.readChoice(kOptionsSection, kControls, kControlNames.size(), d.controls);
    o.cursor = settings.readBool(kOptionsSection, kCursor, d.cursor);
    return o;
}

void writeOptions(Settings &settings, const Options &o)
{
    // Both keys go in one section rewrite, committed once.
    SectionWriter(kOptionsSection).writeInteger(kControls, o.controls).writeBool(kCursor, o.cursor).commit(settings);
}

RecordConfig recordConfig()
{
    RecordConfig c;
    c.gameCaption = QStringLiteral("Fallabda");
    c.section = QStringLiteral("BrikettRecord");
    c.emptyScore = QStringLiteral("000000000000");
    c.viewerProgram = QStringLiteral("fallista.exe");
    c.mailSubject = QStringLiteral("Korimbo Rekord - Fallabda");
    c.pictureSize = QSize(421, 165);
    RecordLevel only;
    only.attachmentName = QStringLiteral("brikettrecord.jpg");
    c.levels = {only};
    c.reservedNameMessages = 1;
    return c;
}
} // namespace BrikettSettings
