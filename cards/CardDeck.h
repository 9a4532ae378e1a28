#pragma once
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QWidget;
class TCardDeck;
class TCardTable;

enum TCardSuit : std::uint8_t { csClub, csDiamond, csHeart, csSpade, csJoker };
enum TCardValue : std::uint8_t {
    cvAce, cvTwo, cvThree, cvFour, cvFive, cvSix, cvSeven, cvEight, cvNine, cvTen, cvJack, cvQueen, cvKing
};

using TCardBack = int;   // number of a back picture, 1 .. BackCount
using TDeckName = QString;

// The errors of the deck and the card table. The message is shown to the player as it stands.
class ECardTableError : public std::runtime_error
{
public:
    explicit ECardTableError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// Messages of the Cardsets search, exactly as the pack has always shown them.
inline constexpr const char *kCardsetsNotFound = "Cardsets directory not found.";
inline constexpr const char *kNoCardBacks = "No CardBacks Found.";

// One card. Owned by its deck; created once and reused for every deal.
class TCard
{
public:
    bool FaceUp = false;
    TCardSuit Suit = csClub;
    TCardValue Value = cvAce;   // jokers: a running number 0 .. 3
    QImage Under;               // the table pixels the card covers while it lies on the table
    int X = 0;
    int Y = 0;
    int Status = 0;             // 0: in the deck, 1: dealt
    bool OnTable = false;
    QImage Face;
    TCardDeck *Deck = nullptr;

    // Copies every field of another card (QImage copies are the card's own).
    void AssignCard(const TCard &other);
};

// Ace 1 .. ten 10; jack, queen and king 10.
int PointValue(const TCard &card);

// A list of cards owned elsewhere.
using TCardList = QList<TCard *>;

// One of the 35 marker places: which of the seven marker pictures it shows, the table pixels it
// covers while shown, and where.
struct TMarkerSlot
{
    int imageIndex = 0;   // index into BottomImages
    QImage under;
    bool shown = false;
    int X = 0;
    int Y = 0;
};

// The deck: up to 108 cards in deal order, and every picture the table draws, read from one deck
// folder of the Cardsets folder. Pictures are read once per LoadImages; drawing never reads files.
class TCardDeck
{
public:
    static constexpr int kMaxCards = 108;
    static constexpr int kMarkerSlots = 35;
    static constexpr int kMarkerPictures = 7;

    // Finds the Cardsets folder (program folder, Config.txt in the working folder, PATH, then the
    // path dialog) and loads the "Standard" deck. Throws ECardTableError.
    explicit TCardDeck(TCardTable *table = nullptr);
    // A deck of a Cardsets folder already found (the dialogs' preview decks): no search, no
    // question.
    TCardDeck(TCardTable *table, const QString &cardsetsDir);
    TCardDeck(const TCardDeck &) = delete;
    TCardDeck &operator=(const TCardDeck &) = delete;
    ~TCardDeck();

    // The Cardsets search on its own, as the constructor runs it. Throws ECardTableError. Without
    // asking, a folder that none of the first three rules finds is not found.
    enum class AskForPath { Yes, No };
    static QString FindCardsetsDir(AskForPath ask = AskForPath::Yes);
    // Rule 5 of the search: asks the player for the folder (Ok: the text; Cancel: nothing). The
    // default opens TDeckPathForm; tests replace it.
    using PathQuestion = std::function<std::optional<QString>()>;
    static void setPathQuestion(PathQuestion question);

    // Deck folder and pictures
    const QString &CardsetsDir() const { return m_cardsetsDir; }
    const TDeckName &DeckName() const { return m_deckName; }
    QString DeckFolder() const;   // CardsetsDir + separator + DeckName
    void SetDeckName(const TDeckName &name);
    int CountBacks() const;
    int BackCount() const { return m_backCount; }
    TCardBack CardBack() const { return m_cardBack; }
    // Takes back 1 .. BackCount (others are ignored). Throws ECardTableError when its picture
    // cannot be read; the back in use then stays, so callers catch it where a stored or chosen
    // number comes in.
    void SetCardBack(TCardBack back);
    void LoadImages();

    const QImage &BackImage() const { return m_backImage; }
    const QImage &MaskImage() const { return m_maskImage; }
    int CardWidth() const { return m_cardWidth; }
    int CardHeight() const { return m_cardHeight; }
    const QImage &BottomImage(int index) const { return m_bottomImages[index]; }
    TMarkerSlot &Marker(int slot) { return m_markers[slot - 1]; }   // slot 1 .. 35
    const QImage &ShadowBottom() const { return m_shadowBottom; }
    const QImage &ShadowRight() const { return m_shadowRight; }
    const QImage &LiftShadow() const { return m_liftShadow; }
    QImage &UnderShadowBottom() { return m_underShadowBottom; }
    QImage &UnderShadowRight() { return m_underShadowRight; }
    QPoint &ShadowBottomPlace() { return m_shadowBottomPlace; }
    QPoint &ShadowRightPlace() { return m_shadowRightPlace; }

    // Cards
    int Count() const { return m_count; }
    int JokerCount() const { return m_count % 52; }
    void SetCardCount(int count);
    TCard *Cards(int position) const { return m_cards[position - 1]; }   // position 1 .. Count
    int DealtCount() const { return m_dealtCount; }
    int RemainingCards() const { return m_count - m_dealtCount; }
    bool FaceUpDefault() const { return m_faceUpDefault; }
    void SetFaceUpDefault(bool faceUp);

    void Shuffle();
    TCard *NextCard();
    void ResetDeck();
    void ReturnCards(const TCardList &list, int lastIndex);
    // Puts the last dealt card back as the next one to deal (a drag from the deck pile that was
    // taken back).
    void UndealLast();

    void Assign(const TCardDeck &source);
    TCardTable *Table() const { return m_table; }

    // The deck and back dialogs; the choice is applied to this deck. True when the player took
    // another deck, or clicked a back and it is now in use; false when the dialog was left without
    // a choice or the choice could not be read (the player is told why, and nothing changes).
    bool ChooseDeck(QWidget *parent = nullptr);
    bool ChooseBack(QWidget *parent = nullptr);

private:
    struct Pictures;
    static int countBacksIn(const QString &folder);
    Pictures readPictures(const QString &folder, const QString &deckName, int count,
                          std::array<std::unique_ptr<TCard>, kMaxCards> &fresh, int back) const;
    void commit(const Pictures &pictures, std::array<std::unique_ptr<TCard>, kMaxCards> &fresh, int back);
    void freeCards();

    TCardTable *m_table = nullptr;
    QString m_cardsetsDir;
    TDeckName m_deckName;
    std::array<TCard *, kMaxCards> m_cards{};
    int m_count = 52;
    int m_dealtCount = 0;
    bool m_faceUpDefault = false;
    int m_backCount = 0;
    TCardBack m_cardBack = 0;
    QImage m_backImage;
    QImage m_maskImage;
    int m_cardWidth = 0;
    int m_cardHeight = 0;
    std::array<QImage, kMarkerPictures> m_bottomImages;
    std::array<TMarkerSlot, kMarkerSlots> m_markers;
    QImage m_shadowBottom;
    QImage m_shadowRight;
    QImage m_liftShadow;
    QImage m_underShadowBottom;
    QImage m_underShadowRight;
    QPoint m_shadowBottomPlace;
    QPoint m_shadowRightPlace;
};
