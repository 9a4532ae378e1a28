/*
 * Draws nine styles of the digits 1 to 9 at run time, each as a 27 x 27 image. set() fills each
 * image with black or white, as darkBackground() says for that set, and turns on antialiasing. It
 * then hands the painter to drawSet(), which paints one style. The styles that show a numeral
 * build it with digitPath(), which centres the glyph's outline in a box, using a bold font from
 * digitFont().
 */
#include "DigitPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

// Bold text at an exact pixel size; if the named DejaVu family is not installed, Qt's font
// matching picks a substitute, so glyph shapes can differ between machines.
QFont digitFont(int pixelSize, bool serif = false)
{
    QFont f(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(true);
    return f;
}

// addText puts the baseline at y = 0, so the glyph lies mostly above the origin. Moving the path
// by the difference of the two centres centres the ink itself, not the font's line box. For the
// full 27 x 27 box the ink's centre lands on (13.5, 13.5) for every digit, whatever its height.
QPainterPath digitPath(int digit, const QFont &font, const QRectF &box)
{
    QPainterPath path;
    path.addText(0, 0, font, QString::number(digit));
    const QRectF r = path.boundingRect();
    path.translate(box.center() - r.center());
    return path;
}

// set selects the style and digit is 1..9 as set() passes it. Index 8, and any index outside 0..7,
// falls to the default branch.
void drawSet(QPainter &p, int set, int digit)
{
    const QRectF box(0, 0, DigitPictures::kSize, DigitPictures::kSize);
    // A 1.5-pixel inset keeps a 1-pixel outline, which is stroked centred on the shape's edge,
    // fully inside the image.
    const QRectF inner = box.adjusted(1.5, 1.5, -1.5, -1.5);
    switch (set) {
    case 0: { // blue tile, white digit
        QLinearGradient g(0, 0, 0, 27);
        g.setColorAt(0, QColor(120, 170, 240));
        g.setColorAt(1, QColor(30, 80, 170));
        p.setPen(QPen(QColor(20, 50, 120), 1));
        p.setBrush(g);
        p.drawRoundedRect(inner, 5, 5);
        p.fillPath(digitPath(digit, digitFont(19), box), Qt::white);
        break;
    }
    case 1: { // neon green on black
        const QPainterPath path = digitPath(digit, digitFont(21), box);
        p.setPen(QPen(QColor(40, 255, 90, 90), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.fillPath(path, QColor(170, 255, 180));
        break;
    }
    case 2: { // dice: pips
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(QColor(250, 248, 240));
        p.drawRoundedRect(inner, 5, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(180, 20, 30));
        // Pips on a 3 x 3 raster, bit y * 3 + x.
        static const int pips[10] = {0, 0x010, 0x101, 0x111, 0x145, 0x155, 0x16D, 0x17D, 0x1EF, 0x1FF};
        // Bit k is column k % 3 and row k / 3, so pip centres fall at 6.5, 13.5 and 20.5 on each
        // axis, 7 pixels apart; k = 4 is the centre pip at (13.5, 13.5).
        for (int k = 0; k < 9; ++k)
            if (pips[digit] & (1 << k))
                p.drawEllipse(QPointF(6.5 + (k % 3) * 7, 6.5 + (k / 3) * 7), 2.6, 2.6);
        break;
    }
    case 3: { // serif ink on parchment circle
        QRadialGradient g(13.5, 11, 15);
        g.setColorAt(0, QColor(255, 246, 214));
        g.setColorAt(1, QColor(222, 196, 140));
        p.setPen(QPen(QColor(140, 100, 50), 1));
        p.setBrush(g);
        p.drawEllipse(inner);
        p.fillPath(digitPath(digit, digitFont(19, true), box), QColor(90, 40, 10));
        break;
    }
    case 4: { // golden digit on black
        const QPainterPath path = digitPath(digit, digitFont(22, true), box);
        QLinearGradient g(0, 3, 0, 24);
        g.setColorAt(0, QColor(255, 240, 150));
        g.setColorAt(0.5, QColor(230, 170, 30));
        g.setColorAt(1, QColor(150, 90, 10));
        p.fillPath(path, g);
        p.setPen(QPen(QColor(255, 250, 210), 0.6));
        p.drawPath(path);
        break;
    }
    case 5: { // red glowing ball on black
        QRadialGradient g(10, 9, 14);
        g.setColorAt(0, QColor(255, 150, 140));
        g.setColorAt(0.6, QColor(210, 30, 30));
        g.setColorAt(1, QColor(90, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(inner);
        p.fillPath(digitPath(digit, digitFont(16), box), Qt::white);
        break;
    }
    case 6: { // seven-segment display, amber on black
        static const unsigned char segs[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
        const unsigned char s = segs[digit];
        const QColor on(255, 170, 20), off(50, 35, 10);
        // The bars form a box 13 wide from x = 7, with two halves of height 10.5 from y = 3, so
        // the figure spans y = 3 to 24.
        const qreal l = 7, t = 3, w = 13, h = 10.5, th = 2.6;
        const QRectF bars[7] = {
            {l + 1, t, w - 2, th},                  // a
            {l + w - th, t + 1, th, h - 1},         // b
            {l + w - th, t + h + 0.5, th, h - 1},   // c
            {l + 1, t + 2 * h - th + 0.5, w - 2, th}, // d
            {l, t + h + 0.5, th, h - 1},            // e
            {l, t + 1, th, h - 1},                  // f
            {l + 1, t + h - th / 2 + 0.25, w - 2, th}, // g
        };
        p.setPen(Qt::NoPen);
        // Bit k of the digit's mask lights bars[k], in the a to g order above; unlit bars are
        // still drawn in the dim colour, so the whole figure stays visible.
        for (int k = 0; k < 7; ++k) {
            p.setBrush(s & (1 << k) ? on : off);
            p.drawRoundedRect(bars[k], 1, 1);
        }
        break;
    }
    case 7: { // cyan outline on black
        const QPainterPath path = digitPath(digit, digitFont(22), box);
        p.setPen(QPen(QColor(60, 220, 255), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        break;
    }
    default: { // bars: the digit as filled squares under a small numeral
        p.setPen(QPen(QColor(40, 110, 40), 1));
        p.setBrush(QColor(225, 245, 215));
        p.drawRect(inner);
        p.setPen(Qt::NoPen);
        // One 3 x 3 square per unit of the digit, five to a row on a 4-pixel pitch from (4, 17); 9
        // gives a row of five and a row of four. The hue steps by 10 per square.
        for (int k = 0; k < digit; ++k) {
            p.setBrush(QColor::fromHsv(90 + k * 10, 200, 170));
            p.drawRect(QRectF(4 + (k % 5) * 4, 17 + (k / 5) * 4, 3, 3));
        }
        // The numeral is centred in the top 27 x 17 strip, above the squares.
        p.fillPath(digitPath(digit, digitFont(13), QRectF(0, 0, 27, 17)), QColor(30, 80, 30));
        break;
    }
    }
}

} // namespace

namespace DigitPictures {

bool darkBackground(int index)
{
    // set() uses this to fill the background before drawing, so a style listed here is painted on
    // black.
    return index == 1 || index == 4 || index == 5 || index == 6 || index == 7;
}

QList<QImage> set(int index)
{
    // One image per digit, so element digit - 1 holds that digit.
    QList<QImage> pictures;
    for (int digit = 1; digit <= 9; ++digit) {
        QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(darkBackground(index) ? Qt::black : Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawSet(p, index, digit);
        // The painter is ended before the image is copied into the list, so no painting is still
        // pending on it.
        p.end();
        pictures << image;
    }
    return pictures;
}

} // namespace DigitPictures
