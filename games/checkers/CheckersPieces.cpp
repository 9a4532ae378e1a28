/*
 * Paints checker pieces with QPainter into 50 × 50 transparent images, in one of four looks chosen
 * by set. drawPiece makes the image and picks a painter by set. Every painter draws in the image's
 * pixel coordinates around the centre (25, 25). Each takes its red or blue base colour from the
 * kind, derives its shades with darker and lighter, and adds a king mark only for the two king
 * kinds.
 */
#include "CheckersPieces.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace checkers {

namespace {

bool isRed(PieceKind kind)
{
    return kind == PieceKind::RedMan || kind == PieceKind::RedKing;
}

bool isKing(PieceKind kind)
{
    return kind == PieceKind::RedKing || kind == PieceKind::BlueKing;
}

QColor baseColour(PieceKind kind)
{
    return isRed(kind) ? QColor(204, 32, 36) : QColor(32, 78, 200);
}

// A crown inside `box`: five points on a band, a jewel on each point.
void drawCrown(QPainter &p, const QRectF &box, const QColor &fill, const QColor &outline)
{
    // The outline runs up the left edge and dips to a valley at a quarter of the width. It then
    // rises to the middle peak, dips again at three quarters and comes down the right edge. Both
    // valleys sit at 60% of the height.
    const qreal l = box.left(), r = box.right(), t = box.top(), b = box.bottom(), w = box.width(), h = box.height();
    QPainterPath crown;
    crown.moveTo(l, b);
    crown.lineTo(l, t + h * 0.25);
    crown.lineTo(l + w * 0.25, t + h * 0.6);
    crown.lineTo(l + w * 0.5, t);
    crown.lineTo(l + w * 0.75, t + h * 0.6);
    crown.lineTo(r, t + h * 0.25);
    crown.lineTo(r, b);
    crown.closeSubpath();
    p.setPen(QPen(outline, 1.2));
    p.setBrush(fill);
    p.drawPath(crown);
    p.setPen(Qt::NoPen);
    p.setBrush(outline);
    // Jewels go on the two outer corners and the middle peak only; the valleys get none.
    for (QPointF tip : {QPointF(l, t + h * 0.25), QPointF(l + w * 0.5, t), QPointF(r, t + h * 0.25)})
        p.drawEllipse(tip, w * 0.07, w * 0.07);
    p.drawRect(QRectF(l, b - h * 0.18, w, h * 0.18));
}

// "Készlet 1": flat pieces with grooved rims, the king with a white crown.
void drawFlat(QPainter &p, PieceKind kind)
{
    const QColor base = baseColour(kind);
    p.setPen(QPen(base.darker(170), 2));
    p.setBrush(base);
    p.drawEllipse(QPointF(25, 25), 21, 21);
    p.setPen(QPen(base.darker(140), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(25, 25), 16, 16);
    p.drawEllipse(QPointF(25, 25), 11, 11);
    if (isKing(kind))
        drawCrown(p, QRectF(15, 17, 20, 15), QColor(250, 250, 250), base.darker(170));
}

// "Készlet 2": glossy round pieces with a shadow and a golden crown on the king.
void drawGlossy(QPainter &p, PieceKind kind)
{
    const QColor base = baseColour(kind);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow is the body's circle shifted 2 right and 2.5 down in 70/255 black, so it shows at
    // the lower right.
    p.drawEllipse(QPointF(27, 27.5), 21, 21);
    // The gradient's centre sits up and left of the body's centre, so the piece is lightest toward
    // the top left and darkest at its lower right rim.
    QRadialGradient body(QPointF(19, 17), 30);
    body.setColorAt(0, base.lighter(160));
    body.setColorAt(0.55, base);
    body.setColorAt(1, base.darker(190));
    p.setBrush(body);
    p.setPen(QPen(base.darker(220), 1.2));
    p.drawEllipse(QPointF(25, 25), 21, 21);
    p.setPen(QPen(base.darker(150), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(25, 25), 15, 15);
    QRadialGradient shine(QPointF(18, 14), 10);
    shine.setColorAt(0, QColor(255, 255, 255, 170));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(QPointF(18, 14), 10, 7);
    if (isKing(kind)) {
        // The gold gradient runs from top to bottom and is used only for the strip drawn after the
        // crown, across its lower part at y 29 .. 32.
        QLinearGradient gold(0, 16, 0, 34);
        gold.setColorAt(0, QColor(255, 236, 120));
        gold.setColorAt(1, QColor(200, 140, 20));
        drawCrown(p, QRectF(14.5, 16, 21, 17), QColor(235, 190, 50), QColor(120, 80, 10));
        p.setBrush(gold);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(15, 29, 20, 3));
    }
}

// "Készlet 3": pieces seen from the side at a slant, a king being two pieces stacked.
void drawStacked(QPainter &p, PieceKind kind)
{
    const QColor base = baseColour(kind);
    auto disc = [&p, &base](qreal top) {
        // Each disc is a 40 × 18 ellipse seen at a slant. Its side is the lower half of the same
        // ellipse moved down 8 pixels and joined to the face's middle, so the disc is 8 pixels
        // thick and the face is painted over the side.
        const QRectF topFace(5, top, 40, 18);
        QPainterPath side;
        side.moveTo(5, top + 9);
        side.lineTo(5, top + 17);
        side.arcTo(QRectF(5, top + 8, 40, 18), 180, 180);
        side.lineTo(45, top + 9);
        side.closeSubpath();
        QLinearGradient band(5, 0, 45, 0);
        band.setColorAt(0, base.darker(200));
        band.setColorAt(0.4, base.darker(120));
        band.setColorAt(1, base.darker(230));
        p.setPen(QPen(base.darker(260), 1));
        p.setBrush(band);
        p.drawPath(side);
        QRadialGradient face(topFace.center() - QPointF(6, 3), 24);
        face.setColorAt(0, base.lighter(150));
        face.setColorAt(1, base);
        p.setBrush(face);
        p.drawEllipse(topFace);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(base.darker(150), 1));
        p.drawEllipse(topFace.adjusted(7, 3, -7, -3));
    };
    if (isKing(kind)) {
        // The lower disc is painted first so that the upper one, 12 pixels higher, covers its
        // face.
        disc(19);
        disc(7);
    } else {
        disc(12);
    }
}

// "Készlet 4": faceted stones, the king marked with a star.
void drawStone(QPainter &p, PieceKind kind)
{
    const QColor base = baseColour(kind);
    QPolygonF outer, inner;
    for (int i = 0; i < 8; ++i) {
        // The eight vertices stand at 22.5°, 67.5° and so on, so the octagon's edges lie flat at
        // top, bottom and sides. The angles grow clockwise on screen because y grows downward.
        const double a = (22.5 + 45.0 * i) * M_PI / 180.0;
        outer << QPointF(25 + 22 * std::cos(a), 25 + 22 * std::sin(a));
        inner << QPointF(25 + 13 * std::cos(a), 25 + 13 * std::sin(a));
    }
    p.setPen(QPen(base.darker(230), 1.2));
    p.setBrush(base.darker(130));
    p.drawPolygon(outer);
    // The facets between the rim and the table catch the light from the top left.
    for (int i = 0; i < 8; ++i) {
        QPolygonF facet{outer[i], outer[(i + 1) % 8], inner[(i + 1) % 8], inner[i]};
        const double a = (45.0 * i + 45.0) * M_PI / 180.0;
        // A facet's middle angle a lies halfway between its two vertices. light runs from 0 to 1,
        // which gives lighter factors from 90 to 160. Example: facet 0 has a = 45°, toward the
        // lower right, so cos(−180°) = −1, light = 1 and the factor is 160.
        const double light = 0.5 - 0.5 * std::cos(a - 5 * M_PI / 4); // 1 toward the top left
        p.setPen(QPen(base.darker(200), 0.8));
        p.setBrush(base.lighter(int(90 + 70 * light)));
        p.drawPolygon(facet);
    }
    QLinearGradient top(0, 12, 0, 38);
    top.setColorAt(0, base.lighter(135));
    top.setColorAt(1, base.darker(115));
    p.setBrush(top);
    p.drawPolygon(inner);
    if (isKing(kind)) {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const double a = (-90.0 + 36.0 * i) * M_PI / 180.0;
            // Ten points 36° apart, starting straight up and alternating radii 10.5 and 4.5, make
            // a five-pointed star centred half a pixel below the middle.
            const double r = i % 2 == 0 ? 10.5 : 4.5;
            star << QPointF(25 + r * std::cos(a), 25.5 + r * std::sin(a));
        }
        p.setPen(QPen(QColor(120, 80, 10), 1));
        p.setBrush(QColor(255, 215, 60));
        p.drawPolygon(star);
    }
}

} // namespace

QImage drawPiece(int set, PieceKind kind)
{
    QImage image(kPieceSize, kPieceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Set 1 and any index outside 0..3 both get the glossy look.
    switch (set) {
    case 0:
        drawFlat(p, kind);
        break;
    case 2:
        drawStacked(p, kind);
        break;
    case 3:
        drawStone(p, kind);
        break;
    default:
        drawGlossy(p, kind);
        break;
    }
    return image;
}

} // namespace checkers
