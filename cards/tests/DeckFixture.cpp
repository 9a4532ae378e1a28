/*
 * Writes colour-coded deck folders for the card tests and hands back the colour of each picture
 * for checking. Every picture is filled through faceColour, backColour, markerColour or
 * shadow02Colour. A test then compares middle() of a loaded picture with the same function, so
 * writing and checking agree only while both go through these functions. CardsetsProgramFolder
 * writes Standard first and then each further deck with a tint of its own. Any file that cannot be
 * written or spoiled stops the whole run through qFatal.
 */
#include "DeckFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {
QRgb shifted(int r, int g, int b, int tint)
{
    // Adds the tint once to red, twice to green and three times to blue, wrapping at 256: tint 7
    // turns (30, 250, 40) into (37, 8, 61).
    return qRgb((r + tint) % 256, (g + 2 * tint) % 256, (b + 3 * tint) % 256);
}

void save(const QImage &image, const QString &file)
{
    if (!image.save(file, "BMP"))
        qFatal("cannot write %s", qPrintable(file));
}

QImage solid(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A card picture: the colour inside the rounded card shape, `outside` around it.
QImage cardShape(const DeckOptions &options, QRgb inside, QRgb outside)
{
    QImage image = solid(options.width, options.height, outside);
    QPainter p(&image);
    // With antialiasing off, every pixel is exactly the inside or the outside colour and never a
    // blend of the two.
    p.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, options.width, options.height), 6, 6);
    p.fillPath(shape, QColor(inside));
    return image;
}
} // namespace

QRgb faceColour(TCardSuit suit, int value, int tint)
{
    // Value 4 with suit 2 gives index 18, which is (84, 214, 194) at tint 0. The red part, 30 + 3
    // * index, spans 30..189, so each of the 54 indexes gets a colour of its own.
    const int index = suit == csJoker ? 52 + value % 2 : value * 4 + int(suit);
    return shifted(30 + index * 3, 250 - index * 2, 40 + (index * 53) % 200, tint);
}

QRgb backColour(int back, int tint)
{
    return shifted(20 * back, 10, 120 + 12 * back, tint);
}

QRgb markerColour(int index, int tint)
{
    return shifted(200 + index * 5, 230, 210 + index * 4, tint);
}

QRgb shadow02Colour(int tint)
{
    return shifted(90, 60, 30, tint);
}

QRgb middle(const QImage &image)
{
    // The alpha byte is forced opaque, so the pixel equals a qRgb value whatever alpha the loaded
    // image carries.
    return image.pixel(image.width() / 2, image.height() / 2) | 0xFF000000u;
}

QString faceFileName(TCardSuit suit, int value)
{
    if (suit == csJoker)
        return value % 2 == 0 ? QStringLiteral("01joker.bmp") : QStringLiteral("02joker.bmp");
    // Value 4 with suit 2 gives "05h.bmp".
    return QStringLiteral("%1%2.bmp").arg(value + 1, 2, 10, QLatin1Char('0')).arg(QLatin1Char("cdhs"[suit]));
}

void writeDeckFolder(const QString &cardsetsDir, const QString &name, const DeckOptions &options)
{
    const QDir dir(cardsetsDir + QLatin1Char('/') + name);
    if (!QDir().mkpath(dir.path()))
        qFatal("cannot make %s", qPrintable(dir.path()));
    const auto file = [&dir](const QString &n) { return dir.filePath(n); };
    for (int value = 0; value < 13; ++value)
        for (int suit = 0; suit < 4; ++suit)
            save(cardShape(options, faceColour(TCardSuit(suit), value, options.tint), qRgb(0, 0, 0)),
                 file(faceFileName(TCardSuit(suit), value)));
    for (int joker = 0; joker < 2; ++joker)
        save(cardShape(options, faceColour(csJoker, joker, options.tint), qRgb(0, 0, 0)), file(faceFileName(csJoker, joker)));
    for (int back = 1; back <= options.backs; ++back)
        save(cardShape(options, backColour(back, options.tint), qRgb(0, 0, 0)), file(QStringLiteral("Back%1.bmp").arg(back)));
    // The mask is drawn the other way round: black inside the card shape and white around it.
    save(cardShape(options, qRgb(0, 0, 0), qRgb(255, 255, 255)), file(QStringLiteral("CardMask.bmp")));
    const char *const markers[] = {"Bottom01", "Bottom02", "Bottom04", "Bottom05", "Bottom06", "Bottom07", "Shade"};
    for (int i = 0; i < 7; ++i)
        save(solid(options.width, options.height, markerColour(i, options.tint)), file(QString::fromLatin1(markers[i]) + ".bmp"));
    // Shadow00 is a strip lift pixels high across the card width; Shadow01 is a strip lift pixels
    // wide down the card height.
    save(solid(options.width, options.lift, qRgb(128, 128, 128)), file(QStringLiteral("Shadow00.bmp")));
    save(solid(options.lift, options.height, qRgb(96, 96, 96)), file(QStringLiteral("Shadow01.bmp")));
    if (options.shadow02)
        save(solid(options.width, options.height, shadow02Colour(options.tint)), file(QStringLiteral("Shadow02.bmp")));
}

CardsetsProgramFolder::CardsetsProgramFolder(const QStringList &moreDecks, const DeckOptions &options)
{
    writeDeckFolder(cardsets(), QStringLiteral("Standard"), options);
    int tint = 0;
    for (const QString &name : moreDecks) {
        DeckOptions other = options;
        // Further decks get tints 7, 14, 21 and so on whatever options.tint is, so each of them
        // differs from Standard in every picture.
        other.tint = tint += 7;
        writeDeckFolder(cardsets(), name, other);
    }
}

void spoilPicture(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite) || !f.resize(f.size() / 2))
        qFatal("cannot spoil %s", qPrintable(file));
}
