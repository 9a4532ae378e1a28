#pragma once
#include "records/RecordConfig.h"

// A one-level record of points as the falling-block game keeps it: eight digits, the greater
// wins, a mailed picture of 421 x 165.
inline RecordConfig sampleRecordConfig()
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
