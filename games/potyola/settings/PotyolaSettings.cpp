/*
 * Builds Potyola's record setup: its own config section, an eight-digit empty score, the picture
 * size, the viewer program and mail subject, and one level.
 */
#include "PotyolaSettings.h"

namespace PotyolaSettings {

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
    // The game has just one level, so it needs only one attachment name.
    c.levels = {only};
    c.reservedNameMessages = 2;
    return c;
}
} // namespace PotyolaSettings
