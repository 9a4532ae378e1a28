// Turning a card over: the flat turn squeezes it in place, the lifted one raises it over a
// shadow that swells and shrinks while it turns.
#include "CardTable.h"
#include "CardTableParts.h"

#include "Sprite.h"

#include <QThread>

#include <algorithm>
#include <cmath>

using cardtable::AnimationScope;

namespace {

// A pause of a turning card.
void pauseWhileTurning(int ms)
{
    // Blocks the calling thread for the whole pause.
    QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace

void TCardTable::TurnCard(TCard *card)
{
    if (!card)
        return;
    // The lifted turn returns false for cards that are off the table or covered by other cards,
    // and the flat turn is used then.
    if (m_turnLift && liftedTurn(card))
        return;
    flatTurn(card);
}

void TCardTable::flatTurn(TCard *card)
{
    // FaceUp flips even for a card that is off the table; only the drawing is skipped.
    card->FaceUp = !card->FaceUp;
    if (!card->OnTable)
        return;
    AnimationScope busy(m_animating);
    const QList<TCard *> above = cardsOn(card);
    // No speed: the turn is drawn as one frame.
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
    // a rises by speed and is clamped to size, so the last frame always has a equal to size; size
    // 72 at speed 32 gives frames 0, 32, 64 and 72.
    for (int a = 0;; a += speed) {
        a = std::min(a, size);
        eraseHeap(above);
        eraseCard(card);
        // previous is the shadow rectangle of the last frame, so its old pixels are flushed as
        // well.
        QRect area = heapArea(above) | cardRect(card, cs) | previous;
        if (beforeCard) {
            previous = beforeCard(a);
            area |= previous;
        }
        // FaceUp is already flipped, so the first half draws the old side and the second half the
        // new one.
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
    // Returning false hands the turn back to the flat turn.
    if (!card->OnTable || !cardsOn(card).isEmpty())
        return false;
    AnimationScope busy(m_animating);
    const QSize cs = cardSize();
    const int s = Lift();
    // A card that was in the stack goes back on top after each shift.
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
    // The shadow starts offset by the lift from the card's corner, at the size of the LiftShadow
    // picture.
    const QRect start(card->X + s, card->Y + s, lift.width(), lift.height());
    QImage underShadow;
    QRect shadow = start;
    auto putShadow = [&](const QRect &place) {
        shadow = place;
        // The pixels under the shadow are saved before the shadow is ANDed in, scaled when the
        // place has another size.
        underShadow = sprite::grab(m_buffer, place);
        sprite::andInto(m_buffer, place.topLeft(), place.size() == lift.size() ? lift : lift.scaled(place.size()));
    };
    auto takeShadow = [&] {
        if (!underShadow.isNull())
            sprite::copyInto(m_buffer, shadow.topLeft(), underShadow);
        underShadow = QImage();
    };
    auto pause = [&](int ms) {
        // Pauses only when frames have an interval.
        if (m_frameInterval > 0)
            pauseWhileTurning(ms);
    };

    // No turn speed: the card flips at once and its shadow shows for 200 ms.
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
        // A vertical turn lets the shadow stretch to 1.4 times the card length, so 96 becomes 134.
        const int longest = m_turnVertical ? int(std::lround(length * 1.4)) : length;
        const int quarter = length / 4;
        const int shortest = length;
        int offset = 0;   // how far the shadow has moved down (or right)
        int extent = m_turnVertical ? start.height() : start.width();
        squeezeFrames(card, speed, {}, [&](int a) {
            takeShadow();
            if (a > 0) {
                // The four quarters: the shadow moves away and shrinks by 4 × speed, grows back up
                // to longest, then returns while growing by 2 × speed, and finally shrinks by 2 ×
                // speed but not below the card length.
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
            // Fast speeds can drive extent below zero in the first quarter; at least 1 keeps the
            // rectangle non-empty.
            extent = std::max(extent, 1);
            const QRect place = m_turnVertical
                ? QRect(start.left(), start.top() + offset, start.width(), extent)
                : QRect(start.left() + offset, start.top(), extent, start.height());
            putShadow(place);
            return place;
        });
        pause(200);
        // The last place is kept before takeShadow, so the flush covers where the shadow was.
        const QRect last = shadow;
        eraseCard(card);
        takeShadow();
        drawCardAt(card, card->X, card->Y);
        Flush(cardRect(card, cs) | last);
        pause(100);
    }

    // Puts the card back by the lift it was raised.
    if (m_liftOffset)
        shift(s);
    return true;
}
