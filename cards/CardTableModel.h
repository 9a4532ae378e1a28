#pragma once
#include "CardDeck.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// What the card table knows without painting: which cards lie on the table in which order, which
// card is under a point, which cards lie on a given card, and which drop point a dragged card
// highlights. The table widget draws what this model decides.

// The cards lying on the table in drawing order, bottom first. The deck pile drawn by PlaceDeck is
// not part of it: those cards are found through the deck.
class CardStack
{
public:
    static constexpr int kMaxCards = 109;

    int count() const { return int(m_cards.size()); }
    bool isEmpty() const { return m_cards.isEmpty(); }
    TCard *at(int index) const { return m_cards[index]; }
    int indexOf(const TCard *card) const { return m_cards.indexOf(card); }
    bool contains(const TCard *card) const { return m_cards.contains(card); }
    const QList<TCard *> &cards() const { return m_cards; }

    // Puts a card on top (a card already in the stack moves to the top). A full stack refuses.
    bool push(TCard *card);
    // Puts a card back at a stack index; the cards from there on stay above it.
    bool insert(int index, TCard *card);
    void remove(TCard *card);
    void clear() { m_cards.clear(); }

    // Stack indexes of the cards above the card at `index` that lie on it: every later card that
    // overlaps the card, or any card already found, in stack order. Erasing them from the top down
    // first and drawing them again afterwards keeps every saved background right.
    QList<int> lyingOn(int index, QSize cardSize) const;
    // The card under a point, borders included: the topmost of the stack, else a card of the deck
    // pile, searched from the bottom of the deck up.
    TCard *cardAt(QPoint point, QSize cardSize, const TCardDeck &deck) const;

private:
    QList<TCard *> m_cards;
};

// The rectangle a card covers.
inline QRect cardRect(const TCard *card, QSize cardSize) { return QRect(QPoint(card->X, card->Y), cardSize); }
inline QRect cardRect(QPoint corner, QSize cardSize) { return QRect(corner, cardSize); }
// Whether a point lies in a card-sized rectangle at `corner`, its borders included.
bool insideCard(QPoint point, QPoint corner, QSize cardSize);
// Whether two card-sized rectangles overlap; touching borders count.
bool cardsTouch(QPoint a, QPoint b, QSize cardSize);

// Where a dragged card's corner may be: the pointer minus the grab offset, kept on the table.
QPoint clampToTable(QPoint corner, QSize tableSize, QSize cardSize);

using TDropPoints = QList<QPoint>;

// Which drop point a dragged card highlights.
//  Mode 1: the drop points the card overlaps are stacked in the order they were entered; the most
//          recently entered one is highlighted.
//  Mode 2: the drop point under the pointer is highlighted.
// Drop points equal to the drag origin never light up.
class DropHighlight
{
public:
    static constexpr int kMaxOverlaps = 10;

    struct Change
    {
        int hide = -1;   // drop point whose highlight goes, or -1
        int show = -1;   // drop point that lights up, or -1
    };

    void setPoints(const TDropPoints &points) { m_points = points; }
    const TDropPoints &points() const { return m_points; }
    int mode() const { return m_mode; }
    // 1 or 2; anything else keeps the mode.
    void setMode(int mode);

    // A new drag begins: nothing overlapped, nothing highlighted.
    void reset();
    // The dragged card's corner and the pointer moved.
    Change update(QPoint cardCorner, QPoint pointer, QPoint origin, QSize cardSize);
    int highlighted() const { return m_highlighted; }
    // The highlight is taken away (the card was dropped).
    void clearHighlight() { m_highlighted = -1; }
    const QList<int> &overlaps() const { return m_overlaps; }

private:
    Change updateByCard(QPoint cardCorner, QPoint origin, QSize cardSize);
    Change updateByPointer(QPoint pointer, QPoint origin, QSize cardSize);

    TDropPoints m_points;
    int m_mode = 1;
    QList<int> m_overlaps;   // entered drop points, the latest last
    int m_highlighted = -1;
};
