// Generates the card decks of the program folder:
//   make_decks <svg deck folder> <copyright file of the decks> <Cardsets folder>
// Every deck folder gets its faces and jokers, the backs, the card mask, the empty-pile markers,
// the drop highlight and the shadow strips of a lifted card, all as 24-bit BMP files of one card
// size. The faces (and the jokers where a deck has them) are rendered from the free SVG decks of
// a card-game data package; their authors and licence are written beside them in LICENSE.txt.
// Everything else is drawn here.
//
// The card table draws a card by ANDing the mask onto the table and ORing the picture over it,
// so pictures are black outside the card shape and the mask is black inside it. Markers, the
// highlight and the shadows are ANDed onto the table: white leaves the table as it is.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

namespace {

constexpr int kW = 71;             // card width
constexpr int kH = 96;             // card height
constexpr double kRadius = 5.5;    // corner radius of the card shape
constexpr int kLift = 5;           // how far a lifted card rises: the width of the shadow strips

// The one card shape that mask, faces, backs and markers share: a pixel belongs to the card
// when its centre lies inside the rounded rectangle. No antialiasing is possible at the border
// (the mask is either black or white), so everything is cut by this same rule.
bool inCard(int x, int y)
{
    const double cx = x + 0.5, cy = y + 0.5;
    const double ox = std::clamp(cx, kRadius, kW - kRadius);
    const double oy = std::clamp(cy, kRadius, kH - kRadius);
    return std::hypot(cx - ox, cy - oy) <= kRadius;
}

// How far a point lies inside a rounded rectangle (negative outside).
double depthInside(double x, double y, const QRectF &r, double radius)
{
    const double ox = std::clamp(x, r.left() + radius, r.right() - radius);
    const double oy = std::clamp(y, r.top() + radius, r.bottom() - radius);
    const double dx = x - ox, dy = y - oy;
    if (dx == 0 && dy == 0) // in the straight part: distance to the nearest side
        return std::min({x - r.left(), r.right() - x, y - r.top(), r.bottom() - y});
    return radius - std::hypot(dx, dy);
}

double smoothstep(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QImage canvas(const QColor &fill, int w = kW, int h = kH)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

void setupPainter(QPainter &p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
}

bool onBorder(int x, int y)
{
    return inCard(x, y) && (!inCard(x - 1, y) || !inCard(x + 1, y) || !inCard(x, y - 1) || !inCard(x, y + 1) ||
                            x == 0 || y == 0 || x == kW - 1 || y == kH - 1);
}

// A card picture for ORing: black outside the card shape, and the border pixels blended toward
// an edge colour so that a card keeps a crisp outline on a white neighbour.
QImage cutToCard(const QImage &source, const QColor &edge, double edgeStrength)
{
    QImage img = source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (!inCard(x, y))
                img.setPixel(x, y, qRgb(0, 0, 0));
            else if (onBorder(x, y) && edgeStrength > 0)
                img.setPixel(x, y, mix(QColor(img.pixel(x, y)), edge, edgeStrength).rgb());
        }
    return img;
}

// A picture to be ANDed: white outside the card shape.
QImage whiteOutside(const QImage &source)
{
    QImage img = source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (!inCard(x, y))
                img.setPixel(x, y, qRgb(255, 255, 255));
    return img;
}

QFont font(const char *family, double pixelSize, int weight = QFont::Bold)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(int(std::lround(pixelSize)));
    f.setWeight(QFont::Weight(weight));
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// ---------------------------------------------------------------------------------------------
// Faces

QImage renderFace(QSvgRenderer &svg, const QString &id)
{
    // Rendered straight at the card size (not scaled down from a larger picture) so that thin
    // lines and indices stay sharp. White underneath: some decks leave their corners transparent.
    QImage img = canvas(Qt::white);
    QPainter p(&img);
    setupPainter(p);
    svg.render(&p, id, QRectF(0, 0, kW, kH));
    p.end();
    return cutToCard(img, QColor(70, 70, 70), 0.55);
}

// Our own joker for decks that have none: a jester's cap over the word, and the word down the
// corners as an index.
QImage drawJoker(bool red)
{
    const QColor main = red ? QColor(196, 24, 36) : QColor(28, 28, 32);
    const QColor second = red ? QColor(32, 64, 160) : QColor(120, 124, 132);
    const QColor gold(224, 172, 40);
    QImage img = canvas(Qt::white);
    QPainter p(&img);
    setupPainter(p);

    auto corner = [&] {
        p.setPen(main);
        p.setFont(font("DejaVu Sans", 8));
        const char *letters = "JOKER";
        for (int i = 0; i < 5; ++i)
            p.drawText(QRectF(2, 3 + i * 8.2, 9, 9), Qt::AlignCenter, QString(QChar(letters[i])));
        p.setBrush(main);
        p.setPen(Qt::NoPen);
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const double r = i % 2 ? 1.6 : 3.8;
            const QPointF pt(6.5 + r * std::cos(a), 48 + r * std::sin(a));
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.drawPath(star);
    };
    corner();
    p.save();
    p.translate(kW, kH);
    p.rotate(180);
    corner();
    p.restore();

    // The cap: three horns over a band, bells at the tips.
    p.setPen(QPen(QColor(20, 20, 20), 0.8));
    auto horn = [&](QPointF a, QPointF b, QPointF tip, QPointF c1, QPointF c2, const QColor &c) {
        QPainterPath path(a);
        path.quadTo(c1, tip);
        path.quadTo(c2, b);
        path.closeSubpath();
        QLinearGradient g(a, tip);
        g.setColorAt(0, c.darker(115));
        g.setColorAt(1, c.lighter(125));
        p.setBrush(g);
        p.drawPath(path);
    };
    horn({20, 62}, {31, 61}, {11, 30}, {12, 48}, {23, 42}, main);
    horn({51, 62}, {40, 61}, {60, 30}, {59, 48}, {48, 42}, main);
    horn({28, 61}, {43, 61}, {35.5, 21}, {28, 40}, {43, 40}, second);
    for (QPointF tip : {QPointF(11, 30), QPointF(60, 30), QPointF(35.5, 21)}) {
        QRadialGradient g(tip - QPointF(0.8, 0.8), 3.4);
        g.setColorAt(0, gold.lighter(150));
        g.setColorAt(1, gold.darker(120));
        p.setBrush(g);
        p.drawEllipse(tip, 3.0, 3.0);
    }
    p.setBrush(gold);
    p.drawRoundedRect(QRectF(18, 60, 35, 7), 2, 2);
    p.setBrush(main);
    for (int i = 0; i < 4; ++i) {
        const double cx = 23 + i * 8.3;
        QPolygonF d{{cx, 61.2}, {cx + 2.2, 63.5}, {cx, 65.8}, {cx - 2.2, 63.5}};
        p.drawPolygon(d);
    }
    p.setPen(main);
    p.setFont(font("DejaVu Serif", 10));
    p.drawText(QRectF(12, 68, 47, 14), Qt::AlignCenter, QStringLiteral("JOKER"));
    p.end();
    return cutToCard(img, QColor(70, 70, 70), 0.55);
}

// A deck's one joker picture in the other colour: its reds turn into greys.
QImage blackenJoker(const QImage &red)
{
    QImage img = red;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const QColor c(img.pixel(x, y));
            const int v = int(0.30 * c.red() + 0.59 * c.green() + 0.11 * c.blue());
            const int dark = std::clamp(int(v * 0.55), 0, 255);
            if (c.saturation() > 60)
                img.setPixel(x, y, qRgb(dark, dark, dark + 8 > 255 ? 255 : dark + 8));
        }
    return img;
}

// ---------------------------------------------------------------------------------------------
// Backs

struct Palette
{
    QColor dark, mid, light;
};

struct Theme
{
    Palette first, second; // the backs alternate between the two
    QColor accent;
};

QImage framedBack(const Palette &c, const QColor &accent, const std::function<void(QPainter &, const QRectF &)> &pattern)
{
    QImage img = canvas(QColor(252, 252, 248));
    QPainter p(&img);
    setupPainter(p);
    const QRectF inner(4, 4, kW - 8, kH - 8);
    QPainterPath field;
    field.addRoundedRect(inner, 3, 3);
    p.save();
    p.setClipPath(field);
    pattern(p, inner);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.dark, 1.0));
    p.drawPath(field);
    p.setPen(QPen(mix(accent, Qt::white, 0.2), 0.8));
    p.drawRoundedRect(inner.adjusted(1.6, 1.6, -1.6, -1.6), 2, 2);
    p.end();
    return cutToCard(img, QColor(150, 150, 150), 0.8);
}

// Diagonal lattice with gold studs at the crossings.
QImage backLattice(const Palette &c, const QColor &accent)
{
    return framedBack(c, accent, [&](QPainter &p, const QRectF &r) {
        p.fillRect(r, c.mid);
        const double step = 7;
        p.setPen(QPen(c.light, 1.1));
        for (double k = -kH; k < kW + kH; k += step) {
            p.drawLine(QPointF(k, 0), QPointF(k + kH, kH));
            p.drawLine(QPointF(k, 0), QPointF(k - kH, kH));
        }
        p.setPen(QPen(c.dark, 0.6));
        for (double k = -kH + step / 2; k < kW + kH; k += step) {
            p.drawLine(QPointF(k, 0), QPointF(k + kH, kH));
            p.drawLine(QPointF(k, 0), QPointF(k - kH, kH));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        for (int i = -20; i < 40; ++i)
            for (int j = -20; j < 40; ++j) {
                // crossings of x + y = step·i and x − y = step·j
                const QPointF pt((i + j) * step / 2, (i - j) * step / 2);
                if (r.adjusted(-2, -2, 2, 2).contains(pt))
                    p.drawEllipse(pt, 1.1, 1.1);
            }
    });
}

// Harlequin diamonds crossed by thin argyle lines.
QImage backDiamonds(const Palette &c, const QColor &accent)
{
    return framedBack(c, accent, [&](QPainter &p, const QRectF &r) {
        p.fillRect(r, c.dark);
        const double dw = 12.6, dh = 17.6;
        p.setPen(Qt::NoPen);
        for (int row = -1; row < 13; ++row)
            for (int col = -1; col < 7; ++col) {
                const double cx = r.left() + col * dw + ((row & 1) ? dw / 2 : 0);
                const double cy = r.top() + row * dh / 2;
                QPolygonF d{{cx, cy - dh / 2}, {cx + dw / 2, cy}, {cx, cy + dh / 2}, {cx - dw / 2, cy}};
                p.setBrush((row & 1) ? c.mid : mix(c.mid, c.dark, 0.45));
                p.drawPolygon(d);
            }
        QPen line(mix(c.light, accent, 0.3), 0.7, Qt::DashLine);
        line.setDashPattern({2.5, 2.0});
        p.setPen(line);
        const double slope = dh / dw;
        for (double k = -kH; k < kW + kH; k += dw) {
            p.drawLine(QPointF(r.left() + k, r.top()), QPointF(r.left() + k + kH / slope, r.top() + kH));
            p.drawLine(QPointF(r.left() + k, r.top()), QPointF(r.left() + k - kH / slope, r.top() + kH));
        }
    });
}

// A glowing gradient with a rosette in the middle and quarter fans in the corners.
QImage backRosette(const Palette &c, const QColor &accent)
{
    return framedBack(c, accent, [&](QPainter &p, const QRectF &r) {
        QRadialGradient g(r.center(), r.height() * 0.62);
        g.setColorAt(0, mix(c.mid, c.light, 0.35));
        g.setColorAt(0.55, c.mid);
        g.setColorAt(1, c.dark);
        p.fillRect(r, g);
        p.save();
        p.translate(r.center());
        p.setPen(QPen(c.dark, 0.6));
        for (int i = 0; i < 12; ++i) {
            p.save();
            p.rotate(i * 30);
            QPainterPath petal;
            petal.moveTo(0, 0);
            petal.cubicTo(6, -6, 5, -17, 0, -22);
            petal.cubicTo(-5, -17, -6, -6, 0, 0);
            QColor fill = (i % 2) ? c.light : mix(accent, Qt::white, 0.25);
            fill.setAlphaF(0.85f);
            p.setBrush(fill);
            p.drawPath(petal);
            p.restore();
        }
        p.setBrush(accent);
        p.setPen(QPen(c.dark, 0.8));
        p.drawEllipse(QPointF(0, 0), 5, 5);
        p.setBrush(c.light);
        p.drawEllipse(QPointF(0, 0), 2, 2);
        p.restore();
        p.setPen(QPen(accent, 1.0));
        p.setBrush(Qt::NoBrush);
        for (QPointF corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            for (double rad : {6.0, 9.0, 12.0})
                p.drawEllipse(corner, rad, rad);
    });
}

// The pack's monogram: a serif K in an oval cartouche on pinstripes.
QImage backMonogram(const Palette &c, const QColor &accent)
{
    return framedBack(c, accent, [&](QPainter &p, const QRectF &r) {
        p.fillRect(r, c.dark);
        p.setPen(QPen(mix(c.dark, c.mid, 0.7), 1.0));
        for (double x = r.left() + 1.5; x < r.right(); x += 3)
            p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
        const QPointF m = r.center();
        p.setPen(QPen(accent, 1.6));
        p.setBrush(mix(c.light, Qt::white, 0.3));
        p.drawEllipse(m, 21, 28);
        p.setPen(QPen(c.dark, 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(m, 18.5, 25.5);
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        for (int s : {-1, 1}) {
            const double y = m.y() + s * 33.5;
            p.drawPolygon(QPolygonF{{m.x(), y - 3.5}, {m.x() + 3, y}, {m.x(), y + 3.5}, {m.x() - 3, y}});
            const double x = m.x() + s * 26;
            p.drawPolygon(QPolygonF{{x, m.y() - 3}, {x + 2.5, m.y()}, {x, m.y() + 3}, {x - 2.5, m.y()}});
        }
        p.setPen(c.dark);
        p.setFont(font("DejaVu Serif", 34));
        p.drawText(QRectF(m.x() - 20, m.y() - 24, 40, 48), Qt::AlignCenter, QStringLiteral("K"));
    });
}

// Rows of waves in two tones.
QImage backWaves(const Palette &c, const QColor &accent)
{
    return framedBack(c, accent, [&](QPainter &p, const QRectF &r) {
        p.fillRect(r, c.mid);
        p.setBrush(Qt::NoBrush);
        int row = 0;
        for (double y = r.top() - 2; y < r.bottom() + 4; y += 4.5, ++row) {
            QPainterPath wave(QPointF(r.left() - 4, y));
            for (double x = r.left() - 4; x <= r.right() + 4; x += 1)
                wave.lineTo(x, y + 1.8 * std::sin((x + (row % 2) * 6) * 2 * std::numbers::pi / 12));
            p.setPen(QPen(row % 3 == 2 ? accent : (row % 3 == 1 ? c.light : c.dark), row % 3 == 0 ? 1.4 : 1.0));
            p.drawPath(wave);
        }
        // a small medallion keeps the eye on the middle
        p.setPen(QPen(accent, 1.2));
        p.setBrush(c.dark);
        p.drawEllipse(r.center(), 8, 8);
        p.setBrush(c.light);
        p.setPen(Qt::NoPen);
        p.drawEllipse(r.center(), 3, 3);
    });
}

// A tartan of broad and fine stripes.
QImage backTartan(const Palette &c, const QColor &accent)
{
    return framedBack(c, accent, [&](QPainter &p, const QRectF &r) {
        p.fillRect(r, c.mid);
        QColor broad = c.dark;
        broad.setAlphaF(0.55f);
        QColor fine = c.light;
        fine.setAlphaF(0.8f);
        QColor gold = accent;
        gold.setAlphaF(0.9f);
        for (double t = -4; t < kH + 4; t += 16) {
            p.fillRect(QRectF(r.left(), r.top() + t, r.width(), 6), broad);
            p.fillRect(QRectF(r.left() + t, r.top(), 6, r.height()), broad);
            p.fillRect(QRectF(r.left(), r.top() + t + 10, r.width(), 1), fine);
            p.fillRect(QRectF(r.left() + t + 10, r.top(), 1, r.height()), fine);
            p.fillRect(QRectF(r.left(), r.top() + t + 3, r.width(), 0.8), gold);
            p.fillRect(QRectF(r.left() + t + 3, r.top(), 0.8, r.height()), gold);
        }
    });
}

std::vector<QImage> drawBacks(const Theme &t)
{
    return {backLattice(t.first, t.accent),  backDiamonds(t.second, t.accent), backRosette(t.first, t.accent),
            backMonogram(t.second, t.accent), backWaves(t.first, t.accent),    backTartan(t.second, t.accent)};
}

// ---------------------------------------------------------------------------------------------
// Mask, markers, highlight, shadows

QImage drawMask()
{
    QImage img(kW, kH, QImage::Format_RGB32);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            img.setPixel(x, y, inCard(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return img;
}

const QColor kMarkerLine(72, 72, 72);

// An empty place: a faint tint inside a rounded outline, with a symbol drawn over it.
QImage drawMarker(bool dashed, const std::function<void(QPainter &)> &symbol)
{
    QImage img = canvas(Qt::white);
    QPainter p(&img);
    setupPainter(p);
    const QRectF outline(1.5, 1.5, kW - 3, kH - 3);
    p.setBrush(QColor(236, 236, 236));
    QPen pen(kMarkerLine, 1.6);
    if (dashed)
        pen.setDashPattern({3.0, 2.0});
    p.setPen(pen);
    p.drawRoundedRect(outline, kRadius - 1, kRadius - 1);
    symbol(p);
    p.end();
    return whiteOutside(img);
}

QImage markerLetter(const char *letter)
{
    return drawMarker(false, [&](QPainter &p) {
        p.setPen(QColor(96, 96, 96));
        p.setFont(font("DejaVu Serif", 40));
        p.drawText(QRectF(0, 0, kW, kH), Qt::AlignCenter, QString::fromLatin1(letter));
    });
}

// A place where the stock is dealt again: a circular arrow.
QImage markerRedeal()
{
    return drawMarker(false, [](QPainter &p) {
        const QPointF m(kW / 2.0, kH / 2.0);
        const double r = 17;
        p.setPen(QPen(kMarkerLine, 4.0, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(m.x() - r, m.y() - r, 2 * r, 2 * r), 110 * 16, 290 * 16);
        // arrowhead at the arc's end (angle 40°, running clockwise toward the start)
        const double a = 40 * std::numbers::pi / 180;
        const QPointF tip(m.x() + r * std::cos(a), m.y() - r * std::sin(a));
        const QPointF along(-std::sin(a), -std::cos(a)); // direction of travel
        const QPointF out(std::cos(a), -std::sin(a));
        p.setPen(Qt::NoPen);
        p.setBrush(kMarkerLine);
        p.drawPolygon(QPolygonF{tip + along * 7, tip + out * 6.5 - along * 1, tip - out * 6.5 - along * 1});
    });
}

// A place that is never dealt again: a cross.
QImage markerCross()
{
    return drawMarker(false, [](QPainter &p) {
        const QPointF m(kW / 2.0, kH / 2.0);
        p.setPen(QPen(kMarkerLine, 5.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(m + QPointF(-15, -15), m + QPointF(15, 15));
        p.drawLine(m + QPointF(15, -15), m + QPointF(-15, 15));
    });
}

// The plain empty place, dashed.
QImage markerDashed()
{
    return drawMarker(true, [](QPainter &) {});
}

// A foundation: the outline with an A in a laurel of dots.
QImage markerFoundation()
{
    return drawMarker(false, [](QPainter &p) {
        const QPointF m(kW / 2.0, kH / 2.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 120, 120));
        for (int i = 0; i < 24; ++i) {
            const double a = i * 2 * std::numbers::pi / 24;
            p.drawEllipse(m + QPointF(24 * std::cos(a), 30 * std::sin(a)), 1.3, 1.3);
        }
        p.setPen(QColor(96, 96, 96));
        p.setFont(font("DejaVu Serif", 38));
        p.drawText(QRectF(0, 0, kW, kH), Qt::AlignCenter, QStringLiteral("A"));
    });
}

// The drop highlight: a light tint of the whole card with a deeper rim.
QImage drawShade()
{
    QImage img(kW, kH, QImage::Format_RGB32);
    const QRectF card(0, 0, kW, kH);
    const QColor inside(250, 232, 140), rim(214, 150, 40);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (!inCard(x, y)) {
                img.setPixel(x, y, qRgb(255, 255, 255));
                continue;
            }
            const double d = depthInside(x + 0.5, y + 0.5, card, kRadius);
            img.setPixel(x, y, mix(rim, inside, smoothstep((d - 1.5) / 2.0)).rgb());
        }
    return img;
}

// The shadow of a card lifted by kLift: the card's shape moved down and right, darkest inside,
// fading out toward its edge. Positions are relative to the lifted card's top-left corner, so
// the bottom and right strips agree where they overlap.
int shadowGrey(double x, double y)
{
    const QRectF shadow(kLift, kLift, kW, kH);
    const double d = depthInside(x, y, shadow, kRadius + 1);
    return int(std::lround(255 - 150 * smoothstep(d / kLift)));
}

QImage drawShadowStrip(int w, int h, int dx, int dy)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int g = shadowGrey(dx + x + 0.5, dy + y + 0.5);
            img.setPixel(x, y, qRgb(g, g, g));
        }
    return img;
}

// The shadow under a card while it turns over: grey in the card's shape, softer at the edge.
QImage drawLiftShadow()
{
    QImage img(kW, kH, QImage::Format_RGB32);
    const QRectF card(0, 0, kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            int g = 255;
            if (inCard(x, y))
                g = int(std::lround(250 - 105 * smoothstep(depthInside(x + 0.5, y + 0.5, card, kRadius) / 5.0)));
            img.setPixel(x, y, qRgb(g, g, g));
        }
    return img;
}

// ---------------------------------------------------------------------------------------------
// Licence text

QString readText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// The package's machine-readable copyright file: the paragraph whose Files field names the deck
// folder (or the catch-all "*"), followed by the text of its licence.
QString copyrightFor(const QString &copyrightFile, const QString &svgFolder)
{
    const QStringList paragraphs = readText(copyrightFile).split(QRegularExpression(QStringLiteral("\\n\\s*\\n")));
    QString own, fallback;
    for (const QString &para : paragraphs) {
        if (!para.startsWith(QLatin1String("Files:")))
            continue;
        const QString files = para.section(QRegularExpression(QStringLiteral("\\n(?=[A-Z][A-Za-z-]*:)")), 0, 0);
        const QStringList patterns = files.mid(6).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (patterns.contains(QStringLiteral("carddecks/") + svgFolder + QStringLiteral("/*")))
            own = para;
        else if (patterns.contains(QStringLiteral("*")))
            fallback = para;
    }
    const QString chosen = own.isEmpty() ? fallback : own;
    if (chosen.isEmpty())
        return {};
    QString text = chosen.trimmed() + QStringLiteral("\n");
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^License: *(\\S+) *$"),
                                                         QRegularExpression::MultilineOption)
                                          .match(chosen);
    if (m.hasMatch()) {
        // a licence without its text in the paragraph is spelled out in a paragraph of its own
        for (const QString &para : paragraphs)
            if (para.trimmed().startsWith(QStringLiteral("License: ") + m.captured(1) + QLatin1Char('\n')))
                text += QStringLiteral("\n") + para.trimmed() + QStringLiteral("\n");
    }
    return text;
}

QString desktopValue(const QString &desktop, const QString &key)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^") + key + QStringLiteral("=(.*)$"), QRegularExpression::MultilineOption)
            .match(desktop);
    return m.hasMatch() ? m.captured(1).trimmed().replace(QLatin1String("\\n"), QLatin1String("; ")) : QString();
}

// ---------------------------------------------------------------------------------------------

struct DeckSource
{
    const char *name;      // the deck folder
    const char *svgFolder; // the package's folder of the faces
    Theme theme;
    bool liftShadow;
};

const Theme kBlue{{QColor(18, 46, 110), QColor(36, 84, 170), QColor(200, 218, 250)},
                  {QColor(110, 14, 24), QColor(170, 30, 42), QColor(250, 212, 212)}, QColor(222, 176, 58)};
const Theme kRed{{QColor(104, 12, 30), QColor(160, 28, 52), QColor(252, 214, 222)},
                 {QColor(40, 40, 48), QColor(78, 80, 92), QColor(224, 226, 232)}, QColor(226, 182, 72)};
const Theme kGreen{{QColor(14, 74, 46), QColor(28, 120, 74), QColor(210, 242, 222)},
                   {QColor(92, 52, 14), QColor(150, 92, 34), QColor(246, 226, 196)}, QColor(232, 196, 80)};
const Theme kPurple{{QColor(62, 26, 86), QColor(108, 56, 140), QColor(232, 218, 244)},
                    {QColor(16, 76, 92), QColor(30, 124, 140), QColor(206, 240, 244)}, QColor(238, 178, 70)};

const DeckSource kDecks[] = {
    {"Standard", "svg-standard", kBlue, false},
    {"C_1", "svg-oxygen-white", kRed, true},
    {"Klasszikus", "svg-nicu-white", kGreen, false},
    {"Parizsi", "svg-gm-paris", kPurple, false},
};

const char *const kSuits[] = {"club", "diamond", "heart", "spade"};
const char kSuitLetters[] = {'c', 'd', 'h', 's'};

QString svgElement(int rank, int suit)
{
    static const char *const courts[] = {"jack", "queen", "king"};
    const QString s = QString::fromLatin1(kSuits[suit]);
    return rank <= 10 ? QString::number(rank) + QLatin1Char('_') + s
                      : QString::fromLatin1(courts[rank - 11]) + QLatin1Char('_') + s;
}

bool save(const QImage &img, const QDir &dir, const QString &file)
{
    // 24 bits per pixel: the deck reader and older viewers expect plain RGB bitmaps
    if (img.convertToFormat(QImage::Format_RGB888).save(dir.filePath(file), "BMP"))
        return true;
    std::fprintf(stderr, "make_decks: cannot write %s\n", qPrintable(dir.filePath(file)));
    return false;
}

bool makeDeck(const DeckSource &deck, const QDir &svgRoot, const QString &copyrightFile, const QDir &cardsets)
{
    const QDir source(svgRoot.filePath(QString::fromLatin1(deck.svgFolder)));
    const QStringList svgz = source.entryList({QStringLiteral("*.svgz")}, QDir::Files);
    if (svgz.isEmpty()) {
        std::fprintf(stderr, "make_decks: no SVG deck in %s\n", qPrintable(source.path()));
        return false;
    }
    QSvgRenderer svg(source.filePath(svgz.first()));
    if (!svg.isValid()) {
        std::fprintf(stderr, "make_decks: cannot read %s\n", qPrintable(source.filePath(svgz.first())));
        return false;
    }

    // A fresh folder each time: nothing stale survives a change of the generator.
    const QString name = QString::fromLatin1(deck.name);
    QDir dir(cardsets.filePath(name));
    if (dir.exists() && !dir.removeRecursively()) {
        std::fprintf(stderr, "make_decks: cannot clear %s\n", qPrintable(dir.path()));
        return false;
    }
    cardsets.mkpath(name);

    bool ok = true;
    for (int rank = 1; rank <= 13; ++rank)
        for (int suit = 0; suit < 4; ++suit) {
            const QString id = svgElement(rank, suit);
            if (!svg.elementExists(id)) {
                std::fprintf(stderr, "make_decks: %s has no card %s\n", deck.svgFolder, qPrintable(id));
                return false;
            }
            ok &= save(renderFace(svg, id), dir,
                       QStringLiteral("%1%2.bmp").arg(rank, 2, 10, QLatin1Char('0')).arg(QLatin1Char(kSuitLetters[suit])));
        }

    QImage redJoker, blackJoker;
    bool jokersFromSource = true;
    if (svg.elementExists(QStringLiteral("red_joker")) && svg.elementExists(QStringLiteral("black_joker"))) {
        redJoker = renderFace(svg, QStringLiteral("red_joker"));
        blackJoker = renderFace(svg, QStringLiteral("black_joker"));
    } else if (svg.elementExists(QStringLiteral("joker"))) {
        redJoker = renderFace(svg, QStringLiteral("joker"));
        blackJoker = blackenJoker(redJoker);
    } else {
        jokersFromSource = false;
        redJoker = drawJoker(true);
        blackJoker = drawJoker(false);
    }
    ok &= save(redJoker, dir, QStringLiteral("01joker.bmp"));
    ok &= save(blackJoker, dir, QStringLiteral("02joker.bmp"));

    const std::vector<QImage> backs = drawBacks(deck.theme);
    for (std::size_t i = 0; i < backs.size(); ++i)
        ok &= save(backs[i], dir, QStringLiteral("Back%1.bmp").arg(i + 1));

    ok &= save(drawMask(), dir, QStringLiteral("CardMask.bmp"));
    ok &= save(drawMarker(false, [](QPainter &) {}), dir, QStringLiteral("Bottom01.bmp"));
    ok &= save(markerFoundation(), dir, QStringLiteral("Bottom02.bmp"));
    ok &= save(markerRedeal(), dir, QStringLiteral("Bottom04.bmp"));
    ok &= save(markerCross(), dir, QStringLiteral("Bottom05.bmp"));
    ok &= save(markerLetter("K"), dir, QStringLiteral("Bottom06.bmp"));
    ok &= save(markerDashed(), dir, QStringLiteral("Bottom07.bmp"));
    ok &= save(drawShade(), dir, QStringLiteral("Shade.bmp"));
    ok &= save(drawShadowStrip(kW, kLift, kLift, kH), dir, QStringLiteral("Shadow00.bmp"));
    ok &= save(drawShadowStrip(kLift, kH, kW, kLift), dir, QStringLiteral("Shadow01.bmp"));
    if (deck.liftShadow)
        ok &= save(drawLiftShadow(), dir, QStringLiteral("Shadow02.bmp"));

    const QString desktop = readText(source.filePath(QStringLiteral("index.desktop")));
    const QString copyright = copyrightFor(copyrightFile, QString::fromLatin1(deck.svgFolder));
    if (copyright.isEmpty()) {
        std::fprintf(stderr, "make_decks: no copyright entry for %s in %s\n", deck.svgFolder, qPrintable(copyrightFile));
        return false;
    }
    QFile licence(dir.filePath(QStringLiteral("LICENSE.txt")));
    if (!licence.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "make_decks: cannot write %s\n", qPrintable(licence.fileName()));
        return false;
    }
    QTextStream out(&licence);
    const QString faces = jokersFromSource ? QStringLiteral("01c.bmp ... 13s.bmp, 01joker.bmp, 02joker.bmp")
                                           : QStringLiteral("01c.bmp ... 13s.bmp");
    out << QStringLiteral("A „%1” pakli lapjainak képei (%2) szabad SVG kártyarajzokból készültek;\n"
                          "a forrás szerzői és licence alább olvasható. A hátlapokat, a maszkot, a jelölőket,\n"
                          "a kiemelést és az árnyékokat%3 a program saját generátora rajzolta.\n\n")
               .arg(name, faces, jokersFromSource ? QString() : QStringLiteral(", valamint a jokereket"))
        << QStringLiteral("The card pictures of the deck \"%1\" (%2) are rendered from the SVG card deck\n"
                          "\"%3\"")
               .arg(name, faces, desktopValue(desktop, QStringLiteral("Name")));
    if (const QString comment = desktopValue(desktop, QStringLiteral("Comment")); !comment.isEmpty())
        out << " (" << comment << ")";
    out << ",\nfile " << deck.svgFolder << "/" << svgz.first() << " of the Debian package kdegames-card-data-kf5.\n"
        << "The backs, the mask, the markers, the highlight and the shadows"
        << (jokersFromSource ? "" : ", and the jokers,") << " are drawn by this\n"
        << "program's own generator.\n\n"
        << "Authors and licence of the source, from the package's copyright file:\n\n"
        << copyright;
    out.flush();
    // The licence's full text travels with the pictures, as the GPL asks.
    const QString gpl = QStringLiteral("/usr/share/common-licenses/GPL-2");
    if (copyright.contains(QLatin1String("License: GPL-2")) && QFile::exists(gpl))
        ok &= QFile::copy(gpl, dir.filePath(QStringLiteral("GPL-2.txt")));
    return ok && licence.error() == QFile::NoError;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_decks <svg card deck folder> <copyright file> <Cardsets folder>\n");
        return 2;
    }
    const QDir svgRoot(QString::fromLocal8Bit(argv[1]));
    const QString copyrightFile = QString::fromLocal8Bit(argv[2]);
    for (const DeckSource &deck : kDecks)
        if (!svgRoot.exists(QString::fromLatin1(deck.svgFolder))) {
            std::fprintf(stderr,
                         "make_decks: the SVG card decks are missing (%s). Install the package "
                         "kdegames-card-data-kf5 (scripts/packages.txt).\n",
                         qPrintable(svgRoot.filePath(QString::fromLatin1(deck.svgFolder))));
            return 1;
        }
    if (!QFile::exists(copyrightFile)) {
        std::fprintf(stderr, "make_decks: %s is missing: the decks' licence cannot be written.\n",
                     qPrintable(copyrightFile));
        return 1;
    }
    const QDir cardsets(QString::fromLocal8Bit(argv[3]));
    if (!cardsets.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "make_decks: cannot create %s\n", argv[3]);
        return 1;
    }
    bool ok = true;
    for (const DeckSource &deck : kDecks)
        ok &= makeDeck(deck, svgRoot, copyrightFile, cardsets);
    return ok ? 0 : 1;
}
