#pragma once
#include <QByteArray>
#include <QString>

namespace fuzz {

// A plain 24-bit Windows bitmap of one colour, as the deck folders hold.
QByteArray plainBitmap(int width, int height, unsigned char red, unsigned char green, unsigned char blue);

// Writes a complete deck folder <cardsetsDir>/<name>: every face, the jokers, three backs, the
// mask, the markers and the shadows, each the same plain picture.
void writeDeckFolder(const QString &cardsetsDir, const QString &name);

} // namespace fuzz
