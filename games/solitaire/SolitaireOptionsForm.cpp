/*
 * Builds the options dialog, in which two buttons open the card table's deck and back choosers and
 * an OK button closes it. After either chooser the table's background is redrawn, whatever the
 * chooser returned. choiceMade is emitted only when the chooser reports that a choice was made, so
 * the window learns of real changes only.
 */
#include "SolitaireOptionsForm.h"

#include "CardTable.h"
#include "app/WindowLook.h"
#include "dialogs/OptionsDialog.h"

#include <QLabel>
#include <QPushButton>

namespace solitaire {

TOptions::TOptions(TCardTable *table, QWidget *parent) : QDialog(parent), m_table(table)
{
    setupOptionsDialog(this, QStringLiteral("Pasziánsz"), 265);

    DeckButton = new QPushButton(QStringLiteral("Kártyapakli"), this);
    DeckButton->setGeometry(53, 56, 175, 27);
    BackButton = new QPushButton(QStringLiteral("Kártyák hátlapja"), this);
    BackButton->setGeometry(53, 91, 175, 27);
    OkButton = addOkButton(this, QRect(103, 134, 75, 25));

    connect(DeckButton, &QPushButton::clicked, this, [this] {
        const bool chosen = m_table->CardDeck().ChooseDeck(this);
        m_table->RefreshBackground();
        if (chosen)
            emit choiceMade();
    });
    connect(BackButton, &QPushButton::clicked, this, [this] {
        const bool chosen = m_table->CardDeck().ChooseBack(this);
        m_table->RefreshBackground();
        if (chosen)
            emit choiceMade();
    });
    setFixedSize(281, 170);
}

} // namespace solitaire
