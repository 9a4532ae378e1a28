/*
 * Paints the brick game's field from a game object it only reads: bricks, shields, bullets, both
 * paddles, falling extras, the ball, and a status row with the shield countdown, spare balls and
 * score. Every picture is drawn with QPainter gradients and paths and built once per variant:
 * bricks are cached by their colour pair, while balls, paddles and extras share one map keyed by
 * small integers. The widget never changes the game; it reports mouse moves, with whether the
 * pointer is over a label, and left clicks through signals. It also hides the cursor during a game
 * while it is over a drawn item or hiding is requested. Each paint reads whatever state the game
 * holds at that moment.
 */
#include "BrikettField.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

using namespace brikett;

namespace {
// Unpacks 0xRRGGBB into an opaque colour and ignores any bits above the low 24; for example,
// 0x12FF00 gives (18, 255, 0).
QColor rgb(Rgb c)
{
    return QColor(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>(c & 0xFF));
}

// Interpolates each channel linearly: t = 0 gives a, t = 1 gives b, and t = 0.5 the midpoint.
// Alpha is not mixed, so the result is always opaque.
QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Where the status row's labels and icons lie.
const QRect kLabel3(479, 644, 30, 15);
const QRect kPajzsIkon(456, 640, 20, 20);
const QRect kLabel1(527, 644, 46, 15);
const QRect kLabel2(711, 644, 34, 15);
const QRect kScoreLabel(747, 644, 88, 15);
// Spare ball i is drawn at x = 576 + 24·i, so i = 2 lands at 624; all of them sit on row 640.
constexpr int kEletX = 576, kEletY = 640, kEletStep = 24;

// Converts the game's rectangle to Qt's for hit tests.
QRect qrect(const Rect &r)
{
    return QRect(r.x, r.y, r.w, r.h);
}

// A capsule of a falling extra: a glossy rounded tile in the kind's colour.
void extraTile(QPainter &p, const QColor &top, const QColor &bottom)
{
    // The half-pixel offset puts the 1-pixel outline on pixel centres, so antialiasing draws it
    // crisp.
    const QRectF r(0.5, 0.5, 24, 24);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, top);
    g.setColorAt(1.0, bottom);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 6, 6);
    // Gloss on the upper half.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 55));
    p.drawRoundedRect(QRectF(2.5, 2, 20, 9), 4, 4);
}

// Draws a triangle with its point at tip and its base size pixels back against dir: +1 points
// right and -1 points left. For example, tip (22.5, 17.5) with dir 1 and size 4.5 gives base
// corners (18, 13.9) and (18, 21.1).
void arrowHead(QPainter &p, QPointF tip, double dir, double size)
{
    QPolygonF head;
    head << tip << tip + QPointF(-dir * size, -size * 0.8) << tip + QPointF(-dir * size, size * 0.8);
    p.drawPolygon(head);
}

// Draws two V shapes 6 pixels apart. For up, d = -4 lifts the middle point above the ends, so the
// first V runs (6.5, 13.5), (12.5, 9.5), (18.5, 13.5) and points up; for down, the middle point
// drops and the V points down.
void chevrons(QPainter &p, bool up, const QColor &c)
{
    p.setPen(QPen(c, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 2; ++i) {
        const double y = up ? 11.5 + 6 * i : 8.5 + 6 * i;
        const double d = up ? -4 : 4;
        QPolygonF v;
        v << QPointF(6.5, y - d / 2) << QPointF(12.5, y + d / 2) << QPointF(18.5, y - d / 2);
        p.drawPolyline(v);
    }
}
} // namespace

TBrikettField::TBrikettField(const BrikettGame &game, QWidget *parent) : QWidget(parent), m_game(game)
{
    // The size is fixed because the status row and every sprite position are absolute pixel
    // coordinates.
    setFixedSize(kFieldWidth, kFieldHeight);
    // Mouse tracking delivers move events without a pressed button, which the cursor hiding and
    // the mouseMovedTo signal both need.
    setMouseTracking(true);
    // paintEvent always fills the whole rectangle first, so Qt can skip erasing the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// --- pictures -----------------------------------------------------------------------------------

// A rectangular gradient: the begin colour at the rim, the end colour in the middle, with a
// light top-left edge and a dark bottom-right edge.
const QPixmap &TBrikettField::brickPicture(Rgb begin, Rgb end)
{
    // The begin colour goes in the upper 32 bits and the end colour in the lower, so every
    // distinct pair whose colours fit in 32 bits gets its own key.
    const quint64 key = (static_cast<quint64>(begin) << 32) | end;
    auto it = m_bricks.find(key);
    if (it != m_bricks.end())
        return *it;
    QPixmap pic(kBrickWidth, kBrickHeight);
    QPainter p(&pic);
    const QColor outer = rgb(begin), inner = rgb(end);
    // Each ring i is inset i pixels on every side and shades from the rim colour (t = 0) to the
    // middle colour (t = 1); with 10 rings, ring 3 gets t = 3/9. A single ring takes the middle
    // colour.
    const int rings = kBrickHeight / 2;
    for (int i = 0; i < rings; ++i) {
        const double t = rings > 1 ? static_cast<double>(i) / (rings - 1) : 1.0;
        p.fillRect(QRect(i, i, kBrickWidth - 2 * i, kBrickHeight - 2 * i), mix(outer, inner, t));
    }
    // The edge lines are drawn after the rings so they stay on top; being half transparent, they
    // lighten or darken the gradient below rather than replace it.
    p.setPen(QColor(255, 255, 255, 150));
    p.drawLine(0, 0, kBrickWidth - 1, 0);
    p.drawLine(0, 0, 0, kBrickHeight - 1);
    p.setPen(QColor(0, 0, 0, 150));
    p.drawLine(0, kBrickHeight - 1, kBrickWidth - 1, kBrickHeight - 1);
    p.drawLine(kBrickWidth - 1, 0, kBrickWidth - 1, kBrickHeight - 1);
    // Ending the painter first makes the copy stored in the cache hold every stroke.
    p.end();
    return *m_bricks.insert(key, pic);
}

QPixmap TBrikettField::ballPicture(bool fire)
{
    QPixmap pic(kBallSize, kBallSize);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, kBallSize - 1, kBallSize - 1);
    // The gradient centre sits 3 pixels up and left of the ball's middle, which puts the highlight
    // there; fire uses hot colours and the normal ball uses steel.
    QRadialGradient g(r.center() + QPointF(-3, -3), kBallSize / 2.0 + 2);
    if (fire) {
        g.setColorAt(0.0, QColor(255, 255, 200));
        g.setColorAt(0.4, QColor(255, 170, 0));
        g.setColorAt(1.0, QColor(180, 20, 0));
    } else {
        g.setColorAt(0.0, QColor(255, 255, 255));
        g.setColorAt(0.5, QColor(175, 185, 200));
        g.setColorAt(1.0, QColor(70, 78, 95));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
    return pic;
}

QPixmap TBrikettField::paddlePicture(int width, bool guns, bool gunsDown)
{
    QPixmap pic(width, kPaddleHeight);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    // With guns the body is slimmer and the barrels stand on the side the bullets fly to.
    const double bodyTop = guns ? (gunsDown ? 2.5 : 9.5) : 2.5;
    const double bodyHeight = guns ? 13 : 20;
    if (guns) {
        const double barrelTop = gunsDown ? 14 : 0.5;
        // The barrels are 8 pixels wide, one 8 pixels in from the left end and one ending 9 pixels
        // before the right end.
        for (double x : {8.0, width - 17.0}) {
            QLinearGradient metal(QPointF(x, 0), QPointF(x + 8, 0));
            metal.setColorAt(0.0, QColor(90, 95, 105));
            metal.setColorAt(0.45, QColor(235, 238, 245));
            metal.setColorAt(1.0, QColor(70, 74, 84));
            p.setPen(QPen(QColor(25, 28, 35), 1));
            p.setBrush(metal);
            p.drawRoundedRect(QRectF(x + 0.5, barrelTop, 7, 10.5), 2, 2);
            // The muzzle.
            p.setBrush(QColor(20, 20, 20));
            // The muzzle is drawn at the barrel's far end: its bottom for a gunsDown paddle, its
            // top otherwise.
            p.drawRect(QRectF(x + 2, gunsDown ? barrelTop + 8.5 : barrelTop, 4, 2));
        }
    }
    const QRectF r(0.5, bodyTop, width - 1, bodyHeight);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(230, 236, 245));
    g.setColorAt(0.45, QColor(120, 132, 155));
    g.setColorAt(1.0, QColor(45, 52, 70));
    p.setPen(QPen(QColor(20, 24, 32), 1));
    p.setBrush(g);
    // A corner radius of half the height, less one, makes the ends fully round.
    p.drawRoundedRect(r, bodyHeight / 2 - 1, bodyHeight / 2 - 1);
    // Caps at both ends: red, and brass on a paddle with guns.
    QLinearGradient cap(r.topLeft(), r.bottomLeft());
    if (guns) {
        cap.setColorAt(0.0, QColor(255, 240, 170));
        cap.setColorAt(0.5, QColor(205, 150, 30));
        cap.setColorAt(1.0, QColor(110, 70, 10));
    } else {
        cap.setColorAt(0.0, QColor(255, 170, 150));
        cap.setColorAt(0.5, QColor(200, 30, 20));
        cap.setColorAt(1.0, QColor(90, 10, 5));
    }
    p.setBrush(cap);
    // Both 14-pixel caps are drawn over the body after it, so they cover its ends.
    p.drawRoundedRect(QRectF(r.left(), r.top(), 14, r.height()), 6, 6);
    p.drawRoundedRect(QRectF(r.right() - 14, r.top(), 14, r.height()), 6, 6);
    return pic;
}

QPixmap TBrikettField::extraPicture(Extra kind)
{
    QPixmap pic(kExtraSize, kExtraSize);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    // The centre that the star is built around.
    const QPointF c(12.5, 13);
    // Each kind draws its own tile and symbol on the transparent pixmap; Random alone draws its
    // own rainbow rounded rectangle instead of calling extraTile.
    switch (kind) {
    case Extra::Elet: {
        extraTile(p, QColor(90, 210, 90), QColor(15, 100, 25));
        QRadialGradient g(QPointF(9, 11), 8);
        g.setColorAt(0.0, Qt::white);
        g.setColorAt(1.0, QColor(110, 120, 140));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(10.5, 14), 6, 6);
        p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18.5, 4.5), QPointF(18.5, 11.5));
        p.drawLine(QPointF(15, 8), QPointF(22, 8));
        break;
    }
    case Extra::TuzLabda: {
        extraTile(p, QColor(120, 20, 10), QColor(40, 0, 0));
        QPainterPath flame;
        flame.moveTo(12.5, 3);
        flame.cubicTo(19, 10, 20, 14, 18.5, 18);
        flame.cubicTo(17, 22, 8, 22, 6.5, 18);
        flame.cubicTo(5, 14, 8, 11, 9.5, 8);
        flame.cubicTo(10, 11, 11, 12, 12, 12.5);
        flame.cubicTo(11.5, 9, 12, 6, 12.5, 3);
        QLinearGradient g(QPointF(0, 3), QPointF(0, 22));
        g.setColorAt(0.0, QColor(255, 80, 0));
        g.setColorAt(0.6, QColor(255, 190, 0));
        g.setColorAt(1.0, QColor(255, 250, 200));
        p.setPen(QPen(QColor(255, 230, 120), 0.8));
        p.setBrush(g);
        p.drawPath(flame);
        break;
    }
    case Extra::UtoNagyobb:
    case Extra::UtoKisebb: {
        // Both paddle-size kinds share one drawing; bigger gets a wider paddle, arrows pointing
        // outward and a plus, the other a narrow paddle, arrows pointing inward and a minus.
        const bool bigger = kind == Extra::UtoNagyobb;
        if (bigger)
            extraTile(p, QColor(80, 150, 255), QColor(10, 40, 140));
        else
            extraTile(p, QColor(200, 110, 230), QColor(80, 20, 110));
        // A little paddle with arrows pointing out (bigger) or in (smaller).
        p.setPen(QPen(QColor(20, 20, 30), 0.8));
        p.setBrush(QColor(235, 238, 245));
        const double w = bigger ? 9 : 5;
        p.drawRoundedRect(QRectF(12.5 - w / 2, 15, w, 5), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        if (bigger) {
            arrowHead(p, QPointF(2.5, 17.5), -1, 4.5);
            arrowHead(p, QPointF(22.5, 17.5), 1, 4.5);
        } else {
            arrowHead(p, QPointF(8.5, 17.5), 1, 4.5);
            arrowHead(p, QPointF(16.5, 17.5), -1, 4.5);
        }
        QFont f;
        f.setBold(true);
        f.setPixelSize(10);
        p.setFont(f);
        p.setPen(Qt::white);
        // The minus is the typographic minus sign, not a hyphen, so it matches the width of the
        // plus.
        p.drawText(QRectF(0, 2, 25, 12), Qt::AlignCenter, bigger ? QStringLiteral("+") : QStringLiteral("−"));
        break;
    }
    case Extra::GyorsabbLabda:
        extraTile(p, QColor(255, 225, 60), QColor(200, 110, 0));
        chevrons(p, true, QColor(110, 30, 0));
        break;
    case Extra::LassabbLabda:
        extraTile(p, QColor(120, 230, 240), QColor(0, 110, 140));
        chevrons(p, false, QColor(0, 40, 70));
        break;
    case Extra::Dinamit: {
        extraTile(p, QColor(70, 70, 80), QColor(20, 20, 25));
        QLinearGradient g(QPointF(6, 0), QPointF(19, 0));
        g.setColorAt(0.0, QColor(120, 0, 0));
        g.setColorAt(0.45, QColor(240, 50, 40));
        g.setColorAt(1.0, QColor(110, 0, 0));
        p.setPen(QPen(QColor(40, 0, 0), 0.8));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(7.5, 9, 10, 13), 2, 2);
        p.setPen(QPen(QColor(250, 230, 200), 1.4));
        p.drawLine(QPointF(8, 12.5), QPointF(17, 12.5));
        p.drawLine(QPointF(8, 18.5), QPointF(17, 18.5));
        p.setPen(QPen(QColor(210, 200, 170), 1.2));
        p.setBrush(Qt::NoBrush);
        QPainterPath fuse;
        fuse.moveTo(12.5, 9);
        fuse.cubicTo(12.5, 6, 16, 7, 17, 4.5);
        p.drawPath(fuse);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 60));
        p.drawEllipse(QPointF(17.5, 4), 2.2, 2.2);
        p.setBrush(QColor(255, 120, 0));
        p.drawEllipse(QPointF(17.5, 4), 1, 1);
        break;
    }
    case Extra::Palyavaltas: {
        extraTile(p, QColor(60, 220, 200), QColor(0, 100, 90));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QPolygonF tri;
        tri << QPointF(6, 6.5) << QPointF(16, 12.5) << QPointF(6, 18.5);
        p.drawPolygon(tri);
        p.drawRect(QRectF(16.5, 6.5, 2.8, 12));
        break;
    }
    case Extra::Pajzs: {
        extraTile(p, QColor(120, 180, 255), QColor(20, 60, 150));
        QPainterPath s;
        s.moveTo(12.5, 3.5);
        s.lineTo(20.5, 6.5);
        s.cubicTo(20.5, 14, 17, 19, 12.5, 21.5);
        s.cubicTo(8, 19, 4.5, 14, 4.5, 6.5);
        s.closeSubpath();
        QLinearGradient g(QPointF(4, 0), QPointF(21, 0));
        g.setColorAt(0.0, QColor(250, 250, 255));
        g.setColorAt(0.5, QColor(190, 200, 215));
        g.setColorAt(1.0, QColor(120, 130, 150));
        p.setPen(QPen(QColor(20, 30, 60), 1));
        p.setBrush(g);
        p.drawPath(s);
        p.setPen(QPen(QColor(30, 90, 200), 2));
        p.drawLine(QPointF(12.5, 6.5), QPointF(12.5, 18));
        break;
    }
    case Extra::Pont: {
        extraTile(p, QColor(255, 240, 140), QColor(190, 130, 0));
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart, starting straight up, alternate between radius 9 and
            // 3.8, which gives a five-pointed star.
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double rad = i % 2 ? 3.8 : 9;
            star << c + QPointF(rad * std::cos(a), rad * std::sin(a));
        }
        p.setPen(QPen(QColor(120, 60, 0), 1));
        p.setBrush(QColor(255, 255, 230));
        p.drawPolygon(star);
        break;
    }
    case Extra::Halal: {
        extraTile(p, QColor(60, 60, 60), QColor(0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 240, 230));
        p.drawEllipse(QRectF(5.5, 3.5, 14, 13));
        p.drawRoundedRect(QRectF(8, 13, 9, 7.5), 2, 2);
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(7.8, 8, 4, 4.2));
        p.drawEllipse(QRectF(13.2, 8, 4, 4.2));
        p.drawPolygon(QPolygonF{QPointF(12.5, 12.5), QPointF(11.3, 14.8), QPointF(13.7, 14.8)});
        p.setPen(QPen(Qt::black, 0.9));
        for (double x : {10.5, 12.5, 14.5})
            p.drawLine(QPointF(x, 17.5), QPointF(x, 20.5));
        break;
    }
    case Extra::Magnes: {
        extraTile(p, QColor(235, 235, 240), QColor(140, 145, 160));
        QPainterPath u;
        u.moveTo(5, 4);
        u.lineTo(5, 13);
        // A half circle from the left side, sweeping down and round to the right side, joins the
        // two legs into a U.
        u.arcTo(QRectF(5, 5.5, 15, 15), 180, 180);
        u.lineTo(20, 4);
        QPen pen(QColor(210, 20, 20), 4.6, Qt::SolidLine, Qt::FlatCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(u);
        // Grey pens cover the top of each leg, giving the magnet its two tips.
        p.setPen(QPen(QColor(200, 205, 215), 4.6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(5, 3), QPointF(5, 7));
        p.drawLine(QPointF(20, 3), QPointF(20, 7));
        break;
    }
    case Extra::Loves: {
        extraTile(p, QColor(110, 110, 125), QColor(35, 35, 45));
        for (double x : {6.5, 14.5}) {
            QPainterPath b;
            b.moveTo(x, 21);
            b.lineTo(x, 9);
            b.cubicTo(x, 5, x + 2, 3.5, x + 2, 3.5);
            b.cubicTo(x + 2, 3.5, x + 4, 5, x + 4, 9);
            b.lineTo(x + 4, 21);
            b.closeSubpath();
            QLinearGradient g(QPointF(x, 0), QPointF(x + 4, 0));
            g.setColorAt(0.0, QColor(150, 100, 20));
            g.setColorAt(0.5, QColor(255, 220, 120));
            g.setColorAt(1.0, QColor(130, 80, 10));
            p.setPen(QPen(QColor(60, 40, 0), 0.6));
            p.setBrush(g);
            p.drawPath(b);
        }
        break;
    }
    case Extra::Random: {
        QLinearGradient g(QPointF(0, 0), QPointF(25, 25));
        g.setColorAt(0.0, QColor(255, 60, 60));
        g.setColorAt(0.25, QColor(255, 200, 0));
        g.setColorAt(0.5, QColor(40, 200, 70));
        g.setColorAt(0.75, QColor(40, 120, 255));
        g.setColorAt(1.0, QColor(170, 40, 220));
        p.setPen(QPen(QColor(255, 255, 255, 200), 1));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(0.5, 0.5, 24, 24), 6, 6);
        QFont f;
        f.setBold(true);
        f.setPixelSize(19);
        p.setFont(f);
        p.setPen(QColor(0, 0, 0, 150));
        // A translucent dark copy one pixel down and right is drawn first, so the white mark has a
        // shadow.
        p.drawText(QRectF(1, 1.5, 25, 25), Qt::AlignCenter, QStringLiteral("?"));
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0.5, 25, 25), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
    return pic;
}

const QPixmap &TBrikettField::cachedExtra(Extra kind)
{
    // Extra kinds use their enum values as keys; the ball uses 100 and 101 and paddles start at
    // 1000, so the keys cannot collide while every Extra value stays below 100.
    const int key = static_cast<int>(kind);
    auto it = m_pictures.find(key);
    if (it == m_pictures.end())
        it = m_pictures.insert(key, extraPicture(kind));
    return *it;
}

const QPixmap &TBrikettField::cachedPaddle(int width, bool guns, bool gunsDown)
{
    // Multiplying the width by 4 leaves the two low bits for the flags; for example, width 120
    // with guns pointing down gives 1000 + 480 + 2 + 1 = 1483.
    const int key = 1000 + width * 4 + (guns ? 2 : 0) + (gunsDown ? 1 : 0);
    auto it = m_pictures.find(key);
    if (it == m_pictures.end())
        it = m_pictures.insert(key, paddlePicture(width, guns, gunsDown));
    return *it;
}

const QPixmap &TBrikettField::cachedBall(bool fire)
{
    const int key = fire ? 101 : 100;
    auto it = m_pictures.find(key);
    if (it == m_pictures.end())
        it = m_pictures.insert(key, ballPicture(fire));
    return *it;
}

// --- painting -----------------------------------------------------------------------------------

namespace {
void drawShield(QPainter &p, const Rect &s)
{
    // The band is inset 3 pixels at the top and bottom; it is faint at both edges and strongest in
    // the middle, with a bright line through its centre.
    const QRectF r(s.x, s.y + 3, s.w, s.h - 6);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(120, 240, 255, 60));
    g.setColorAt(0.5, QColor(60, 200, 255, 190));
    g.setColorAt(1.0, QColor(120, 240, 255, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(r);
    p.setPen(QPen(QColor(210, 250, 255, 220), 1));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
}

void drawShieldIcon(QPainter &p, const QRect &at)
{
    QPainterPath s;
    const double x = at.x(), y = at.y();
    s.moveTo(x + 10, y + 1);
    s.lineTo(x + 18, y + 4);
    s.cubicTo(x + 18, y + 12, x + 15, y + 16, x + 10, y + 19);
    s.cubicTo(x + 5, y + 16, x + 2, y + 12, x + 2, y + 4);
    s.closeSubpath();
    QLinearGradient g(QPointF(x + 2, 0), QPointF(x + 18, 0));
    g.setColorAt(0.0, QColor(200, 245, 255));
    g.setColorAt(1.0, QColor(30, 140, 220));
    p.setPen(QPen(QColor(220, 250, 255), 1));
    p.setBrush(g);
    p.drawPath(s);
}

void drawBullet(QPainter &p, const Rect &b, bool down)
{
    // An upward bullet has its rounded nose at the top and a flat bottom; a downward one is
    // mirrored. The nose takes the first 8 pixels.
    const double x = b.x, y = b.y, w = b.w, h = b.h;
    QPainterPath path;
    if (!down) {
        path.moveTo(x + 1, y + h);
        path.lineTo(x + 1, y + 8);
        path.cubicTo(x + 1, y + 2, x + w / 2, y, x + w / 2, y);
        path.cubicTo(x + w / 2, y, x + w - 1, y + 2, x + w - 1, y + 8);
        path.lineTo(x + w - 1, y + h);
    } else {
        path.moveTo(x + 1, y);
        path.lineTo(x + 1, y + h - 8);
        path.cubicTo(x + 1, y + h - 2, x + w / 2, y + h, x + w / 2, y + h);
        path.cubicTo(x + w / 2, y + h, x + w - 1, y + h - 2, x + w - 1, y + h - 8);
        path.lineTo(x + w - 1, y);
    }
    path.closeSubpath();
    QLinearGradient g(QPointF(x, 0), QPointF(x + w, 0));
    g.setColorAt(0.0, QColor(160, 100, 10));
    g.setColorAt(0.45, QColor(255, 235, 150));
    g.setColorAt(1.0, QColor(140, 80, 0));
    p.setPen(QPen(QColor(255, 200, 80, 120), 1));
    p.setBrush(g);
    p.drawPath(path);
}
} // namespace

void TBrikettField::drawStatusRow(QPainter &p)
{
    // The status text is bold, 12 pixels high, and drawn in white.
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::white);
    // The shield icon and its countdown show only while the game sets ShieldLabelShown.
    if (m_game.ShieldLabelShown) {
        drawShieldIcon(p, kPajzsIkon);
        // drawShieldIcon leaves its own pen set, so white is restored before the countdown text.
        p.setPen(Qt::white);
        p.drawText(kLabel3, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(m_game.shieldText()));
    }
    p.drawText(kLabel1, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Labdák:"));
    // There are kMaxLives places; the first Lives of them show a ball and the rest an empty
    // circle.
    for (int i = 0; i < kMaxLives; ++i) {
        const int x = kEletX + kEletStep * i;
        if (i < m_game.Lives) {
            p.drawPixmap(x, kEletY, cachedBall(false));
        } else {
            // An empty place for a spare ball.
            p.setPen(QPen(QColor(90, 90, 100), 1));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(x + 3.5, kEletY + 3.5, 13, 13));
        }
    }
    // The empty circles change the pen, so white is set again for the last two labels.
    p.setPen(Qt::white);
    p.drawText(kLabel2, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Pont:"));
    p.drawText(kScoreLabel, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(m_game.ScoreLabel));
}

void TBrikettField::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool running = m_game.GameRunning;
    // Outside a game the field is plain grey and nothing else is drawn, the status row included.
    p.fillRect(rect(), running ? QColor(Qt::black) : QColor(0xC0, 0xC0, 0xC0));
    if (!running)
        return;
    // Brick slots are numbered from 1 to kSlots inclusive.
    for (int slot = 1; slot <= kSlots; ++slot) {
        const Brick &b = m_game.brick(slot);
        if (b.visible)
            p.drawPixmap(b.rect.x, b.rect.y, brickPicture(b.begin, b.end));
    }
    // Antialiasing is on only from here, after the brick pixmaps; shields, bullets and later items
    // are drawn with it.
    p.setRenderHint(QPainter::Antialiasing);
    if (m_game.BottomShieldShown)
        drawShield(p, m_game.BottomShield);
    if (m_game.TopShieldShown)
        drawShield(p, m_game.TopShield);
    for (int g = 0; g < kBulletGroups; ++g) {
        // The bullet groups FelulBal and FelulJobb are drawn nose down; every other group is drawn
        // nose up.
        const bool down = g == FelulBal || g == FelulJobb;
        for (const Bullet &b : m_game.Bullets[static_cast<std::size_t>(g)])
            if (b.visible)
                drawBullet(p, b.rect, down);
    }
    if (m_game.Bottom.visible)
        p.drawPixmap(m_game.Bottom.x, m_game.Bottom.y, cachedPaddle(m_game.Bottom.width, m_game.ShootMode, false));
    if (m_game.Top.visible)
        p.drawPixmap(m_game.Top.x, m_game.Top.y, cachedPaddle(m_game.Top.width, m_game.ShootMode, true));
    for (const FallingExtra &e : m_game.Extras)
        if (e.visible)
            p.drawPixmap(e.rect.x, e.rect.y, cachedExtra(e.kind));
    // The ball is drawn last among the sprites, over everything except the status row, and it is
    // drawn with no visibility check.
    p.drawPixmap(m_game.Ball.x, m_game.Ball.y, cachedBall(m_game.Fireball));
    drawStatusRow(p);
}

// --- the mouse ----------------------------------------------------------------------------------

bool TBrikettField::overSprite(const QPoint &pt) const
{
    // Checks every item the paint draws, plus the status labels: the ball, the visible paddles and
    // shields, the labels and spare-ball row, the shield countdown, and the visible bricks and
    // bullets.
    if (!m_game.GameRunning)
        return false;
    if (qrect(m_game.Ball).contains(pt))
        return true;
    if (m_game.Bottom.visible && qrect(m_game.Bottom.rect()).contains(pt))
        return true;
    if (m_game.Top.visible && qrect(m_game.Top.rect()).contains(pt))
        return true;
    if ((m_game.BottomShieldShown && qrect(m_game.BottomShield).contains(pt))
        || (m_game.TopShieldShown && qrect(m_game.TopShield).contains(pt)))
        return true;
    // The spare-ball area spans kEletStep·4 + kBallSize pixels from its first place, whatever the
    // current number of lives.
    for (const QRect &r : {kLabel1, kLabel2, kScoreLabel, QRect(kEletX, kEletY, kEletStep * 4 + kBallSize, kBallSize)})
        if (r.contains(pt))
            return true;
    if (m_game.ShieldLabelShown && (kLabel3.contains(pt) || kPajzsIkon.contains(pt)))
        return true;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const Brick &b = m_game.brick(slot);
        if (b.visible && qrect(b.rect).contains(pt))
            return true;
    }
    for (const auto &group : m_game.Bullets)
        for (const Bullet &b : group)
            if (b.visible && qrect(b.rect).contains(pt))
                return true;
    return false;
}

bool TBrikettField::overLabel(const QPoint &pt) const
{
    // The labels show only during a game, the countdown only while a shield is up.
    if (!m_game.GameRunning)
        return false;
    // Unlike overSprite, only the text labels count here, not the icons, balls or bricks.
    for (const QRect &r : {kLabel1, kLabel2, kScoreLabel})
        if (r.contains(pt))
            return true;
    return m_game.ShieldLabelShown && kLabel3.contains(pt);
}

void TBrikettField::setCursorHidden(bool hidden)
{
    m_cursorHidden = hidden;
    updateCursor();
}

void TBrikettField::updateCursor()
{
    // Reads the pointer's current screen position, so the cursor can be updated without a mouse
    // event, for example after hiding is switched or the game state changes.
    updateCursorAt(mapFromGlobal(QCursor::pos()));
}

void TBrikettField::updateCursorAt(const QPoint &pt)
{
    // The cursor is blanked only during a game, when hiding was requested or the point is over a
    // drawn item. setCursor is called only when the shape actually changes.
    const bool blank = m_game.GameRunning && (m_cursorHidden || overSprite(pt));
    const Qt::CursorShape shape = blank ? Qt::BlankCursor : Qt::ArrowCursor;
    if (cursor().shape() != shape)
        setCursor(shape);
}

void TBrikettField::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // The x coordinate and the label flag are sent before the cursor is updated for the same
    // point.
    emit mouseMovedTo(at.x(), overLabel(at));
    updateCursorAt(at);
}

void TBrikettField::mousePressEvent(QMouseEvent *event)
{
    // Only the left button emits clicked; other buttons are ignored.
    if (event->button() == Qt::LeftButton)
        emit clicked();
}
