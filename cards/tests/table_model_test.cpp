// What lies where and what lights up, decided without painting.
#include "CardTableModel.h"

#include <gtest/gtest.h>

#include <array>

namespace {

const QSize kCard(71, 96);

struct Cards
{
    std::array<TCard, 6> cards;
    CardStack stack;
    TCard *place(int i, int x, int y)
    {
        cards[i].X = x;
        cards[i].Y = y;
        stack.push(&cards[i]);
        return &cards[i];
    }
};

TEST(CardStackTest, CardsLyingOnACardIncludeThoseOnlyTouchingTheHeap)
{
    Cards t;
    t.place(0, 100, 100);   // the card asked about
    t.place(1, 500, 100);   // far away
    t.place(2, 110, 120);   // on it
    t.place(3, 120, 200);   // beyond it, but on card 2
    t.place(4, 40, 60);     // overlapping it from the upper left
    t.place(5, 180, 300);   // beyond everything
    EXPECT_EQ(t.stack.lyingOn(0, kCard), (QList<int>{2, 3, 4}));
    EXPECT_EQ(t.stack.lyingOn(3, kCard), (QList<int>{}));
    EXPECT_EQ(t.stack.lyingOn(9, kCard), (QList<int>{}));
}

TEST(CardStackTest, PushInsertAndTheLimit)
{
    Cards t;
    TCard *a = t.place(0, 0, 0);
    TCard *b = t.place(1, 0, 0);
    TCard *c = t.place(2, 0, 0);
    t.stack.push(a);   // to the top
    EXPECT_EQ(t.stack.cards(), (QList<TCard *>{b, c, a}));
    t.stack.insert(1, a);   // back between b and c
    EXPECT_EQ(t.stack.cards(), (QList<TCard *>{b, a, c}));

    std::array<TCard, CardStack::kMaxCards + 1> many;
    CardStack full;
    for (TCard &card : many)
        full.push(&card);
    EXPECT_EQ(full.count(), CardStack::kMaxCards);
}

TEST(GeometryTest, BordersAndClamping)
{
    EXPECT_TRUE(insideCard({171, 196}, {100, 100}, kCard));
    EXPECT_FALSE(insideCard({172, 150}, {100, 100}, kCard));
    EXPECT_TRUE(cardsTouch({0, 0}, {71, 96}, kCard));
    EXPECT_FALSE(cardsTouch({0, 0}, {72, 0}, kCard));
    EXPECT_EQ(clampToTable({-5, 900}, {500, 400}, kCard), QPoint(0, 304));
    EXPECT_EQ(clampToTable({480, -1}, {500, 400}, kCard), QPoint(429, 0));
}

TEST(DropHighlightTest, ByCardTheLatestEnteredWins)
{
    DropHighlight h;
    h.setPoints({{100, 0}, {140, 0}, {400, 0}});
    const QPoint origin(0, 300);
    struct Step
    {
        QPoint corner;
        int hide, show, highlighted;
    };
    const Step steps[] = {
        {{40, 0}, -1, 0, 0},      // touches the first only
        {{80, 0}, 0, 1, 1},       // and now the second: it was entered last
        {{80, 0}, -1, -1, 1},     // nothing changes
        {{40, 0}, 1, 0, 0},       // left the second: back to the first
        {{250, 200}, 0, -1, -1},  // left both
    };
    for (const Step &s : steps) {
        const auto change = h.update(s.corner, {}, origin, kCard);
        EXPECT_EQ(change.hide, s.hide) << s.corner.x();
        EXPECT_EQ(change.show, s.show) << s.corner.x();
        EXPECT_EQ(h.highlighted(), s.highlighted) << s.corner.x();
    }
}

TEST(DropHighlightTest, ByPointerAndNeverTheOrigin)
{
    DropHighlight h;
    h.setMode(2);
    h.setMode(3);
    EXPECT_EQ(h.mode(), 2);
    h.setPoints({{0, 0}, {200, 0}});
    const QPoint origin(0, 0);
    EXPECT_EQ(h.update({}, {10, 10}, origin, kCard).show, -1);
    EXPECT_EQ(h.update({}, {210, 10}, origin, kCard).show, 1);
    const auto left = h.update({}, {300, 10}, origin, kCard);
    EXPECT_EQ(left.hide, 1);
    EXPECT_EQ(h.highlighted(), -1);
}

} // namespace
