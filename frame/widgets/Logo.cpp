/*
 * Draws the pack's artwork with QPainter: bevelled block cells, a gradient word mark with an
 * optional subtitle, and the logo pixmap that puts both on a blue rounded panel. The helpers draw
 * into the caller's painter; paintWordMark saves and restores its state, paintBlockCell leaves its
 * pen and brush set.
 */
#include "widgets/Logo.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

void paintBlockCell(QPainter &p, const QRectF &r, const QColor &c)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(1, c.darker(135));
    p.setPen(QPen(c.darker(180), 1));
    p.setBrush(g);
    // The half-pixel inset puts the 1-pixel outline on pixel centres, inside r.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    p.setPen(QPen(QColor(255, 255, 255, 130), 1.2));
    p.drawLine(r.topLeft() + QPointF(2.5, 2.5), r.topRight() + QPointF(-2.5, 2.5));
}

void paintWordMark(QPainter &p, const QRectF &box, bool withSubtitle, const QColor &subtitleColor)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
    f.setBold(true);
    f.setItalic(true);
    // With a subtitle the text gets 0.56 of the box height to leave room below; the logo's box of
    // 97 gives int(54.32) = 54 pixels.
    f.setPixelSize(int(box.height() * (withSubtitle ? 0.56 : 0.8)));
    QPainterPath path;
    path.addText(0, 0, f, QStringLiteral("Korimbo"));
    const QRectF tb = path.boundingRect();
    const qreal textTop = box.top() + (withSubtitle ? box.height() * 0.08 : (box.height() - tb.height()) / 2);
    // The path is built at the origin and measured, then moved: centred across, and set 8% of the
    // height from the top or centred down; for the logo the top is 4 + 7.76 = 11.76.
    path.translate(box.center().x() - tb.center().x(), textTop - tb.top());

    // Shadow, outline, then a warm gradient fill.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 40, 90));
    p.drawPath(path.translated(3, 3));
    QLinearGradient fill(path.boundingRect().topLeft(), path.boundingRect().bottomLeft());
    fill.setColorAt(0, QColor(0xFF, 0xF4, 0x9C));
    fill.setColorAt(0.5, QColor(0xFF, 0xB3, 0x1A));
    fill.setColorAt(1, QColor(0xD9, 0x4A, 0x00));
    // The outline grows with the box but never below 2 pixels: 97 / 40 gives 2.425.
    p.setPen(QPen(QColor(0x1A, 0x23, 0x7E), qMax<qreal>(2.0, box.height() / 40), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);

    if (withSubtitle) {
        QFont s = f;
        s.setItalic(false);
        s.setPixelSize(qMax(9, int(box.height() * 0.15)));
        p.setFont(s);
        p.setPen(subtitleColor);
        // The subtitle starts below the moved text's bottom, so it follows the word mark's real
        // size.
        const QRectF sub(box.left(), path.boundingRect().bottom() + box.height() * 0.04, box.width(),
                         box.height() * 0.22);
        p.drawText(sub, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Játékgyűjtemény · 14 játék"));
    }
    p.restore();
}

QPixmap korimboLogo()
{
    QPixmap pm(327, 105);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offset and 326 x 104 size keep the 1-pixel border inside the 327 x 105
    // pixmap.
    const QRectF r(0.5, 0.5, 326, 104);
    QLinearGradient bg(r.topLeft(), r.bottomLeft());
    bg.setColorAt(0, QColor(0x5C, 0x8D, 0xE8));
    bg.setColorAt(1, QColor(0x1C, 0x3F, 0x9E));
    p.setPen(QPen(QColor(0x10, 0x20, 0x60), 1));
    p.setBrush(bg);
    p.drawRoundedRect(r, 10, 10);
    QRadialGradient shine(QPointF(160, 0), 200);
    shine.setColorAt(0, QColor(255, 255, 255, 90));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(r, 10, 10);

    const QColor colors[] = {QColor(0xE5, 0x39, 0x35), QColor(0x43, 0xA0, 0x47), QColor(0xFD, 0xD8, 0x35),
                             QColor(0x8E, 0x24, 0xAA)};
    const int pattern[][2] = {{0, 3}, {1, 3}, {1, 2}, {2, 3}};
    for (int i = 0; i < 4; ++i) {
        // Each pattern pair is a column and row of 13-pixel cells; the right group mirrors the
        // columns from x 278 and shifts colours by two, so cell 0 lands at (10, 48) left and (304,
        // 48) right.
        paintBlockCell(p, QRectF(10 + pattern[i][0] * 13, 22 + pattern[i][1] * 13 - 13, 13, 13), colors[i]);
        paintBlockCell(p, QRectF(278 + (3 - pattern[i][0]) * 13 - 13, 22 + pattern[i][1] * 13 - 13, 13, 13),
                   colors[(i + 2) % 4]);
    }
    paintWordMark(p, QRectF(40, 4, 247, 97), true, QColor(0xFF, 0xFF, 0xFF));
    return pm;
}
