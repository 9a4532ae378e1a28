#include "SolitaireGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace solitaire;

namespace {

using How = SolitaireGame::Placement::How;

// "7H", "TD", "AS": rank A23456789TJQK, suit CDHS.
Card cardOf(const std::string &name)
{
    const std::string ranks = "A23456789TJQK";
    const std::string suits = "CDHS";
    return {Suit(suits.find(name.at(1))), int(ranks.find(name.at(0))) + 1, false};
}

std::string nameOf(const Card &card)
{
    return std::string(1, "A23456789TJQK"[card.rank - 1]) + "CDHS"[card.suit];
}

// The unshuffled order of one pack: ace of clubs, ace of diamonds, ace of hearts, ace of spades,
// two of clubs, ...
std::vector<Card> canonicalPack()
{
    std::vector<Card> cards;
    for (int rank = 1; rank <= 13; ++rank)
        for (Suit suit : {Clubs, Diamonds, Hearts, Spades})
            cards.push_back({suit, rank, false});
    return cards;
}

// A deal described by the cards that matter; every other place gets a card not named anywhere.
// Reserve and tableau lists name a pile's top cards (the last one is the top), the stock list
// its next cards (the first one comes next).
struct Wanted
{
    std::vector<std::string> reserve;
    std::vector<std::vector<std::string>> tableau;
    std::vector<std::string> foundations;
    std::vector<std::string> stock;
};

// Which card number lands where depends only on the definition, so a deal with placeholder cards
// tells where each wanted card has to stand in the deck.
SolitaireGame dealWanted(const GameDefinition &def, const Wanted &want)
{
    SolitaireGame dry(def, std::vector<Card>(std::size_t(def.cardCount())));
    dry.deal();
    std::map<int, std::string> names;
    auto fromEnd = [&](const std::vector<int> &pile, const std::vector<std::string> &top) {
        for (std::size_t i = 0; i < top.size() && i < pile.size(); ++i)
            names[pile[pile.size() - top.size() + i]] = top[i];
    };
    fromEnd(dry.reserve(), want.reserve);
    for (std::size_t n = 0; n < want.tableau.size(); ++n)
        fromEnd(dry.tableau()[n], want.tableau[n]);
    for (std::size_t f = 0; f < want.foundations.size(); ++f)
        names[dry.foundationTops()[f]] = want.foundations[f];
    for (std::size_t i = 0; i < want.stock.size(); ++i)
        names[dry.stock()[i]] = want.stock[i];

    std::vector<Card> spare;
    for (int pack = 0; pack < def.DeckCount; ++pack)
        for (const Card &card : canonicalPack())
            spare.push_back(card);
    for (const auto &[id, name] : names) {
        const auto it = std::find_if(spare.begin(), spare.end(),
                                     [&](const Card &c) { return nameOf(c) == name; });
        EXPECT_NE(it, spare.end()) << name << " named twice";
        if (it != spare.end())
            spare.erase(it);
    }
    std::vector<Card> deck;
    for (int id = 0; id < def.cardCount(); ++id) {
        if (names.count(id)) {
            deck.push_back(cardOf(names[id]));
        } else {
            deck.push_back(spare.front());
            spare.erase(spare.begin());
        }
    }
    SolitaireGame game(def, deck);
    game.deal();
    return game;
}

SolitaireGame dealWanted(GameType type, const Wanted &want)
{
    return dealWanted(definitionOf(type), want);
}

int idOf(const SolitaireGame &game, const std::string &name)
{
    for (int id = 0; id < game.cardCount(); ++id)
        if (nameOf(game.card(id)) == name)
            return id;
    ADD_FAILURE() << "no card " << name;
    return -1;
}

// One drop of a scripted game: the card by name, the drop index, the expected answer.
struct Drop
{
    std::string card;
    int index;
    bool valid;
};

void playDrops(SolitaireGame &game, const std::vector<Drop> &drops)
{
    for (const Drop &d : drops) {
        const std::string before = game.toText();
        const auto result = game.drop(idOf(game, d.card), d.index);
        EXPECT_EQ(result.valid, d.valid) << d.card << " on " << d.index << "\n" << before;
        if (!result.valid) {
            EXPECT_EQ(game.toText(), before) << "a refused drop changed the game";
        }
    }
}

int totalCards(const SolitaireGame &game)
{
    int total = game.stockLeft() + int(game.waste().size()) + int(game.reserve().size());
    for (const auto &pile : game.tableau())
        total += int(pile.size());
    for (int count : game.foundationCounts())
        total += count;
    return total;
}

} // namespace

TEST(SolitaireDefinitions, SixGameTypes)
{
    struct Row
    {
        GameType type;
        const char *name;
        int tableau, foundations, foundationDeal, reserve, cards, stockDeal, passLimit;
        Rules tableauRules, foundationRules;
        Point firstPile, lastPile, firstFoundation, lastFoundation;
        bool fastDeal, tightFan;
    };
    const Rules klondike = BuildDown | AlternateColours | FannedDrop | EmptyKing | MoveSequences | DealToLongest;
    const Rules baseRank = BuildUp | AceOnKing | SameSuit | EmptyBaseRank;
    const Row rows[] = {
        {GameType::Canfield, "Canfield", 4, 4, 1, 13, 52, 3, 0,
         BuildDown | KingOnAce | AlternateColours | FannedDrop | EmptyFromReserve | EmptyFromWaste | BottomDraggable,
         baseRank, {219, 170}, {525, 170}, {219, 15}, {525, 15}, false, false},
        {GameType::FourSeasons, "Four Seasons", 5, 4, 1, 0, 52, 1, 1,
         BuildDown | KingOnAce | EmptyFromTableau | EmptyFromWaste, baseRank, {321, 15}, {321, 325}, {219, 15},
         {423, 325}, false, false},
        {GameType::Klondike1, "Klondike 1", 7, 4, 0, 0, 52, 1, 1, klondike, BuildUp | SameSuit | EmptyAce,
         {15, 170}, {627, 170}, {321, 15}, {627, 15}, false, false},
        {GameType::Klondike2, "Klondike 2", 7, 4, 0, 0, 52, 3, 0, klondike, BuildUp | SameSuit | EmptyAce,
         {15, 170}, {627, 170}, {321, 15}, {627, 15}, false, false},
        {GameType::Streets, "Streets", 10, 8, 0, 0, 104, 1, 1,
         BuildDown | AlternateColours | FannedDrop | FanUpward | EmptyFromTableau | EmptyFromWaste | DealToLongest
             | AllFaceUp,
         BuildUp | SameSuit | EmptyAce, {15, 555}, {933, 555}, {219, 15}, {933, 15}, true, false},
        {GameType::Yukon, "Yukon", 7, 4, 0, 0, 52, 0, 0, klondike, BuildUp | SameSuit | EmptyAce, {15, 170},
         {627, 170}, {321, 15}, {627, 15}, true, true},
    };
    for (const Row &r : rows) {
        const GameDefinition d = definitionOf(r.type);
        SCOPED_TRACE(r.name);
        EXPECT_EQ(d.GameName, r.name);
        EXPECT_EQ(d.TableauCount, r.tableau);
        EXPECT_EQ(int(d.TableauPlaces.size()), r.tableau);
        EXPECT_EQ(d.FoundationCount, r.foundations);
        EXPECT_EQ(int(d.FoundationPlaces.size()), r.foundations);
        EXPECT_EQ(d.FoundationDeal, r.foundationDeal);
        EXPECT_EQ(d.ReserveCount, r.reserve);
        EXPECT_EQ(d.cardCount(), r.cards);
        EXPECT_EQ(d.StockDeal, r.stockDeal);
        EXPECT_EQ(d.PassLimit, r.passLimit);
        EXPECT_EQ(d.TableauRules, r.tableauRules);
        EXPECT_EQ(d.FoundationRules, r.foundationRules);
        EXPECT_EQ(d.TableauPlaces.front(), r.firstPile);
        EXPECT_EQ(d.TableauPlaces.back(), r.lastPile);
        EXPECT_EQ(d.FoundationPlaces.front(), r.firstFoundation);
        EXPECT_EQ(d.FoundationPlaces.back(), r.lastFoundation);
        EXPECT_EQ(d.FastDeal, r.fastDeal);
        EXPECT_EQ(d.TightFan, r.tightFan);
    }
    EXPECT_EQ(definitionOf(GameType::Klondike1).CardCounts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(definitionOf(GameType::Yukon).CardCounts, (std::vector<int>{1, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(definitionOf(GameType::Yukon).FaceDownCounts, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(definitionOf(GameType::Streets).CardCounts, std::vector<int>(10, 4));
    EXPECT_TRUE(definitionOf(GameType::Canfield).CardCounts.empty());
}

TEST(SolitaireDeal, PilesFaceDownCardsAndStock)
{
    struct Row
    {
        GameType type;
        int fanStep, steps, faceDown, stockLeft;
        std::vector<int> pileSizes;
    };
    const Row rows[] = {
        {GameType::Canfield, 20, 18, 0, 34, {1, 1, 1, 1}},
        {GameType::FourSeasons, 20, 6, 0, 46, {1, 1, 1, 1, 1}},
        {GameType::Klondike1, 20, 28, 21, 24, {1, 2, 3, 4, 5, 6, 7}},
        {GameType::Klondike2, 20, 28, 21, 24, {1, 2, 3, 4, 5, 6, 7}},
        {GameType::Streets, -20, 40, 0, 64, std::vector<int>(10, 4)},
        {GameType::Yukon, 14, 52, 21, 0, {1, 6, 7, 8, 9, 10, 11}},
    };
    for (const Row &r : rows) {
        const GameDefinition def = definitionOf(r.type);
        SCOPED_TRACE(def.GameName);
        SolitaireGame game(def, std::vector<Card>(std::size_t(def.cardCount())));
        EXPECT_EQ(game.fanStep(), r.fanStep);
        const auto steps = game.deal();
        ASSERT_EQ(int(steps.size()), r.steps);
        for (int i = 0; i < r.steps; ++i)
            EXPECT_EQ(steps[std::size_t(i)].card, i) << "cards come off the stock in order";
        EXPECT_EQ(int(std::count_if(steps.begin(), steps.end(), [](const auto &s) { return !s.turnUp; })), r.faceDown);
        EXPECT_EQ(game.stockLeft(), r.stockLeft);
        std::vector<int> sizes;
        for (const auto &pile : game.tableau()) {
            sizes.push_back(int(pile.size()));
            EXPECT_TRUE(game.card(pile.back()).faceUp);
        }
        EXPECT_EQ(sizes, r.pileSizes);
        EXPECT_TRUE(game.deal().empty()) << "a game is dealt once";
    }
}

TEST(SolitaireDeal, PlacesAndOrder)
{
    using P = SolitaireGame::Pile;
    SolitaireGame klondike(definitionOf(GameType::Klondike1), std::vector<Card>(52));
    const auto k = klondike.deal();
    // Round by round: the second card of the second pile is the eighth card dealt.
    EXPECT_EQ(k[1].to, (Point{117, 170}));
    EXPECT_FALSE(k[1].turnUp);
    EXPECT_EQ(k[7].index, 1);
    EXPECT_EQ(k[7].to, (Point{117, 190}));
    EXPECT_TRUE(k[7].turnUp);
    EXPECT_EQ(k[27].index, 6);
    EXPECT_EQ(k[27].to, (Point{627, 290}));
    EXPECT_EQ(klondike.stock().front(), 28);

    SolitaireGame streets(definitionOf(GameType::Streets), std::vector<Card>(104));
    const auto s = streets.deal();
    EXPECT_EQ(s[39].to, (Point{933, 555 - 60})) << "Streets fans upward";

    std::vector<Card> deck = canonicalPack();
    deck[17] = cardOf("9S"); // the card dealt to the first foundation
    SolitaireGame canfield(definitionOf(GameType::Canfield), deck);
    const auto c = canfield.deal();
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(c[std::size_t(i)].pile, P::Reserve);
        EXPECT_EQ(c[std::size_t(i)].to, kReservePlace);
        EXPECT_TRUE(c[std::size_t(i)].turnUp);
    }
    EXPECT_EQ(c[13].pile, P::Tableau);
    EXPECT_EQ(c[16].to, (Point{525, 170}));
    EXPECT_EQ(c[17].pile, P::Foundation);
    EXPECT_EQ(c[17].to, (Point{219, 15}));
    EXPECT_EQ(canfield.baseRank(), 9);
    EXPECT_EQ(canfield.reserve().back(), 12);
    EXPECT_EQ(canfield.foundationCounts(), (std::vector<int>{1, 0, 0, 0}));

    SolitaireGame yukon(definitionOf(GameType::Yukon), std::vector<Card>(52));
    yukon.deal();
    // The second pile: one card face down, five face up, 14 pixels apart.
    const auto &pile = yukon.tableau()[1];
    EXPECT_FALSE(yukon.card(pile[0]).faceUp);
    EXPECT_TRUE(yukon.card(pile[1]).faceUp);
    EXPECT_EQ(yukon.dropPoints()[1], (Point{117, 170 + 5 * 14}));
}

TEST(SolitaireLists, DraggableAndDropPoints)
{
    SolitaireGame klondike(definitionOf(GameType::Klondike1), canonicalPack());
    klondike.deal();
    EXPECT_EQ(klondike.draggable().size(), 28u) << "every tableau card with sequence moves";
    const auto points = klondike.dropPoints();
    ASSERT_EQ(points.size(), 11u);
    EXPECT_EQ(points[0], (Point{15, 170}));
    EXPECT_EQ(points[6], (Point{627, 290}));
    EXPECT_EQ(points[7], (Point{321, 15}));
    klondike.clickStock();
    EXPECT_EQ(klondike.draggable().back(), 28) << "the waste's top card";

    SolitaireGame canfield = dealWanted(GameType::Canfield, {{"QC"}, {{"8H"}, {"7S"}, {"9C"}, {"KD"}}, {}, {}});
    EXPECT_EQ(canfield.draggable(), (std::vector<int>{idOf(canfield, "8H"), idOf(canfield, "7S"),
                                                       idOf(canfield, "9C"), idOf(canfield, "KD"),
                                                       idOf(canfield, "QC")}));
    playDrops(canfield, {{"7S", 0, true}});
    // A pile of two offers its bottom card as well.
    EXPECT_EQ(canfield.draggable().front(), idOf(canfield, "8H"));
    EXPECT_EQ(canfield.draggable()[1], idOf(canfield, "7S"));
    EXPECT_EQ(canfield.dropPoints()[0], (Point{219, 190}));
    EXPECT_EQ(canfield.dropPoints()[1], (Point{321, 170})) << "an empty pile's own place";
}

TEST(SolitaireDrops, CanfieldEmptyPileTakesReserveThenWasteNeverTableau)
{
    const Wanted want{{"QC"}, {{"5H"}, {"6S"}, {"9C"}, {"8D"}}, {"2H"}, {"2C", "3C", "4D"}};
    SolitaireGame game = dealWanted(GameType::Canfield, want);
    game.clickStock(); // 4D on the waste
    playDrops(game, {
                        {"5H", 1, true},  // pile 1 empties
                        {"8D", 0, false}, // from another tableau pile
                        {"4D", 0, false}, // the waste while the reserve still holds cards
                        {"QC", 0, true},  // the reserve's top card
                    });
    const auto placed = game.tableau()[0];
    EXPECT_EQ(placed, (std::vector<int>{idOf(game, "QC")}));

    // With the reserve used up, the waste's top card may fill an empty pile.
    GameDefinition small = definitionOf(GameType::Canfield);
    small.ReserveCount = 1;
    SolitaireGame drained = dealWanted(small, want);
    drained.clickStock();
    playDrops(drained, {
                           {"4D", 0, false},
                           {"5H", 1, true},
                           {"4D", 0, false}, // the reserve still holds QC
                           {"QC", 0, true},
                           {"8D", 2, true},  // pile 4 empties
                           {"5H", 3, false}, // still never from the tableau
                           {"4D", 3, true},
                       });
}

TEST(SolitaireDrops, CanfieldFoundationsBuildFromBaseRankRoundTheCorner)
{
    SolitaireGame game =
        dealWanted(GameType::Canfield, {{"KS"}, {{"AS"}, {"2S"}, {"QH"}, {"KD"}}, {"QS"}, {}});
    ASSERT_EQ(game.baseRank(), 12);
    const int f0 = 4, f1 = 5;
    playDrops(game, {
                        {"2S", f0, false}, // the king comes first
                        {"KD", f1, false}, // an empty foundation takes only the base rank
                        {"KS", f0, true},
                        {"AS", f0, true}, // round the corner: ace on king
                        {"2S", f0, true},
                        {"QH", f1, true},
                        {"KD", f1, false}, // same suit only
                    });
    EXPECT_EQ(game.foundationCounts(), (std::vector<int>{4, 1, 0, 0}));
    EXPECT_EQ(game.foundationTops()[0], idOf(game, "2S"));
}

TEST(SolitaireDrops, FoundationDropReplacesTheShownCard)
{
    SolitaireGame game = dealWanted(GameType::Klondike1, {{}, {{"AC"}, {"2C"}}, {}, {}});
    const auto ace = game.drop(idOf(game, "AC"), 7);
    ASSERT_TRUE(ace.valid);
    EXPECT_EQ(ace.removedFoundationCard, -1);
    const auto two = game.drop(idOf(game, "2C"), 7);
    ASSERT_TRUE(two.valid);
    EXPECT_EQ(two.removedFoundationCard, idOf(game, "AC"));
    ASSERT_EQ(two.placements.size(), 1u);
    EXPECT_EQ(two.placements[0].how, How::OnMarker);
    EXPECT_EQ(two.placements[0].at, (Point{321, 15}));
    EXPECT_EQ(two.turnUp, game.tableau()[1].back()) << "the card under 2C turns up";
    EXPECT_TRUE(game.card(two.turnUp).faceUp);
}

TEST(SolitaireDrops, KlondikeEmptyPileTakesOnlyAKingWithTheCardsOnIt)
{
    SolitaireGame game = dealWanted(GameType::Klondike1, {{}, {{"5H"}, {"6S"}, {"KC"}, {"QD"}, {"QS"}}, {}, {}});
    playDrops(game, {
                        {"5H", 1, true}, // pile 1 empties
                        {"QS", 0, false},
                        {"QD", 2, true},
                    });
    const int underKing = game.tableau()[2][1];
    const auto r = game.drop(idOf(game, "KC"), 0);
    ASSERT_TRUE(r.valid) << game.toText();
    ASSERT_EQ(r.placements.size(), 2u);
    EXPECT_EQ(r.placements[0].card, idOf(game, "KC"));
    EXPECT_EQ(r.placements[0].how, How::OnMarker);
    EXPECT_EQ(r.placements[0].at, (Point{15, 170}));
    EXPECT_EQ(r.placements[1].card, idOf(game, "QD"));
    EXPECT_EQ(r.placements[1].how, How::Move);
    EXPECT_EQ(r.placements[1].at, (Point{15, 190}));
    EXPECT_EQ(r.turnUp, underKing);
    EXPECT_EQ(game.tableau()[0], (std::vector<int>{idOf(game, "KC"), idOf(game, "QD")}));
    EXPECT_EQ(game.tableau()[2].size(), 2u);
    EXPECT_EQ(game.dropPoints()[0], (Point{15, 190}));
}

TEST(SolitaireDrops, KlondikeCardUnderAnotherRefusedOnFoundation)
{
    SolitaireGame game = dealWanted(GameType::Klondike1, {{}, {{"AH"}, {"2H"}, {"AS"}}, {}, {}});
    playDrops(game, {
                        {"AH", 7, true},
                        {"AS", 1, true},
                        {"2H", 7, false}, // AS lies on it
                        {"AS", 8, true},
                        {"2H", 7, true},
                    });
}

TEST(SolitaireDrops, YukonDeepCardTakesEverythingOnIt)
{
    // The last pile: six cards face down, then five face up that are no sequence.
    SolitaireGame game = dealWanted(GameType::Yukon, {{}, {{"8S"}, {}, {}, {}, {}, {"6C", "JD", "JC", "JH", "7D"},
                                                           {"7H", "2C", "KD", "5S", "9H"}},
                                                      {}, {}});
    const int hidden = game.tableau()[6][5];
    playDrops(game, {{"6C", 5, false}}); // it would fit on 7D, but that is its own pile
    const auto r = game.drop(idOf(game, "7H"), 0);
    ASSERT_TRUE(r.valid) << game.toText();
    const std::vector<std::string> moved = {"7H", "2C", "KD", "5S", "9H"};
    ASSERT_EQ(r.placements.size(), moved.size());
    for (std::size_t j = 0; j < moved.size(); ++j) {
        EXPECT_EQ(r.placements[j].card, idOf(game, moved[j]));
        EXPECT_EQ(r.placements[j].how, j == 0 ? How::At : How::Move);
        EXPECT_EQ(r.placements[j].at, (Point{15, 170 + int(j + 1) * 14}));
    }
    EXPECT_EQ(r.turnUp, hidden);
    EXPECT_TRUE(game.card(hidden).faceUp);
    EXPECT_EQ(game.tableau()[0].size(), 6u);
    EXPECT_EQ(game.tableau()[6].size(), 6u);
    EXPECT_EQ(game.dropPoints()[0], (Point{15, 170 + 5 * 14}));
}

TEST(SolitaireDrops, CanfieldBottomCardTakesItsPileAlong)
{
    SolitaireGame game = dealWanted(GameType::Canfield, {{}, {{"8H"}, {"7S"}, {"9C"}, {"KD"}}, {}, {}});
    playDrops(game, {
                        {"7S", 0, true},
                        {"8H", 4, false}, // never to a foundation with a card on it
                        {"8H", 1, false}, // an empty pile takes no tableau card
                    });
    const auto r = game.drop(idOf(game, "8H"), 2);
    ASSERT_TRUE(r.valid);
    ASSERT_EQ(r.placements.size(), 2u);
    EXPECT_EQ(r.placements[0].how, How::At);
    EXPECT_EQ(r.placements[0].at, (Point{423, 190}));
    EXPECT_EQ(r.placements[1].card, idOf(game, "7S"));
    EXPECT_EQ(r.placements[1].how, How::Move);
    EXPECT_EQ(r.placements[1].at, (Point{423, 210}));
    EXPECT_EQ(r.turnUp, -1);
    EXPECT_TRUE(game.tableau()[0].empty());
    EXPECT_EQ(game.tableau()[2].size(), 3u);
}

// The tableau rules of the games that build down, from deals fixed here: the rank, the colour,
// the king that may go on an ace, and what an empty pile takes. Drop indexes: Canfield's piles are
// 0-3, its foundations 4-7; Four Seasons' piles 0-4, foundations 5-8; Streets' piles 0-9,
// foundations 10-17.
TEST(SolitaireDrops, TableauRulesOfTheGamesThatBuildDown)
{
    struct Case
    {
        const char *what;
        GameType type;
        Wanted want;
        int stockClicks;
        std::vector<Drop> drops;
    };
    const Case cases[] = {
        {"Canfield builds down by one rank in alternate colours", GameType::Canfield,
         {{"6D"}, {{"7S"}, {"5H"}, {"8D"}, {"6C"}}, {"2C"}, {}}, 0,
         {
             {"5H", 0, false}, // two ranks below
             {"8D", 0, false}, // one rank above
             {"6C", 0, false}, // the right rank, the same colour
             {"6D", 0, true},
             {"5H", 0, false}, // same colour as 6D
         }},
        {"Canfield puts a king on an ace, in alternate colours, but no ace on a king", GameType::Canfield,
         {{}, {{"AS"}, {"KH"}, {"KC"}, {"AD"}}, {"2C"}, {}}, 0,
         {
             {"KC", 0, false}, // a king on an ace keeps the colour rule
             {"AD", 2, false}, // the tableau has no ace on a king
             {"KH", 0, true},
         }},
        {"Four Seasons builds down by one rank whatever the colour", GameType::FourSeasons,
         {{}, {{"7S"}, {"5S"}, {"8S"}, {"6S"}, {"9D"}}, {"2C"}, {}}, 0,
         {
             {"5S", 0, false},
             {"8S", 0, false},
             {"6S", 0, true},
             {"8S", 4, true},
         }},
        {"Four Seasons puts a king on an ace, and no two on an ace", GameType::FourSeasons,
         {{}, {{"AC"}, {"KC"}, {"2S"}, {"QH"}, {"JD"}}, {"3H"}, {}}, 0,
         {
             {"2S", 0, false}, // building up is no tableau move
             {"QH", 0, false},
             {"KC", 0, true},
             {"QH", 0, true},
         }},
        {"Four Seasons: an empty pile takes a tableau card or the waste's top card", GameType::FourSeasons,
         {{}, {{"5H"}, {"6S"}, {"9C"}, {"JD"}, {"2D"}}, {"3C"}, {"8S"}}, 1,
         {
             {"5H", 1, true}, // pile 0 empties
             {"9C", 0, true}, // any card from the tableau, no king needed
             {"8S", 2, true}, // the waste into the pile 9C left
             {"JD", 2, false}, // not empty any more: JD is no seven
         }},
        {"Streets builds down by one rank in alternate colours", GameType::Streets,
         {{}, {{"7S"}, {"6S"}, {"6H"}, {"8D"}, {"5D"}}, {}, {}}, 0,
         {
             {"6S", 0, false},
             {"8D", 0, false},
             {"5D", 0, false}, // two ranks below
             {"6H", 0, true},
             {"5D", 0, false}, // same colour as 6H
         }},
        {"Streets: an empty pile takes a tableau card or the waste's top card", GameType::Streets,
         {{}, {{"4C", "3C", "2C", "AC"}, {"5D"}, {"4H", "3H", "2H", "AH"}}, {}, {"QS"}}, 1,
         {
             {"AC", 10, true}, {"2C", 10, true}, {"3C", 10, true}, {"4C", 10, true}, // pile 0 empties
             {"5D", 0, true},
             {"AH", 11, true}, {"2H", 11, true}, {"3H", 11, true}, {"4H", 11, true}, // pile 2 empties
             {"QS", 2, true},
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SolitaireGame game = dealWanted(c.type, c.want);
        for (int i = 0; i < c.stockClicks; ++i)
            game.clickStock();
        playDrops(game, c.drops);
        EXPECT_EQ(totalCards(game), game.cardCount()) << "no card lost or doubled";
    }
}

// Streets fans upward: a card dropped on a pile lies one fan step above its last card, and a card
// on an empty pile lies on the pile's own place.
TEST(SolitaireDrops, StreetsDropsFanUpward)
{
    SolitaireGame game = dealWanted(GameType::Streets, {{}, {{"7S"}, {"6H"}}, {}, {}});
    ASSERT_EQ(game.fanStep(), -20);
    EXPECT_EQ(game.dropPoints()[0], (Point{15, 555 - 3 * 20}));
    const auto r = game.drop(idOf(game, "6H"), 0);
    ASSERT_TRUE(r.valid) << game.toText();
    ASSERT_EQ(r.placements.size(), 1u);
    EXPECT_EQ(r.placements[0].how, How::At);
    EXPECT_EQ(r.placements[0].at, (Point{15, 555 - 4 * 20}));
    EXPECT_EQ(game.dropPoints()[0], (Point{15, 555 - 4 * 20}));
    EXPECT_EQ(game.dropPoints()[1], (Point{117, 555 - 2 * 20})) << "pile 1 lost its last card";
}

TEST(SolitaireDrops, ImpossibleDropsChangeNothing)
{
    SolitaireGame canfield = dealWanted(GameType::Canfield, {{}, {{"8H"}, {"7S"}, {"6H"}, {"KD"}}, {"5C"}, {}});
    playDrops(canfield, {{"7S", 0, true}, {"6H", 0, true}}); // 8H 7S 6H: 7S is neither bottom nor top
    SolitaireGame klondike(definitionOf(GameType::Klondike1), canonicalPack());
    klondike.deal();
    struct Case
    {
        const char *what;
        SolitaireGame *game;
        int card;
        int index;
    };
    const Case cases[] = {
        {"no drop point", &klondike, 0, -1},
        {"drop index past the foundations", &klondike, 0, 11},
        {"unknown card", &klondike, -1, 0},
        {"card number past the deck", &klondike, 52, 1},
        {"a stock card", &klondike, klondike.stock().front(), 0},
        {"a face-down card", &klondike, klondike.tableau()[6][0], 0},
        {"a foundation's card", &canfield, canfield.foundationTops()[0], 1},
        {"a middle card without sequence moves", &canfield, idOf(canfield, "7S"), 1},
    };
    for (const Case &c : cases) {
        const std::string before = c.game->toText();
        const auto r = c.game->drop(c.card, c.index);
        EXPECT_FALSE(r.valid) << c.what;
        EXPECT_TRUE(r.placements.empty()) << c.what;
        EXPECT_EQ(c.game->toText(), before) << c.what;
    }
}

TEST(SolitaireStock, PassesAndNextRound)
{
    struct Row
    {
        GameType type;
        int clicksPerPass;
        bool offered;
    };
    const Row rows[] = {
        {GameType::Klondike1, 24, false},
        {GameType::FourSeasons, 46, false},
        {GameType::Klondike2, 8, true},
        {GameType::Canfield, 12, true},
    };
    for (const Row &r : rows) {
        const GameDefinition def = definitionOf(r.type);
        SCOPED_TRACE(def.GameName);
        SolitaireGame game(def, canonicalPack());
        game.deal();
        const std::vector<int> firstStock = game.stock();
        for (int pass = 1; pass <= (r.offered ? 3 : 1); ++pass) {
            std::vector<int> dealt;
            for (int click = 0; click < r.clicksPerPass; ++click) {
                EXPECT_FALSE(game.nextRoundOffered());
                const auto cards = game.clickStock();
                EXPECT_EQ(int(cards.size()), std::min(def.StockDeal, int(firstStock.size() - dealt.size())));
                for (int id : cards)
                    EXPECT_TRUE(game.card(id).faceUp);
                dealt.insert(dealt.end(), cards.begin(), cards.end());
            }
            EXPECT_EQ(dealt, firstStock) << "each pass deals the stock in the same order";
            EXPECT_EQ(game.waste(), firstStock);
            EXPECT_EQ(game.stockLeft(), 0);
            EXPECT_EQ(game.passCount(), pass);
            EXPECT_EQ(game.nextRoundOffered(), r.offered);
            EXPECT_TRUE(game.clickStock().empty());
            const auto returned = game.nextRound();
            if (!r.offered) {
                EXPECT_TRUE(returned.empty());
                EXPECT_EQ(game.waste(), firstStock);
                break;
            }
            EXPECT_EQ(returned, firstStock);
            EXPECT_EQ(game.stock(), firstStock) << "the first card dealt to the waste comes next";
            EXPECT_TRUE(game.waste().empty());
            EXPECT_FALSE(game.nextRoundOffered());
            EXPECT_FALSE(game.card(game.stock().front()).faceUp);
        }
    }
}

// Whole games: a deal built so that every card can go to a foundation in turn, played by a
// simple player through the model: any card that fits a foundation goes there, otherwise the
// stock is clicked, and a spent stock is turned over while that is allowed.
namespace {

SolitaireGame solvableDeal(GameType type, int baseRank)
{
    const GameDefinition def = definitionOf(type);
    SolitaireGame dry(def, std::vector<Card>(std::size_t(def.cardCount())));
    dry.deal();
    // The order the cards reach the foundations: by rank from the base rank on, round the corner.
    std::vector<Card> order;
    for (int i = 0; i < 13; ++i)
        for (Suit suit : {Clubs, Diamonds, Hearts, Spades})
            for (int pack = 0; pack < def.DeckCount; ++pack)
                order.push_back({suit, (baseRank - 1 + i) % 13 + 1, false});
    // The order the card numbers become free: the foundation's dealt card, then the reserve and
    // the piles level by level from their tops, then the stock click by click, each click's cards
    // reversed so the first one needed lies on top of the waste.
    std::vector<int> ids;
    for (int top : dry.foundationTops())
        if (top >= 0)
            ids.push_back(top);
    std::vector<std::vector<int>> stacks{dry.reserve()};
    stacks.insert(stacks.end(), dry.tableau().begin(), dry.tableau().end());
    for (std::size_t level = 0; level < 13; ++level)
        for (const auto &stack : stacks)
            if (level < stack.size())
                ids.push_back(stack[stack.size() - 1 - level]);
    const std::vector<int> &stock = dry.stock();
    for (std::size_t i = 0; i < stock.size(); i += std::size_t(def.StockDeal)) {
        const std::size_t end = std::min(stock.size(), i + std::size_t(def.StockDeal));
        for (std::size_t j = end; j > i; --j)
            ids.push_back(stock[j - 1]);
    }
    EXPECT_EQ(ids.size(), order.size());
    std::vector<Card> deck(order.size());
    for (std::size_t i = 0; i < ids.size() && i < order.size(); ++i)
        deck[std::size_t(ids[i])] = order[i];
    SolitaireGame game(def, deck);
    game.deal();
    return game;
}

} // namespace

TEST(SolitaireWholeGames, EachGamePlayedOutToTheFoundations)
{
    struct Row
    {
        GameType type;
        int baseRank;
        int stockClicks;
    };
    const Row rows[] = {
        {GameType::Canfield, 11, 12},  {GameType::FourSeasons, 5, 46}, {GameType::Klondike1, 1, 24},
        {GameType::Klondike2, 1, 8},   {GameType::Streets, 1, 64},     {GameType::Yukon, 1, 0},
    };
    for (const Row &r : rows) {
        SolitaireGame game = solvableDeal(r.type, r.baseRank);
        SCOPED_TRACE(game.definition().GameName);
        const int tableauCount = game.definition().TableauCount;
        int clicks = 0;
        for (int action = 0; action < 1000 && !game.allOnFoundations(); ++action) {
            bool moved = false;
            for (int card : game.draggable()) {
                for (int f = 0; f < game.definition().FoundationCount && !moved; ++f)
                    moved = game.drop(card, tableauCount + f).valid;
                if (moved)
                    break;
            }
            ASSERT_EQ(totalCards(game), game.cardCount()) << game.toText();
            if (moved)
                continue;
            if (game.stockLeft() > 0) {
                game.clickStock();
                ++clicks;
            } else if (game.nextRoundOffered()) {
                game.nextRound();
            } else {
                break;
            }
        }
        EXPECT_TRUE(game.allOnFoundations()) << game.toText();
        EXPECT_EQ(clicks, r.stockClicks);
        if (r.type == GameType::Canfield || r.type == GameType::FourSeasons) {
            EXPECT_EQ(game.baseRank(), r.baseRank);
        }
    }
}
