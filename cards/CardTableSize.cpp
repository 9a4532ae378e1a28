// The size: the table follows its owner's client area when asked, and keeps the owner from
// shrinking below the table's minimum.
#include "CardTable.h"

#include <QEvent>
#include <QResizeEvent>

#include <algorithm>

void TCardTable::SetMinWidth(int width)
{
    m_minSize.setWidth(std::max(0, width));
    followOwner();
}

void TCardTable::SetMinHeight(int height)
{
    m_minSize.setHeight(std::max(0, height));
    followOwner();
}

void TCardTable::SetAutoResize(bool on)
{
    m_autoResize = on;
    followOwner();
}

void TCardTable::SetAlignClient(bool on)
{
    m_alignClient = on;
    if (on)
        move(0, 0);
    followOwner();
}

// The table follows its parent's client area when aligned to it or told to; the parent then
// cannot become smaller than the table's minimum.
void TCardTable::followOwner()
{
    QWidget *owner = parentWidget();
    if (!owner)
        return;
    owner->removeEventFilter(this);
    if (!m_autoResize && !m_alignClient)
        return;
    owner->installEventFilter(this);
    owner->setMinimumSize(m_minSize);
    const QSize wanted = owner->size() - QSize(x(), y());
    if (wanted != size() && !wanted.isEmpty())
        resize(wanted);
}

bool TCardTable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        followOwner();
    return QWidget::eventFilter(watched, event);
}

void TCardTable::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_buffer.size() != size())
        RefreshBackground();
}
