/*
 * Paints a main-menu button's face into a transparent pixmap. It draws a rounded gradient plate
 * chosen by the button state and a two-line bevel, then the name as a bold text path scaled down
 * to fit. A blue glow comes from blurring that path's alpha mask. The glow is drawn first and the
 * letters over it, so the glow shows only around the lettering.
 */
#include "GameFaces.h"

#include "app/WindowLook.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace {
// A box blur of an alpha mask, horizontally then vertically, with the given radius.
void blurAlpha(QImage &mask, int radius)
{
    // The running sum keeps each pass linear in the image size whatever the radius, and clamped
    // indices repeat the edge pixels beyond the border.
    const int w = mask.width(), h = mask.height(), span = 2 * radius + 1;
    // One buffer, long enough for a row or a column, holds the averages, because writing them into
    // the mask at once would change sums that are still being taken.
    std::vector<int> line(std::max(w, h));
    for (int y = 0; y < h; ++y) {
        uchar *row = mask.scanLine(y);
        int sum = 0;
        for (int x = -radius; x <= radius; ++x)
            sum += row[std::clamp(x, 0, w - 1)];
        for (int x = 0; x < w; ++x) {
            // With radius 4 the span is 9, so each output is the sum of nine neighbours divided by
            // 9.
            line[x] = sum / span;
            // Slides the window one step by adding the pixel that enters on the right and dropping
            // the one that leaves on the left, both clamped to the edges.
            sum += row[std::min(x + radius + 1, w - 1)] - row[std::max(x - radius, 0)];
        }
        for (int x = 0; x < w; ++x)
            row[x] = uchar(line[x]);
    }
    // The vertical pass reads the result of the horizontal one, so together the two blur in both
    // directions.
    for (int x = 0; x < w; ++x) {
        int sum = 0;
        for (int y = -radius; y <= radius; ++y)
            sum += mask.constScanLine(std::clamp(y, 0, h - 1))[x];
        for (int y = 0; y < h; ++y) {
            line[y] = sum / span;
            sum += mask.constScanLine(std::min(y + radius + 1, h - 1))[x] - mask.constScanLine(std::max(y - radius, 0))[x];
        }
        for (int y = 0; y < h; ++y)
            mask.scanLine(y)[x] = uchar(line[y]);
    }
}
} // namespace

QPixmap gameFace(const QString &name, TjanColorButton::State state, QSize size)
{
    using State = TjanColorButton::State;
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The 1.5-pixel inset keeps the outline and the bevel lines inside the pixmap.
    const QRectF r = QRectF(pm.rect()).adjusted(1.5, 1.5, -1.5, -1.5);

    // Background: a softly lit grey plate, yellow when hot, flat darker grey when pressed.
    QLinearGradient bg(r.topLeft(), r.bottomLeft());
    switch (state) {
    case State::Normal:
        bg.setColorAt(0, QColor(0xE2, 0xE2, 0xE2));
        bg.setColorAt(0.5, QColor(0xC4, 0xC4, 0xC4));
        bg.setColorAt(1, QColor(0x9E, 0x9E, 0x9E));
        break;
    case State::Hot:
        bg.setColorAt(0, QColor(0xFF, 0xFF, 0xB0));
        bg.setColorAt(0.5, QColor(0xFF, 0xFF, 0x00));
        bg.setColorAt(1, QColor(0xE0, 0xC8, 0x00));
        break;
    case State::Pressed:
        // The pressed plate runs from one colour, darkened by darker(115) at the top, to the same
        // colour plain at the bottom.
        bg.setColorAt(0, colorFromInt(11119017).darker(115));
        bg.setColorAt(1, colorFromInt(11119017));
        break;
    }
    p.setPen(QPen(QColor(0x5A, 0x5A, 0x5A), 1));
    p.setBrush(bg);
    p.drawRoundedRect(r, 7, 7);
    // Bevel: a light upper edge, a dark lower one (reversed while pressed).
    const bool down = state == State::Pressed;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(down ? QColor(0, 0, 0, 60) : QColor(255, 255, 255, 170), 1.5));
    // The bevel lines stop 7 pixels short of each end, matching the corner radius.
    p.drawLine(QPointF(7, 2), QPointF(r.width() - 7, 2));
    p.setPen(QPen(down ? QColor(255, 255, 255, 110) : QColor(0, 0, 0, 60), 1.5));
    p.drawLine(QPointF(7, r.height() - 1.5), QPointF(r.width() - 7, r.height() - 1.5));

    // The lettering as a path, so that the glow follows its outline.
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
    f.setBold(true);
    // Lettering starts at 55% of the height, so a 40-pixel face gives 22-pixel letters.
    f.setPixelSize(int(size.height() * 0.55));
    QPainterPath text;
    text.addText(0, 0, f, name);
    QRectF tb = text.boundingRect();
    // Leaves 15 pixels free on each side.
    const qreal maxWidth = size.width() - 30;
    if (tb.width() > maxWidth) {
        // Shrinks in proportion: text 200 wide with room for 170 goes from 22 to int(22*170/200) =
        // 18 pixels, and the path is rebuilt at that size.
        f.setPixelSize(int(f.pixelSize() * maxWidth / tb.width()));
        text = QPainterPath();
        text.addText(0, 0, f, name);
        tb = text.boundingRect();
    }
    // Centred on the capital letters' height, so that every name sits on the same baseline
    // whatever its accents and descenders.
    const qreal capHeight = QFontMetricsF(f).capHeight();
    // The path's box is centred horizontally, and a pressed face shifts 1 pixel right and down.
    const QPointF offset(size.width() / 2.0 - tb.center().x() + (down ? 1 : 0),
                         size.height() / 2.0 + capHeight / 2.0 + (down ? 1 : 0));
    text.translate(offset);

    // The glow: the lettering's shape, thickened and blurred, in blue under the letters.
    QImage mask(size, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::Antialiasing);
        mp.setPen(Qt::NoPen);
        mp.setBrush(Qt::black);
        mp.drawPath(text);
    }
    // Two passes, with radius 4 and then 3, give a smoother falloff than a single pass would.
    blurAlpha(mask, 4);
    blurAlpha(mask, 3);
    QImage glow(size, QImage::Format_ARGB32_Premultiplied);
    const QColor blue(0x1E, 0x5B, 0xFF);
    for (int y = 0; y < size.height(); ++y) {
        const uchar *a = mask.constScanLine(y);
        auto *out = reinterpret_cast<QRgb *>(glow.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Tripling the blurred alpha, capped at 255, strengthens the glow: a mask value of 40
            // gives 120, and 100 or more gives 255.
            const int alpha = qMin(255, a[x] * 3);
            // A premultiplied image needs its colour scaled by alpha, hence qPremultiply.
            out[x] = qPremultiply(qRgba(blue.red(), blue.green(), blue.blue(), alpha));
        }
    }
    p.drawImage(0, 0, glow);
    p.setPen(Qt::NoPen);
    // The lettering is red on the hot face and white otherwise.
    p.setBrush(state == State::Hot ? QColor(0xFF, 0x00, 0x00) : QColor(0xFF, 0xFF, 0xFF));
    p.drawPath(text);
    return pm;
}
