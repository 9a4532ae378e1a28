#pragma once
#include "GameWindow.h"
#include "SolitaireGame.h"
#include "SolitaireSettings.h"

#include <QHash>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTimer;
class TCard;
class TCardTable;
namespace solitaire {
class TOptions;
} // namespace solitaire

// "Korimbo - Pasziánsz": six patience games on one card table. The rules live in
// solitaire::SolitaireGame; this window deals, animates and passes the table's clicks and drops
// to it. There is no score, no timer and no record: a game ends when another one is dealt.
class TSolitaireMain : public TGameWindow
{
    Q_OBJECT
public:
    static constexpr int kPeekTime = 750;   // ms a right-clicked card is shown whole

    explicit TSolitaireMain(QWidget *parent = nullptr);
    ~TSolitaireMain() override;

    // The card table and the options dialog come right after the window is first on screen (its
    // deck is read then, so the window does not wait for it); null before, and for good when the
    // decks cannot be read (the window then tells why and closes).
    TCardTable *CardTable1 = nullptr;
    QPushButton *Button1;   // "Következő kör", over the stock
    solitaire::TOptions *Options = nullptr;
    std::array<QAction *, 6> GameTypeItems{};

    // Chooses a game type and deals it; nothing happens when it is the game in play.
    void chooseGameType(solitaire::GameType type);
    const solitaire::SolitaireGame *game() const { return m_game.get(); }
    // The card of the table that a card number of the game stands for, and back.
    TCard *tableCard(int id) const { return m_cards[std::size_t(id)]; }
    int cardId(const TCard *card) const { return m_ids.value(card, -1); }
    QLabel *peekLabel() const { return m_peek; }
    // Hides the peeked card when it runs out.
    QTimer *peekTimer() const { return m_peekTimer; }

    // The client width: Streets lays out ten piles and eight foundations and needs a wider table.
    static int clientWidth(solitaire::GameType type);

protected:
    void newGame() override;
    void readOptions(const Settings &settings) override;
    void writeOptions(Settings &settings) override;
    void showOptions() override;

private:
    void buildTable();
    void deal();
    void updateLists();
    void CardTable1CardClick(TCard *card, Qt::MouseButton button);
    void CardTable1CardDrop(TCard *card, int index);
    void clickStock();
    void Button1Click();
    void peek(TCard *card);

    std::optional<solitaire::GameType> m_type;
    std::unique_ptr<solitaire::SolitaireGame> m_game;
    QString PreviousGameName;
    std::vector<TCard *> m_cards;
    QHash<const TCard *, int> m_ids;
    QLabel *m_peek = nullptr;
    QTimer *m_peekTimer = nullptr;
    SolitaireSettings::Options m_stored;   // the settings' deck and back, applied when the table is built
    // A stored back whose picture could not be read: the table shows back 1, and this number is
    // written back until the player chooses a deck or a back (0: none kept).
    int m_keptBack = 0;
};
