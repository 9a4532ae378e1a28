/*
 * Draws every card picture with QPainter into 32 x 32 images: a face is one of twelve vector
 * shapes filled with a shaded colour on a light card, and the back is a blue card with a lattice
 * and a golden diamond. face() reduces any number into 0 .. 71, splits it into shape number % 12
 * and colour number / 12, draws it on the first request and keeps it in a static table for later
 * calls. back() draws its picture once and returns that same picture every time. Both start from
 * the same blank rounded card.
 */
#include "CardPictures.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {
// Six colours far apart, so two faces of one shape are told apart at a glance.
const QColor kColours[CardPictures::kColourCount] = {
    QColor(0xD3, 0x2F, 0x2F), // red
    QColor(0xF5, 0x8A, 0x07), // orange
    QColor(0xF2, 0xD0, 0x1C), // yellow
    QColor(0x2E, 0x9E, 0x3E), // green
    QColor(0x1E, 0x6F, 0xD9), // blue
    QColor(0x8E, 0x2D, 0xB0), // purple
};

// Corners lie on a circle at equal angles from startDegrees; since y grows downward, -90 puts the
// first corner straight above the centre.
QPainterPath regularPolygon(QPointF centre, double radius, int corners, double startDegrees)
{
    QPainterPath path;
    for (int i = 0; i < corners; ++i) {
        const double a = qDegreesToRadians(startDegrees + 360.0 * i / corners);
        const QPointF p(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QPainterPath star(QPointF centre, double outer, double inner, int points)
{
    QPainterPath path;
    // The 2 * points vertices alternate between the outer and inner radius, each 180 / points
    // degrees apart; five points give ten vertices 36 degrees apart, starting with an outer tip at
    // the top.
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = qDegreesToRadians(-90.0 + 180.0 * i / points);
        const QPointF p(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// The shapes fill about 22 x 22 pixels around the card's centre (16, 16).
QPainterPath shape(int number)
{
    const QPointF c(16, 16);
    QPainterPath path;
    // Only 0 .. 10 have a case of their own; 11, like any other number, draws the flower.
    switch (number) {
    case 0: // disc
        path.addEllipse(c, 10.5, 10.5);
        break;
    case 1: // square
        path.addRoundedRect(QRectF(6, 6, 20, 20), 2.5, 2.5);
        break;
    case 2: // triangle
        path = regularPolygon(QPointF(16, 18), 12.5, 3, -90);
        break;
    case 3: // diamond
        path.moveTo(16, 4);
        path.lineTo(26, 16);
        path.lineTo(16, 28);
        path.lineTo(6, 16);
        path.closeSubpath();
        break;
    case 4: // star
        path = star(QPointF(16, 17), 12.5, 5.2, 5);
        break;
    case 5: { // heart
        path.moveTo(16, 27);
        path.cubicTo(4, 19, 3, 12, 7, 8);
        path.cubicTo(10.5, 4.5, 15, 6.5, 16, 10);
        path.cubicTo(17, 6.5, 21.5, 4.5, 25, 8);
        path.cubicTo(29, 12, 28, 19, 16, 27);
        path.closeSubpath();
        break;
    }
    case 6: { // plus
        path.addRoundedRect(QRectF(12.5, 5, 7, 22), 1.5, 1.5);
        QPainterPath bar;
        bar.addRoundedRect(QRectF(5, 12.5, 22, 7), 1.5, 1.5);
        // The union makes the two bars a single outline, so the pen draws no edges where they
        // cross.
        path = path.united(bar);
        break;
    }
    case 7: // hexagon
        path = regularPolygon(c, 11, 6, 0);
        break;
    case 8: { // crescent moon
        QPainterPath full;
        full.addEllipse(c, 11, 11);
        QPainterPath bite;
        bite.addEllipse(QPointF(21.5, 12.5), 9.5, 9.5);
        // Taking the circle offset up and to the right out of the full disc leaves a crescent on
        // the lower left.
        path = full.subtracted(bite);
        break;
    }
    case 9: { // ring
        path.addEllipse(c, 11, 11);
        QPainterPath hole;
        hole.addEllipse(c, 5.5, 5.5);
        // The hole is cut out of the path, so the card shows through the middle of the ring.
        path = path.subtracted(hole);
        break;
    }
    case 10: // lightning bolt
        path.moveTo(19, 4);
        path.lineTo(8, 18);
        path.lineTo(15, 18);
        path.lineTo(12, 28);
        path.lineTo(24, 13);
        path.lineTo(17, 13);
        path.closeSubpath();
        break;
    default: { // four-leaf flower
        path.addEllipse(c, 5, 5);
        for (const QPointF &leaf : {QPointF(16, 9.5), QPointF(22.5, 16), QPointF(16, 22.5), QPointF(9.5, 16)}) {
            QPainterPath petal;
            petal.addEllipse(leaf, 6, 6);
            path = path.united(petal);
        }
        break;
    }
    }
    return path;
}

QImage blankCard(const QColor &top, const QColor &bottom, const QColor &edge)
{
    QImage pixmap(CardPictures::kCardSize, QImage::Format_ARGB32_Premultiplied);
    // The image is cleared to transparent first, so the pixels outside the rounded corners stay
    // see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 32);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setBrush(fill);
    p.setPen(QPen(edge, 1));
    // The half-pixel offset puts the 1-pixel edge on pixel centres, which keeps the edge inside
    // the 32 x 32 image.
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 4, 4);
    return pixmap;
}

QImage drawFace(int number)
{
    QImage pixmap = blankCard(QColor(0xFF, 0xFD, 0xF6), QColor(0xEE, 0xE8, 0xD8), QColor(0x80, 0x78, 0x68));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Number 29, for example, gives colour 29 / 12 = 2 (yellow) and shape 29 % 12 = 5 (the heart).
    const QColor colour = kColours[(number / CardPictures::kShapeCount) % CardPictures::kColourCount];
    const QPainterPath path = shape(number % CardPictures::kShapeCount);
    // A light spot at the upper left gives the shape some body.
    QRadialGradient body(QPointF(12, 11), 16);
    body.setColorAt(0, colour.lighter(150));
    body.setColorAt(0.45, colour);
    body.setColorAt(1, colour.darker(125));
    p.setBrush(body);
    p.setPen(QPen(colour.darker(210), 1.1));
    p.drawPath(path);
    return pixmap;
}

QImage drawBack()
{
    QImage pixmap = blankCard(QColor(0x2A, 0x4F, 0xA8), QColor(0x12, 0x26, 0x66), QColor(0x0A, 0x16, 0x40));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A thin light frame and a lattice inside it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xC8, 0xD8, 0xFF, 200), 1));
    p.drawRoundedRect(QRectF(3.5, 3.5, 25, 25), 2.5, 2.5);
    // The lines reach up to 24 pixels past each side; the clip cuts them to the inside of the
    // frame, and clipping is turned off again before the diamond is drawn.
    p.setClipRect(QRectF(4, 4, 24, 24));
    p.setPen(QPen(QColor(0x7F, 0xA6, 0xF0, 110), 1));
    // d runs from -24 to 24 in steps of 6, which gives nine lines in each diagonal direction.
    for (int d = -24; d <= 24; d += 6) {
        p.drawLine(QPointF(4 + d, 4), QPointF(28 + d, 28));
        p.drawLine(QPointF(28 - d, 4), QPointF(4 - d, 28));
    }
    p.setClipping(false);
    // A golden diamond in the middle.
    QPainterPath gem;
    gem.moveTo(16, 9);
    gem.lineTo(23, 16);
    gem.lineTo(16, 23);
    gem.lineTo(9, 16);
    gem.closeSubpath();
    QLinearGradient gold(9, 9, 23, 23);
    gold.setColorAt(0, QColor(0xFF, 0xF1, 0xA8));
    gold.setColorAt(1, QColor(0xD9, 0x9A, 0x12));
    p.setBrush(gold);
    p.setPen(QPen(QColor(0x6B, 0x48, 0x00), 1));
    p.drawPath(gem);
    return pixmap;
}
} // namespace

namespace CardPictures {
QImage face(int number)
{
    static QHash<int, QImage> cache;
    const int count = kShapeCount * kColourCount;
    // Every int maps into 0 .. 71, negative ones too: -1 gives ((-1 % 72) + 72) % 72 = 71, which
    // is shape 11 in colour 5.
    const int key = ((number % count) + count) % count;
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, drawFace(key));
    return *it;
}

QImage back()
{
    // The back is drawn on the first call and returned on every later one.
    static const QImage picture = drawBack();
    return picture;
}
} // namespace CardPictures
