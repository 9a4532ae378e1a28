#include "GameFaces.h"

#include "WindowLook.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap gameFace(const QString &name, TjanColorButton::State state, QSize size)
{
    using State = TjanColorButton::State;
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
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
    p.drawLine(QPointF(7, 2), QPointF(r.width() - 7, 2));
    p.setPen(QPen(down ? QColor(255, 255, 255, 110) : QColor(0, 0, 0, 60), 1.5));
    p.drawLine(QPointF(7, r.height() - 1.5), QPointF(r.width() - 7, r.height() - 1.5));

    // The lettering as a path, so that the glow follows its outline.
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
    f.setBold(true);
    f.setPixelSize(int(size.height() * 0.55));
    QPainterPath text;
    text.addText(0, 0, f, name);
    QRectF tb = text.boundingRect();
    const qreal maxWidth = size.width() - 30;
    if (tb.width() > maxWidth) {
        f.setPixelSize(int(f.pixelSize() * maxWidth / tb.width()));
        text = QPainterPath();
        text.addText(0, 0, f, name);
        tb = text.boundingRect();
    }
    // Centred on the capital letters' height, so that every name sits on the same baseline
    // whatever its accents and descenders.
    const qreal capHeight = QFontMetricsF(f).capHeight();
    const QPointF offset(size.width() / 2.0 - tb.center().x() + (down ? 1 : 0),
                         size.height() / 2.0 + capHeight / 2.0 + (down ? 1 : 0));
    text.translate(offset);

    const QColor glow = QColor(0x1E, 0x5B, 0xFF);
    for (int width : {14, 10, 7, 4}) {
        QColor c = glow;
        c.setAlpha(width == 14 ? 28 : width == 10 ? 45 : width == 7 ? 80 : 150);
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(text);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(state == State::Hot ? QColor(0xFF, 0x00, 0x00) : QColor(0xFF, 0xFF, 0xFF));
    p.drawPath(text);
    return pm;
}
