/*
 * Turns each game type into the GameDefinition that SolitaireGame is built from: pile counts, rule
 * flags, deal counts and pixel places. Klondike 1, Klondike 2 and Yukon share one Klondike
 * template that differs in stock deal, pass limit and name, and Yukon then replaces its tableau
 * counts. Piles laid in a row are spaced 102 pixels apart.
 */
#include "SolitaireGame.h"

namespace solitaire {

namespace {

// Gives count places at height y, dx apart from x0; for example row(4, 321, 102, 15) gives x 321,
// 423, 525 and 627.
std::vector<Point> row(int count, int x0, int dx, int y)
{
    std::vector<Point> places;
    for (int n = 0; n < count; ++n)
        places.push_back({x0 + dx * n, y});
    return places;
}

constexpr Rules kKlondikeTableau =
    BuildDown | AlternateColours | FannedDrop | EmptyKing | MoveSequences | DealToLongest;
constexpr Rules kKlondikeFoundations = BuildUp | SameSuit | EmptyAce;
// Canfield and Four Seasons build their foundations from the first foundation's rank upward,
// past the king onto the ace.
constexpr Rules kBaseRankFoundations = BuildUp | AceOnKing | SameSuit | EmptyBaseRank;

// PassLimit 0 means unlimited passes. StockDeal 0 makes a stock click deal nothing, because
// clickStock takes the smaller of it and the stock size.
GameDefinition klondike(int stockDeal, int passLimit, const char *name)
{
    GameDefinition d;
    d.TableauCount = 7;
    d.TableauRules = kKlondikeTableau;
    d.CardCounts = {1, 2, 3, 4, 5, 6, 7};
    d.FoundationCount = 4;
    d.FoundationRules = kKlondikeFoundations;
    d.StockDeal = stockDeal;
    d.PassLimit = passLimit;
    d.FoundationPlaces = row(4, 321, 102, 15);
    d.TableauPlaces = row(7, 15, 102, 170);
    d.GameName = name;
    return d;
}

} // namespace

GameDefinition definitionOf(GameType type)
{
    GameDefinition d;
    switch (type) {
    // Thirteen reserve cards come off the stock first, then one card to each tableau pile
    // (CardCounts is empty, so these are face up), then one foundation card that fixes the base
    // rank.
    case GameType::Canfield:
        d.TableauCount = 4;
        d.TableauRules = BuildDown | KingOnAce | AlternateColours | FannedDrop | EmptyFromReserve
                         | EmptyFromWaste | BottomDraggable;
        d.FoundationDeal = 1;
        d.FoundationCount = 4;
        d.FoundationRules = kBaseRankFoundations;
        d.ReserveCount = 13;
        d.StockDeal = 3;
        d.PassLimit = 0;
        d.FoundationPlaces = row(4, 219, 102, 15);
        d.TableauPlaces = row(4, 219, 102, 170);
        d.GameName = "Canfield";
        break;
    // Five single cards form a cross with the foundations at its corners; one foundation card
    // fixes the base rank, and PassLimit 1 allows a single pass through the stock.
    case GameType::FourSeasons:
        d.TableauCount = 5;
        d.TableauRules = BuildDown | KingOnAce | EmptyFromTableau | EmptyFromWaste;
        d.FoundationDeal = 1;
        d.FoundationCount = 4;
        d.FoundationRules = kBaseRankFoundations;
        d.StockDeal = 1;
        d.PassLimit = 1;
        d.FoundationPlaces = {{219, 15}, {423, 15}, {219, 325}, {423, 325}};
        d.TableauPlaces = {{321, 15}, {219, 170}, {321, 170}, {423, 170}, {321, 325}};
        d.GameName = "Four Seasons";
        break;
    case GameType::Klondike1:
        // One card per click. With PassLimit 1, emptying the stock makes passCount 1, which is not
        // below 1, so no next round is offered.
        d = klondike(1, 1, "Klondike 1");
        break;
    case GameType::Klondike2:
        // Three cards per click, and PassLimit 0 offers a next round after every pass.
        d = klondike(3, 0, "Klondike 2");
        break;
    case GameType::Streets:
        d.TableauCount = 10;
        d.TableauRules = BuildDown | AlternateColours | FannedDrop | FanUpward | EmptyFromTableau
                         | EmptyFromWaste | DealToLongest | AllFaceUp;
        // Forty of the 104 cards go to the tableau. FanUpward makes the fan step -20, so these
        // piles, based at y 555, grow upward.
        d.CardCounts = std::vector<int>(10, 4);
        d.FoundationCount = 8;
        d.FoundationRules = kKlondikeFoundations;
        d.DeckCount = 2;
        d.StockDeal = 1;
        d.PassLimit = 1;
        d.FoundationPlaces = row(8, 219, 102, 15);
        d.TableauPlaces = row(10, 15, 102, 555);
        d.FastDeal = true;
        d.GameName = "Streets";
        break;
    case GameType::Yukon:
        d = klondike(0, 0, "Yukon");
        // The whole pack goes to the tableau (1 + 6 + 7 + ... + 11 = 52): there is no stock.
        d.CardCounts = {1, 6, 7, 8, 9, 10, 11};
        d.FaceDownCounts = {0, 1, 2, 3, 4, 5, 6};
        d.FastDeal = true;
        d.TightFan = true;
        break;
    }
    return d;
}

} // namespace solitaire
