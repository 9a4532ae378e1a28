#include "PotyolaSettings.h"

#include "app/Settings.h"

namespace PotyolaSettings {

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
    c.gameCaption = QStringLiteral("Potyola");
    c.section = QStringLiteral("PotyolaRecord");
    c.emptyScore = QStringLiteral("00000000");
    c.viewerProgram = QStringLiteral("potyolista.exe");
    c.mailSubject = QStringLiteral("Korimbo Rekord - Potyola");
    c.pictureSize = QSize(421, 165);
    RecordLevel only;
    only.attachmentName = QStringLiteral("potyolarecord.jpg");
    c.levels = {only};
    c.reservedNameMessages = 2;
    return c;
}
} // namespace PotyolaSettings
