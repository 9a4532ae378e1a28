#include "CardTable.h"

#include "Sprite.h"

#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace {

// First marker slot of each of the seven marker kinds; kind 6 is the drop highlight.
constexpr int kFirstSlot[7] = {1, 21, 31, 32, 33, 34, 35};
constexpr int kSlotsOfKind[7] = {20, 10, 1, 1, 1, 1, 1};
constexpr int kHighlightKind = 6;

int markerSlot(int kind, int n)
{
    if (kind < 0 || kind > 6 || n < 1 || n > kSlotsOfKind[kind])
        return 0;
    return kFirstSlot[kind] + n - 1;
}

// One step of a coordinate toward its target, never past it.
int approach(int from, int to, int step)
{
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

// Marks the table busy with an animation for as long as it lives; input waits meanwhile.
class AnimationScope
{
public:
    explicit AnimationScope(bool &flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~AnimationScope() { m_flag = m_was; }

private:
    bool &m_flag;
    bool m_was;
};

} // namespace

// ----------------------------------------------------------------------------------------------
// TBackdrop

void TBackdrop::setChange(int channel, bool on)
{
    if (m_change[channel] == on)
        return;
    m_change[channel] = on;
    refresh();
}

void TBackdrop::setStart(int channel, int value)
{
    value = std::clamp(value, 0, 255);
    if (m_start[channel] == value)
        return;
    m_start[channel] = value;
    refresh();
}

void TBackdrop::SetDirection(TFillDirection direction)
{
    if (m_direction == direction)
        return;
    m_direction = direction;
    refresh();
}

void TBackdrop::SetEnabled(bool on)
{
    if (m_enabled == on)
        return;
    m_enabled = on;
    if (on)
        refresh();
}

void TBackdrop::Paint(QImage &picture) const
{
    // No channel changing: one flat colour, filled at once.
    if (!m_change[0] && !m_change[1] && !m_change[2]) {
        picture.fill(QColor(m_start[0], m_start[1], m_start[2]));
        return;
    }
    const bool across = m_direction == drLeftRight || m_direction == drRightLeft;
    const int span = across ? picture.width() : picture.height();
    const double band = double(span) / 256.0;
    const int thickness = int(std::lround(band + 0.5));
    QPainter painter(&picture);
    for (int i = 0; i <= 255; ++i) {
        const QColor colour(m_change[0] ? i : m_start[0], m_change[1] ? i : m_start[1], m_change[2] ? i : m_start[2]);
        const bool forward = m_direction == drLeftRight || m_direction == drUpDown;
        const int offset = int(std::lround((forward ? i : 255 - i) * band));
        const QRect r = across ? QRect(offset, 0, thickness, picture.height())
                               : QRect(0, offset, picture.width(), thickness);
        painter.fillRect(r, colour);
    }
}

// ----------------------------------------------------------------------------------------------
// Construction

TCardTable::TCardTable(QWidget *parent) : TCardTable(parent, QString())
{
}

TCardTable::TCardTable(QWidget *parent, const QString &cardsetsDir) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(500, 400);
    m_deck = cardsetsDir.isEmpty() ? std::make_unique<TCardDeck>(this) : std::make_unique<TCardDeck>(this, cardsetsDir);
    m_backdrop.RefreshEvent = [this] { applyBackdrop(); };
    applyColor();
    lower();
}

TCardTable::~TCardTable() = default;

void TCardTable::SetCardDeck(const TCardDeck &deck)
{
    if (&deck != m_deck.get())
        m_deck->Assign(deck);
}

void TCardTable::SetCardSpeed(int pixels)
{
    if (pixels > 0)
        m_cardSpeed = pixels;
}

void TCardTable::SetPlaceDeckOffset(int cards)
{
    if (cards != 0)
        m_placeDeckOffset = cards;
}

void TCardTable::SetTurnOverAnimationSpeed(int pixels)
{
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

QRect TCardTable::shadowArea(QPoint corner) const
{
    const int s = Lift();
    return QRect(corner, cardSize() + QSize(s, s));
}

// ----------------------------------------------------------------------------------------------
// Screen updates

void TCardTable::Flush(const QRect &area)
{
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
    if (m_frameInterval <= 0 || !isVisible())
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 wait = m_lastFrame + m_frameInterval - now;
    if (wait > 0 && wait <= m_frameInterval)
        QThread::msleep(static_cast<unsigned long>(wait));
    m_lastFrame = QDateTime::currentMSecsSinceEpoch();
}

// A pause of a turning card.
static void pauseWhileTurning(int ms)
{
    QThread::msleep(static_cast<unsigned long>(ms));
}

void TCardTable::repaintLabels()
{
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
    card->Under = sprite::grab(m_buffer, QRect(x, y, deck.CardWidth(), deck.CardHeight()));
    sprite::draw(m_buffer, QPoint(x, y), deck.MaskImage(), card->FaceUp ? card->Face : deck.BackImage());
}

void TCardTable::drawSqueezed(TCard *card, bool faceUp, int inset, bool vertical)
{
    const TCardDeck &deck = card->Deck ? *card->Deck : *m_deck;
    const QRect full(card->X, card->Y, deck.CardWidth(), deck.CardHeight());
    card->Under = sprite::grab(m_buffer, full);
    const QRect squeezed = vertical ? full.adjusted(0, inset, 0, -inset) : full.adjusted(inset, 0, -inset, 0);
    if (squeezed.width() <= 0 || squeezed.height() <= 0)
        return;
    const QImage &picture = faceUp ? card->Face : deck.BackImage();
    sprite::draw(m_buffer, squeezed.topLeft(), deck.MaskImage().scaled(squeezed.size()),
                 picture.scaled(squeezed.size()));
}

void TCardTable::eraseCard(TCard *card)
{
    if (!card->Under.isNull())
        sprite::copyInto(m_buffer, QPoint(card->X, card->Y), card->Under);
}

void TCardTable::drawShadow(QPoint corner)
{
    const int s = Lift();
    TCardDeck &deck = *m_deck;
    const QImage &bottom = deck.ShadowBottom();
    const QImage &right = deck.ShadowRight();
    deck.ShadowBottomPlace() = QPoint(corner.x() + s, corner.y() + s + deck.CardHeight() - bottom.height());
    deck.ShadowRightPlace() = QPoint(corner.x() + deck.CardWidth(), corner.y() + s);
    deck.UnderShadowBottom() = sprite::grab(m_buffer, QRect(deck.ShadowBottomPlace(), bottom.size()));
    sprite::andInto(m_buffer, deck.ShadowBottomPlace(), bottom);
    deck.UnderShadowRight() = sprite::grab(m_buffer, QRect(deck.ShadowRightPlace(), right.size()));
    sprite::andInto(m_buffer, deck.ShadowRightPlace(), right);
    m_shadowShown = true;
}

void TCardTable::eraseShadow()
{
    if (!m_shadowShown)
        return;
    TCardDeck &deck = *m_deck;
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
    for (auto i = above.size() - 1; i >= 0; --i)
        eraseCard(above[i]);
}

void TCardTable::redrawHeap(const QList<TCard *> &above)
{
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
    return index < 0 ? QList<TCard *>() : cardsOf(m_stack.lyingOn(index, cardSize()));
}

void TCardTable::eraseDragged()
{
    if (!m_dragDrawn)
        return;
    eraseCard(m_dragCard);
    eraseShadow();
    m_dragDrawn = false;
}

void TCardTable::drawDragged()
{
    if (m_dragDrawn || !m_dragCard)
        return;
    drawShadow(QPoint(m_dragCard->X, m_dragCard->Y));
    drawCardAt(m_dragCard, m_dragCard->X, m_dragCard->Y);
    m_dragDrawn = true;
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
        const int offset = -(drawn / m_placeDeckOffset);
        drawCardAt(card, x + offset, y + offset);
        card->OnTable = true;
        ++drawn;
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
    if (m_dragCard) {
        eraseDragged();
        m_dragCard->OnTable = false;
        m_dragging = m_dropPending = false;
        m_dragCard = nullptr;
        setCursor(m_savedCursor);
    }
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

// ----------------------------------------------------------------------------------------------
// Moving

void TCardTable::MoveCard(TCard *card, int tx, int ty)
{
    if (!card || !card->OnTable)
        return;
    AnimationScope busy(m_animating);
    const QSize cs = cardSize();
    const QList<TCard *> lyingAtStart = cardsOn(card);
    QList<TCard *> above = lyingAtStart;
    bool shadow = false;
    while (card->X != tx || card->Y != ty) {
        // Only the cards that still lie on the moving card (or on one of them) go on being lifted.
        QRect covered = cardRect(card, cs);
        QList<TCard *> still;
        for (TCard *other : above) {
            if (cardRect(other, cs).intersects(covered)) {
                still.append(other);
                covered |= cardRect(other, cs);
            }
        }
        above = still;

        QRect area = heapArea(above) | (shadow ? shadowArea(QPoint(card->X, card->Y)) : cardRect(card, cs));
        eraseHeap(above);
        eraseCard(card);
        if (shadow) {
            eraseShadow();
            shadow = false;
        }

        int step = m_cardSpeed;
        if (!above.isEmpty()) {
            step = int(above.size()) + m_cardSpeed;
        } else if (m_slowMoveRegion) {
            const int dx = std::abs(tx - card->X);
            const int dy = std::abs(ty - card->Y);
            if (dx < cs.width() / 2 && dy < cs.height() / 2)
                step = 1;
            else
                step = std::min(std::max(dx - cs.width() / 2, dy - cs.height() / 2), m_cardSpeed);
        }
        step = std::max(step, 1);
        card->X = approach(card->X, tx, step);
        card->Y = approach(card->Y, ty, step);

        if (above.isEmpty()) {
            drawShadow(QPoint(card->X, card->Y));
            shadow = true;
        }
        drawCardAt(card, card->X, card->Y);
        redrawHeap(above);
        area |= shadow ? shadowArea(QPoint(card->X, card->Y)) : cardRect(card, cs);
        Flush(area);
        animationFrame();
    }
    card->OnTable = true;
    const bool stillCovered = std::any_of(lyingAtStart.begin(), lyingAtStart.end(), [&](const TCard *other) {
        return std::abs(other->X - card->X) < cs.width() && std::abs(other->Y - card->Y) < cs.height();
    });
    if (!stillCovered)
        m_stack.push(card);
    if (shadow) {
        eraseCard(card);
        eraseShadow();
        drawCardAt(card, card->X, card->Y);
        Flush(shadowArea(QPoint(card->X, card->Y)));
    }
}

// ----------------------------------------------------------------------------------------------
// Turning

void TCardTable::TurnCard(TCard *card)
{
    if (!card)
        return;
    if (m_turnLift && liftedTurn(card))
        return;
    flatTurn(card);
}

void TCardTable::flatTurn(TCard *card)
{
    card->FaceUp = !card->FaceUp;
    if (!card->OnTable)
        return;
    AnimationScope busy(m_animating);
    const QList<TCard *> above = cardsOn(card);
    if (m_turnSpeed <= 0) {
        eraseHeap(above);
        eraseCard(card);
        drawCardAt(card, card->X, card->Y);
        redrawHeap(above);
        Flush(heapArea(above) | cardRect(card, cardSize()));
        return;
    }
    squeezeFrames(card, m_turnSpeed, above, {});
}

// The frames of a turn: the old side narrows to nothing, then the new side widens to the full
// card. `beforeCard` draws what goes under the card in each frame (the lifted turn's shadow).
void TCardTable::squeezeFrames(TCard *card, int speed, const QList<TCard *> &above,
                               const std::function<QRect(int)> &beforeCard)
{
    const QSize cs = cardSize();
    const int size = m_turnVertical ? cs.height() : cs.width();
    QRect previous;
    for (int a = 0;; a += speed) {
        a = std::min(a, size);
        eraseHeap(above);
        eraseCard(card);
        QRect area = heapArea(above) | cardRect(card, cs) | previous;
        if (beforeCard) {
            previous = beforeCard(a);
            area |= previous;
        }
        if (2 * a < size)
            drawSqueezed(card, !card->FaceUp, std::max(a - 1, 0), m_turnVertical);
        else
            drawSqueezed(card, card->FaceUp, size - a, m_turnVertical);
        redrawHeap(above);
        Flush(area);
        animationFrame();
        if (a >= size)
            break;
    }
}

bool TCardTable::liftedTurn(TCard *card)
{
    if (!card->OnTable || !cardsOn(card).isEmpty())
        return false;
    AnimationScope busy(m_animating);
    const QSize cs = cardSize();
    const int s = Lift();
    const bool inStack = m_stack.contains(card);
    auto shift = [&](int d) {
        const QRect old = cardRect(card, cs);
        eraseCard(card);
        drawCardAt(card, card->X + d, card->Y + d);
        if (inStack)
            m_stack.push(card);
        Flush(old | cardRect(card, cs));
    };
    if (m_liftOffset)
        shift(-s);

    const QImage &lift = m_deck->LiftShadow();
    const QRect start(card->X + s, card->Y + s, lift.width(), lift.height());
    QImage underShadow;
    QRect shadow = start;
    auto putShadow = [&](const QRect &place) {
        shadow = place;
        underShadow = sprite::grab(m_buffer, place);
        sprite::andInto(m_buffer, place.topLeft(), place.size() == lift.size() ? lift : lift.scaled(place.size()));
    };
    auto takeShadow = [&] {
        if (!underShadow.isNull())
            sprite::copyInto(m_buffer, shadow.topLeft(), underShadow);
        underShadow = QImage();
    };
    auto pause = [&](int ms) {
        if (m_frameInterval > 0)
            pauseWhileTurning(ms);
    };

    if (m_turnSpeed < 1) {
        eraseCard(card);
        putShadow(start);
        card->FaceUp = !card->FaceUp;
        drawCardAt(card, card->X, card->Y);
        Flush(cardRect(card, cs) | shadow);
        pause(200);
        eraseCard(card);
        takeShadow();
        drawCardAt(card, card->X, card->Y);
        Flush(cardRect(card, cs) | start);
        pause(100);
    } else {
        const int speed = std::min(m_turnSpeed, 32);
        card->FaceUp = !card->FaceUp;
        const int length = m_turnVertical ? cs.height() : cs.width();
        const int longest = m_turnVertical ? int(std::lround(length * 1.4)) : length;
        const int quarter = length / 4;
        const int shortest = length;
        int offset = 0;   // how far the shadow has moved down (or right)
        int extent = m_turnVertical ? start.height() : start.width();
        squeezeFrames(card, speed, {}, [&](int a) {
            takeShadow();
            if (a > 0) {
                if (a < quarter) {
                    offset += speed;
                    extent -= 4 * speed;
                } else if (a < 2 * quarter) {
                    offset += speed;
                    extent = std::min(extent + 4 * speed, longest);
                } else if (a < 3 * quarter) {
                    offset = std::max(offset - speed, 0);
                    extent = std::min(extent + 2 * speed, longest);
                } else {
                    offset = std::max(offset - speed, 0);
                    extent = std::max(extent - 2 * speed, shortest);
                }
            }
            extent = std::max(extent, 1);
            const QRect place = m_turnVertical
                ? QRect(start.left(), start.top() + offset, start.width(), extent)
                : QRect(start.left() + offset, start.top(), extent, start.height());
            putShadow(place);
            return place;
        });
        pause(200);
        const QRect last = shadow;
        eraseCard(card);
        takeShadow();
        drawCardAt(card, card->X, card->Y);
        Flush(cardRect(card, cs) | last);
        pause(100);
    }

    if (m_liftOffset)
        shift(s);
    return true;
}

// ----------------------------------------------------------------------------------------------
// Markers

// A dragged card floats over everything: it comes off while the table under it changes, and goes
// back on top afterwards. `change` returns the area it touched.
void TCardTable::underDraggedCard(const std::function<QRect()> &change)
{
    const bool floating = m_dragDrawn;
    QRect area;
    if (floating) {
        area = shadowArea(QPoint(m_dragCard->X, m_dragCard->Y));
        eraseDragged();
    }
    area |= change();
    if (floating)
        drawDragged();
    Flush(area);
}

void TCardTable::ShowMarker(int kind, int x, int y, int n)
{
    const int slot = markerSlot(kind, n);
    if (slot == 0 || m_deck->Marker(slot).shown)
        return;
    underDraggedCard([&] {
        TMarkerSlot &marker = m_deck->Marker(slot);
        const QImage &picture = m_deck->BottomImage(marker.imageIndex);
        marker.under = sprite::grab(m_buffer, QRect(QPoint(x, y), picture.size()));
        sprite::andInto(m_buffer, QPoint(x, y), picture);
        marker.shown = true;
        marker.X = x;
        marker.Y = y;
        return QRect(QPoint(x, y), picture.size());
    });
}

void TCardTable::HideMarker(int kind, int n)
{
    const int slot = markerSlot(kind, n);
    if (slot == 0 || !m_deck->Marker(slot).shown)
        return;
    underDraggedCard([&] {
        TMarkerSlot &marker = m_deck->Marker(slot);
        sprite::copyInto(m_buffer, QPoint(marker.X, marker.Y), marker.under);
        marker.shown = false;
        return QRect(QPoint(marker.X, marker.Y), marker.under.size());
    });
}

void TCardTable::HideAllMarkers(TCardDeck *deck)
{
    TCardDeck &d = deck ? *deck : *m_deck;
    for (int slot = TCardDeck::kMarkerSlots; slot >= 1; --slot) {
        TMarkerSlot &marker = d.Marker(slot);
        if (marker.shown) {
            sprite::copyInto(m_buffer, QPoint(marker.X, marker.Y), marker.under);
            marker.shown = false;
        }
    }
    update();
}

// ----------------------------------------------------------------------------------------------
// Dragging

void TCardTable::mousePressEvent(QMouseEvent *event)
{
    // The table takes every press over it; nothing behind it sees one.
    event->accept();
    if (m_animating || m_dropPending || m_dragging)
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
        m_originIndex = -1;
    } else {
        const QList<TCard *> above = cardsOn(card);
        area = heapArea(above) | cardRect(card, cs);
        m_originIndex = m_stack.indexOf(card);
        eraseHeap(above);
        eraseCard(card);
        m_stack.remove(card);
        redrawHeap(above);
    }
    card->OnTable = false;
    m_origin = QPoint(card->X, card->Y);
    if (m_liftOffset) {
        card->X -= Lift();
        card->Y -= Lift();
    }
    m_grab = pointer - QPoint(card->X, card->Y);
    m_savedCursor = cursor();
    m_highlight.reset();
    m_dragCard = card;
    m_dragging = true;
    drawDragged();
    Flush(area | shadowArea(QPoint(card->X, card->Y)));
    repaintLabels();
    setCursor(Qt::ClosedHandCursor);
    return true;
}

void TCardTable::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_dragging)
        return;
    const QPoint pointer = event->position().toPoint();
    QRect area = shadowArea(QPoint(m_dragCard->X, m_dragCard->Y));
    eraseDragged();
    const QPoint corner = clampToTable(pointer - m_grab, size(), cardSize());
    m_dragCard->X = corner.x();
    m_dragCard->Y = corner.y();
    updateHighlight(pointer);
    drawDragged();
    Flush(area | shadowArea(corner));
}

void TCardTable::updateHighlight(QPoint pointer)
{
    const DropHighlight::Change change =
        m_highlight.update(QPoint(m_dragCard->X, m_dragCard->Y), pointer, m_origin, cardSize());
    if (change.hide >= 0)
        HideMarker(kHighlightKind, 1);
    if (change.show >= 0) {
        const QPoint at = m_highlight.points()[change.show];
        ShowMarker(kHighlightKind, at.x(), at.y(), 1);
    }
}

void TCardTable::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    setCursor(m_savedCursor);
    const int index = m_highlight.highlighted();
    if (index >= 0) {
        HideMarker(kHighlightKind, 1);
        m_highlight.clearHighlight();
    }
    m_dropPending = true;
    const QPoint pointer = event->position().toPoint();
    if (OnCardDropEvent)
        OnCardDropEvent(m_dragCard, pointer.x(), pointer.y(), m_grab.x(), m_grab.y(), index);
    // Nobody took the card: it goes back rather than being lost between table and deck.
    if (m_dropPending && !OnCardDropEvent)
        ReturnDraggedCard();
}

// The floating card lands where it is: on top of the stack, its shadow gone.
void TCardTable::putDraggedOnTable()
{
    const QRect area = shadowArea(QPoint(m_dragCard->X, m_dragCard->Y));
    if (m_dragDrawn)
        eraseShadow();
    else
        drawCardAt(m_dragCard, m_dragCard->X, m_dragCard->Y);
    m_dragDrawn = false;
    m_dragCard->OnTable = true;
    m_stack.push(m_dragCard);
    Flush(area);
}

void TCardTable::finishDrop()
{
    m_dropPending = false;
    m_dragging = false;
    m_dragCard = nullptr;
    setCursor(m_savedCursor);
    repaintLabels();
}

void TCardTable::DropCardAt(int x, int y, bool animate)
{
    if (!m_dropPending || !m_dragCard)
        return;
    TCard *card = m_dragCard;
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

void TCardTable::DropOnMarker(int kind, int n, bool animate)
{
    const int slot = markerSlot(kind, n);
    if (slot == 0 || !m_dropPending)
        return;
    const TMarkerSlot &marker = m_deck->Marker(slot);
    const QPoint at(marker.X, marker.Y);
    HideMarker(kind, n);
    DropCardAt(at.x(), at.y(), animate);
}

void TCardTable::ReturnDraggedCard()
{
    if (!m_dropPending || !m_dragCard)
        return;
    TCard *card = m_dragCard;
    const QSize cs = cardSize();
    putDraggedOnTable();
    const int s = m_liftOffset ? Lift() : 0;
    MoveCard(card, m_origin.x() - s, m_origin.y() - s);

    QRect area = cardRect(card, cs);
    eraseCard(card);
    m_stack.remove(card);
    if (m_originIndex >= 0) {
        // Back into its place in the stack: the cards that lay on it come back on top of it.
        card->X = m_origin.x();
        card->Y = m_origin.y();
        m_stack.insert(m_originIndex, card);
        const QList<TCard *> above = cardsOn(card);
        eraseHeap(above);
        drawCardAt(card, m_origin.x(), m_origin.y());
        redrawHeap(above);
        area |= heapArea(above);
        card->OnTable = true;
    } else {
        // Back on the pile as the next card to deal.
        drawCardAt(card, m_origin.x(), m_origin.y());
        card->Status = 0;
        m_deck->UndealLast();
        card->OnTable = true;
    }
    area |= cardRect(card, cs);
    Flush(area);
    finishDrop();
}

// ----------------------------------------------------------------------------------------------
// Background

void TCardTable::recreateBuffer()
{
    // The same size keeps the memory: a new background is painted over the old one.
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (m_buffer.size() != wanted)
        m_buffer = QImage(wanted, QImage::Format_RGB32);
    m_shadowShown = false;
    m_dragDrawn = false;
}

void TCardTable::applyColor()
{
    recreateBuffer();
    if (m_backdrop.Enabled())
        m_backdrop.Paint(m_buffer);
    else
        m_buffer.fill(m_color);
    m_backgroundPicture = QStringLiteral("None");
    m_picture = QImage();
    RedrawAll();
    update();
}

void TCardTable::applyBackdrop()
{
    if (!m_backdrop.Enabled())
        return;
    m_backgroundPicture = QStringLiteral("None");
    m_picture = QImage();
    recreateBuffer();
    m_backdrop.Paint(m_buffer);
    RedrawAll();
    update();
}

void TCardTable::applyPicture(const QString &fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String("None") || !QFileInfo::exists(fileName)) {
        applyColor();
        return;
    }
    if (m_picture.isNull() || fileName != m_backgroundPicture) {
        QImageReader reader(fileName);
        if (m_jpegPerformance == JpegPerformance::BestSpeed)
            reader.setQuality(0);
        m_picture = reader.read().convertToFormat(QImage::Format_RGB32);
        // An unreadable picture is no background: the colour stands in, as for a missing file.
        if (m_picture.isNull()) {
            applyColor();
            return;
        }
    }
    recreateBuffer();
    {
        QPainter painter(&m_buffer);
        if (m_stretch) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(m_buffer.rect(), m_picture);
        } else {
            for (int y = 0; y < m_buffer.height(); y += m_picture.height())
                for (int x = 0; x < m_buffer.width(); x += m_picture.width())
                    painter.drawImage(x, y, m_picture);
        }
    }
    m_backgroundPicture = fileName;
    // The picture replaces the ramp; switching it off needs no repaint.
    m_backdrop.SetEnabled(false);
    RedrawAll();
    update();
}

void TCardTable::SetColor(const QColor &color)
{
    m_color = color;
    applyColor();
}

void TCardTable::SetBackgroundPicture(const QString &fileName)
{
    applyPicture(fileName);
}

void TCardTable::SetStretchBackground(bool stretch)
{
    if (m_stretch == stretch)
        return;
    m_stretch = stretch;
    if (m_backgroundPicture != QLatin1String("None"))
        applyPicture(m_backgroundPicture);
}

void TCardTable::RefreshBackground()
{
    if (m_backgroundPicture != QLatin1String("None"))
        applyPicture(m_backgroundPicture);
    else
        applyColor();
}

void TCardTable::ChooseBackgroundPicture(const QString &initialFolder)
{
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Háttérkép"), initialFolder,
                                                      QStringLiteral("Picture Files (*.bmp *.jpg *.BMP *.JPG)"));
    if (!file.isEmpty())
        SetBackgroundPicture(file);
}

void TCardTable::RedrawAll()
{
    for (int slot = 1; slot <= TCardDeck::kMarkerSlots; ++slot) {
        TMarkerSlot &marker = m_deck->Marker(slot);
        if (marker.shown) {
            const QImage &picture = m_deck->BottomImage(marker.imageIndex);
            marker.under = sprite::grab(m_buffer, QRect(QPoint(marker.X, marker.Y), picture.size()));
            sprite::andInto(m_buffer, QPoint(marker.X, marker.Y), picture);
        }
    }
    for (int position = m_deck->Count(); position > m_deck->DealtCount(); --position) {
        TCard *card = m_deck->Cards(position);
        if (card && card->OnTable)
            drawCardAt(card, card->X, card->Y);
    }
    for (TCard *card : m_stack.cards())
        drawCardAt(card, card->X, card->Y);
    if (m_dragCard)
        drawDragged();
}

// ----------------------------------------------------------------------------------------------
// Size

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
