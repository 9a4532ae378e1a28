// The table's core: construction and properties, the screen updates from the back buffer, the
// drawing primitives every other part builds on (a card, its shadow, the heap of cards lying on a
// card) and the plain placing, removing and dealing of cards. The animations, the markers, the
// dragging, the background and the size each have a file of their own (CardTable*.cpp).
#include "CardTable.h"

#include "Sprite.h"

#include <QDateTime>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QThread>

#include <algorithm>

// ----------------------------------------------------------------------------------------------
// Construction

TCardTable::TCardTable(QWidget *parent) : TCardTable(parent, QString())
{
}

TCardTable::TCardTable(QWidget *parent, const QString &cardsetsDir) : QWidget(parent)
{
    // paintEvent copies every exposed rectangle from the back buffer, so Qt has no need to clear
    // or fill the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(500, 400);
    // An empty folder name selects the deck constructor that takes only the table.
    m_deck = cardsetsDir.isEmpty() ? std::make_unique<TCardDeck>(this) : std::make_unique<TCardDeck>(this, cardsetsDir);
    m_background.Backdrop.RefreshEvent = [this] { applyBackdrop(); };
    // This creates the back buffer at the widget's current size and paints the colour, so a buffer
    // exists before any card is drawn.
    applyColor();
    // The table sits beneath its sibling widgets; repaintLabels refreshes the sibling labels that
    // overlap it.
    lower();
}

TCardTable::~TCardTable() = default;

void TCardTable::SetCardDeck(const TCardDeck &deck)
{
    // Assigning the table's own deck to itself is skipped.
    if (&deck != m_deck.get())
        m_deck->Assign(deck);
}

void TCardTable::SetCardSpeed(int pixels)
{
    // Zero and negative speeds are ignored, and the old speed stays.
    if (pixels > 0)
        m_cardSpeed = pixels;
}

void TCardTable::SetPlaceDeckOffset(int cards)
{
    // Zero is refused because PlaceDeck divides the count of drawn cards by this value.
    if (cards != 0)
        m_placeDeckOffset = cards;
}

void TCardTable::SetTurnOverAnimationSpeed(int pixels)
{
    // Unlike the card speed, zero is accepted here.
    if (pixels >= 0)
        m_turnSpeed = pixels;
}

QSize TCardTable::cardSize() const
{
    return QSize(m_deck->CardWidth(), m_deck->CardHeight());
}

int TCardTable::Lift() const
{
    return m_deck->ShadowRight().width();
}

// The card grown by the lift on the right and bottom. With a 71x96 card and a lift of 4, the area
// is 75x100 from the corner.
QRect TCardTable::shadowArea(QPoint corner) const
{
    const int s = Lift();
    return QRect(corner, cardSize() + QSize(s, s));
}


// ----------------------------------------------------------------------------------------------
// Screen updates

void TCardTable::Flush(const QRect &area)
{
    // ClearTable turns m_updates off, so every Flush during a clear does nothing and one update()
    // follows.
    if (!m_updates || !isVisible() || area.isEmpty())
        return;
    // An animation paints each frame on the spot; everything else lets the window coalesce.
    if (m_animating)
        repaint(area);
    else
        update(area);
}

// Frames are painted on the spot (Flush repaints at once while an animation runs), so the loop
// needs no event processing: the player's clicks and keys wait in the queue until the animation
// is over and are handled then, as they would be after any other busy moment.
void TCardTable::animationFrame()
{
    // The wait is what remains of the interval since the last frame. With an interval of 4, a last
    // frame at 100 and now at 102, it sleeps 2 ms. At 110 the wait is negative and there is no
    // sleep. A wait above the interval (the clock went back) is also skipped.
    if (m_frameInterval <= 0 || !isVisible())
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 wait = m_lastFrame + m_frameInterval - now;
    if (wait > 0 && wait <= m_frameInterval)
        QThread::msleep(static_cast<unsigned long>(wait));
    m_lastFrame = QDateTime::currentMSecsSinceEpoch();
}

void TCardTable::repaintLabels()
{
    // Only direct-child labels of the parent that are visible and overlap the table are asked to
    // repaint.
    if (!m_repaintLabels || !parentWidget())
        return;
    for (QLabel *label : parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->isVisible() && label->geometry().intersects(geometry()))
            label->update();
    }
}

void TCardTable::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    for (const QRect &r : event->region())
        painter.drawImage(r, m_buffer, r);
}

// ----------------------------------------------------------------------------------------------
// Drawing on the back buffer

void TCardTable::drawCardAt(TCard *card, int x, int y)
{
    const TCardDeck &deck = card->Deck ? *card->Deck : *m_deck;
    card->X = x;
    card->Y = y;
    // The pixels are grabbed before the card is drawn, so eraseCard can put back exactly what the
    // card covered.
    card->Under = sprite::grab(m_buffer, QRect(x, y, deck.CardWidth(), deck.CardHeight()));
    sprite::draw(m_buffer, QPoint(x, y), deck.MaskImage(), card->FaceUp ? card->Face : deck.BackImage());
}

void TCardTable::drawSqueezed(TCard *card, bool faceUp, int inset, bool vertical)
{
    const TCardDeck &deck = card->Deck ? *card->Deck : *m_deck;
    // The card keeps its X and Y; only the picture shrinks by inset on both sides.
    const QRect full(card->X, card->Y, deck.CardWidth(), deck.CardHeight());
    card->Under = sprite::grab(m_buffer, full);
    const QRect squeezed = vertical ? full.adjusted(0, inset, 0, -inset) : full.adjusted(inset, 0, -inset, 0);
    // With a width of 71 and an inset of 36, the width is -1 and nothing is drawn. Under is still
    // taken, so eraseCard works for this frame.
    if (squeezed.width() <= 0 || squeezed.height() <= 0)
        return;
    const QImage &picture = faceUp ? card->Face : deck.BackImage();
    sprite::draw(m_buffer, squeezed.topLeft(), deck.MaskImage().scaled(squeezed.size()),
                 picture.scaled(squeezed.size()));
}

void TCardTable::eraseCard(TCard *card)
{
    // A card that was never drawn has no saved pixels, and there is nothing to restore.
    if (!card->Under.isNull())
        sprite::copyInto(m_buffer, QPoint(card->X, card->Y), card->Under);
}

void TCardTable::drawShadow(QPoint corner)
{
    const int s = Lift();
    TCardDeck &deck = *m_deck;
    const QImage &bottom = deck.ShadowBottom();
    const QImage &right = deck.ShadowRight();
    // The bottom strip starts lift pixels right and down from the corner and ends lift pixels
    // below the card. The right strip starts at the card's right edge, lift pixels down.
    deck.ShadowBottomPlace() = QPoint(corner.x() + s, corner.y() + s + deck.CardHeight() - bottom.height());
    deck.ShadowRightPlace() = QPoint(corner.x() + deck.CardWidth(), corner.y() + s);
    deck.UnderShadowBottom() = sprite::grab(m_buffer, QRect(deck.ShadowBottomPlace(), bottom.size()));
    sprite::andInto(m_buffer, deck.ShadowBottomPlace(), bottom);
    deck.UnderShadowRight() = sprite::grab(m_buffer, QRect(deck.ShadowRightPlace(), right.size()));
    sprite::andInto(m_buffer, deck.ShadowRightPlace(), right);
    // The deck holds one set of shadow places and pixels, so only one shadow can be on the buffer
    // at a time.
    m_shadowShown = true;
}

void TCardTable::eraseShadow()
{
    if (!m_shadowShown)
        return;
    TCardDeck &deck = *m_deck;
    // The strips are restored in the reverse of their drawing order. Where they overlap, the
    // bottom strip's grab, taken before either was drawn, wins.
    sprite::copyInto(m_buffer, deck.ShadowRightPlace(), deck.UnderShadowRight());
    sprite::copyInto(m_buffer, deck.ShadowBottomPlace(), deck.UnderShadowBottom());
    m_shadowShown = false;
}

QList<TCard *> TCardTable::cardsOf(const QList<int> &indexes) const
{
    QList<TCard *> cards;
    for (int i : indexes)
        cards.append(m_stack.at(i));
    return cards;
}

void TCardTable::eraseHeap(const QList<TCard *> &above)
{
    // Topmost first: each card's saved pixels contain the cards under it, so erasing top-down
    // takes the buffer back to its state before the heap.
    for (auto i = above.size() - 1; i >= 0; --i)
        eraseCard(above[i]);
}

void TCardTable::redrawHeap(const QList<TCard *> &above)
{
    // Bottom-up, so each card grabs fresh saved pixels that include the cards now under it.
    for (TCard *card : above)
        drawCardAt(card, card->X, card->Y);
}

QRect TCardTable::heapArea(const QList<TCard *> &cards) const
{
    QRect area;
    for (const TCard *card : cards)
        area |= cardRect(card, cardSize());
    return area;
}

QList<TCard *> TCardTable::cardsOn(const TCard *card) const
{
    const int index = m_stack.indexOf(card);
    // A card that is not in the stack has nothing lying on it.
    return index < 0 ? QList<TCard *>() : cardsOf(m_stack.lyingOn(index, cardSize()));
}

void TCardTable::eraseDragged()
{
    if (!m_drag.drawn)
        return;
    // The card comes off before the shadow, the reverse of drawDragged.
    eraseCard(m_drag.card);
    eraseShadow();
    m_drag.drawn = false;
}

void TCardTable::drawDragged()
{
    if (m_drag.drawn || !m_drag.card)
        return;
    // The shadow goes down first so the card is painted over it.
    drawShadow(QPoint(m_drag.card->X, m_drag.card->Y));
    drawCardAt(m_drag.card, m_drag.card->X, m_drag.card->Y);
    m_drag.drawn = true;
}


// ----------------------------------------------------------------------------------------------
// Placing, removing and dealing

TCard *TCardTable::DealCard(TCardDeck *deck)
{
    TCard *card = (deck ? deck : m_deck.get())->NextCard();
    // A card taken off the drawn pile lies on the table: it joins the stack so it can move away.
    if (card && card->OnTable)
        m_stack.push(card);
    return card;
}

void TCardTable::PlaceDeck(int x, int y, TCardDeck *deck)
{
    TCardDeck &d = deck ? *deck : *m_deck;
    const QSize cs(d.CardWidth(), d.CardHeight());
    QRect touched;
    bool wasOnTable = false;
    // Undealt cards already shown are erased lowest position first. That is the reverse of the
    // drawing order below, so the topmost card is erased first.
    for (int position = d.DealtCount() + 1; position <= d.Count(); ++position) {
        TCard *card = d.Cards(position);
        if (card->OnTable) {
            eraseCard(card);
            touched |= cardRect(card, cs);
            card->OnTable = false;
            wasOnTable = true;
        }
    }
    int drawn = 0;
    for (int position = d.Count(); position > d.DealtCount(); --position) {
        TCard *card = d.Cards(position);
        // With an offset of 4, cards 0-3 sit at (x,y), cards 4-7 at (x-1,y-1), and so on. The
        // default of 666 keeps a 52-card pile flat.
        const int offset = -(drawn / m_placeDeckOffset);
        drawCardAt(card, x + offset, y + offset);
        card->OnTable = true;
        ++drawn;
        // A freshly placed pile is flushed card by card. A pile that was redrawn is flushed once,
        // over its old and new area together.
        if (!wasOnTable)
            Flush(cardRect(card, cs));
        touched |= cardRect(card, cs);
    }
    if (wasOnTable)
        Flush(touched);
}

void TCardTable::PlaceCard(TCard *card, int x, int y)
{
    if (!card || card->OnTable)
        return;
    drawCardAt(card, x, y);
    Flush(cardRect(card, cardSize()));
    card->OnTable = true;
    m_stack.push(card);
}

void TCardTable::RemoveCard(TCard *card)
{
    if (!card || !card->OnTable)
        return;
    const QList<TCard *> above = cardsOn(card);
    const QRect area = heapArea(above) | cardRect(card, cardSize());
    // The heap comes off before the card and goes back after it, so the cards above get saved
    // pixels without the removed card in them.
    eraseHeap(above);
    eraseCard(card);
    m_stack.remove(card);
    card->OnTable = false;
    redrawHeap(above);
    Flush(area);
}

TCard *TCardTable::CardAt(int x, int y) const
{
    return m_stack.cardAt(QPoint(x, y), cardSize(), *m_deck);
}

void TCardTable::ClearTable(TCardDeck *deck)
{
    TCardDeck &d = deck ? *deck : *m_deck;
    m_updates = false;
    // A card being dragged or waiting for its drop is simply dropped from the table, not returned
    // to its origin.
    if (m_drag.card) {
        eraseDragged();
        m_drag.card->OnTable = false;
        m_drag.dragging = m_drag.dropPending = false;
        m_drag.card = nullptr;
        setCursor(m_drag.savedCursor);
    }
    // Stack cards are erased top-down, like eraseHeap, before the undealt pile is erased.
    for (auto i = m_stack.count() - 1; i >= 0; --i) {
        eraseCard(m_stack.at(i));
        m_stack.at(i)->OnTable = false;
    }
    m_stack.clear();
    for (int position = d.DealtCount() + 1; position <= d.Count(); ++position) {
        TCard *card = d.Cards(position);
        if (card->OnTable) {
            eraseCard(card);
            card->OnTable = false;
        }
    }
    // The deck is reset only after every card is off the buffer and marked as off the table.
    d.ResetDeck();
    m_updates = true;
    update();
    repaintLabels();
}

void TCardTable::ResetTable()
{
    ClearTable(m_deck.get());
    RefreshBackground();
}

void TCardTable::ShowTable()
{
    if (parentWidget())
        parentWidget()->show();
    show();
    update();
    repaintLabels();
}

