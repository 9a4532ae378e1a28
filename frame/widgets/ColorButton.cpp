/*
 * Hover-aware button drawn in one of three ways. The first is a face provider that draws a pixmap
 * for each state and size, cached per state. The second is one pixmap with a hot outline or a
 * pressed tint and shift. The third is a flat fill with centred text. State is Pressed while held
 * down, Hot while hovered and enabled, and Normal otherwise; enter and leave events keep the hover
 * flag and repaint.
 */
#include "widgets/ColorButton.h"

#include <QPainter>

TjanColorButton::TjanColorButton(QWidget *parent) : QAbstractButton(parent)
{
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    // NoFocus keeps a click from taking keyboard focus.
    setFocusPolicy(Qt::NoFocus);
}

void TjanColorButton::setFaceProvider(FaceProvider provider)
{
    m_provider = std::move(provider);
    // Clearing every cached face makes the new provider redraw each state on its next paint.
    for (QPixmap &p : m_cache)
        p = QPixmap();
    update();
}

void TjanColorButton::setFace(const QPixmap &face)
{
    m_single = face;
    update();
}

TjanColorButton::State TjanColorButton::state() const
{
    if (isDown())
        return State::Pressed;
    // isDown wins over hover, and a disabled button under the cursor paints as Normal.
    return m_hover && isEnabled() ? State::Hot : State::Normal;
}

QSize TjanColorButton::sizeHint() const
{
    // The device-independent size keeps a high-DPI pixmap from doubling the hint; without a
    // pixmap, the hint is 120x30.
    if (!m_single.isNull())
        return m_single.deviceIndependentSize().toSize();
    return {120, 30};
}

void TjanColorButton::enterEvent(QEnterEvent *event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TjanColorButton::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void TjanColorButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const State s = state();
    if (m_provider) {
        QPixmap &face = m_cache[int(s)];
        // A face is redrawn when missing or when the widget's size changed since it was drawn.
        if (face.isNull() || face.deviceIndependentSize().toSize() != size())
            face = m_provider(s, size());
        p.drawPixmap(rect(), face);
        return;
    }
    if (!m_single.isNull()) {
        // Pressed shifts the pixmap one pixel right and down so it looks pushed in.
        p.drawPixmap(rect().translated(s == State::Pressed ? QPoint(1, 1) : QPoint()), m_single);
        if (s == State::Hot) {
            p.setPen(QPen(m_hotColor, 2));
            // Inset by one pixel so the 2-pixel pen stays inside the button.
            p.drawRect(rect().adjusted(1, 1, -1, -1));
        } else if (s == State::Pressed) {
            QColor c = m_pressedColor;
            // Alpha 90 of 255 lets the pixmap show through the tint.
            c.setAlpha(90);
            p.fillRect(rect(), c);
        }
        return;
    }
    p.fillRect(rect(), s == State::Hot ? m_hotColor : s == State::Pressed ? m_pressedColor : palette().button().color());
    p.setPen(s == State::Hot ? m_hotTextColor : palette().buttonText().color());
    p.drawText(rect(), Qt::AlignCenter, text());
}
