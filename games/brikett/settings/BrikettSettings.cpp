#include "BrikettSettings.h"

namespace BrikettSettings {
int validControls(int stored)
{
    return stored >= 0 && stored < kControlNames.size() ? stored : kDefaultControls;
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
