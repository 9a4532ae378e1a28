// The solitaire window played as a player plays it: game types from the menu, the stock clicked,
// cards dragged with the mouse onto the table's drop points, the options kept in korimbo.cfg.
#include "CardTable.h"
#include "DeckFixture.h"
#include "ModalDriver.h"
#include "CardBackForm.h"
#include "CardDeckForm.h"
#include "SolitaireMainForm.h"
#include "SolitaireOptionsForm.h"
#include "SolitaireSettings.h"
#include "ProgramFolder.h"
#include "core/Random.h"
#include "dialogs/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace solitaire;

namespace {

// The window builds its card table right after it is first on screen.
bool waitForTable(TSolitaireMain &window)
{
    // Polls every 10 ms, up to 500 times (about 5 seconds), because the table only appears after
    // the window is first exposed; returns false if it never does. The animation interval is set
    // to 0 before any card is moved.
    for (int i = 0; i < 500 && !window.CardTable1; ++i)
        QTest::qWait(10);
    if (window.CardTable1)
        window.CardTable1->SetAnimationFrameInterval(0);
    return window.CardTable1 != nullptr;
}

// Each test gets a fresh program folder and a shown window whose card table is built, with the
// generator reseeded after the window is constructed.
class SolitaireWindow : public ::testing::Test
{
protected:
    // The program folder holds a deck called "Other" besides the default one, which the settings
    // and options tests switch to.
    CardsetsProgramFolder folder{{QStringLiteral("Other")}};
    std::unique_ptr<TSolitaireMain> window;

    void SetUp() override
    {
        folder.placeStandIn(QStringLiteral("startlap"));
        window = std::make_unique<TSolitaireMain>();
        // The window seeds the generator from the clock; the tests play the same deals every time
        // (KORIMBO_SEED=n plays others).
        globalRandom().setSeed(qEnvironmentVariableIntValue("KORIMBO_SEED") + 20261215u);
        // The table is built only after the window has been exposed, so the two waits must run in
        // this order; a failed ASSERT in SetUp ends the test before its body runs.
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(waitForTable(*window));
    }

    TCardTable *table() { return window->CardTable1; }

    // Positions are in table coordinates, with the global position derived from them. A move
    // carries no button, a press carries the button in both fields, and a release holds none.
    // sendEvent delivers synchronously, so the table's state can be checked right after the call.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent event(type, QPointF(at), table()->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
        QApplication::sendEvent(table(), &event);
    }
    // Picks the card up 10 pixels into its corner and lets go over the drop point.
    void drag(int id, Point to)
    {
        // If the pickup fails, the assertion reports the card's place and state, the card actually
        // found under the point, and the game as text. Being in a void helper, the ASSERT returns
        // only from drag, not from the test.
        const TCard *card = window->tableCard(id);
        mouse(QEvent::MouseButtonPress, QPoint(card->X + 10, card->Y + 10));
        ASSERT_TRUE(table()->Dragging()) << "card " << id << " could not be picked up at " << card->X << ","
                                         << card->Y << " up=" << card->FaceUp << " on=" << card->OnTable
                                         << " found=" << window->cardId(table()->CardAt(card->X + 10, card->Y + 10))
                                         << "\n" << window->game()->toText();
        // Release happens 12 pixels into the drop point, so the pointer lies inside the target
        // rather than on its corner.
        mouse(QEvent::MouseMove, QPoint(to.x + 12, to.y + 12));
        mouse(QEvent::MouseButtonRelease, QPoint(to.x + 12, to.y + 12));
    }
    // A single press at (20, 20) counts as a stock click; no release is sent.
    void clickStock() { mouse(QEvent::MouseButtonPress, QPoint(20, 20)); }

    // The first drop the rules accept, tried on a copy of the game: a card and a drop point.
    std::optional<std::pair<int, int>> validMove() const
    {
        // Each trial drops on a fresh copy, so neither failed nor accepted drops touch the live
        // game. The result is the first card in draggable() order, paired with the lowest
        // drop-point index that accepts it; nullopt if none accepts.
        const SolitaireGame &game = *window->game();
        for (int id : game.draggable())
            for (int index = 0; index < int(game.dropPoints().size()); ++index) {
                SolitaireGame trial = game;
                if (trial.drop(id, index).valid)
                    return std::make_pair(id, index);
            }
        return std::nullopt;
    }

    // Every card of the game lies where the model says, and is drawn face up or down as it says.
    void expectTableMatchesModel()
    {
        const SolitaireGame &game = *window->game();
        // Card k of a pile lies k fan steps below the pile's place; with a step of 20, the third
        // card (k = 2) sits 40 pixels lower.
        const int fan = game.fanStep();
        for (std::size_t pile = 0; pile < game.tableau().size(); ++pile) {
            const Point place = game.definition().TableauPlaces[pile];
            const auto &cards = game.tableau()[pile];
            for (std::size_t k = 0; k < cards.size(); ++k) {
                const TCard *card = window->tableCard(cards[k]);
                EXPECT_TRUE(card->OnTable);
                EXPECT_EQ(QPoint(card->X, card->Y), QPoint(place.x, place.y + int(k) * fan)) << "pile " << pile;
                EXPECT_EQ(card->FaceUp, game.card(cards[k]).faceUp);
            }
        }
        // All waste cards are expected stacked on the same point, (117, 15).
        for (int id : game.waste())
            EXPECT_EQ(QPoint(window->tableCard(id)->X, window->tableCard(id)->Y), QPoint(117, 15));
        // The table deck's undealt count must equal the model's stock.
        EXPECT_EQ(table()->CardDeck().RemainingCards(), game.stockLeft());
    }

    // GameTypeItems is indexed by the enum's value, so the menu actions must be in GameType order.
    QAction *gameType(GameType type) { return window->GameTypeItems[std::size_t(type)]; }
};

TEST_F(SolitaireWindow, MenusAndTheFirstDeal)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Korimbo - Pasziánsz"));
    EXPECT_EQ(window->newGameItem()->text(), QStringLiteral("Új Játék"));
    // New game stays disabled until a game type has been chosen.
    EXPECT_FALSE(window->newGameItem()->isEnabled()) << "no game type chosen yet";
    QStringList types;
    for (QAction *a : window->GameTypeItems)
        types << a->text();
    EXPECT_EQ(types, (QStringList{"Canfield", "Four Seasons", "Klondike - Egy körös", "Klondike - Végtelen körös",
                                  "Streets", "Yukon"}));
    EXPECT_EQ(window->CardTable1->parentWidget()->size(), QSize(711, 680));

    gameType(GameType::Klondike1)->trigger();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Korimbo - Pasziánsz - Klondike 1"));
    EXPECT_TRUE(window->newGameItem()->isEnabled());
    // The seven piles of the deal hold 1 + 2 + ... + 7 = 28 cards.
    EXPECT_EQ(table()->Stack().count(), 28);
    EXPECT_TRUE(table()->CardDeck().Marker(1).shown);    // a foundation outline
    EXPECT_TRUE(table()->CardDeck().Marker(21).shown);   // a tableau outline
    expectTableMatchesModel();

    // The same type again changes nothing; "Új Játék" deals anew.
    const SolitaireGame *before = window->game();
    gameType(GameType::Klondike1)->trigger();
    // The pointer comparison shows that re-choosing the current type keeps the very same game
    // object, while "Új Játék" replaces it.
    EXPECT_EQ(window->game(), before);
    window->newGameItem()->trigger();
    EXPECT_NE(window->game(), before);
    expectTableMatchesModel();
}

TEST_F(SolitaireWindow, PlayedWithTheMouse)
{
    gameType(GameType::Klondike2)->trigger();
    int drops = 0;
    // Moves where the rules allow them, else the stock, until a few drops have been made.
    for (int turn = 0; turn < 200 && drops < 6; ++turn) {
        if (const auto move = validMove()) {
            const Point to = window->game()->dropPoints()[std::size_t(move->second)];
            const std::string before = window->game()->toText();
            drag(move->first, to);
            // An accepted drop must change the game's text, and must leave no drop pending on the
            // table.
            EXPECT_NE(window->game()->toText(), before);
            EXPECT_FALSE(table()->DropPending());
            ++drops;
        } else if (window->Button1->isVisible()) {
            QTest::mouseClick(window->Button1, Qt::LeftButton);
        } else {
            clickStock();
        }
        expectTableMatchesModel();
    }
    EXPECT_GT(drops, 0);

    // A drop nowhere flies back.
    const std::vector<int> offered = window->game()->draggable();
    // Only a face-up card is used, so the failed drop tests the fly-back and not a face-down
    // refusal.
    const int id = *std::find_if(offered.begin(), offered.end(), [&](int c) { return window->game()->card(c).faceUp; });
    const TCard *card = window->tableCard(id);
    const QPoint was(card->X, card->Y);
    const std::string before = window->game()->toText();
    // (600, 600) is expected to lie on no drop point, so both the card's place and the game's text
    // must stay the same.
    drag(id, Point{600, 600});
    EXPECT_EQ(QPoint(card->X, card->Y), was);
    EXPECT_EQ(window->game()->toText(), before);
}

TEST_F(SolitaireWindow, StockPassesAndNextRound)
{
    gameType(GameType::Canfield)->trigger();
    const std::vector<int> stock = window->game()->stock();
    // 52 - 13 - 4 - 1 = 34 cards stay in the stock after the Canfield deal.
    ASSERT_EQ(stock.size(), 52u - 13 - 4 - 1);
    // The stock is clicked until Button1 appears or the stock runs out; the expectation then
    // requires the button.
    while (!window->Button1->isVisible() && window->game()->stockLeft() > 0)
        clickStock();
    EXPECT_TRUE(window->Button1->isVisible());
    expectTableMatchesModel();
    QTest::mouseClick(window->Button1, Qt::LeftButton);
    EXPECT_FALSE(window->Button1->isVisible());
    EXPECT_EQ(window->game()->stock(), stock) << "the waste becomes the stock in the order it was dealt";
    clickStock();
    // After the next round starts, the first stock click must put the first card of the old order
    // on top of the waste.
    EXPECT_EQ(window->game()->waste().front(), stock.front());
    expectTableMatchesModel();

    // One pass: no next round.
    gameType(GameType::Klondike1)->trigger();
    // Thirty clicks are more than the 52 - 28 = 24 stock cards, so the stock is surely emptied; a
    // one-pass game must still hide Button1.
    for (int i = 0; i < 30; ++i)
        clickStock();
    EXPECT_EQ(window->game()->stockLeft(), 0);
    EXPECT_FALSE(window->Button1->isVisible());
}

TEST_F(SolitaireWindow, StreetsWidensTheTableAndYukonDealsEverything)
{
    gameType(GameType::Streets)->trigger();
    EXPECT_EQ(window->CardTable1->parentWidget()->width(), TSolitaireMain::clientWidth(GameType::Streets));
    EXPECT_EQ(table()->width(), window->CardTable1->parentWidget()->width());
    // Streets uses 104 cards, two full decks of 52.
    EXPECT_EQ(table()->CardDeck().Count(), 104);
    expectTableMatchesModel();
    gameType(GameType::Yukon)->trigger();
    // Yukon comes after Streets, so this also checks that the client area returns to its normal
    // size. With Yukon the whole deck is dealt and none is left undealt.
    EXPECT_EQ(window->CardTable1->parentWidget()->size(), QSize(711, 680));
    EXPECT_EQ(table()->CardDeck().Count(), 52);
    EXPECT_EQ(table()->CardDeck().RemainingCards(), 0);
    expectTableMatchesModel();
}

TEST_F(SolitaireWindow, RightClickShowsACoveredCardWhole)
{
    gameType(GameType::Yukon)->trigger();
    const int covered = window->game()->tableau()[1][2];   // face up, under four others
    const TCard *card = window->tableCard(covered);
    // The press is 30 pixels in and 5 down, inside the strip of the covered card that stays
    // visible. The card sits third in a pile with four cards over it.
    mouse(QEvent::MouseButtonPress, QPoint(card->X + 30, card->Y + 5), Qt::RightButton);
    EXPECT_TRUE(window->peekLabel()->isVisible());
    // The shown label has the card's place and the full 71 x 96 card size, and its picture must
    // match the card's face by middle().
    EXPECT_EQ(window->peekLabel()->geometry(), QRect(card->X, card->Y, 71, 96));
    EXPECT_EQ(middle(window->peekLabel()->pixmap().toImage().convertToFormat(QImage::Format_RGB32)),
              middle(card->Face));
    // The 100 ms margin gives the hide timer time to fire before the check.
    QTest::qWait(TSolitaireMain::kPeekTime + 100);
    EXPECT_FALSE(window->peekLabel()->isVisible());
    EXPECT_FALSE(table()->Dragging()) << "a right press never drags";
}

// A second card peeked at before the first one's time is up is shown for its own full time.
TEST_F(SolitaireWindow, ASecondPeekIsShownForItsFullTime)
{
    gameType(GameType::Yukon)->trigger();
    const TCard *first = window->tableCard(window->game()->tableau()[1][2]);
    const TCard *second = window->tableCard(window->game()->tableau()[2][3]);
    ASSERT_TRUE(first->FaceUp && second->FaceUp);
    mouse(QEvent::MouseButtonPress, QPoint(first->X + 30, first->Y + 5), Qt::RightButton);
    ASSERT_TRUE(window->peekLabel()->isVisible());
    // Half of the first peek's time runs out.
    QTest::qWait(TSolitaireMain::kPeekTime / 2);
    QElapsedTimer sinceSecond;
    sinceSecond.start();
    // The second press comes halfway through the first peek, so a timer that was not restarted
    // would hide the label too soon.
    mouse(QEvent::MouseButtonPress, QPoint(second->X + 30, second->Y + 5), Qt::RightButton);
    EXPECT_EQ(window->peekLabel()->geometry(), QRect(second->X, second->Y, 71, 96));
    // More than half the time remains only if the timer was restarted by the second press.
    EXPECT_GT(window->peekTimer()->remainingTime(), TSolitaireMain::kPeekTime / 2)
        << "the time starts anew for the second card";
    // Waits up to four peek times, so a slow machine still passes.
    QTRY_VERIFY_WITH_TIMEOUT(!window->peekLabel()->isVisible(), 4 * TSolitaireMain::kPeekTime);
    // Measured from before the second press: the card was never hidden early, however slowly
    // this machine runs.
    EXPECT_GE(sinceSecond.elapsed(), TSolitaireMain::kPeekTime);
}

// Choosing a game type leaves the window where the player put it; only Streets changes its width.
TEST_F(SolitaireWindow, ChoosingAGameTypeLeavesThePlacedWindowWhereItIs)
{
    // processEvents lets the move take effect before pos() is recorded as the placed position.
    window->move(window->pos() + QPoint(-37, 23));
    QApplication::processEvents();
    const QPoint placed = window->pos();
    const QSize size = window->size();
    const GameType order[] = {GameType::Klondike1, GameType::Klondike2, GameType::Canfield, GameType::Streets,
                              GameType::Yukon, GameType::FourSeasons};
    for (GameType type : order) {
        SCOPED_TRACE(window->GameTypeItems[std::size_t(type)]->text().toStdString());
        gameType(type)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(window->pos(), placed);
        EXPECT_EQ(window->CardTable1->parentWidget()->width(), TSolitaireMain::clientWidth(type));
        // Streets widens the window, so its size check is skipped; the next type, Yukon, must
        // bring back the first size.
        if (type != GameType::Streets) {
            EXPECT_EQ(window->size(), size);
        }
        EXPECT_EQ(table()->width(), TSolitaireMain::clientWidth(type));
    }
}

TEST_F(SolitaireWindow, DeckAndBackKeptInTheSettings)
{
    // The next window reads what this one writes; a deck that is not there keeps "Standard".
    window->CardTable1->CardDeck().SetDeckName(QStringLiteral("Other"));
    // The deck and back are set on the table's deck; closing the window is expected to write them
    // to the settings.
    window->CardTable1->CardDeck().SetCardBack(3);
    window->close();
    // The default of {} or 0 makes a missing key fail the comparison. Closing is also expected to
    // have started "startlap".
    EXPECT_EQ(folder.settings().readString(SolitaireSettings::kOptionsSection, SolitaireSettings::kDeck, {}),
              QStringLiteral("Other"));
    EXPECT_EQ(folder.settings().readInteger(SolitaireSettings::kOptionsSection, SolitaireSettings::kBack, 0), 3);
    EXPECT_TRUE(folder.started(QStringLiteral("startlap")).has_value());

    // A second window must read back what the first one wrote.
    TSolitaireMain again;
    again.show();
    ASSERT_TRUE(waitForTable(again));
    EXPECT_EQ(again.CardTable1->CardDeck().DeckName(), QStringLiteral("Other"));
    EXPECT_EQ(again.CardTable1->CardDeck().CardBack(), 3);
    again.hide();

    // Damaged values are written straight into the file. A deck name with a path part and a back
    // that is no number must fall back to "Standard" and 1.
    Settings cfg = folder.settings();
    cfg.writeString(SolitaireSettings::kOptionsSection, SolitaireSettings::kDeck, QStringLiteral("../Other"));
    cfg.writeString(SolitaireSettings::kOptionsSection, SolitaireSettings::kBack, QStringLiteral("nine"));
    TSolitaireMain third;
    third.show();
    ASSERT_TRUE(waitForTable(third));
    EXPECT_EQ(third.CardTable1->CardDeck().DeckName(), QStringLiteral("Standard"));
    EXPECT_EQ(third.CardTable1->CardDeck().CardBack(), 1);
}

TEST_F(SolitaireWindow, OptionsDialogChangesTheDeckOfTheGameInPlay)
{
    gameType(GameType::Klondike1)->trigger();
    // ModalDriver runs each handler when a dialog of that type opens. unexpected counts any other
    // modal that appeared, and must stay 0.
    ModalDriver driver;
    driver.when<TOptions>([](TOptions *options) {
        EXPECT_EQ(options->windowTitle(), QStringLiteral("Korimbo - Pasziánsz - Opciók"));
        options->DeckButton->click();
        options->OkButton->click();
    });
    driver.when<TCardDeckForm>([](TCardDeckForm *chooser) {
        // Row 0 of the chooser's list is expected to be "Other".
        chooser->ListBox1->setCurrentRow(0);   // "Other"
        chooser->Button1->click();
    });
    window->optionsItem()->trigger();
    EXPECT_EQ(driver.unexpected, 0);
    EXPECT_EQ(table()->CardDeck().DeckName(), QStringLiteral("Other"));
    // The last card of the seventh pile is face up after the Klondike deal. Comparing the table's
    // drawn buffer with the card's face shows that cards already in play were redrawn with the new
    // deck.
    const int last = window->game()->tableau()[6].back();
    const TCard *card = window->tableCard(last);
    EXPECT_EQ(middle(table()->Buffer().copy(card->X, card->Y, 71, 96)), middle(card->Face))
        << "the cards in play are drawn with the new deck";
    expectTableMatchesModel();
}

TEST(SolitaireWithoutDecks, SaysWhyAndGoesBackToTheMainMenu)
{
    // The folder has no decks. The stored deck "Mine" must survive, because the settings check
    // below reads it back unchanged.
    ProgramFolder folder;
    folder.placeStandIn(QStringLiteral("startlap"));
    folder.settings().writeString(SolitaireSettings::kOptionsSection, SolitaireSettings::kDeck, QStringLiteral("Mine"));
    // The path question answers with no path, so no deck folder is found. The driver answers OK to
    // the resulting message.
    TCardDeck::setPathQuestion([] { return std::optional<QString>(); });
    ModalDriver driver;
    driver.answer(QStringLiteral("OK"));
    TSolitaireMain window;
    window.show();
    // The window is expected to close on its own; the loop waits up to about 5 seconds for that.
    for (int i = 0; i < 500 && window.isVisible(); ++i)
        QTest::qWait(10);
    EXPECT_EQ(window.CardTable1, nullptr);
    EXPECT_EQ(driver.messageTexts(), QStringList{QStringLiteral("Cardsets directory not found.")});
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(folder.started(QStringLiteral("startlap")).has_value());
    EXPECT_EQ(folder.settings().readString(SolitaireSettings::kOptionsSection, SolitaireSettings::kDeck, {}),
              QStringLiteral("Mine"));
    // The path question is reset so that later tests use the default one; this test has no ASSERT,
    // so the reset is always reached.
    TCardDeck::setPathQuestion({});
}

// The options module on its own: what a missing or damaged key reads as, and the order of the
// keys in a fresh file.
TEST(SolitaireSettingsModule, DefaultsForMissingOrDamagedValuesAndTheWriteOrder)
{
    using namespace SolitaireSettings;
    struct Case
    {
        const char *name;
        const char *cfg;
        Options expected;
    };
    // Lines end in CRLF. The cases show that backs 1..9 are accepted while 0, 10 and non-numbers
    // fall back to 1, and that an empty deck name falls back to the default.
    const Case cases[] = {
        {"no file", "", Options{}},
        {"stored", "[SolitaireOptions]\r\nDeck=Other\r\nBack=3\r\n", Options{QStringLiteral("Other"), 3}},
        {"empty deck, back no number", "[SolitaireOptions]\r\nDeck=\r\nBack=három\r\n", Options{}},
        {"back 0", "[SolitaireOptions]\r\nBack=0\r\n", Options{}},
        {"back 10", "[SolitaireOptions]\r\nBack=10\r\n", Options{}},
        {"back 9", "[SolitaireOptions]\r\nBack=9\r\n", Options{QStringLiteral("Standard"), 9}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own folder, so no value carries over from the previous one.
        ProgramFolder folder;
        ASSERT_TRUE(folder.writeCfgText(QString::fromUtf8(c.cfg)));
        EXPECT_EQ(readOptions(folder.settings()), c.expected);
    }
    EXPECT_EQ(Options{}.deck, QStringLiteral("Standard"));
    EXPECT_EQ(Options{}.back, 1);

    ProgramFolder fresh;
    Settings cfg = fresh.settings();
    writeOptions(cfg, Options{QStringLiteral("Other"), 2});
    // Writing to a fresh file puts Deck before Back in the section.
    EXPECT_EQ(cfg.readSection(kOptionsSection), (QStringList{QStringLiteral("Deck"), QStringLiteral("Back")}));
    EXPECT_EQ(readOptions(cfg), (Options{QStringLiteral("Other"), 2}));
}

// A deck folder whose second back cannot be read, with that back stored: the window starts and
// plays on back 1 without a word, the back chooser leaves the damaged back out, and the stored
// back is written back until the player chooses another.
TEST(SolitaireDamagedBack, StartsOnTheUsableBackAndKeepsTheStoredOneUntilThePlayerChooses)
{
    CardsetsProgramFolder folder;
    folder.placeStandIn(QStringLiteral("startlap"));
    // Back2.bmp of the "Standard" deck is made unreadable, while 2 is stored as the back in use.
    spoilPicture(folder.deck(QStringLiteral("Standard")) + QStringLiteral("/Back2.bmp"));
    folder.settings().writeInteger(SolitaireSettings::kOptionsSection, SolitaireSettings::kBack, 2);
    const auto storedBack = [&folder] {
        return folder.settings().readInteger(SolitaireSettings::kOptionsSection, SolitaireSettings::kBack, 0);
    };

    {
        // Each block destroys its driver and window at its end, so the second block starts a new
        // window that reads what the first one's close wrote.
        ModalDriver driver;
        driver.answer(QStringLiteral("OK"));
        TSolitaireMain window;
        window.show();
        ASSERT_TRUE(waitForTable(window));
        EXPECT_TRUE(window.isVisible());
        TCardDeck &deck = window.CardTable1->CardDeck();
        EXPECT_EQ(deck.CardBack(), 1);
        // The deck must be on back 1, and its back picture must match backColour(1) by middle().
        EXPECT_EQ(middle(deck.BackImage()), backColour(1));
        window.chooseGameType(GameType::Klondike1);
        ASSERT_NE(window.game(), nullptr);
        // The player is told which picture is damaged, and plays on.
        ASSERT_EQ(driver.messages().size(), 1);
        EXPECT_EQ(driver.messages().front().title, Msg::kError);
        EXPECT_TRUE(driver.messages().front().text.contains(QStringLiteral("Back2.bmp")))
            << driver.messages().front().text.toStdString();

        // The chooser is opened and left: no choice, the stored back stays.
        driver.when<TOptions>([](TOptions *options) {
            options->BackButton->click();
            options->OkButton->click();
        });
        driver.when<TCardBackForm>([](TCardBackForm *chooser) {
            EXPECT_EQ(chooser->cardOfBack(2), nullptr);
            EXPECT_EQ(chooser->unusableBacks(), QList<int>{2});
            // Rejecting the chooser makes no choice, so closing still writes the stored back 2.
            chooser->reject();
        });
        window.optionsItem()->trigger();
        EXPECT_EQ(driver.unexpected, 0);
        window.close();
        EXPECT_EQ(storedBack(), 2);
    }
    {
        // The next start does the same; now the player chooses back 3, and it is kept.
        ModalDriver driver;
        driver.answer(QStringLiteral("OK"));
        TSolitaireMain window;
        window.show();
        ASSERT_TRUE(waitForTable(window));
        EXPECT_EQ(window.CardTable1->CardDeck().CardBack(), 1);
        driver.when<TOptions>([](TOptions *options) {
            options->BackButton->click();
            options->OkButton->click();
        });
        driver.when<TCardBackForm>([](TCardBackForm *chooser) {
            const TCard *third = chooser->cardOfBack(3);
            const QPoint at(third->X + 5, third->Y + 5);
            // A click 5 pixels into back 3's card picks it, with no further button; the table and
            // the settings then both hold 3.
            QTest::mouseClick(chooser->table(), Qt::LeftButton, Qt::NoModifier, at);
        });
        window.optionsItem()->trigger();
        EXPECT_EQ(driver.unexpected, 0);
        EXPECT_EQ(window.CardTable1->CardDeck().CardBack(), 3);
        window.close();
        EXPECT_EQ(storedBack(), 3);
    }
}

// The deal of every game on the real decks, for a person to look at: written only when
// KORIMBO_SCREENSHOTS names a folder.
TEST(SolitaireScreenshots, EveryDeal)
{
    const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS"));
    const QString cardsets = QString::fromLocal8Bit(qgetenv("KORIMBO_TEST_BIN_DIR")) + QStringLiteral("/Cardsets");
    // Skips unless the screenshot folder is named and the test binary's folder has a Standard
    // deck.
    if (shots.isEmpty() || !QDir(cardsets + QStringLiteral("/Standard")).exists())
        GTEST_SKIP() << "KORIMBO_SCREENSHOTS is not set or the program folder has no decks";
    ProgramFolder folder;
    // The real Cardsets folder is linked into the empty program folder, so the window uses the
    // real decks.
    ASSERT_TRUE(QFile::link(cardsets, folder.filePath(QStringLiteral("Cardsets"))));
    TSolitaireMain window;
    window.show();
    ASSERT_TRUE(waitForTable(window));
    const char *names[] = {"canfield", "fourseasons", "klondike1", "klondike2", "streets", "yukon"};
    for (int i = 0; i < 6; ++i) {
        // GameType(i) must follow the same order as names[] for each file to be named after its
        // game.
        window.chooseGameType(GameType(i));
        QApplication::processEvents();
        window.grab().save(shots + QStringLiteral("/solitaire-%1.png").arg(QLatin1String(names[i])));
    }
    window.hide();
}

} // namespace
