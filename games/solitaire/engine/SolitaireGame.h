#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The rules of the six patience games, driven by one game definition: which piles there are,
// where they lie, how many cards they get and which cards may be dropped where. The model knows
// the cards only by number (their place in the deal order) and tells the window what to draw:
// where each card of the deal goes, what a stock click deals, and what a drop moves.
namespace solitaire {

// A point on the table: a card's top-left corner, in pixels.
struct Point
{
    int x = 0;
    int y = 0;
    friend bool operator==(const Point &, const Point &) = default;
};

// Suits in the deck's order: clubs, diamonds, hearts, spades.
enum Suit : std::uint8_t { Clubs, Diamonds, Hearts, Spades };

struct Card
{
    Suit suit = Clubs;
    int rank = 1;   // 1 ace .. 13 king
    bool faceUp = false;
    bool red() const { return suit == Diamonds || suit == Hearts; }
};

// Rule flags: one set for the tableau piles, one for the foundations.
enum Rule : std::uint32_t {
    BuildUp = 1u << 0,
    BuildDown = 1u << 1,
    BuildUpOrDown = 1u << 2,
    KingOnAce = 1u << 3,
    AceOnKing = 1u << 4,
    SameSuit = 1u << 5,
    AlternateColours = 1u << 6,
    FannedDrop = 1u << 7,
    FanUpward = 1u << 8,
    EmptyBaseRank = 1u << 9,
    EmptyFromReserve = 1u << 10,
    EmptyFromTableau = 1u << 11,
    EmptyFromWaste = 1u << 12,
    EmptyAce = 1u << 13,
    EmptyKing = 1u << 14,
    MoveSequences = 1u << 15,
    BottomDraggable = 1u << 16,
    DealToLongest = 1u << 17,
    AllFaceUp = 1u << 18,
};
using Rules = std::uint32_t;

enum class GameType { Canfield, FourSeasons, Klondike1, Klondike2, Streets, Yukon };

// The game's places that never change.
inline constexpr Point kStockPlace{15, 15};
inline constexpr Point kWastePlace{117, 15};
inline constexpr Point kReservePlace{15, 170};

struct GameDefinition
{
    int TableauCount = 0;
    Rules TableauRules = 0;
    std::vector<int> CardCounts;       // empty: one card each
    std::vector<int> FaceDownCounts;   // empty: see the deal
    int FoundationDeal = 0;
    int FoundationCount = 0;
    Rules FoundationRules = 0;
    int ReserveCount = 0;
    int DeckCount = 1;                 // 2: two packs
    int StockDeal = 0;
    int PassLimit = 0;                 // 0: unlimited
    std::vector<Point> FoundationPlaces;
    std::vector<Point> TableauPlaces;
    bool FastDeal = false;
    bool TightFan = false;
    std::string GameName;              // "Canfield", "Four Seasons", "Klondike 1", ...

    int cardCount() const { return DeckCount == 2 ? 104 : 52; }
};

// The definition of each game type.
GameDefinition definitionOf(GameType type);

// The game in play.
class SolitaireGame
{
public:
    // `deck`: the cards in deal order (the first is dealt first); a card's number is its index
    // here. Its size is the definition's card count.
    SolitaireGame(GameDefinition definition, std::vector<Card> deck);

    const GameDefinition &definition() const { return m_def; }
    // Vertical distance of the cards of a tableau pile: 20, -20 fanning upward, 6 closer when tight.
    int fanStep() const;

    // --- The deal ---
    enum class Pile { Stock, Waste, Reserve, Tableau, Foundation };
    struct DealStep
    {
        int card = -1;
        Pile pile = Pile::Tableau;
        int index = 0;   // tableau pile or foundation
        Point to;
        bool turnUp = false;
    };
    // Deals the reserve, the tableau rounds and the foundation cards, in the order the cards
    // come off the stock. Called once, on a fresh game.
    std::vector<DealStep> deal();

    // --- The stock ---
    int stockLeft() const { return int(m_stock.size()); }
    // A click on the stock: up to StockDeal cards go to the waste face up, in this order.
    std::vector<int> clickStock();
    int passCount() const { return m_passCount; }
    // "Következő kör" is offered: the stock ran out and another pass is allowed.
    bool nextRoundOffered() const { return m_nextRoundOffered; }
    // "Következő kör": the waste becomes the stock again in the order it was dealt; returns the
    // waste as it was, bottom first.
    std::vector<int> nextRound();

    // --- What the table is told ---
    // Cards that may be picked up.
    std::vector<int> draggable() const;
    // One per tableau pile (its last card's place, or the pile's place when empty), then one per
    // foundation. A drop index below TableauCount is a tableau pile.
    std::vector<Point> dropPoints() const;

    // --- Drops ---
    struct Placement
    {
        int card = -1;
        enum class How { OnMarker, At, Move } how = How::At;
        Point at;   // for At and Move
    };
    struct DropResult
    {
        bool valid = false;
        // A foundation's card that goes off the table before the dragged card lands on it.
        int removedFoundationCard = -1;
        // The dragged card first (OnMarker or At, no animation), then the cards that follow it
        // (Move, animated).
        std::vector<Placement> placements;
        // The source pile's new last card, turned face up.
        int turnUp = -1;
    };
    // The dragged card `card` was dropped on drop point `index` (-1: none). A valid drop is
    // carried out on the model.
    DropResult drop(int card, int index);

    // --- State ---
    const Card &card(int id) const { return m_cards[std::size_t(id)]; }
    int cardCount() const { return int(m_cards.size()); }
    const std::vector<int> &stock() const { return m_stock; }      // next card first
    const std::vector<int> &waste() const { return m_waste; }      // top last
    const std::vector<int> &reserve() const { return m_reserve; }  // top last
    const std::vector<std::vector<int>> &tableau() const { return m_tableau; }   // first card first
    const std::vector<int> &foundationTops() const { return m_foundationTop; }    // -1: empty
    const std::vector<int> &foundationCounts() const { return m_foundationCount; }
    int baseRank() const { return m_baseRank; }   // 0 without EmptyBaseRank
    bool allOnFoundations() const;
    // A text dump of every pile, for tests.
    std::string toText() const;

private:
    // Where a drag starts.
    struct Source
    {
        Pile pile = Pile::Tableau;
        int index = 0;      // tableau pile
        int position = 0;   // the card's place in that pile
    };

    int takeFromStock();
    void place(int card, Point at) { m_places[std::size_t(card)] = at; }
    bool findSource(int card, Source &source) const;
    bool mayDrop(const Card &dragged, const Source &source, bool toFoundation, int topCard) const;

    GameDefinition m_def;
    std::vector<Card> m_cards;
    std::vector<Point> m_places;   // each card's place on the table, as last placed
    std::vector<int> m_stock;
    std::vector<int> m_waste;
    std::vector<int> m_reserve;
    std::vector<std::vector<int>> m_tableau;
    std::vector<int> m_foundationTop;
    std::vector<int> m_foundationCount;
    int m_baseRank = 0;
    int m_passCount = 0;
    bool m_nextRoundOffered = false;
    bool m_dealt = false;
};

} // namespace solitaire
