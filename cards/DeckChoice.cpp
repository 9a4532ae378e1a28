#include "CardBackForm.h"
#include "CardDeck.h"
#include "CardDeckForm.h"
#include "dialogs/MessageBoxes.h"

#include <QCoreApplication>

// Both choosers work on decks of their own; the choice comes to this deck when they close. A deck
// or a back that cannot be read is reported and the deck and back in use stay.

bool TCardDeck::ChooseDeck(QWidget *parent)
{
    const QString before = m_deckName;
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
    return m_deckName != before;
}

bool TCardDeck::ChooseBack(QWidget *parent)
{
    try {
        int chosen = 0;
        {
            TCardBackForm form(m_cardsetsDir, m_deckName, parent);
            form.exec();
            chosen = form.chosenBack();
        }
        // Closed without a click on a back: the back in use stays.
        if (chosen <= 0)
            return false;
        SetCardBack(chosen);
        return m_cardBack == chosen;
    } catch (const ECardTableError &error) {
        // The deck folder changed under the chooser (its pictures or the chosen back no longer
        // read): the reason, and the back in use stays.
        Msg::error(parent, error.message());
        return false;
    }
}
