/*
 * Paints the launcher's splash picture, 494 by 295 pixels, at run time, layer by layer in one
 * pass: sky and glow, a perspective checkerboard floor, stars, blocks with a ball and paddle,
 * three playing cards and two chess glyphs, then the word mark and the hint line on top. Later
 * layers cover earlier ones, so the drawing order sets what shows in front. The two helpers draw
 * one card and one outlined glyph.
 */
#include "SplashPicture.h"

#include "widgets/Logo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {
// Draws one card centred on `centre` and turned by `angle` degrees; save, translate and rotate let
// the card be laid out around the origin, and restore undoes the transform, pen, brush and font
// for the caller.
void paintCard(QPainter &p, QPointF centre, qreal angle, const QString &rank, const QString &suit, bool red)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    // A 52 by 74 card centred on the origin, so rotation turns it about its own middle.
    const QRectF r(-26, -37, 52, 74);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // Shadow first, offset 3 px right and down, so the face drawn next covers all but its lower
    // right rim.
    p.drawRoundedRect(r.translated(3, 3), 5, 5);
    QLinearGradient face(r.topLeft(), r.bottomRight());
    face.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    face.setColorAt(1, QColor(0xE8, 0xE8, 0xF0));
    p.setBrush(face);
    p.setPen(QPen(QColor(0x50, 0x50, 0x60), 1));
    p.drawRoundedRect(r, 5, 5);
    const QColor ink = red ? QColor(0xC6, 0x28, 0x28) : QColor(0x20, 0x20, 0x20);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(QRectF(r.left() + 4, r.top() + 2, 20, 16), Qt::AlignLeft, rank);
    p.drawText(QRectF(r.left() + 4, r.top() + 15, 20, 16), Qt::AlignLeft, suit);
    f.setPixelSize(30);
    p.setFont(f);
    // Moving only the top edge down by 10 shifts the centred large suit 5 px down, below the
    // corner rank and suit.
    p.drawText(r.adjusted(0, 10, 0, 0), Qt::AlignCenter, suit);
    p.restore();
}

// Draws `glyph` as a text path scaled to the height of `r` and centred in it by its own bounding
// box, with a shadow 3 px down and right; pen and brush stay as set here, so later drawing sets
// its own.
void paintGlyph(QPainter &p, const QRectF &r, const QString &glyph, const QColor &fill, const QColor &outline)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(r.height()));
    QPainterPath path;
    path.addText(0, 0, f, glyph);
    const QRectF b = path.boundingRect();
    path.translate(r.center() - b.center());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawPath(path.translated(3, 3));
    p.setPen(QPen(outline, 1.5));
    p.setBrush(fill);
    p.drawPath(path);
}
} // namespace

QPixmap splashPicture()
{
    // The sky fill below covers every pixel, so the pixmap's unset start content never shows.
    QPixmap pm(494, 295);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    // Night-blue sky with a warm light behind the word mark.
    QLinearGradient sky(0, 0, 0, 295);
    sky.setColorAt(0, QColor(0x0D, 0x1B, 0x4C));
    sky.setColorAt(0.65, QColor(0x1E, 0x4F, 0xA8));
    sky.setColorAt(1, QColor(0x5B, 0x92, 0xE5));
    p.fillRect(pm.rect(), sky);
    // Centred at x 247, half the width, on the word mark's height.
    QRadialGradient glow(QPointF(247, 95), 230);
    glow.setColorAt(0, QColor(0xFF, 0xE0, 0x82, 150));
    glow.setColorAt(0.5, QColor(0xFF, 0xB3, 0x00, 40));
    glow.setColorAt(1, QColor(0xFF, 0xB3, 0x00, 0));
    p.fillRect(pm.rect(), glow);

    // A faint checkerboard floor.
    p.save();
    p.setPen(Qt::NoPen);
    // Each trapezium widens about x 247 and grows taller row by row: row 0 spans y 205 to 218.2,
    // row 1 spans 218.2 to 237.8. Tiles where row plus column is odd are skipped; a negative odd
    // sum leaves remainder -1, which is skipped too.
    for (int row = 0; row < 5; ++row) {
        for (int col = -2; col < 16; ++col) {
            if ((row + col) % 2)
                continue;
            const qreal y0 = 205 + row * row * 3.2 + row * 10;
            const qreal y1 = 205 + (row + 1) * (row + 1) * 3.2 + (row + 1) * 10;
            const qreal spread0 = 1.0 + row * 0.18, spread1 = 1.0 + (row + 1) * 0.18;
            QPolygonF q;
            // Spreading a column's x about the centre gives the perspective: column 0 starts at x
            // 0 at the top of row 0 and at 247 − 247 × 1.18 ≈ −44.5 at its bottom, since row 1 has
            // spread 1.18. Columns −2 to 15 reach past both edges once spread.
            q << QPointF(247 + (col * 36 - 247) * spread0, y0) << QPointF(247 + ((col + 1) * 36 - 247) * spread0, y0)
              << QPointF(247 + ((col + 1) * 36 - 247) * spread1, y1) << QPointF(247 + (col * 36 - 247) * spread1, y1);
            // Lower rows are slightly more opaque: alpha 22 for row 0, 27 for row 1.
            p.setBrush(QColor(255, 255, 255, 22 + row * 5));
            p.drawPolygon(q);
        }
    }
    p.restore();

    // Stars.
    p.setPen(Qt::NoPen);
    const QPointF stars[] = {{30, 20}, {88, 48}, {150, 14}, {212, 30}, {320, 18}, {398, 40}, {460, 16}, {470, 70},
                             {20, 90}, {118, 88}, {372, 86}, {440, 112}};
    for (int i = 0; i < int(std::size(stars)); ++i) {
        // Alpha and radius vary by index: star 1 gets alpha 120 + 37 = 157 and radius 1.8; alphas
        // stay within 120 to 239, radii cycle 1.2, 1.8, 2.4.
        p.setBrush(QColor(255, 255, 255, 120 + (i * 37) % 120));
        const qreal s = 1.2 + (i % 3) * 0.6;
        p.drawEllipse(stars[i], s, s);
    }

    // Falling blocks on the left, a bouncing ball on the right.
    const QColor blockColours[] = {QColor(0xE5, 0x39, 0x35), QColor(0xFD, 0xD8, 0x35), QColor(0x43, 0xA0, 0x47),
                                   QColor(0x8E, 0x24, 0xAA), QColor(0x1E, 0x88, 0xE5), QColor(0xFB, 0x8C, 0x00)};
    // Each entry is {column, row, colour index} on a 20 px grid with its corner at (28, 130); {2,
    // 5, 2} becomes the cell at (68, 230) in the third colour.
    const int cells[][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {0, 3, 1}, {0, 4, 1}, {1, 4, 1}, {0, 5, 1},
                            {2, 3, 4}, {2, 4, 4}, {2, 5, 2}, {3, 5, 2}, {1, 5, 2}, {3, 4, 5}};
    for (const auto &c : cells)
        paintBlockCell(p, QRectF(28 + c[0] * 20, 130 + c[1] * 20, 20, 20), blockColours[c[2]]);

    // The focal point sits up and left of the centre, putting the highlight there; the 14 px ball
    // stays inside the 16 px gradient radius.
    QRadialGradient ball(QPointF(430, 150), 16, QPointF(424, 144));
    ball.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    ball.setColorAt(0.35, QColor(0xB0, 0xBE, 0xC5));
    ball.setColorAt(1, QColor(0x45, 0x5A, 0x64));
    p.setBrush(ball);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(430, 150), 14, 14);
    p.setPen(QPen(QColor(255, 255, 255, 90), 2, Qt::DotLine));
    // Qt arcs are given in sixteenths of a degree, so this runs from 20° to 160° over the top of
    // an ellipse centred at (430, 205); its top point at y 150 is the ball's centre, so the dotted
    // trail meets the ball.
    p.drawArc(QRectF(380, 150, 100, 110), 20 * 16, 140 * 16);
    // The gradient's y range 232 to 242 matches the paddle's rectangle exactly.
    QLinearGradient paddle(0, 232, 0, 242);
    paddle.setColorAt(0, QColor(0xFF, 0xCA, 0x28));
    paddle.setColorAt(1, QColor(0xEF, 0x6C, 0x00));
    p.setBrush(paddle);
    p.setPen(QPen(QColor(0x6D, 0x35, 0x00), 1));
    p.drawRoundedRect(QRectF(400, 232, 62, 10), 5, 5);

    // Cards and a chess knight beneath the word mark.
    paintCard(p, QPointF(196, 200), -14, QStringLiteral("A"), QStringLiteral("♠"), false);
    paintCard(p, QPointF(232, 194), -3, QStringLiteral("K"), QStringLiteral("♥"), true);
    paintCard(p, QPointF(268, 198), 10, QStringLiteral("D"), QStringLiteral("♦"), true);
    paintGlyph(p, QRectF(310, 160, 64, 70), QStringLiteral("♞"), QColor(0xF5, 0xF5, 0xF5), QColor(0x26, 0x32, 0x38));
    paintGlyph(p, QRectF(130, 168, 48, 56), QStringLiteral("♛"), QColor(0x26, 0x32, 0x38), QColor(0xF5, 0xF5, 0xF5));

    // Drawn after the cards and glyphs so it lies over them; the rectangle's middle is x 247, the
    // picture's centre.
    paintWordMark(p, QRectF(60, 12, 374, 128), true, QColor(0xE3, 0xF2, 0xFD));

    // Version and the hint, clear of the check box at the lower left.
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(11);
    small.setBold(true);
    p.setFont(small);
    p.setPen(QColor(255, 255, 255, 220));
    // This rectangle runs from x 300 to 486; the launcher's check box ends at x 297, so the text
    // never sits under it.
    p.drawText(QRectF(300, 268, 186, 22), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Kattintson a képre!  ·  3.0"));
    return pm;
}
