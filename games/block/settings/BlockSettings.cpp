/*
 * Builds the block game's record settings: a single record level with its own attachment picture,
 * an eight-digit zero score as the empty value, and one reserved-name message.
 */
#include "BlockSettings.h"

namespace BlockSettings {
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
