#include "DeckFixture.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {
QRgb shifted(int r, int g, int b, int tint)
{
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
QImage cardShape(const DeckSpec &spec, QRgb inside, QRgb outside)
{
    QImage image = solid(spec.width, spec.height, outside);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, spec.width, spec.height), 6, 6);
    p.fillPath(shape, QColor(inside));
    return image;
}
} // namespace

QRgb faceColour(TCardSuit suit, int value, int tint)
{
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
    return image.pixel(image.width() / 2, image.height() / 2) | 0xFF000000u;
}

QString faceFileName(TCardSuit suit, int value)
{
    if (suit == csJoker)
        return value % 2 == 0 ? QStringLiteral("01joker.bmp") : QStringLiteral("02joker.bmp");
    return QStringLiteral("%1%2.bmp").arg(value + 1, 2, 10, QLatin1Char('0')).arg(QLatin1Char("cdhs"[suit]));
}

void writeDeckFolder(const QString &cardsetsDir, const QString &name, const DeckSpec &spec)
{
    const QDir dir(cardsetsDir + QLatin1Char('/') + name);
    if (!QDir().mkpath(dir.path()))
        qFatal("cannot make %s", qPrintable(dir.path()));
    const auto file = [&dir](const QString &n) { return dir.filePath(n); };
    for (int value = 0; value < 13; ++value)
        for (int suit = 0; suit < 4; ++suit)
            save(cardShape(spec, faceColour(TCardSuit(suit), value, spec.tint), qRgb(0, 0, 0)),
                 file(faceFileName(TCardSuit(suit), value)));
    for (int joker = 0; joker < 2; ++joker)
        save(cardShape(spec, faceColour(csJoker, joker, spec.tint), qRgb(0, 0, 0)), file(faceFileName(csJoker, joker)));
    for (int back = 1; back <= spec.backs; ++back)
        save(cardShape(spec, backColour(back, spec.tint), qRgb(0, 0, 0)), file(QStringLiteral("Back%1.bmp").arg(back)));
    save(cardShape(spec, qRgb(0, 0, 0), qRgb(255, 255, 255)), file(QStringLiteral("CardMask.bmp")));
    const char *const markers[] = {"Bottom01", "Bottom02", "Bottom04", "Bottom05", "Bottom06", "Bottom07", "Shade"};
    for (int i = 0; i < 7; ++i)
        save(solid(spec.width, spec.height, markerColour(i, spec.tint)), file(QString::fromLatin1(markers[i]) + ".bmp"));
    save(solid(spec.width, spec.lift, qRgb(128, 128, 128)), file(QStringLiteral("Shadow00.bmp")));
    save(solid(spec.lift, spec.height, qRgb(96, 96, 96)), file(QStringLiteral("Shadow01.bmp")));
    if (spec.shadow02)
        save(solid(spec.width, spec.height, shadow02Colour(spec.tint)), file(QStringLiteral("Shadow02.bmp")));
}

CardsetsProgramFolder::CardsetsProgramFolder(const QStringList &moreDecks, const DeckSpec &spec)
{
    writeDeckFolder(cardsets(), QStringLiteral("Standard"), spec);
    int tint = 0;
    for (const QString &name : moreDecks) {
        DeckSpec other = spec;
        other.tint = tint += 7;
        writeDeckFolder(cardsets(), name, other);
    }
}
