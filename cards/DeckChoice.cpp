#include "CardBackForm.h"
#include "CardDeck.h"
#include "CardDeckForm.h"
#include "dialogs/MessageBoxes.h"

#include <QCoreApplication>

// Both choosers work on decks of their own; the choice comes to this deck when they close. A deck
// that cannot be read is reported and the deck in use stays.

void TCardDeck::ChooseDeck(QWidget *parent)
{
    QString chosen;
    {
        TCardDeckForm form(m_cardsetsDir, m_deckName, parent);
        form.exec();
        chosen = form.selectedDeck();
    }
    QCoreApplication::processEvents();
    try {
        SetDeckName(chosen);
    } catch (const ECardTableError &error) {
        Msg::error(parent, error.message());
    }
}

void TCardDeck::ChooseBack(QWidget *parent)
{
    TCardBackForm form(m_cardsetsDir, m_deckName, parent);
    form.exec();
    // Closed without a click on a back: the back in use stays.
    if (form.chosenBack() > 0)
        SetCardBack(form.chosenBack());
}
