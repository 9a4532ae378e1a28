// Moving a card across the table, frame by frame, with the cards lying on it carried along.
#include "CardTable.h"
#include "CardTableParts.h"

#include <algorithm>
#include <cstdlib>

namespace {

// One step of a coordinate toward its target, never past it.
int approach(int from, int to, int step)
{
    // The step stops at the target: approach(10, 12, 5) gives 12, and approach(10, 4, 5) gives 5.
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

} // namespace

using cardtable::AnimationScope;

void TCardTable::MoveCard(TCard *card, int tx, int ty)
{
    if (!card || !card->OnTable)
        return;
    AnimationScope busy(m_animating);
    const QSize cs = cardSize();
    // The cards lying on the card are taken once; in each frame the set only shrinks to those that
    // still overlap the moving card or a card kept before them.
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

        // The old place of the card or its shadow is collected before moving, so the flush
        // repaints both the old and the new area.
        QRect area = heapArea(above) | (shadow ? shadowArea(QPoint(card->X, card->Y)) : cardRect(card, cs));
        eraseHeap(above);
        eraseCard(card);
        if (shadow) {
            eraseShadow();
            shadow = false;
        }

        int step = m_cardSpeed;
        if (!above.isEmpty()) {
            // The step grows with the carried load: 3 cards at speed 4 move 7 pixels a frame.
            step = int(above.size()) + m_cardSpeed;
        } else if (m_slowMoveRegion) {
            // The slow approach: within half a card of the target the card moves one pixel a
            // frame, otherwise by the distance beyond that half, capped at the speed (card 70
            // wide, dx 50: 50 - 35 = 15).
            const int dx = std::abs(tx - card->X);
            const int dy = std::abs(ty - card->Y);
            if (dx < cs.width() / 2 && dy < cs.height() / 2)
                step = 1;
            else
                step = std::min(std::max(dx - cs.width() / 2, dy - cs.height() / 2), m_cardSpeed);
        }
        // At least one pixel, so the loop always ends even when the speed is zero or negative.
        step = std::max(step, 1);
        card->X = approach(card->X, tx, step);
        card->Y = approach(card->Y, ty, step);

        // The shadow is drawn only when no cards are carried.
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
    // The card goes to the top of the stack only when none of the cards that lay on it at the
    // start still overlaps it.
    const bool stillCovered = std::any_of(lyingAtStart.begin(), lyingAtStart.end(), [&](const TCard *other) {
        return std::abs(other->X - card->X) < cs.width() && std::abs(other->Y - card->Y) < cs.height();
    });
    if (!stillCovered)
        m_stack.push(card);
    // The last frame left a shadow under the card, so the card is drawn again without it.
    if (shadow) {
        eraseCard(card);
        eraseShadow();
        drawCardAt(card, card->X, card->Y);
        Flush(shadowArea(QPoint(card->X, card->Y)));
    }
}
