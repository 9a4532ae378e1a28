/*
 * Keeps the table's stacking order of card pointers, answers which card lies under a point or on
 * another card, and decides which drop point a dragged card lights up. CardStack holds at most
 * kMaxCards pointers, bottom first. push and insert move a card that is already present instead of
 * adding it twice. cardAt searches the stack before the deck pile. DropHighlight keeps the entered
 * drop points and the highlighted index between calls to update, and returns only what to hide and
 * show, so reset belongs before each drag.
 */
#include "CardTableModel.h"

#include <algorithm>

bool CardStack::push(TCard *card)
{
    // Removing first frees the card's own slot before the size check, so pushing a card that is
    // already in a full stack still succeeds and just moves it to the top.
    m_cards.removeOne(card);
    if (m_cards.size() >= kMaxCards)
        return false;
    m_cards.append(card);
    return true;
}

bool CardStack::insert(int index, TCard *card)
{
    m_cards.removeOne(card);
    if (m_cards.size() >= kMaxCards)
        return false;
    // The index is clamped after the removal, so a large index appends: with 3 cards left,
    // insert(7, c) puts c at index 3.
    m_cards.insert(std::clamp(index, 0, int(m_cards.size())), card);
    return true;
}

void CardStack::remove(TCard *card)
{
    m_cards.removeOne(card);
}

QList<int> CardStack::lyingOn(int index, QSize cardSize) const
{
    QList<int> found;
    if (index < 0 || index >= m_cards.size())
        return found;
    // The covered area grows with every card found, so a card overlapping only another card
    // of the heap is found too.
    QRect covered = cardRect(m_cards[index], cardSize);
    // Only later cards can lie on it, because the stack is in drawing order, bottom first.
    for (int i = index + 1; i < m_cards.size(); ++i) {
        const QRect r = cardRect(m_cards[i], cardSize);
        if (r.intersects(covered)) {
            found.append(i);
            covered = covered.united(r);
        }
    }
    return found;
}

TCard *CardStack::cardAt(QPoint point, QSize cardSize, const TCardDeck &deck) const
{
    // Top-down, so where cards overlap the one drawn last, the visible one, is found.
    for (int i = int(m_cards.size()) - 1; i >= 0; --i) {
        if (insideCard(point, QPoint(m_cards[i]->X, m_cards[i]->Y), cardSize))
            return m_cards[i];
    }
    // Deck positions run from Count() down to 1, and only cards with OnTable set and Status 0 are
    // hit.
    for (int position = deck.Count(); position >= 1; --position) {
        TCard *card = deck.Cards(position);
        if (card && card->OnTable && card->Status == 0 && insideCard(point, QPoint(card->X, card->Y), cardSize))
            return card;
    }
    return nullptr;
}

bool insideCard(QPoint point, QPoint corner, QSize cardSize)
{
    // Both borders count, so the hit area is one pixel wider and taller than cardRect: a card 71
    // wide at x 10 is hit from x 10 through 81.
    return point.x() >= corner.x() && point.x() <= corner.x() + cardSize.width()
        && point.y() >= corner.y() && point.y() <= corner.y() + cardSize.height();
}

bool cardsTouch(QPoint a, QPoint b, QSize cardSize)
{
    // A distance equal to the full size still counts, so corners exactly one card width apart
    // touch.
    return std::abs(a.x() - b.x()) <= cardSize.width() && std::abs(a.y() - b.y()) <= cardSize.height();
}

QPoint clampToTable(QPoint corner, QSize tableSize, QSize cardSize)
{
    // The max keeps the clamp range valid on a table smaller than a card: a table 50 wide with a
    // card 71 wide gives maxX 0, pinning the corner to 0.
    const int maxX = std::max(0, tableSize.width() - cardSize.width());
    const int maxY = std::max(0, tableSize.height() - cardSize.height());
    return QPoint(std::clamp(corner.x(), 0, maxX), std::clamp(corner.y(), 0, maxY));
}

void DropHighlight::setMode(int mode)
{
    if (mode == 1 || mode == 2)
        m_mode = mode;
}

void DropHighlight::reset()
{
    m_overlaps.clear();
    m_highlighted = -1;
}

DropHighlight::Change DropHighlight::update(QPoint cardCorner, QPoint pointer, QPoint origin, QSize cardSize)
{
    if (m_points.isEmpty())
        return {};
    return m_mode == 1 ? updateByCard(cardCorner, origin, cardSize) : updateByPointer(pointer, origin, cardSize);
}

DropHighlight::Change DropHighlight::updateByCard(QPoint cardCorner, QPoint origin, QSize cardSize)
{
    for (int i = 0; i < m_points.size(); ++i) {
        if (m_points[i] == origin)
            continue;
        const bool over = cardsTouch(cardCorner, m_points[i], cardSize);
        const bool entered = m_overlaps.contains(i);
        // At most kMaxOverlaps entries are kept; a point entered while the list is full is ignored
        // until it is left and entered again.
        if (over && !entered && m_overlaps.size() < kMaxOverlaps)
            m_overlaps.append(i);
        else if (!over && entered)
            m_overlaps.removeOne(i);
    }
    Change change;
    // The highlight goes when nothing is overlapped any more or the latest entered point is
    // another one.
    if (m_highlighted >= 0 && (m_overlaps.isEmpty() || m_overlaps.last() != m_highlighted)) {
        change.hide = m_highlighted;
        m_highlighted = -1;
    }
    // With overlaps [2, 5] and 2 highlighted, one Change carries hide 2 and show 5.
    if (!m_overlaps.isEmpty() && m_overlaps.last() != m_highlighted) {
        change.show = m_overlaps.last();
        m_highlighted = change.show;
    }
    return change;
}

DropHighlight::Change DropHighlight::updateByPointer(QPoint pointer, QPoint origin, QSize cardSize)
{
    Change change;
    for (int i = 0; i < m_points.size(); ++i) {
        if (m_points[i] == origin)
            continue;
        const bool inside = insideCard(pointer, m_points[i], cardSize);
        if (!inside && i == m_highlighted) {
            change.hide = i;
            m_highlighted = -1;
        }
        // A new point shows only while none is highlighted, and the search stops at the first
        // point under the pointer.
        if (inside && m_highlighted < 0) {
            change.show = i;
            m_highlighted = i;
            break;
        }
    }
    return change;
}
