/*
 * Tests TCardDeck against deck folders written by DeckFixture. It covers how backs are counted,
 * which card counts are accepted and in what order cards are made, dealing, taking back, returning
 * and shuffling, and copying with Assign. It also covers loading every picture, refusing a broken
 * deck while the old one stays, and the order in which the Cardsets folder is searched. DeckTest
 * gives each test an empty working folder and a PATH without Cardsets folders, and it replaces the
 * path question with one that fails the test unless answer is set. Pictures are told apart by
 * their middle pixel, checked against the fixture's colour functions.
 */
#include "CardDeck.h"
#include "DeckFixture.h"

#include "core/Random.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// Readable texts in failure messages.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Every test runs with an empty working folder, a PATH without Cardsets folders and a path
// question that must not be asked unless a test prepares an answer.
class DeckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldCwd = QDir::currentPath();
        m_oldPath = qgetenv("PATH");
        ASSERT_TRUE(m_cwd.isValid());
        QDir::setCurrent(m_cwd.path());
        qputenv("PATH", "/nonexistent-korimbo-folder");
        // The outer optional says whether an answer was prepared; with none, the test fails and
        // the question acts as cancelled. Otherwise the inner value is returned as if typed, with
        // std::nullopt standing for Cancel. Every call adds one to questions.
        TCardDeck::setPathQuestion([this]() -> std::optional<QString> {
            ++questions;
            if (!answer) {
                ADD_FAILURE() << "the Cardsets path was asked for";
                return std::nullopt;
            }
            return *answer;
        });
    }
    void TearDown() override
    {
        // The hook captures this, so it is removed before the fixture goes away; the working
        // folder and PATH are restored after it.
        TCardDeck::setPathQuestion(nullptr);
        QDir::setCurrent(m_oldCwd);
        qputenv("PATH", m_oldPath);
    }

    QString cwdFile(const QString &name) const { return m_cwd.filePath(name); }

    int questions = 0;
    std::optional<std::optional<QString>> answer;   // what the path question answers

private:
    QTemporaryDir m_cwd;
    QString m_oldCwd;
    QByteArray m_oldPath;
};

// A deck in a program folder of its own, with further decks beside "Standard".
struct DeckWorld
{
    // folder is declared before deck, so the Cardsets folder already exists when the deck is
    // constructed and searches for it.
    explicit DeckWorld(const QStringList &decks = {}, const DeckOptions &options = {}) : folder(decks, options) {}
    CardsetsProgramFolder folder;
    TCardDeck deck;
};

// Leaves exactly the listed BackN.bmp files, deleting the older ones first. These pictures use
// tint 0 even in a tinted deck, so back n shows backColour(n).
void writeBacks(const QString &deckFolder, const QList<int> &numbers)
{
    QDir dir(deckFolder);
    for (const QString &old : dir.entryList({QStringLiteral("Back*.bmp")}, QDir::Files))
        dir.remove(old);
    for (int n : numbers) {
        QImage back(71, 96, QImage::Format_RGB32);
        back.fill(backColour(n));
        ASSERT_TRUE(back.save(dir.filePath(QStringLiteral("Back%1.bmp").arg(n)), "BMP"));
    }
}

// Cards are numbered from 1, so the list holds them in dealing order.
QList<TCard *> order(const TCardDeck &deck)
{
    QList<TCard *> cards;
    for (int i = 1; i <= deck.Count(); ++i)
        cards << deck.Cards(i);
    return cards;
}

// What identifies a card across decks: suit and value.
QList<int> identities(const TCardDeck &deck)
{
    // Values stay below 16, so suit * 16 + value is unique for each kind of card: suit 2 with
    // value 4 gives 36.
    QList<int> ids;
    for (int i = 1; i <= deck.Count(); ++i)
        ids << deck.Cards(i)->Suit * 16 + deck.Cards(i)->Value;
    return ids;
}

QString canonical(const QString &path)
{
    // Resolves links and relative parts, so two paths to the same folder compare equal; a path
    // that does not exist gives an empty string.
    return QFileInfo(path).canonicalFilePath();
}

// ---- Backs ----

TEST_F(DeckTest, CountsBacksUpToTheFirstGapAndAtMostNine)
{
    struct Case
    {
        QList<int> files;
        int expected;
    };
    // Backs 1..4 with 6 count 4, because 5 is the first gap; ten backs in a row count only 9.
    const Case cases[] = {
        {{1}, 1},
        {{1, 2, 3, 4, 6}, 4},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 9},
    };
    DeckWorld world({QStringLiteral("Other")});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        writeBacks(world.folder.deck(QStringLiteral("Other")), c.files);
        // Choosing the current name again does not reload anything, so the deck goes to Standard
        // and back to make it read Other's new backs.
        world.deck.SetDeckName(QStringLiteral("Standard"));
        world.deck.SetDeckName(QStringLiteral("Other"));
        EXPECT_EQ(world.deck.BackCount(), c.expected);
        EXPECT_EQ(world.deck.CountBacks(), c.expected);
        // The switch to Other has set the back to 1, and a number past the count keeps it at 1.
        world.deck.SetCardBack(c.expected + 1);   // beyond the count: ignored
        EXPECT_EQ(world.deck.CardBack(), 1);
        world.deck.SetCardBack(c.expected);
        EXPECT_EQ(world.deck.CardBack(), c.expected);
        EXPECT_EQ(middle(world.deck.BackImage()), backColour(c.expected));
    }
}

TEST_F(DeckTest, DeckWithoutBack1HasNoBacks)
{
    DeckWorld world({QStringLiteral("Other")});
    writeBacks(world.folder.deck(QStringLiteral("Other")), {2, 3});
    try {
        // Other has Back2 and Back3 but no Back1.
        world.deck.SetDeckName(QStringLiteral("Other"));
        FAIL() << "no error";
    } catch (const ECardTableError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("No CardBacks Found."));
    }
    // The refused change leaves Standard and its four backs in place.
    EXPECT_EQ(world.deck.DeckName(), QStringLiteral("Standard"));
    EXPECT_EQ(world.deck.BackCount(), 4);

    // The same for the Standard deck when a deck is created.
    writeBacks(world.folder.deck(QStringLiteral("Standard")), {2});
    try {
        TCardDeck deck;
        FAIL() << "no error";
    } catch (const ECardTableError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("No CardBacks Found."));
    }
}

// ---- Cards ----

TEST_F(DeckTest, CreatesCardsInCanonicalOrderForEveryAcceptedCount)
{
    DeckWorld world;
    TCardDeck &deck = world.deck;
    EXPECT_EQ(deck.Count(), 52);
    EXPECT_EQ(deck.DealtCount(), 0);
    EXPECT_FALSE(deck.FaceUpDefault());
    EXPECT_EQ(deck.DeckName(), QStringLiteral("Standard"));
    // The accepted counts are one or two packs plus 0 to 4 jokers. For 105, the single joker sits
    // at position 104 with value 0. Before the jokers, position i has suit i % 4 and value (i %
    // 52) / 4, so i = 57 is suit 1, value 1.
    for (int count : {52, 54, 56, 104, 105, 108}) {
        SCOPED_TRACE(count);
        deck.SetCardCount(count);
        ASSERT_EQ(deck.Count(), count);
        EXPECT_EQ(deck.JokerCount(), count % 52);
        const int firstJoker = count - count % 52;
        for (int i = 0; i < count; ++i) {
            const TCard *card = deck.Cards(i + 1);
            const TCardSuit suit = i >= firstJoker ? csJoker : TCardSuit(i % 4);
            const int value = i >= firstJoker ? i - firstJoker : (i % 52) / 4;
            ASSERT_EQ(card->Suit, suit) << i;
            ASSERT_EQ(int(card->Value), value) << i;
            // Both packs of a 104-card deck read the same face files.
            EXPECT_EQ(middle(card->Face), faceColour(suit, value)) << faceFileName(suit, value).toStdString();
            EXPECT_EQ(card->Deck, &deck);
            EXPECT_EQ(card->Status, 0);
        }
    }
    EXPECT_EQ(deck.Cards(1)->Face.format(), QImage::Format_RGB32);
}

TEST_F(DeckTest, RefusedCardCountsLeaveTheDeckAsItWas)
{
    DeckWorld world;
    TCardDeck &deck = world.deck;
    deck.SetCardCount(54);
    deck.NextCard();
    const QList<TCard *> before = order(deck);
    // Counts between or beyond the accepted ones, zero and negative counts are all refused. The
    // deck keeps its 54 cards, the one dealt card and the same card objects in the same order.
    for (int count : {57, 103, 51, 109, 0, -52}) {
        SCOPED_TRACE(count);
        deck.SetCardCount(count);
        EXPECT_EQ(deck.Count(), 54);
        EXPECT_EQ(deck.DealtCount(), 1);
        EXPECT_EQ(order(deck), before);
    }
}

TEST_F(DeckTest, NewCardCountKeepsTheBackAndTheFaceUpDefault)
{
    DeckWorld world;
    TCardDeck &deck = world.deck;
    deck.SetCardBack(3);
    deck.SetFaceUpDefault(true);
    deck.NextCard();
    deck.NextCard();
    // A new count makes new cards, all undealt and turned by the face-up default, while the chosen
    // back stays.
    deck.SetCardCount(104);
    EXPECT_EQ(deck.CardBack(), 3);
    EXPECT_EQ(middle(deck.BackImage()), backColour(3));
    // New cards are all in the deck, face up.
    EXPECT_EQ(deck.DealtCount(), 0);
    for (TCard *card : order(deck)) {
        EXPECT_TRUE(card->FaceUp);
        EXPECT_EQ(card->Status, 0);
    }
}

TEST_F(DeckTest, DealsUntilTheDeckIsExhausted)
{
    DeckWorld world;
    TCardDeck &deck = world.deck;
    const QList<TCard *> cards = order(deck);
    for (int i = 0; i < 52; ++i) {
        // NextCard deals from position 1 downward and marks each dealt card with Status 1.
        TCard *card = deck.NextCard();
        ASSERT_EQ(card, cards[i]);
        EXPECT_EQ(card->Status, 1);
    }
    EXPECT_EQ(deck.NextCard(), nullptr);
    EXPECT_EQ(deck.DealtCount(), 52);
    EXPECT_EQ(deck.RemainingCards(), 0);

    // UndealLast gives back only the most recently dealt card, which is then dealt again next.
    deck.UndealLast();
    EXPECT_EQ(deck.DealtCount(), 51);
    EXPECT_EQ(cards[51]->Status, 0);
    EXPECT_EQ(deck.NextCard(), cards[51]);

    deck.SetFaceUpDefault(true);
    // ResetDeck undeals every card and turns them all to the face-up default set just before.
    deck.ResetDeck();
    EXPECT_EQ(deck.DealtCount(), 0);
    for (TCard *card : cards) {
        EXPECT_EQ(card->Status, 0);
        EXPECT_TRUE(card->FaceUp);
    }
    deck.UndealLast();   // nothing dealt: nothing to take back
    EXPECT_EQ(deck.DealtCount(), 0);
}

TEST_F(DeckTest, FaceUpDefaultTurnsOnlyTheCardsInTheDeck)
{
    DeckWorld world;
    TCardDeck &deck = world.deck;
    TCard *dealt = deck.NextCard();
    // The default turns the 51 cards still in the deck but leaves the dealt first card face down.
    deck.SetFaceUpDefault(true);
    EXPECT_FALSE(dealt->FaceUp);
    EXPECT_TRUE(deck.Cards(2)->FaceUp);
    EXPECT_TRUE(deck.Cards(52)->FaceUp);
}

TEST_F(DeckTest, ReturnedCardsGoToTheBottomInListOrder)
{
    // Cards by their place in the fresh deck; -1 is an empty list entry.
    struct Case
    {
        const char *name;
        QList<int> list;
        int lastIndex;
        QList<int> returned;
    };
    // lastIndex is the last list position looked at, counting from 0: {1, 3, 4} with 1 returns
    // only the first two entries. An empty entry ends the walk. A card that was never dealt is
    // passed over, as 10 is here, because only 0..5 are dealt.
    const Case cases[] = {
        {"two cards", {1, 3}, 1, {1, 3}},
        {"in list order", {4, 0, 2}, 2, {4, 0, 2}},
        {"up to the last index", {1, 3, 4}, 1, {1, 3}},
        {"stops at an empty entry", {3, -1, 1}, 2, {3}},
        {"skips undealt cards", {10, 4}, 5, {4}},
    };
    // One folder serves every case, while each case builds its own deck so that it starts fresh.
    CardsetsProgramFolder folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TCardDeck deck;
        deck.SetFaceUpDefault(true);
        const QList<TCard *> cards = order(deck);
        // Positions 0..5 are dealt and turned face down, so a returned card shows whether the
        // face-up default was applied to it.
        for (int i = 0; i < 6; ++i)
            deck.NextCard()->FaceUp = false;
        TCardList list;
        for (int index : c.list)
            list << (index < 0 ? nullptr : cards[index]);
        deck.ReturnCards(list, c.lastIndex);
        QList<TCard *> expected = cards;
        // Returned cards leave their places and follow the rest in list order: {4, 0, 2} gives 1,
        // 3, 5, 6 … 51, 4, 0, 2.
        for (int index : c.returned) {
            expected.removeOne(cards[index]);
            expected.append(cards[index]);
        }
        EXPECT_EQ(order(deck), expected);
        EXPECT_EQ(deck.DealtCount(), 6 - c.returned.size());
        for (int index : c.returned) {
            EXPECT_EQ(cards[index]->Status, 0);
            EXPECT_TRUE(cards[index]->FaceUp);
        }
        // The cards still dealt stay together at the top.
        for (int i = 1; i <= deck.DealtCount(); ++i)
            EXPECT_EQ(deck.Cards(i)->Status, 1);
    }
}

TEST_F(DeckTest, CardsReturnedToAnEmptyDeckBecomeTheDeck)
{
    DeckWorld world;
    TCardDeck &deck = world.deck;
    const QList<TCard *> cards = order(deck);
    while (deck.NextCard()) {
    }
    // With nothing left in the deck, the returned cards become the whole deck and come out in list
    // order.
    deck.ReturnCards({cards[9], cards[2], cards[40]}, 2);
    EXPECT_EQ(deck.RemainingCards(), 3);
    EXPECT_EQ(deck.NextCard(), cards[9]);
    EXPECT_EQ(deck.NextCard(), cards[2]);
    EXPECT_EQ(deck.NextCard(), cards[40]);
    EXPECT_EQ(deck.NextCard(), nullptr);
}

TEST_F(DeckTest, ShuffleKeepsTheDealtCardsAndPermutesTheRest)
{
    DeckWorld world;
    TCardDeck &deck = world.deck;
    for (int i = 0; i < 10; ++i)
        deck.NextCard();
    deck.SetFaceUpDefault(true);
    // Card 20 is still undealt, so the shuffle must clear its OnTable flag.
    deck.Cards(20)->OnTable = true;
    const QList<TCard *> before = order(deck);

    // The shuffle as the pack has always dealt it: position i swaps with an undealt position
    // other than the last one, drawn from the pack's generator.
    const std::uint32_t seed = 20240601u;
    globalRandom().setSeed(seed);
    KRandom reference(seed);
    QList<TCard *> expected = before;
    for (int i = 10; i < 52; ++i)
        expected.swapItemsAt(i, 10 + reference.below(52 - 10 - 1));

    deck.Shuffle();
    EXPECT_EQ(order(deck), expected);
    EXPECT_EQ(globalRandom().seed(), reference.seed());   // advanced, never reseeded
    EXPECT_EQ(order(deck).mid(0, 10), before.mid(0, 10));
    EXPECT_NE(order(deck), before);
    // Every card appears exactly once, so the result is a permutation of the 52.
    EXPECT_EQ(QSet<TCard *>(expected.begin(), expected.end()).size(), 52);
    // Positions 11..52 are the shuffled part.
    for (int i = 11; i <= 52; ++i) {
        EXPECT_EQ(deck.Cards(i)->Status, 0);
        EXPECT_TRUE(deck.Cards(i)->FaceUp);
        EXPECT_FALSE(deck.Cards(i)->OnTable);
    }
    EXPECT_EQ(deck.DealtCount(), 10);
}

TEST_F(DeckTest, ShuffleOfTheLastCardsDoesNotFail)
{
    DeckWorld world;
    TCardDeck &deck = world.deck;
    for (int i = 0; i < 51; ++i)
        deck.NextCard();
    // With 51 cards dealt, the range 52 - 51 - 1 is empty. The shuffle must still return, and the
    // last card stays where it is.
    TCard *last = deck.Cards(52);
    deck.Shuffle();
    EXPECT_EQ(deck.Cards(52), last);
    deck.NextCard();
    // With every card dealt there is nothing to shuffle, and the dealt count stays at 52.
    deck.Shuffle();
    EXPECT_EQ(deck.DealtCount(), 52);
}

TEST(CardTest, PointValues)
{
    const std::pair<TCardValue, int> cases[] = {
        {cvAce, 1}, {cvTwo, 2}, {cvNine, 9}, {cvTen, 10}, {cvJack, 10}, {cvQueen, 10}, {cvKing, 10},
    };
    for (const auto &[value, points] : cases) {
        TCard card;
        card.Value = value;
        // An ace counts 1, number cards count their own value and court cards count 10.
        EXPECT_EQ(PointValue(card), points) << int(value);
    }
}

TEST_F(DeckTest, AssignCopiesTheWholeDeck)
{
    DeckWorld world({QStringLiteral("Other")});
    TCardDeck &source = world.deck;
    source.SetDeckName(QStringLiteral("Other"));
    source.SetCardCount(54);
    source.SetCardBack(2);
    source.SetFaceUpDefault(true);
    source.Shuffle();
    source.NextCard();
    source.NextCard();

    TCardDeck copy;
    // Assign carries over settings, order, dealt state and pictures into new card objects that
    // belong to the copy.
    copy.Assign(source);
    EXPECT_EQ(copy.Count(), 54);
    EXPECT_EQ(copy.DealtCount(), 2);
    EXPECT_EQ(copy.DeckName(), QStringLiteral("Other"));
    EXPECT_EQ(copy.CardBack(), 2);
    EXPECT_EQ(copy.BackCount(), source.BackCount());
    EXPECT_TRUE(copy.FaceUpDefault());
    EXPECT_EQ(copy.CardsetsDir(), source.CardsetsDir());
    EXPECT_EQ(identities(copy), identities(source));
    EXPECT_EQ(middle(copy.BackImage()), middle(source.BackImage()));
    for (int i = 1; i <= 54; ++i) {
        // Each card is a different object that points back at the copy, yet it has the same
        // picture and status as its source.
        EXPECT_NE(copy.Cards(i), source.Cards(i));
        EXPECT_EQ(copy.Cards(i)->Deck, &copy);
        EXPECT_EQ(middle(copy.Cards(i)->Face), middle(source.Cards(i)->Face));
        EXPECT_EQ(copy.Cards(i)->Status, source.Cards(i)->Status);
    }
}

// ---- Deck folders and pictures ----

TEST_F(DeckTest, LoadsEveryPictureOfTheDeckFolder)
{
    DeckOptions options;
    options.width = 60;
    options.height = 80;
    options.lift = 4;
    // Sizes other than the defaults show that the card size and the shadow strips follow the
    // pictures.
    DeckWorld world({}, options);
    TCardDeck &deck = world.deck;
    EXPECT_EQ(deck.CardWidth(), 60);
    EXPECT_EQ(deck.CardHeight(), 80);
    EXPECT_EQ(deck.BackCount(), 4);
    EXPECT_EQ(deck.CardBack(), 1);
    EXPECT_EQ(middle(deck.BackImage()), backColour(1));
    EXPECT_EQ(deck.MaskImage().pixel(30, 40) & 0xFFFFFFu, 0u);          // black inside the card
    // Pixel (0, 0) lies outside the rounded corner, so it is white in the mask.
    EXPECT_EQ(deck.MaskImage().pixel(0, 0) & 0xFFFFFFu, 0xFFFFFFu);     // white outside
    for (int i = 0; i < TCardDeck::kMarkerPictures; ++i)
        EXPECT_EQ(middle(deck.BottomImage(i)), markerColour(i)) << i;
    struct Slots
    {
        int first, last, picture;
    };
    // Slots 1..20 use Bottom01, slots 21..30 use Bottom02, and slots 31..35 use one picture each,
    // ending with Shade. Each slot's under image has the size of its picture.
    for (const Slots s : {Slots{1, 20, 0}, Slots{21, 30, 1}, Slots{31, 31, 2}, Slots{32, 32, 3}, Slots{33, 33, 4},
                          Slots{34, 34, 5}, Slots{35, 35, 6}})
        for (int slot = s.first; slot <= s.last; ++slot) {
            EXPECT_EQ(deck.Marker(slot).imageIndex, s.picture) << slot;
            EXPECT_EQ(deck.Marker(slot).under.size(), deck.BottomImage(s.picture).size()) << slot;
        }
    // Shadow00 (60 by 4) gives the bottom strips and Shadow01 (4 by 80) gives the right ones.
    EXPECT_EQ(deck.ShadowBottom().size(), QSize(60, 4));
    EXPECT_EQ(deck.ShadowRight().size(), QSize(4, 80));
    EXPECT_EQ(deck.UnderShadowBottom().size(), QSize(60, 4));
    EXPECT_EQ(deck.UnderShadowRight().size(), QSize(4, 80));
    // With no Shadow02 read, the lift shadow is the Shade picture.
    EXPECT_EQ(middle(deck.LiftShadow()), markerColour(6));
    EXPECT_EQ(deck.ShadowBottom().format(), QImage::Format_RGB32);
}

TEST_F(DeckTest, OnlyDecksC1AndC2ReadTheirShadow02)
{
    DeckOptions options;
    options.shadow02 = true;
    const QStringList decks = {QStringLiteral("C_1"), QStringLiteral("C_2"), QStringLiteral("C_3")};
    DeckWorld world(decks, options);
    const int tints[] = {7, 14, 21};   // the fixture's tint of each further deck
    const bool ownShadow[] = {true, true, false};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(decks[i].toStdString());
        world.deck.SetDeckName(decks[i]);
        ASSERT_EQ(world.deck.DeckName(), decks[i]);
        // C_3 has a Shadow02 file too but shows its own tinted Shade, so only C_1 and C_2 read
        // theirs.
        EXPECT_EQ(middle(world.deck.LiftShadow()), ownShadow[i] ? shadow02Colour(tints[i]) : markerColour(6, tints[i]));
    }
    world.deck.SetDeckName(QStringLiteral("Standard"));
    EXPECT_EQ(middle(world.deck.LiftShadow()), markerColour(6));

    // C_1 needs its Shadow02; Standard never reads one.
    QFile::remove(world.folder.deck(QStringLiteral("C_1")) + QStringLiteral("/Shadow02.bmp"));
    EXPECT_THROW(world.deck.SetDeckName(QStringLiteral("C_1")), ECardTableError);
}

TEST_F(DeckTest, AnotherDeckResetsTheBackAndAMissingOneIsIgnored)
{
    DeckWorld world({QStringLiteral("Other")});
    TCardDeck &deck = world.deck;
    deck.SetCardBack(3);
    TCard *first = deck.Cards(1);
    deck.SetDeckName(QStringLiteral("Other"));
    EXPECT_EQ(deck.DeckName(), QStringLiteral("Other"));
    EXPECT_EQ(deck.CardBack(), 1);
    EXPECT_EQ(middle(deck.BackImage()), backColour(1, 7));
    // Switching decks keeps the card objects and reloads their faces with the Other deck's tint 7.
    EXPECT_EQ(deck.Cards(1), first);   // the same card objects, new pictures
    EXPECT_EQ(middle(first->Face), faceColour(first->Suit, first->Value, 7));
    EXPECT_EQ(canonical(deck.DeckFolder()), canonical(world.folder.deck(QStringLiteral("Other"))));

    deck.SetCardBack(2);
    // A missing folder, an empty name, path parts and the current name all leave the deck and back
    // 2 unchanged. This holds even for the relative path that leads to the real Standard folder.
    for (const char *name : {"Missing", "", "..", "../Cardsets/Standard", "Other"}) {
        SCOPED_TRACE(name);
        deck.SetDeckName(QString::fromUtf8(name));
        EXPECT_EQ(deck.DeckName(), QStringLiteral("Other"));
        EXPECT_EQ(deck.CardBack(), 2);
    }
}

// A deck folder with one bad file: the change of deck is refused with the file's name and the
// deck stays exactly as it was.
TEST_F(DeckTest, BrokenDeckIsRefusedAndTheOldDeckStays)
{
    struct Case
    {
        const char *name;
        QString file;
        std::function<void(const QString &)> spoil;
    };
    // An ASSERT inside these void lambdas leaves only the lambda, not the test.
    const auto truncate = [](const QString &path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(f.size() / 2));
    };
    const auto text = [](const QString &path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("Ez nem kép, csak szöveg.\n");
    };
    const auto headerOnly = [](const QString &path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(20));
    };
    // Width and height so large that the length of the rows they promise overflows.
    const auto hugeRows = [](const QString &path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(18));
        f.write(QByteArray("\xff\xff\xff\x7f\xff\xff\xff\x7f", 8));
    };
    const auto remove = [](const QString &path) { ASSERT_TRUE(QFile::remove(path)); };
    const Case cases[] = {
        {"rows too long to count", QStringLiteral("07d.bmp"), hugeRows},
        {"truncated face", QStringLiteral("05h.bmp"), truncate},
        {"text named like a face", QStringLiteral("05h.bmp"), text},
        {"header only", QStringLiteral("13s.bmp"), headerOnly},
        {"missing mask", QStringLiteral("CardMask.bmp"), remove},
        {"truncated marker", QStringLiteral("Bottom07.bmp"), truncate},
        {"missing shadow strip", QStringLiteral("Shadow01.bmp"), remove},
    };
    // Each case builds a fresh world, so a spoiled file never carries over into the next case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DeckWorld world({QStringLiteral("Bad")});
        TCardDeck &deck = world.deck;
        // A back other than 1 and one dealt card give the refused switch some state it must keep.
        deck.SetCardBack(2);
        deck.NextCard();
        const QList<TCard *> before = order(deck);
        const QString badFile = world.folder.deck(QStringLiteral("Bad")) + QLatin1Char('/') + c.file;
        // The file is spoiled after the deck has loaded Standard, so only the switch to Bad reads
        // it.
        c.spoil(badFile);
        try {
            deck.SetDeckName(QStringLiteral("Bad"));
            ADD_FAILURE() << "no error";
        } catch (const ECardTableError &e) {
            // The message ends with the path of the bad file, written with native separators.
            EXPECT_EQ(e.message(), QStringLiteral("A kártyakép nem olvasható: ") + QDir::toNativeSeparators(badFile));
        }
        EXPECT_EQ(deck.DeckName(), QStringLiteral("Standard"));
        EXPECT_EQ(deck.CardBack(), 2);
        EXPECT_EQ(middle(deck.BackImage()), backColour(2));
        EXPECT_EQ(order(deck), before);
        EXPECT_EQ(deck.DealtCount(), 1);
        for (TCard *card : before)
            EXPECT_EQ(middle(card->Face), faceColour(card->Suit, card->Value));
        // Standard's lift shadow and marker pictures survive the refused switch as well.
        EXPECT_EQ(middle(deck.LiftShadow()), markerColour(6));
        EXPECT_EQ(middle(deck.BottomImage(5)), markerColour(5));
    }
}

TEST_F(DeckTest, BrokenJokerRefusesTheNewCountAndABrokenStandardDeckTheDeck)
{
    DeckWorld world;
    TCardDeck &deck = world.deck;
    const QList<TCard *> before = order(deck);
    const QString joker = world.folder.deck(QStringLiteral("Standard")) + QStringLiteral("/02joker.bmp");
    ASSERT_TRUE(QFile::remove(joker));
    // Two jokers need 02joker.bmp; without it the count stays 52 and the same cards stay in place.
    EXPECT_THROW(deck.SetCardCount(54), ECardTableError);
    EXPECT_EQ(deck.Count(), 52);
    EXPECT_EQ(order(deck), before);
    deck.SetCardCount(53);   // one joker reads only 01joker.bmp
    EXPECT_EQ(deck.JokerCount(), 1);

    QFile::remove(world.folder.deck(QStringLiteral("Standard")) + QStringLiteral("/01c.bmp"));
    // A missing face in Standard makes the construction of a new deck fail outright.
    EXPECT_THROW({ TCardDeck broken; }, ECardTableError);
}

// ---- Finding the Cardsets folder ----

class CardsetsSearchTest : public DeckTest
{
protected:
    // A Cardsets folder with a Standard deck folder (empty: the search only looks for it).
    QString makeCardsets(const QString &under)
    {
        const QString dir = under + QStringLiteral("/Cardsets");
        EXPECT_TRUE(QDir().mkpath(dir + QStringLiteral("/Standard")));
        return dir;
    }
    void writeConfig(const QByteArray &bytes)
    {
        QFile f(cwdFile(QStringLiteral("Config.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QString found()
    {
        return canonical(TCardDeck::FindCardsetsDir());
    }
    static QString notFound()
    {
        try {
            TCardDeck::FindCardsetsDir();
        } catch (const ECardTableError &e) {
            return e.message();
        }
        // A search that succeeds returns this text instead of an error message.
        return QStringLiteral("found");
    }

    ProgramFolder program;   // empty: no Cardsets beside the programs unless a test makes one
    QTemporaryDir elsewhere;
};

TEST_F(CardsetsSearchTest, ProgramFolderComesFirst)
{
    // Config.txt, a PATH entry and the program folder all lead to a Cardsets folder, and the one
    // beside the program wins.
    const QString beside = makeCardsets(program.path());
    const QString other = makeCardsets(elsewhere.path());
    writeConfig(other.toUtf8());
    // A PATH entry names the parent of a Cardsets folder, not the folder itself.
    qputenv("PATH", elsewhere.path().toLocal8Bit());
    EXPECT_EQ(found(), canonical(beside));
}

TEST_F(CardsetsSearchTest, ConfigTxtInTheWorkingFolder)
{
    const QString dir = makeCardsets(elsewhere.path());
    const QString backslashed = QString(dir).replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Only the first line counts. CR LF, backslashes, a trailing separator and surrounding spaces
    // are all accepted.
    const QByteArray lines[] = {
        dir.toUtf8(),
        dir.toUtf8() + "\r\nsecond line\r\n",
        backslashed.toUtf8() + "\\\r\n",
        "  " + dir.toUtf8() + "/  \n",
    };
    for (const QByteArray &line : lines) {
        SCOPED_TRACE(line.toStdString());
        writeConfig(line);
        EXPECT_EQ(found(), canonical(dir));
    }
    // A path without a Standard deck is dropped and the search goes on.
    answer.emplace(std::nullopt);
    writeConfig(elsewhere.path().toUtf8());
    // Config.txt names elsewhere itself, which holds no Standard folder, and the question that
    // follows is answered with Cancel.
    EXPECT_EQ(notFound(), QStringLiteral("Cardsets directory not found."));
    EXPECT_EQ(questions, 1);
}

TEST_F(CardsetsSearchTest, PathEntriesWithinTheirFirstThousandCharacters)
{
    const QString dir = makeCardsets(elsewhere.path());
    const QString sep(QDir::listSeparator());
    // A missing entry, an empty entry and a trailing slash do not stop the search from reaching
    // the right entry.
    qputenv("PATH", (QStringLiteral("/nonexistent") + sep + sep + elsewhere.path() + QLatin1Char('/') + sep
                     + QStringLiteral("/usr/bin")).toLocal8Bit());
    EXPECT_EQ(found(), canonical(dir));

    // Five hundred copies of "/x" fill the first 1000 characters, so the next entry lies beyond
    // what is read and the search ends at the question.
    qputenv("PATH", (QStringLiteral("/x").repeated(500) + sep + elsewhere.path()).toLocal8Bit());
    answer.emplace(std::nullopt);
    EXPECT_EQ(notFound(), QStringLiteral("Cardsets directory not found."));
}

TEST_F(CardsetsSearchTest, AskedPathIsUsedAndRemembered)
{
    const QString dir = makeCardsets(elsewhere.path());
    answer.emplace(dir);
    EXPECT_EQ(found(), canonical(dir));
    EXPECT_EQ(questions, 1);
    // The typed path is written to Config.txt in the working folder, followed by CR LF.
    EXPECT_EQ(readWholeFile(cwdFile(QStringLiteral("Config.txt"))), dir.toUtf8() + "\r\n");

    // The next search finds it in Config.txt without asking.
    answer.reset();
    // No answer is prepared now, so a second question would fail the test.
    EXPECT_EQ(found(), canonical(dir));
    EXPECT_EQ(questions, 1);
}

TEST_F(CardsetsSearchTest, RefusedOrCancelledQuestionFindsNothing)
{
    makeCardsets(elsewhere.path());
    const std::optional<QString> answers[] = {
        std::nullopt,                          // Cancel
        elsewhere.path(),                      // a folder without Standard
        QString(),                             // nothing typed
        elsewhere.path() + QStringLiteral("/missing"),
    };
    for (const std::optional<QString> &a : answers) {
        SCOPED_TRACE(a.value_or(QStringLiteral("<cancel>")).toStdString());
        // Each refused answer ends the search with the same message and writes no Config.txt.
        answer.emplace(a);
        EXPECT_EQ(notFound(), QStringLiteral("Cardsets directory not found."));
        EXPECT_FALSE(QFile::exists(cwdFile(QStringLiteral("Config.txt"))));
    }
    // A deck cannot be made then.
    try {
        // The last answer, a missing folder, is still prepared, so the deck's own search fails the
        // same way.
        TCardDeck deck;
        ADD_FAILURE() << "no error";
    } catch (const ECardTableError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cardsets directory not found."));
    }
}

TEST_F(CardsetsSearchTest, DeckFromAConfigTxtWrittenWithBackslashes)
{
    writeDeckFolder(elsewhere.path() + QStringLiteral("/Cardsets"), QStringLiteral("Standard"));
    // Backslashes in Config.txt still lead to a readable Standard deck, whose first card is the
    // club of value 0.
    writeConfig(QString(elsewhere.path() + QStringLiteral("/Cardsets")).replace(QLatin1Char('/'), QLatin1Char('\\')).toUtf8());
    TCardDeck deck;
    EXPECT_EQ(canonical(deck.CardsetsDir()), canonical(elsewhere.path() + QStringLiteral("/Cardsets")));
    EXPECT_EQ(middle(deck.Cards(1)->Face), faceColour(csClub, 0));
}

} // namespace
