/*
 * A card widget paints either the face picture for its tag or the back, and turns a left press
 * followed by a release inside it into clicked(index), but only while it is clickable.
 */
#include "MemoryCard.h"

#include "CardPictures.h"

#include <QMouseEvent>
#include <QPainter>

TMemoryCard::TMemoryCard(int index, QWidget *parent) : QWidget(parent), m_index(index)
{
    setFixedSize(CardPictures::kCardSize);
}

void TMemoryCard::setFaceUp(bool up)
{
    // Setting the same state again causes no repaint.
    if (m_faceUp == up)
        return;
    m_faceUp = up;
    update();
}

void TMemoryCard::setClickable(bool on)
{
    if (m_clickable == on)
        return;
    m_clickable = on;
    if (on)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void TMemoryCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A card with no tag yet (tag below 0) shows its back even when it is face up.
    p.drawImage(0, 0, m_faceUp && m_tag >= 0 ? CardPictures::face(m_tag) : CardPictures::back());
}

void TMemoryCard::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

// A click is a left press and release on the card, as buttons count it.
void TMemoryCard::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click && m_clickable)
        emit clicked(m_index);
}
