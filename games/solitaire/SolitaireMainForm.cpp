/*
 * Runs a solitaire window by tying a TCardTable, which draws and animates the cards, to a
 * SolitaireGame, which decides every move. readOptions stores the saved deck and back and defers
 * buildTable to the event loop; only a table built there enables the game-type items. Choosing a
 * type deals: the shuffled table cards are indexed in m_cards and m_ids, passed to the game as
 * Card values, and the game's deal steps are replayed on the table. Stock clicks, drops and the
 * next round likewise ask the game first and replay its answer. updateLists then copies the game's
 * draggable cards and drop points back to the table.
 */
#include "SolitaireMainForm.h"

#include "CardTable.h"
#include "SolitaireOptionsForm.h"
#include "SolitaireSettings.h"
#include "Sprite.h"
#include "app/WindowLook.h"
#include "core/Random.h"
#include "dialogs/MessageBoxes.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

using namespace solitaire;

namespace {

// This is the client size for every game type except Streets, which clientWidth widens.
constexpr int kClientWidth = 711;
constexpr int kClientHeight = 680;
constexpr int kStreetsWidth = 1019;   // the tenth pile and the eighth foundation end at x = 1004

struct GameTypeItem
{
    const char *text;
    GameType type;
};
// Each entry becomes one menu action, in this order, stored at the same index in GameTypeItems.
constexpr GameTypeItem kGameTypeItems[] = {
    {"Canfield", GameType::Canfield},
    {"Four Seasons", GameType::FourSeasons},
    {"Klondike - Egy körös", GameType::Klondike1},
    {"Klondike - Végtelen körös", GameType::Klondike2},
    {"Streets", GameType::Streets},
    {"Yukon", GameType::Yukon},
};

// The base class constructor receives this configuration, so it is built before any member of the
// window exists.
GameWindowConfig solitaireConfig()
{
    GameWindowConfig config;
    config.caption = QStringLiteral("Pasziánsz");
    config.clientSize = QSize(kClientWidth, kClientHeight);
    config.newGameItem = Menus::kNewDeal;
    config.leaveItem = Menus::kExitToMainMenu;
    config.optionsMenu = Menus::withKey(Menus::kOptions, Menus::kOptionsKey);
    config.aboutMenu = Menus::withKey(Menus::kAbout, Menus::kAboutKey);
    return config;
}

// A joker's suit is passed to the game as a club. Value counts from zero while rank counts from
// one, so a Value of 0 becomes rank 1.
Card gameCard(const TCard *card)
{
    Card c;
    c.suit = Suit(card->Suit == csJoker ? csClub : card->Suit);
    c.rank = int(card->Value) + 1;
    c.faceUp = card->FaceUp;
    return c;
}

} // namespace

TSolitaireMain::TSolitaireMain(QWidget *parent) : TGameWindow(solitaireConfig(), parent)
{
    // Every start deals new games.
    globalRandom().randomize();

    // This button starts the next round. It stays hidden and disabled until clickStock finds the
    // game offering another round, and every deal hides it again.
    Button1 = new QPushButton(QStringLiteral("Következő kör"), client());
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(2, 13, 111, 100);
    Button1->hide();
    Button1->setEnabled(false);
    connect(Button1, &QPushButton::clicked, this, &TSolitaireMain::Button1Click);

    m_peek = new QLabel(client());
    // Clicks pass through the peek picture to the table underneath while it is shown.
    m_peek->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_peek->hide();
    // One timer for the peek: a second right-click starts the time anew, so the card shown now
    // gets its full time and is not hidden early by the time left over from the one before.
    m_peekTimer = new QTimer(this);
    m_peekTimer->setSingleShot(true);
    m_peekTimer->setTimerType(Qt::PreciseTimer);   // never shorter than promised
    m_peekTimer->setInterval(kPeekTime);
    connect(m_peekTimer, &QTimer::timeout, m_peek, &QLabel::hide);

    QMenu *types = addGameMenu(Menus::kGameType);
    for (std::size_t i = 0; i < std::size(kGameTypeItems); ++i) {
        const GameType type = kGameTypeItems[i].type;
        GameTypeItems[i] = types->addAction(QString::fromUtf8(kGameTypeItems[i].text), this,
                                            [this, type] { chooseGameType(type); });
        // Choosing a game needs the table, so these items stay off until buildTable has made it.
        GameTypeItems[i]->setEnabled(false);
    }
    // The new-deal item is enabled only by the first deal.
    newGameItem()->setEnabled(false);
}

void TSolitaireMain::buildTable()
{
    try {
        CardTable1 = new TCardTable(client());
    } catch (const ECardTableError &error) {
        // Without cards there is nothing to play: the reason, and back to the main menu.
        Msg::error(this, error.message());
        // The game-type items were never enabled, so nothing else can use the missing table before
        // the window closes.
        close();
        return;
    }
    CardTable1->setObjectName(QStringLiteral("CardTable1"));
    CardTable1->SetAlignClient(true);
    CardTable1->SetStretchBackground(true);
    CardTable1->SetPlaceDeckOffset(7);
    CardTable1->SetCardSpeed(10);
    CardTable1->SetDragAndDrop(true);
    CardTable1->SetDragFromDeck(false);
    CardTable1->SetDragFaceDown(false);
    CardTable1->SetLiftOffset(true);
    CardTable1->SetAutoResize(true);
    CardTable1->SetMinWidth(500);
    CardTable1->SetMinHeight(400);
    // A flat background of grey 192, 192, 192 whose colours never change.
    TBackdrop &flat = CardTable1->BackDrop();
    flat.SetChangeRColour(false);
    flat.SetChangeGColour(false);
    flat.SetChangeBColour(false);
    flat.SetStartR(192);
    flat.SetStartG(192);
    flat.SetStartB(192);
    flat.SetEnabled(true);
    CardTable1->SetTurnOverAnimationSpeed(3);
    CardTable1->SetTurnOverAnimationVertical(true);
    CardTable1->SetAutoShadeMode(1);
    CardTable1->SetSlowMoveRegion(false);
    CardTable1->OnCardClickEvent = [this](TCard *card, Qt::MouseButton button) { CardTable1CardClick(card, button); };
    // Only the drop index is passed on; the coordinates the table reports are ignored.
    CardTable1->OnCardDropEvent = [this](TCard *card, int, int, int, int, int index) {
        CardTable1CardDrop(card, index);
    };

    TCardDeck &deck = CardTable1->CardDeck();
    try {
        deck.SetDeckName(m_stored.deck);
    } catch (const ECardTableError &error) {
        // A damaged deck: the one in use stays and the player is told why.
        Msg::error(this, error.message());
    }
    try {
        deck.SetCardBack(m_stored.back);
    } catch (const ECardTableError &error) {
        // A damaged back picture: the cards show the back in use and the player is told why, as
        // for a damaged deck; the back chooser shows which back cannot be read. The stored choice
        // itself is not lost.
        m_keptBack = m_stored.back;
        Msg::error(this, error.message());
    }
    CardTable1->RefreshBackground();
    CardTable1->show();
    // Picking anything in the options dialog clears m_keptBack, so from then on the deck's actual
    // choice is saved.
    Options = new TOptions(CardTable1, this);
    // Once the player chooses, the deck's own deck and back are what is written.
    connect(Options, &TOptions::choiceMade, this, [this] { m_keptBack = 0; });
    // Only now, with a table, can a game type be chosen.
    for (QAction *item : GameTypeItems)
        item->setEnabled(true);
}

TSolitaireMain::~TSolitaireMain() = default;

int TSolitaireMain::clientWidth(GameType type)
{
    return type == GameType::Streets ? kStreetsWidth : kClientWidth;
}

void TSolitaireMain::readOptions(const Settings &settings)
{
    m_stored = SolitaireSettings::readOptions(settings);
    // A zero-delay single shot runs buildTable from the event loop after readOptions has returned
    // and m_stored is filled.
    QTimer::singleShot(0, this, &TSolitaireMain::buildTable);
}

void TSolitaireMain::writeOptions(Settings &settings)
{
    // No table, no choice made: what the file holds stays.
    if (!CardTable1)
        return;
    SolitaireSettings::Options o;
    o.deck = CardTable1->CardDeck().DeckName();
    // m_keptBack above 0 means the stored back could not be loaded and no choice has been made
    // since.
    o.back = m_keptBack > 0 ? m_keptBack : CardTable1->CardDeck().CardBack();
    SolitaireSettings::writeOptions(settings, o);
}

void TSolitaireMain::showOptions()
{
    // Before buildTable has run there is no dialog, and the request does nothing.
    if (Options)
        Options->exec();
}

void TSolitaireMain::chooseGameType(GameType type)
{
    // Choosing the type already being played does nothing; New Deal is how the same type is dealt
    // again.
    if (!CardTable1 || (m_type == type && m_game))
        return;
    m_type = type;
    // Only Streets needs another width. The window stays where it is: the player may have put it
    // somewhere, and a new deal is no reason to take it away from there.
    const QSize wanted(clientWidth(type), kClientHeight);
    // The size is changed only when it differs from the one the configuration holds, and
    // Placement::KeepPlace keeps the window where it is.
    if (wanted != config().clientSize)
        setClientSize(wanted, Placement::KeepPlace);
    deal();
}

void TSolitaireMain::newGame()
{
    // Without a chosen type there is nothing to deal again.
    if (m_type && CardTable1)
        deal();
}

void TSolitaireMain::deal()
{
    const GameDefinition def = definitionOf(*m_type);
    Button1->hide();
    Button1->setEnabled(false);
    // A peek left from the previous game must not stay over the new deal.
    m_peekTimer->stop();
    m_peek->hide();

    CardTable1->ResetTable();
    const QString name = QString::fromStdString(def.GameName);
    // Markers are cleared only when the game changes; for the same game, ShowMarker below sets
    // them again at the same places.
    if (name != PreviousGameName)
        CardTable1->HideAllMarkers();
    PreviousGameName = name;

    TCardDeck &deck = CardTable1->CardDeck();
    deck.ResetDeck();
    // The same number of cards keeps the cards and their pictures.
    if (deck.Count() != def.cardCount())
        deck.SetCardCount(def.cardCount());

    const int speed = CardTable1->CardSpeed();
    const int turnSpeed = CardTable1->TurnOverAnimationSpeed();
    // Fast-deal games move cards 15 and turn them 8 faster during the deal. Both speeds are
    // restored from the saved values once the deal is done.
    if (def.FastDeal) {
        CardTable1->SetCardSpeed(speed + 15);
        CardTable1->SetTurnOverAnimationSpeed(turnSpeed + 8);
    }
    CardTable1->SetTurnOverAnimationLift(false);
    CardTable1->SetSlowMoveRegion(false);
    setWindowTitle(korimboCaption(QStringLiteral("Pasziánsz"), name));

    // Marker numbers count from 1 in the order of the definition's places.
    for (std::size_t i = 0; i < def.FoundationPlaces.size(); ++i)
        CardTable1->ShowMarker(mkBottom02, def.FoundationPlaces[i].x, def.FoundationPlaces[i].y, int(i) + 1);
    for (std::size_t i = 0; i < def.TableauPlaces.size(); ++i)
        CardTable1->ShowMarker(mkBottom01, def.TableauPlaces[i].x, def.TableauPlaces[i].y, int(i) + 1);

    deck.Shuffle();
    CardTable1->PlaceDeck(kStockPlace.x, kStockPlace.y);
    m_cards.clear();
    m_ids.clear();
    std::vector<Card> order;
    // Deck positions run from 1 to Count. Id n in the game is the card at position n + 1, m_cards
    // holds that card at index n, and m_ids maps it back to n.
    for (int position = 1; position <= deck.Count(); ++position) {
        TCard *card = deck.Cards(position);
        m_ids.insert(card, int(m_cards.size()));
        m_cards.push_back(card);
        order.push_back(gameCard(card));
    }
    m_game = std::make_unique<SolitaireGame>(def, std::move(order));

    // The table deals cards in its own order, and the assertion checks in debug builds that it
    // matches the card the game expects at each step.
    for (const SolitaireGame::DealStep &step : m_game->deal()) {
        TCard *card = CardTable1->DealCard();
        Q_ASSERT(card == tableCard(step.card));
        CardTable1->MoveCard(card, step.to.x, step.to.y);
        if (step.turnUp)
            CardTable1->TurnCard(card);
    }

    CardTable1->SetCardSpeed(speed);
    CardTable1->SetTurnOverAnimationSpeed(turnSpeed);
    CardTable1->SetTurnOverAnimationLift(true);
    CardTable1->SetSlowMoveRegion(true);
    CardTable1->SetLiftOffset(true);
    updateLists();
    newGameItem()->setEnabled(true);
}

void TSolitaireMain::updateLists()
{
    // Both lists are rebuilt whole after every change the game makes.
    TCardList draggable;
    for (int id : m_game->draggable())
        draggable.append(tableCard(id));
    CardTable1->SetDraggableCards(draggable);
    TDropPoints points;
    for (const Point &p : m_game->dropPoints())
        points.append(QPoint(p.x, p.y));
    CardTable1->SetDropPoints(points);
}

void TSolitaireMain::CardTable1CardClick(TCard *card, Qt::MouseButton button)
{
    if (!m_game)
        return;
    // A left click on a card whose Status is 0 goes to the stock, and a right click on a face-up
    // card peeks; any other click is ignored.
    if (button == Qt::LeftButton && card->Status == 0)
        clickStock();
    else if (button == Qt::RightButton && card->FaceUp)
        peek(card);
}

void TSolitaireMain::clickStock()
{
    // Lifting and the flip animation are switched off while drawn cards go to the waste, then
    // restored from the saved values so drags keep their usual look.
    const bool lift = CardTable1->LiftOffset();
    const bool turnLift = CardTable1->TurnOverAnimationLift();
    const int turnSpeed = CardTable1->TurnOverAnimationSpeed();
    CardTable1->SetLiftOffset(false);
    CardTable1->SetTurnOverAnimationLift(false);
    CardTable1->SetTurnOverAnimationSpeed(0);
    for (int id : m_game->clickStock()) {
        TCard *card = CardTable1->DealCard();
        Q_ASSERT(card == tableCard(id));
        CardTable1->MoveCard(card, kWastePlace.x, kWastePlace.y);
        CardTable1->TurnCard(card);
    }
    CardTable1->SetLiftOffset(lift);
    CardTable1->SetTurnOverAnimationLift(turnLift);
    CardTable1->SetTurnOverAnimationSpeed(turnSpeed);
    updateLists();
    // The button is raised so it is drawn above the table it shares the client area with.
    if (m_game->nextRoundOffered()) {
        Button1->setEnabled(true);
        Button1->show();
        Button1->raise();
    }
}

void TSolitaireMain::Button1Click()
{
    Button1->hide();
    Button1->setEnabled(false);
    TCardDeck &deck = CardTable1->CardDeck();
    deck.SetFaceUpDefault(false);
    TCardList waste;
    for (int id : m_game->nextRound())
        waste.append(tableCard(id));
    // Cards leave the table from the last waste card to the first before the deck takes them back.
    for (auto i = waste.size() - 1; i >= 0; --i)
        CardTable1->RemoveCard(waste[i]);
    deck.ReturnCards(waste, int(waste.size()) - 1);
    CardTable1->PlaceDeck(kStockPlace.x, kStockPlace.y);
    updateLists();
}

void TSolitaireMain::CardTable1CardDrop(TCard *card, int index)
{
    // With no game, or a card not found in m_ids, a default DropResult is used.
    const int id = cardId(card);
    const SolitaireGame::DropResult result =
        m_game && id >= 0 ? m_game->drop(id, index) : SolitaireGame::DropResult{};
    if (!result.valid) {
        // An invalid drop sends the dragged card back to where it came from.
        CardTable1->ReturnDraggedCard();
        return;
    }
    if (result.removedFoundationCard >= 0)
        CardTable1->RemoveCard(tableCard(result.removedFoundationCard));
    // The placements are replayed in the order the game lists them.
    for (const SolitaireGame::Placement &p : result.placements) {
        switch (p.how) {
        case SolitaireGame::Placement::How::OnMarker:
            CardTable1->DropOnMarker(mkShade, 1, false);
            break;
        case SolitaireGame::Placement::How::At:
            CardTable1->DropCardAt(p.at.x, p.at.y, false);
            break;
        case SolitaireGame::Placement::How::Move:
            CardTable1->MoveCard(tableCard(p.card), p.at.x, p.at.y);
            break;
        }
    }
    if (result.turnUp >= 0)
        CardTable1->TurnCard(tableCard(result.turnUp));
    updateLists();
}

// A covered card shown whole for a moment, drawn over the table as the table would draw it.
void TSolitaireMain::peek(TCard *card)
{
    const TCardDeck &deck = CardTable1->CardDeck();
    // The card's rectangle is copied from the table's buffer so the picture has the table behind
    // it; the face is then drawn through the deck's mask. The label is a child of the client area,
    // so the rectangle is shifted by the table's position.
    const QRect place(card->X, card->Y, deck.CardWidth(), deck.CardHeight());
    QImage picture = CardTable1->Buffer().copy(place);
    sprite::draw(picture, QPoint(0, 0), deck.MaskImage(), card->Face);
    m_peek->setPixmap(QPixmap::fromImage(picture));
    m_peek->setGeometry(place.translated(CardTable1->pos()));
    m_peek->show();
    m_peek->raise();
    // Restarting the single-shot timer gives each peek the full kPeekTime.
    m_peekTimer->start();
}
