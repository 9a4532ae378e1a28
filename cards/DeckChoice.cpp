#include "CardDeck.h"

// The deck and back choosers are not built yet: both leave the deck as it is.
void TCardDeck::ChooseDeck(QWidget *parent)
{
    Q_UNUSED(parent);
}

void TCardDeck::ChooseBack(QWidget *parent)
{
    Q_UNUSED(parent);
}
