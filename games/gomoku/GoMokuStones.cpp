/*
 * Paints the stone images and two cursors in code. Each stone is drawn antialiased on a
 * transparent 64-pixel canvas and scaled smoothly to 16 by 16. boardStone keeps its white and
 * black stones in statics made on first call, while setStone paints a new image on every call, so
 * callers such as the main window store the results. Each cursor is a 32 by 32 pixmap built once,
 * with its hot spot at (16, 16).
 */
#include "GoMokuStones.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <cmath>

namespace GoMokuStones {

namespace {

constexpr int kStone = 16;
constexpr int kScale = 4; // drawn four times larger, then scaled down smoothly
constexpr int kCanvas = kStone * kScale;

// The painter lives in its own scope, so it has finished and released the image before the scaled
// copy is made.
template <typename Draw>
QImage drawn(Draw draw)
{
    QImage big(kCanvas, kCanvas, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    return big.scaled(kStone, kStone, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A round stone lit from the upper left: a radial gradient from `light` to `dark`, a thin rim and
// a small gleam.
QImage ball(QColor light, QColor mid, QColor dark, QColor rim)
{
    return drawn([&](QPainter &p) {
        // A 4-pixel inset gives a body from 4 to 60 on the 64-pixel canvas, leaving room for the
        // shadow shifted by (3, 4) and for the 2.5-pixel rim.
        const QRectF body(4, 4, kCanvas - 8, kCanvas - 8);
        // A soft shadow below and to the right.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawEllipse(body.translated(3, 4));
        // The centre and focal point sit up and to the left of the body centre, so the light
        // colour falls at the upper left; the radius is 0.75 × 56 = 42, about the distance from
        // that centre to the lower-right edge, where the dark colour ends.
        QRadialGradient g(body.center() + QPointF(-9, -10), body.width() * 0.75, body.center() + QPointF(-12, -13));
        g.setColorAt(0.0, light);
        g.setColorAt(0.45, mid);
        g.setColorAt(1.0, dark);
        p.setBrush(g);
        p.setPen(QPen(rim, 2.5));
        p.drawEllipse(body);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawEllipse(QRectF(body.left() + 12, body.top() + 9, 14, 9));
    });
}

QImage cross(QColor colour)
{
    return drawn([&](QPainter &p) {
        // The shadow strokes are 2 pixels wider and shifted by (3, 4) from the coloured ones; the
        // thin lighter strokes drawn after them lie along the upper part of each arm as a
        // highlight.
        QPen shadow(QColor(0, 0, 0, 90), 13, Qt::SolidLine, Qt::RoundCap);
        p.setPen(shadow);
        p.drawLine(QPointF(15, 16), QPointF(53, 54));
        p.drawLine(QPointF(53, 16), QPointF(15, 54));
        QPen pen(colour, 11, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(12, 12), QPointF(50, 50));
        p.drawLine(QPointF(50, 12), QPointF(12, 50));
        p.setPen(QPen(colour.lighter(160), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 12), QPointF(28, 26));
        p.drawLine(QPointF(48, 12), QPointF(40, 20));
    });
}

QImage ring(QColor colour)
{
    return drawn([&](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 90), 11));
        p.drawEllipse(QRectF(15, 16, 38, 38));
        p.setPen(QPen(colour, 10));
        p.drawEllipse(QRectF(12, 12, 38, 38));
        p.setPen(QPen(colour.lighter(160), 3));
        // Arc angles are in sixteenths of a degree: the highlight starts at 100° and spans 70°,
        // covering the upper-left part of the ring.
        p.drawArc(QRectF(12, 12, 38, 38), 100 * 16, 70 * 16);
    });
}

// A cut gem: a diamond with facets in lighter and darker shades of its colour.
QImage gem(QColor colour)
{
    return drawn([&](QPainter &p) {
        const QPointF top(32, 4), right(60, 32), bottom(32, 60), left(4, 32), mid(32, 30);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawPolygon(QPolygonF({top + QPointF(3, 3), right + QPointF(3, 3), bottom + QPointF(3, 3), left + QPointF(3, 3)}));
        // Facet i is the triangle from mid to corners i and i + 1: top-right gets lighter(150),
        // right-bottom lighter(115), bottom-left darker(140) and left-top the plain colour; mid
        // sits 2 pixels above the centre.
        const QColor shades[] = {colour.lighter(150), colour.lighter(115), colour.darker(140), colour};
        const QPointF corners[] = {top, right, bottom, left};
        for (int i = 0; i < 4; ++i) {
            p.setBrush(shades[i]);
            p.drawPolygon(QPolygonF({mid, corners[i], corners[(i + 1) % 4]}));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour.darker(220), 2.5));
        p.drawPolygon(QPolygonF({top, right, bottom, left}));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 190));
        p.drawEllipse(QRectF(20, 16, 8, 6));
    });
}

// A wooden tile with a raised edge.
QImage tile(QColor colour)
{
    return drawn([&](QPainter &p) {
        // The outer rounded square has a diagonal gradient from lighter to darker; the inner
        // square, inset 10 pixels with a flat fill and a lighter outline, forms the raised edge.
        const QRectF body(6, 6, 52, 52);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 80));
        p.drawRoundedRect(body.translated(3, 4), 10, 10);
        QLinearGradient g(body.topLeft(), body.bottomRight());
        g.setColorAt(0, colour.lighter(140));
        g.setColorAt(1, colour.darker(130));
        p.setBrush(g);
        p.setPen(QPen(colour.darker(200), 2.5));
        p.drawRoundedRect(body, 10, 10);
        p.setPen(QPen(colour.lighter(125), 3));
        p.setBrush(colour);
        p.drawRoundedRect(body.adjusted(10, 10, -10, -10), 5, 5);
    });
}

} // namespace

QImage boardStone(int player)
{
    static const QImage white = ball(QColor(255, 255, 255), QColor(236, 236, 232), QColor(168, 168, 160), QColor(110, 110, 105));
    static const QImage black = ball(QColor(140, 140, 150), QColor(45, 45, 52), QColor(5, 5, 8), QColor(0, 0, 0));
    // Player 1 gets the white stone, and any other value gets the black one.
    return player == 1 ? white : black;
}

QImage setStone(int set, int player)
{
    const bool first = player == 1;
    // Sets 0 to 2 have their own cases; every other value, 3 and out-of-range numbers included,
    // gets the tile set.
    switch (set) {
    case 0:
        return first ? ball(QColor(255, 200, 190), QColor(220, 40, 30), QColor(110, 0, 0), QColor(90, 0, 0))
                     : ball(QColor(200, 215, 255), QColor(40, 80, 220), QColor(0, 10, 100), QColor(0, 0, 80));
    case 1:
        return first ? cross(QColor(200, 20, 20)) : ring(QColor(20, 60, 200));
    case 2:
        return first ? gem(QColor(30, 170, 60)) : gem(QColor(235, 190, 20));
    default:
        return first ? tile(QColor(205, 160, 100)) : tile(QColor(110, 60, 30));
    }
}

QCursor canClickCursor()
{
    // Built once on first call: a crosshair drawn 3 pixels wide in black and then 1 pixel wide in
    // white on top, so it stays visible on light and dark squares, with a green dot at the hot
    // spot.
    static const QCursor cursor = [] {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 3));
        p.drawLine(16, 3, 16, 29);
        p.drawLine(3, 16, 29, 16);
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(16, 3, 16, 29);
        p.drawLine(3, 16, 29, 16);
        p.setBrush(QColor(40, 200, 60));
        p.setPen(QPen(Qt::black, 1));
        p.drawEllipse(QPointF(16, 16), 4.5, 4.5);
        p.end();
        return QCursor(pixmap, 16, 16);
    }();
    return cursor;
}

QCursor cannotClickCursor()
{
    // Built once on first call: a red circle with a diagonal slash, drawn over a wider white copy
    // of the same shapes so the outline shows on dark squares.
    static const QCursor cursor = [] {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 6));
        p.drawEllipse(QPointF(16, 16), 10, 10);
        p.drawLine(9, 9, 23, 23);
        p.setPen(QPen(QColor(210, 20, 20), 3.5));
        p.drawEllipse(QPointF(16, 16), 10, 10);
        p.drawLine(9, 9, 23, 23);
        p.end();
        return QCursor(pixmap, 16, 16);
    }();
    return cursor;
}

} // namespace GoMokuStones
