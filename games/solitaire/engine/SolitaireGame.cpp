/*
 * Keeps a patience game as card numbers in stock, waste, reserve, tableau and foundation lists,
 * together with each card's last placed point. The constructor puts every card in the stock face
 * down. deal must run once before clickStock does anything, and clickStock offers nextRound when
 * the stock empties with passes left. drop finds the card with findSource, checks mayDrop against
 * the target's top card, updates the piles and returns the placements for the window to draw. A
 * foundation keeps only its top card and a count.
 */
#include "SolitaireGame.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace solitaire {

namespace {

// An index with no place gives (0, 0) instead of failing, so a definition with too few places
// still deals.
Point placeOf(const std::vector<Point> &places, int index)
{
    return index >= 0 && index < int(places.size()) ? places[std::size_t(index)] : Point{};
}

// A pile's entry of a per-pile count list; a list too short counts one card, as an empty one does.
int entryOf(const std::vector<int> &list, int index, int missing)
{
    return index < int(list.size()) ? list[std::size_t(index)] : missing;
}

// Gives rank then suit, for example TH for the ten of hearts, or (TH) when it is face down; a rank
// outside 1..13 prints as ?.
std::string cardText(const Card &card)
{
    static const char kRanks[] = "A23456789TJQK";
    static const char kSuits[] = "CDHS";
    // Face-down cards are shown in brackets. (Built by appending: GCC 12 warns falsely about
    // the overlap of a literal + string sum.)
    std::string text;
    if (!card.faceUp)
        text += '(';
    text += card.rank >= 1 && card.rank <= 13 ? kRanks[card.rank - 1] : '?';
    // suit & 3 keeps the index within the four suit letters.
    text += kSuits[card.suit & 3];
    if (!card.faceUp)
        text += ')';
    return text;
}

} // namespace

SolitaireGame::SolitaireGame(GameDefinition definition, std::vector<Card> deck)
    : m_def(std::move(definition))
    , m_cards(std::move(deck))
    , m_places(m_cards.size(), kStockPlace)
    , m_stock(m_cards.size())
    , m_tableau(std::size_t(std::max(0, m_def.TableauCount)))
    , m_foundationTop(std::size_t(std::max(0, m_def.FoundationCount)), -1)
    , m_foundationCount(std::size_t(std::max(0, m_def.FoundationCount)), 0)
{
    // The stock starts as 0, 1, ..., n-1, so card i is the i-th to come off, matching the deck's
    // deal order.
    std::iota(m_stock.begin(), m_stock.end(), 0);
    for (Card &card : m_cards)
        card.faceUp = false;
}

int SolitaireGame::fanStep() const
{
    int step = 20;
    if (m_def.TightFan)
        step -= 6;
    return (m_def.TableauRules & FanUpward) ? -step : step;
}

// Takes from the front, which is the next card in deal order. It returns -1 when the stock is
// empty, and deal uses that to stop early.
int SolitaireGame::takeFromStock()
{
    if (m_stock.empty())
        return -1;
    const int card = m_stock.front();
    m_stock.erase(m_stock.begin());
    return card;
}

std::vector<SolitaireGame::DealStep> SolitaireGame::deal()
{
    std::vector<DealStep> steps;
    // A second call returns no steps and leaves the piles as they are.
    if (m_dealt)
        return steps;
    m_dealt = true;

    // A definition asking for more cards than there are simply deals what there is.
    for (int i = 0; i < m_def.ReserveCount; ++i) {
        const int card = takeFromStock();
        if (card < 0)
            return steps;
        m_cards[std::size_t(card)].faceUp = true;
        place(card, kReservePlace);
        m_reserve.push_back(card);
        steps.push_back({card, Pile::Reserve, 0, kReservePlace, true});
    }

    const std::vector<int> &counts = m_def.CardCounts;
    // Cards go round-robin: in round r every pile whose count is at least r gets one card.
    // Klondike's 1..7 therefore takes seven rounds, and only pile 7 is dealt in round 7. Without
    // DealToLongest there is a single round.
    int rounds = 1;
    if ((m_def.TableauRules & DealToLongest) && !counts.empty())
        rounds = *std::max_element(counts.begin(), counts.end());
    // An empty CardCounts means one card per pile, dealt face up.
    const bool allUp = (m_def.TableauRules & AllFaceUp) || counts.empty();
    const int step = fanStep();
    for (int r = 1; r <= rounds; ++r) {
        for (int n = 0; n < int(m_tableau.size()); ++n) {
            const int count = entryOf(counts, n, 1);
            if (!counts.empty() && count < r)
                continue;
            const int card = takeFromStock();
            if (card < 0)
                return steps;
            // A card is face up when it is its pile's last (r == count), when all cards are up, or
            // when its round is past the pile's face-down count. In Yukon's third pile (7 cards, 2
            // down), rounds 1 and 2 lie face down and rounds 3 to 7 face up.
            const bool up = allUp || r == count
                            || (!m_def.FaceDownCounts.empty() && entryOf(m_def.FaceDownCounts, n, 0) < r);
            const Point base = placeOf(m_def.TableauPlaces, n);
            // Each round lies one fan step further from the pile's base: with step 20 the third
            // card is 40 pixels below it, and with Streets' -20 it is 40 pixels above.
            const Point to{base.x, base.y + (r - 1) * step};
            m_cards[std::size_t(card)].faceUp = up;
            place(card, to);
            m_tableau[std::size_t(n)].push_back(card);
            steps.push_back({card, Pile::Tableau, n, to, up});
        }
    }

    const int foundationDeal = std::min(m_def.FoundationDeal, int(m_foundationTop.size()));
    for (int f = 0; f < foundationDeal; ++f) {
        const int card = takeFromStock();
        if (card < 0)
            return steps;
        const Point to = placeOf(m_def.FoundationPlaces, f);
        m_cards[std::size_t(card)].faceUp = true;
        place(card, to);
        m_foundationTop[std::size_t(f)] = card;
        m_foundationCount[std::size_t(f)] = 1;
        // The first foundation card fixes the rank that mayDrop requires on any empty foundation;
        // a 7 dealt here makes every foundation start with a 7.
        if (f == 0 && (m_def.FoundationRules & EmptyBaseRank))
            m_baseRank = m_cards[std::size_t(card)].rank;
        steps.push_back({card, Pile::Foundation, f, to, true});
    }
    return steps;
}

std::vector<int> SolitaireGame::clickStock()
{
    std::vector<int> dealt;
    // Nothing happens before the deal or on an empty stock.
    if (!m_dealt || m_stock.empty())
        return dealt;
    // The last click of a three-card game may deal only one or two cards.
    const int k = std::min(m_def.StockDeal, int(m_stock.size()));
    for (int i = 0; i < k; ++i) {
        const int card = takeFromStock();
        m_cards[std::size_t(card)].faceUp = true;
        place(card, kWastePlace);
        m_waste.push_back(card);
        dealt.push_back(card);
    }
    // A pass ends on the click that empties the stock. Under PassLimit 1 passCount reaches 1 and
    // no round is offered; PassLimit 0 offers one every time.
    if (k > 0 && m_stock.empty()) {
        ++m_passCount;
        m_nextRoundOffered = m_def.PassLimit == 0 || m_passCount < m_def.PassLimit;
    }
    return dealt;
}

std::vector<int> SolitaireGame::nextRound()
{
    // The flag is cleared here, so a second call returns nothing until the stock runs out again.
    if (!m_nextRoundOffered)
        return {};
    m_nextRoundOffered = false;
    std::vector<int> waste;
    waste.swap(m_waste);
    // The waste's bottom card was dealt first, so it comes off the stock first again.
    for (int card : waste) {
        m_cards[std::size_t(card)].faceUp = false;
        place(card, kStockPlace);
        m_stock.push_back(card);
    }
    return waste;
}

std::vector<int> SolitaireGame::draggable() const
{
    std::vector<int> cards;
    for (const std::vector<int> &pile : m_tableau) {
        if (pile.empty())
            continue;
        // Under MoveSequences every card of every pile is listed, face-down ones too; findSource
        // refuses face-down cards later.
        if (m_def.TableauRules & MoveSequences) {
            cards.insert(cards.end(), pile.begin(), pile.end());
            continue;
        }
        // Otherwise only the last card is listed, plus the first one under BottomDraggable when
        // the pile has more than one card.
        if ((m_def.TableauRules & BottomDraggable) && pile.size() > 1)
            cards.push_back(pile.front());
        cards.push_back(pile.back());
    }
    if (!m_reserve.empty())
        cards.push_back(m_reserve.back());
    if (!m_waste.empty())
        cards.push_back(m_waste.back());
    return cards;
}

// The order must match drop: tableau pile n is index n, and foundation f is TableauCount + f. A
// non-empty pile's point is its last card's place, so a drop fans the next card out from there.
std::vector<Point> SolitaireGame::dropPoints() const
{
    std::vector<Point> points;
    for (int n = 0; n < int(m_tableau.size()); ++n) {
        const std::vector<int> &pile = m_tableau[std::size_t(n)];
        points.push_back(pile.empty() ? placeOf(m_def.TableauPlaces, n) : m_places[std::size_t(pile.back())]);
    }
    for (int f = 0; f < int(m_foundationTop.size()); ++f)
        points.push_back(placeOf(m_def.FoundationPlaces, f));
    return points;
}

// Reserve and waste count only with their top cards and are checked first. A card found in a
// tableau pile but not offered ends the search with false.
bool SolitaireGame::findSource(int card, Source &source) const
{
    if (!m_reserve.empty() && m_reserve.back() == card) {
        source = {Pile::Reserve, 0, 0};
        return true;
    }
    if (!m_waste.empty() && m_waste.back() == card) {
        source = {Pile::Waste, 0, 0};
        return true;
    }
    for (int s = 0; s < int(m_tableau.size()); ++s) {
        const std::vector<int> &pile = m_tableau[std::size_t(s)];
        const auto it = std::find(pile.begin(), pile.end(), card);
        if (it == pile.end())
            continue;
        const int k = int(it - pile.begin());
        // Only what the table offers for dragging: face-up cards among the draggable ones.
        const bool offered = (m_def.TableauRules & MoveSequences) || k + 1 == int(pile.size())
                             || ((m_def.TableauRules & BottomDraggable) && k == 0);
        if (!offered || !m_cards[std::size_t(card)].faceUp)
            return false;
        source = {Pile::Tableau, s, k};
        return true;
    }
    return false;
}

bool SolitaireGame::mayDrop(const Card &c, const Source &source, bool toFoundation, int topCard) const
{
    const Rules rules = toFoundation ? m_def.FoundationRules : m_def.TableauRules;
    // On an empty target, EmptyBaseRank overrides the other empty rules and admits only the base
    // rank, and only onto a foundation. EmptyFromWaste also requires the reserve to be empty.
    if (topCard < 0) {
        if (rules & EmptyBaseRank)
            return toFoundation && c.rank == m_baseRank;
        return ((rules & EmptyFromReserve) && source.pile == Pile::Reserve)
               || ((rules & EmptyFromWaste) && source.pile == Pile::Waste && m_reserve.empty())
               || ((rules & EmptyFromTableau) && source.pile == Pile::Tableau)
               || ((rules & EmptyAce) && c.rank == 1) || ((rules & EmptyKing) && c.rank == 13);
    }
    const Card &u = m_cards[std::size_t(topCard)];
    // A round-the-corner move skips the rank checks but still faces the suit and colour checks; in
    // Canfield a black king may go on a red ace.
    const bool roundTheCorner = ((rules & AceOnKing) && c.rank == 1 && u.rank == 13)
                                || ((rules & KingOnAce) && c.rank == 13 && u.rank == 1);
    if (!roundTheCorner) {
        // For example, BuildUp on a 5 wants a 6, and BuildDown on a 5 wants a 4.
        if ((rules & BuildUp) && c.rank != u.rank + 1)
            return false;
        if ((rules & BuildDown) && c.rank != u.rank - 1)
            return false;
        if ((rules & BuildUpOrDown) && std::abs(c.rank - u.rank) != 1)
            return false;
    }
    if ((rules & SameSuit) && c.suit != u.suit)
        return false;
    if ((rules & AlternateColours) && c.red() == u.red())
        return false;
    return true;
}

// Any rejected drop returns valid false and changes nothing. That covers a card or index out of
// range, a card that is not offered, a covered card going to a foundation, a drop back onto its
// own pile and a rule failure.
SolitaireGame::DropResult SolitaireGame::drop(int card, int index)
{
    DropResult result;
    const int tableauCount = int(m_tableau.size());
    if (card < 0 || card >= cardCount() || index < 0 || index >= tableauCount + int(m_foundationTop.size()))
        return result;
    Source source;
    if (!findSource(card, source))
        return result;

    // With seven tableau piles, index 9 is foundation 2.
    const bool toFoundation = index >= tableauCount;
    const int target = toFoundation ? index - tableauCount : index;
    const bool fromTableau = source.pile == Pile::Tableau;
    std::vector<int> *from = fromTableau ? &m_tableau[std::size_t(source.index)] : nullptr;
    const bool last = !fromTableau || source.position + 1 == int(from->size());
    // A card with others lying on it never goes to a foundation: they would be left in the air.
    if (toFoundation && !last)
        return result;
    if (!toFoundation && fromTableau && source.index == target)
        return result;
    const int top = toFoundation ? m_foundationTop[std::size_t(target)]
                                 : (m_tableau[std::size_t(target)].empty() ? -1 : m_tableau[std::size_t(target)].back());
    if (!mayDrop(m_cards[std::size_t(card)], source, toFoundation, top))
        return result;

    result.valid = true;
    // Read before the piles change, so it is the old top card's place.
    const Point at = dropPoints()[std::size_t(index)];
    const int step = fanStep();
    // A covered tableau card moves together with everything on it; under MoveSequences even a lone
    // last card takes this path.
    const bool sequence = !toFoundation && fromTableau && ((m_def.TableauRules & MoveSequences) || !last);
    if (sequence) {
        // The dragged card and every card on it, in order; a bottom card dragged in a game without
        // sequence moves takes its pile along the same way.
        std::vector<int> &to = m_tableau[std::size_t(target)];
        // e shifts the offsets. Onto a card at y 170 with step 20, the cards land at 190, 210 and
        // so on; onto an empty pile, the first card lands on the marker at 170 and the next at
        // 190.
        const int e = top < 0 ? 1 : 0;
        for (int j = 0; source.position + j < int(from->size()); ++j) {
            Placement p;
            p.card = (*from)[std::size_t(source.position + j)];
            if (j == 0 && top < 0) {
                p.how = Placement::How::OnMarker;
                p.at = at;
            } else {
                p.how = j == 0 ? Placement::How::At : Placement::How::Move;
                p.at = {at.x, at.y + (j + 1 - e) * step};
            }
            place(p.card, p.at);
            to.push_back(p.card);
            result.placements.push_back(p);
        }
    } else {
        Placement p;
        p.card = card;
        // Without FannedDrop, a card dropped on a tableau card lands right on that card's place,
        // as it would on a foundation.
        if (!toFoundation && top >= 0 && (m_def.TableauRules & FannedDrop)) {
            p.how = Placement::How::At;
            p.at = {at.x, at.y + step};
        } else {
            // The replaced foundation card is reported so the window can take it off the table;
            // after this only the count remembers it.
            if (toFoundation && top >= 0)
                result.removedFoundationCard = top;
            p.how = Placement::How::OnMarker;
            p.at = at;
        }
        place(card, p.at);
        result.placements.push_back(p);
        if (source.pile == Pile::Reserve)
            m_reserve.pop_back();
        else if (source.pile == Pile::Waste)
            m_waste.pop_back();
        if (toFoundation) {
            m_foundationTop[std::size_t(target)] = card;
            ++m_foundationCount[std::size_t(target)];
        } else {
            m_tableau[std::size_t(target)].push_back(card);
        }
    }
    if (fromTableau) {
        // Cuts the moved cards off the source pile.
        from->resize(std::size_t(source.position));
        // The newly exposed last card turns face up and is reported in turnUp.
        if (!from->empty() && !m_cards[std::size_t(from->back())].faceUp) {
            m_cards[std::size_t(from->back())].faceUp = true;
            result.turnUp = from->back();
        }
    }
    return result;
}

bool SolitaireGame::allOnFoundations() const
{
    const int onFoundations = std::accumulate(m_foundationCount.begin(), m_foundationCount.end(), 0);
    // A game with no cards never reports all of them on the foundations.
    return cardCount() > 0 && onFoundations == cardCount();
}

// Lists each pile in its stored order with face-down cards in brackets. A foundation shows its top
// card and its count, for example "foundation 1: KH of 13".
std::string SolitaireGame::toText() const
{
    auto list = [this](const std::vector<int> &cards) {
        std::string text;
        for (int card : cards) {
            text += ' ';
            text += cardText(m_cards[std::size_t(card)]);
        }
        return text;
    };
    std::string text = m_def.GameName + ", pass " + std::to_string(m_passCount)
                       + (m_nextRoundOffered ? ", next round offered" : "") + "\n";
    text += "stock:" + list(m_stock) + "\n";
    text += "waste:" + list(m_waste) + "\n";
    text += "reserve:" + list(m_reserve) + "\n";
    for (std::size_t n = 0; n < m_tableau.size(); ++n)
        text += "tableau " + std::to_string(n + 1) + ":" + list(m_tableau[n]) + '\n';
    for (std::size_t f = 0; f < m_foundationTop.size(); ++f) {
        text += "foundation " + std::to_string(f + 1) + ":";
        if (m_foundationTop[f] >= 0) {
            text += ' ';
            text += cardText(m_cards[std::size_t(m_foundationTop[f])]);
            text += " of ";
            text += std::to_string(m_foundationCount[f]);
        }
        text += "\n";
    }
    return text;
}

} // namespace solitaire
