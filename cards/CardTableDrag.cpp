// Dragging: a card picked up with the mouse floats over the table with its shadow, lights up the
// drop point under it, and is put down, or flown back, when the game answers its drop.
#include "CardTable.h"
#include "CardTableParts.h"

#include "Sprite.h"

#include <QMouseEvent>

using cardtable::markerSlot;

void TCardTable::mousePressEvent(QMouseEvent *event)
{
    // The table takes every press over it; nothing behind it sees one.
    event->accept();
    if (m_animating || m_drag.dropPending || m_drag.dragging)
        return;
    const QPoint pointer = event->position().toPoint();
    TCard *card = CardAt(pointer.x(), pointer.y());
    if (!card)
        return;
    if (event->button() == Qt::LeftButton && m_dragAndDrop) {
        if (card->Status == 1 && (card->FaceUp || m_dragFaceDown)) {
            if (!m_draggable.isEmpty() && !m_draggable.contains(card))
                return;
            startDrag(card, pointer);
        } else if (card->Status == 0 && m_dragFromDeck) {
            startDrag(nullptr, pointer);
        }
    }
    if (OnCardClickEvent)
        OnCardClickEvent(card, event->button());
}

bool TCardTable::startDrag(TCard *card, QPoint pointer)
{
    const QSize cs = cardSize();
    QRect area;
    if (!card) {
        // From the pile the next card of the deck comes out, whichever pile card was pressed.
        card = m_deck->NextCard();
        if (!card)
            return false;
        if (card->OnTable)
            eraseCard(card);
        area = cardRect(card, cs);
        m_drag.originIndex = -1;
    } else {
        const QList<TCard *> above = cardsOn(card);
        area = heapArea(above) | cardRect(card, cs);
        m_drag.originIndex = m_stack.indexOf(card);
        eraseHeap(above);
        eraseCard(card);
        m_stack.remove(card);
        redrawHeap(above);
    }
    card->OnTable = false;
    m_drag.origin = QPoint(card->X, card->Y);
    if (m_liftOffset) {
        card->X -= Lift();
        card->Y -= Lift();
    }
    m_drag.grab = pointer - QPoint(card->X, card->Y);
    m_drag.savedCursor = cursor();
    m_highlight.reset();
    m_drag.card = card;
    m_drag.dragging = true;
    drawDragged();
    Flush(area | shadowArea(QPoint(card->X, card->Y)));
    repaintLabels();
    setCursor(Qt::ClosedHandCursor);
    return true;
}

void TCardTable::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_drag.dragging)
        return;
    const QPoint pointer = event->position().toPoint();
    QRect area = shadowArea(QPoint(m_drag.card->X, m_drag.card->Y));
    eraseDragged();
    const QPoint corner = clampToTable(pointer - m_drag.grab, size(), cardSize());
    m_drag.card->X = corner.x();
    m_drag.card->Y = corner.y();
    updateHighlight(pointer);
    drawDragged();
    Flush(area | shadowArea(corner));
}

void TCardTable::updateHighlight(QPoint pointer)
{
    const DropHighlight::Change change =
        m_highlight.update(QPoint(m_drag.card->X, m_drag.card->Y), pointer, m_drag.origin, cardSize());
    if (change.hide >= 0)
        HideMarker(mkShade, 1);
    if (change.show >= 0) {
        const QPoint at = m_highlight.points()[change.show];
        ShowMarker(mkShade, at.x(), at.y(), 1);
    }
}

void TCardTable::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_drag.dragging || event->button() != Qt::LeftButton)
        return;
    m_drag.dragging = false;
    setCursor(m_drag.savedCursor);
    const int index = m_highlight.highlighted();
    if (index >= 0) {
        HideMarker(mkShade, 1);
        m_highlight.clearHighlight();
    }
    m_drag.dropPending = true;
    const QPoint pointer = event->position().toPoint();
    if (OnCardDropEvent)
        OnCardDropEvent(m_drag.card, pointer.x(), pointer.y(), m_drag.grab.x(), m_drag.grab.y(), index);
    // Nobody took the card: it goes back rather than being lost between table and deck.
    if (m_drag.dropPending && !OnCardDropEvent)
        ReturnDraggedCard();
}

// The floating card lands where it is: on top of the stack, its shadow gone.
void TCardTable::putDraggedOnTable()
{
    const QRect area = shadowArea(QPoint(m_drag.card->X, m_drag.card->Y));
    if (m_drag.drawn)
        eraseShadow();
    else
        drawCardAt(m_drag.card, m_drag.card->X, m_drag.card->Y);
    m_drag.drawn = false;
    m_drag.card->OnTable = true;
    m_stack.push(m_drag.card);
    Flush(area);
}

void TCardTable::finishDrop()
{
    m_drag.dropPending = false;
    m_drag.dragging = false;
    m_drag.card = nullptr;
    setCursor(m_drag.savedCursor);
    repaintLabels();
}

void TCardTable::DropCardAt(int x, int y, bool animate)
{
    if (!m_drag.dropPending || !m_drag.card)
        return;
    TCard *card = m_drag.card;
    if (!animate) {
        const QRect old = shadowArea(QPoint(card->X, card->Y));
        eraseDragged();
        drawCardAt(card, x, y);
        card->OnTable = true;
        m_stack.push(card);
        Flush(old);
        Flush(cardRect(card, cardSize()));
    } else {
        putDraggedOnTable();
        if (m_liftOffset) {
            const int s = Lift();
            MoveCard(card, x - s, y - s);
            const QRect old = cardRect(card, cardSize());
            eraseCard(card);
            drawCardAt(card, x, y);
            m_stack.push(card);
            Flush(old | cardRect(card, cardSize()));
        } else {
            MoveCard(card, x, y);
        }
    }
    finishDrop();
}

void TCardTable::DropOnMarker(TMarkerKind kind, int n, bool animate)
{
    const int slot = markerSlot(kind, n);
    if (slot == 0 || !m_drag.dropPending)
        return;
    const TMarkerSlot &marker = m_deck->Marker(slot);
    const QPoint at(marker.X, marker.Y);
    HideMarker(kind, n);
    DropCardAt(at.x(), at.y(), animate);
}

void TCardTable::ReturnDraggedCard()
{
    if (!m_drag.dropPending || !m_drag.card)
        return;
    TCard *card = m_drag.card;
    const QSize cs = cardSize();
    putDraggedOnTable();
    const int s = m_liftOffset ? Lift() : 0;
    MoveCard(card, m_drag.origin.x() - s, m_drag.origin.y() - s);

    QRect area = cardRect(card, cs);
    eraseCard(card);
    m_stack.remove(card);
    if (m_drag.originIndex >= 0) {
        // Back into its place in the stack: the cards that lay on it come back on top of it.
        card->X = m_drag.origin.x();
        card->Y = m_drag.origin.y();
        m_stack.insert(m_drag.originIndex, card);
        const QList<TCard *> above = cardsOn(card);
        eraseHeap(above);
        drawCardAt(card, m_drag.origin.x(), m_drag.origin.y());
        redrawHeap(above);
        area |= heapArea(above);
        card->OnTable = true;
    } else {
        // Back on the pile as the next card to deal.
        drawCardAt(card, m_drag.origin.x(), m_drag.origin.y());
        card->Status = 0;
        m_deck->UndealLast();
        card->OnTable = true;
    }
    area |= cardRect(card, cs);
    Flush(area);
    finishDrop();
}
