/*
 * Builds a deck folder of Windows bitmaps for the fuzz programs: plainBitmap makes the bytes of
 * one single-colour 24-bit picture, and writeDeckFolder writes that same 71 x 96 picture under
 * every file name a deck holds. Any folder or file it cannot write stops the process.
 */
#include "DeckFolder.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

QByteArray plainBitmap(int width, int height, unsigned char red, unsigned char green, unsigned char blue)
{
    // Each row is padded to a multiple of 4 bytes: 71 pixels give (1704 + 31) / 32 * 4 = 216
    // bytes, 3 of them padding.
    const int stride = ((width * 24 + 31) / 32) * 4;
    const int dataSize = stride * height;
    QByteArray b;
    auto u16 = [&b](unsigned v) { b += char(v & 0xFF); b += char((v >> 8) & 0xFF); };
    auto u32 = [&](unsigned v) { u16(v & 0xFFFF); u16(v >> 16); };
    // The 54 header bytes are the 14-byte file header and the 40-byte info header, little-endian.
    b += "BM";
    u32(unsigned(54 + dataSize));
    u32(0);
    u32(54);
    u32(40);
    u32(unsigned(width));
    u32(unsigned(height));
    u16(1);
    u16(24);
    u32(0);
    u32(unsigned(dataSize));
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Bitmaps store each pixel blue, green, red.
            b += char(blue);
            b += char(green);
            b += char(red);
        }
        b += QByteArray(stride - width * 3, '\0');
    }
    return b;
}

void writeDeckFolder(const QString &cardsetsDir, const QString &name)
{
    const QString folder = cardsetsDir + QLatin1Char('/') + name;
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "Cannot make %s\n", qPrintable(folder));
        std::abort();
    }
    QStringList files;
    // Two-digit values with a suit letter, as "01c.bmp" to "13s.bmp": 52 faces, then 2 jokers and
    // 14 other pictures, 68 files in all.
    for (int value = 1; value <= 13; ++value)
        for (const char suit : {'c', 'd', 'h', 's'})
            files << QStringLiteral("%1%2.bmp").arg(value, 2, 10, QLatin1Char('0')).arg(QLatin1Char(suit));
    files << QStringLiteral("01joker.bmp") << QStringLiteral("02joker.bmp");
    for (const char *n : {"Bottom01.bmp", "Bottom02.bmp", "Bottom04.bmp", "Bottom05.bmp", "Bottom06.bmp",
                          "Bottom07.bmp", "Shade.bmp", "Back1.bmp", "Back2.bmp", "Back3.bmp", "CardMask.bmp",
                          "Shadow00.bmp", "Shadow01.bmp", "Shadow02.bmp"})
        files << QString::fromLatin1(n);
    const QByteArray picture = plainBitmap(71, 96, 0x20, 0x80, 0x40);
    for (const QString &file : files) {
        QFile f(folder + QLatin1Char('/') + file);
        if (!f.open(QIODevice::WriteOnly) || f.write(picture) != picture.size()) {
            std::fprintf(stderr, "Cannot write %s\n", qPrintable(f.fileName()));
            std::abort();
        }
    }
}

} // namespace fuzz
