#include "BlockSettings.h"

#include "app/Settings.h"

namespace BlockSettings {
Options readOptions(const Settings &settings)
{
    const Options d;
    Options o;
    o.nextPiece = settings.readBool(kOptionsSection, kNextPiece, d.nextPiece);
    o.controls = settings.readChoice(kOptionsSection, kControls, kControlNames.size(), d.controls);
    return o;
}

void writeOptions(Settings &settings, const Options &o)
{
    SectionWriter(kOptionsSection).writeBool(kNextPiece, o.nextPiece).writeInteger(kControls, o.controls).commit(settings);
}

RecordConfig recordConfig()
{
    RecordConfig c;
    c.gameCaption = QStringLiteral("Block");
    c.section = QStringLiteral("BlockRecord");
    c.emptyScore = QStringLiteral("00000000");
    c.viewerProgram = QStringLiteral("tomblista.exe");
    c.mailSubject = QStringLiteral("Korimbo Rekord - Block");
    c.pictureSize = QSize(419, 165);
    RecordLevel only;
    only.attachmentName = QStringLiteral("blockrecord.jpg");
    c.levels = {only};
    c.reservedNameMessages = 1;
    return c;
}
} // namespace BlockSettings
