#include "SolitairePage.h"

#include "CardTable.h"
#include "SolitaireSettings.h"
#include "app/Settings.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SolitairePage::SolitairePage(QWidget *parent) : OptionsPage(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pasDeckButton = new QPushButton(QStringLiteral("Kártyapakli"));
    pasDeckButton->setObjectName(QStringLiteral("pasDeckButton"));
    pasBackButton = new QPushButton(QStringLiteral("Kártyák hátlapja"));
    pasBackButton->setObjectName(QStringLiteral("pasBackButton"));
    pasMessage = new QLabel;
    pasMessage->setObjectName(QStringLiteral("pasMessage"));
    pasMessage->setWordWrap(true);
    pasMessage->hide();
    for (QPushButton *button : {pasDeckButton, pasBackButton}) {
        button->setAutoDefault(false);
        button->setFixedWidth(175);
        layout->addWidget(button);
    }
    layout->addWidget(pasMessage);

    // The solitaire's deck lives on a card table that is never shown. The main menu does not ask
    // where the decks are (the solitaire does, and remembers the answer in Config.txt): without
    // them it starts all the same, only this page has nothing to offer.
    try {
        pasCardTable = new TCardTable(this, TCardDeck::FindCardsetsDir(TCardDeck::AskForPath::No));
        pasCardTable->hide();
    } catch (const ECardTableError &error) {
        pasCardTable = nullptr;
        pasDeckButton->setEnabled(false);
        pasBackButton->setEnabled(false);
        pasMessage->setText(QStringLiteral("A kártyapaklik nem találhatók, ezért a pakli és a hátlap most nem "
                                           "választható. (%1)").arg(error.message()));
        pasMessage->show();
        return;
    }
    // Once the player chooses, the deck's own deck and back are what is written.
    connect(pasDeckButton, &QPushButton::clicked, this, [this] {
        if (pasCardTable->CardDeck().ChooseDeck(window()))
            m_keptBack = 0;
        pasCardTable->RefreshBackground();
    });
    connect(pasBackButton, &QPushButton::clicked, this, [this] {
        if (pasCardTable->CardDeck().ChooseBack(window()))
            m_keptBack = 0;
        pasCardTable->RefreshBackground();
    });
}

void SolitairePage::load(const Settings &settings)
{
    if (!pasCardTable)
        return;
    // The deck first, then the back: a new deck starts from back 1.
    const SolitaireSettings::Options o = SolitaireSettings::readOptions(settings);
    TCardDeck &deck = pasCardTable->CardDeck();
    m_keptBack = 0;
    try {
        deck.SetDeckName(o.deck);
    } catch (const ECardTableError &) {
        // A damaged deck is not offered: the one in use stays, and is written back.
    }
    try {
        deck.SetCardBack(o.back);
    } catch (const ECardTableError &) {
        // A damaged back picture, found while the main menu starts: no word now (the back chooser
        // shows it as unusable), the back in use stays, and the stored number is written back
        // until the player chooses.
        m_keptBack = o.back;
    }
}

void SolitairePage::save(Settings &settings) const
{
    // Without a deck the stored choice is left as it is: there is nothing better to write.
    if (!pasCardTable)
        return;
    SolitaireSettings::Options o;
    o.deck = pasCardTable->CardDeck().DeckName();
    o.back = m_keptBack > 0 ? m_keptBack : pasCardTable->CardDeck().CardBack();
    SolitaireSettings::writeOptions(settings, o);
}
