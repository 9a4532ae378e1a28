/*
 * Unit tests of MemoryEngine with no widgets involved. They cover deals across sizes and seeds,
 * the results of click sequences on a fixed text board, the wait after a miss, the win and stop(),
 * text parsing that refuses damaged boards, and the time format.
 */
#include "MemoryEngine.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {
using Turn = MemoryEngine::Turn;

// Faces 0..7 in pairs side by side: cards 0 and 1 match, 2 and 3 match, and so on.
const char *const kPairsInRows = "0 0 1 1\n2 2 3 3\n4 4 5 5\n6 6 7 7\n";

// Counts the cards of each face; a correct deal has cardCount() / 2 keys, each with a count of 2.
std::map<int, int> faceCounts(const MemoryEngine &e)
{
    std::map<int, int> counts;
    for (int i = 0; i < e.cardCount(); ++i)
        ++counts[e.face(i)];
    return counts;
}

// fromText() leaves the engine stopped, so start() is needed before turn() accepts any card.
MemoryEngine running(const char *board)
{
    MemoryEngine e;
    EXPECT_TRUE(e.fromText(board));
    e.start();
    return e;
}
} // namespace

TEST(MemoryDeal, EverySizeHoldsDistinctFacesExactlyTwiceAllFaceDown)
{
    for (int n : MemoryEngine::kSizes) {
        // Includes 0 and the largest 32-bit seed as edge values.
        for (std::uint32_t seed : {0u, 1u, 12345u, 0xFFFFFFFFu}) {
            SCOPED_TRACE("n=" + std::to_string(n) + " seed=" + std::to_string(seed));
            KRandom random(seed);
            MemoryEngine e;
            e.deal(n, random);
            ASSERT_EQ(e.boardSize(), n);
            ASSERT_EQ(e.cardCount(), n * n);
            const auto counts = faceCounts(e);
            // As many faces as pairs proves that no face was drawn for two pairs.
            EXPECT_EQ(int(counts.size()), n * n / 2);
            for (const auto &[face, count] : counts) {
                EXPECT_GE(face, 0);
                EXPECT_LT(face, MemoryEngine::kFaceCount);
                EXPECT_EQ(count, 2) << "face " << face;
            }
            for (int i = 0; i < e.cardCount(); ++i)
                EXPECT_FALSE(e.isOpen(i));
            EXPECT_FALSE(e.running());
            EXPECT_FALSE(e.clickable(0)) << "no game runs yet";
        }
    }
}

// The 72 pairs of the 12 x 12 board use every face; equal seeds give equal text, and a different
// seed gives a different board.
TEST(MemoryDeal, TheLargestBoardUsesAllSeventyTwoFacesAndTheSeedDecidesTheBoard)
{
    KRandom a(77), b(77), c(78);
    MemoryEngine ea, eb, ec;
    ea.deal(12, a);
    eb.deal(12, b);
    ec.deal(12, c);
    EXPECT_EQ(faceCounts(ea).size(), 72u);
    EXPECT_EQ(ea.toText(), eb.toText());
    EXPECT_NE(ea.toText(), ec.toText());
}

// Covers zero, a negative, sizes between valid ones and one past the largest.
TEST(MemoryDeal, AnUnknownSizeDealsTheSmallBoard)
{
    for (int n : {0, 3, 5, 13, -4}) {
        KRandom random(1);
        MemoryEngine e;
        e.deal(n, random);
        EXPECT_EQ(e.boardSize(), 4) << n;
    }
}

TEST(MemoryTurns, StepsCountPairsOfTurnedCardsMatchedOrNot)
{
    struct Case
    {
        const char *name;
        std::vector<int> clicks;   // a turnBack() follows every Miss
        std::vector<Turn> results;
        int steps;
        int pairs;
        int openCount;
    };
    // Traced on kPairsInRows: in the miss-then-pair case, cards 0 and 2 differ (faces 0 and 1),
    // turnBack() closes both, then 0 and 1 match, giving 2 steps and 1 pair; 16 is one past the
    // last of 16 cards.
    const Case cases[] = {
        {"one card", {0}, {Turn::First}, 0, 0, 1},
        {"a pair", {0, 1}, {Turn::First, Turn::Pair}, 1, 1, 0},
        {"a miss", {0, 2}, {Turn::First, Turn::Miss}, 1, 0, 0},
        {"the first card again", {0, 0}, {Turn::First, Turn::Ignored}, 0, 0, 1},
        {"a found pair again", {0, 1, 0, 1}, {Turn::First, Turn::Pair, Turn::Ignored, Turn::Ignored}, 1, 1, 0},
        {"miss, then the pair", {0, 2, 0, 1}, {Turn::First, Turn::Miss, Turn::First, Turn::Pair}, 2, 1, 0},
        {"off the board", {-1, 16}, {Turn::Ignored, Turn::Ignored}, 0, 0, 0},
        {"pair after pair", {5, 4, 15, 14}, {Turn::First, Turn::Pair, Turn::First, Turn::Pair}, 2, 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine for each case, so no case sees another's state.
        MemoryEngine e = running(kPairsInRows);
        std::vector<Turn> results;
        for (int card : c.clicks) {
            results.push_back(e.turn(card));
            if (results.back() == Turn::Miss)
                e.turnBack();
        }
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(e.steps(), c.steps);
        EXPECT_EQ(e.pairsFound(), c.pairs);
        EXPECT_EQ(e.openCount(), c.openCount);
    }
}

TEST(MemoryTurns, AMissWaitsForItsTurnBackThenBothCardsFaceDown)
{
    MemoryEngine e = running(kPairsInRows);
    EXPECT_EQ(e.turn(0), Turn::First);
    // Card 4 is the first card of the second row, with face 2, so it misses card 0.
    EXPECT_EQ(e.turn(4), Turn::Miss);
    EXPECT_TRUE(e.waitingForTurnBack());
    EXPECT_EQ(e.toText(), "0* 0 1 1\n2* 2 3 3\n4 4 5 5\n6 6 7 7\n");
    // Nothing turns while the two cards are shown.
    EXPECT_EQ(e.turn(7), Turn::Ignored);
    EXPECT_FALSE(e.clickable(7));
    e.turnBack();
    EXPECT_EQ(e.toText(), kPairsInRows);
    EXPECT_TRUE(e.clickable(0));
    // Card 7 has face 3 and is closed, so it opens a new step once the wait is over.
    EXPECT_EQ(e.turn(7), Turn::First);
}

TEST(MemoryTurns, TheGameIsWonWhenEveryPairIsOpenAndStopTakesTheClicksAway)
{
    MemoryEngine e = running(kPairsInRows);
    // Cards 2k and 2k + 1 match, so eight steps open every pair.
    for (int card = 0; card < 16; card += 2) {
        EXPECT_FALSE(e.allFound());
        e.turn(card);
        e.turn(card + 1);
    }
    EXPECT_TRUE(e.allFound());
    EXPECT_EQ(e.steps(), 8);

    MemoryEngine f = running(kPairsInRows);
    f.turn(0);
    // stop() during an open step takes the clicks away; start() zeroes the counters, and turns are
    // accepted again.
    f.stop();
    EXPECT_EQ(f.turn(2), Turn::Ignored);
    EXPECT_EQ(f.pairsFound(), 0);
    f.start();
    EXPECT_EQ(f.steps(), 0);
    EXPECT_EQ(f.turn(2), Turn::First);
}

TEST(MemoryText, DamagedBoardsAreRefusedAndChangeNothing)
{
    const char *const damaged[] = {
        "",
        "0 0 1\n",                                   // not a square of a board size
        "0 0 1 1\n2 2 3 3\n4 4 5 5\n6 6 7 72\n",     // a face beyond the last
        "0 0 1 1\n2 2 3 3\n4 4 5 5\n6 6 6 7\n",      // a face three times, another once
        "0 0 1 1\n2 2 3 3\n4 4 5 5\n6 6 7 8\n",      // two faces once each
        "0 0 1 1\n2 2 3 3\n4 4 5 5\n6 6 7 x\n",
        "0 0 1 1\n2 2 3 3\n4 4 5 5\n6 6 7 -7\n",
        "0 0 1 1\n2 2 3 3\n4 4 5 5\n6 6 7 *\n",
    };
    // Each damaged text is tried on an engine holding kPairsInRows, whose text must come back
    // unchanged after the refusal.
    for (const char *text : damaged) {
        MemoryEngine e;
        ASSERT_TRUE(e.fromText(kPairsInRows));
        EXPECT_FALSE(e.fromText(text)) << text;
        EXPECT_EQ(e.toText(), kPairsInRows) << text;
    }
}

TEST(MemoryText, TimeIsHoursMinutesSecondsOfAtLeastTwoDigits)
{
    // 999 ms rounds down to 0 seconds, 3599999 ms is 3599 s (one short of an hour), and -5 is
    // clamped to zero.
    const std::pair<long long, const char *> cases[] = {
        {0, "00:00:00"},       {999, "00:00:00"},         {1000, "00:00:01"},
        {59999, "00:00:59"},   {61000, "00:01:01"},       {3600000, "01:00:00"},
        {3599999, "00:59:59"}, {360000000, "100:00:00"},  {-5, "00:00:00"},
    };
    for (const auto &[ms, text] : cases)
        EXPECT_EQ(MemoryEngine::formatTime(ms), text) << ms;
}
