#include "CardBackForm.h"

#include "CardTable.h"
#include "app/WindowLook.h"

#include <QShowEvent>

TCardBackForm::TCardBackForm(const QString &cardsetsDir, const QString &deckName, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Hátlapok..."));
    setFont(korimboFont());

    m_table = new TCardTable(this, cardsetsDir);
    m_table->hide();
    m_table->SetMinWidth(0);
    m_table->SetMinHeight(0);
    TCardDeck &deck = m_table->CardDeck();
    deck.SetDeckName(deckName);
    m_table->SetColor(QColor(192, 192, 192));

    const int w = deck.CardWidth();
    const int h = deck.CardHeight();
    const int rows = (deck.BackCount() - 1) / 3 + 1;
    m_table->setGeometry(5, 10, 3 * w + 10, rows * h + 24);
    // The table draws each card with the back in use as it is placed: the buffer must have its
    // final size first, so that nothing redraws the cards with one back afterwards.
    m_table->RefreshBackground();
    for (int back = 1; back <= deck.BackCount(); ++back) {
        deck.SetCardBack(back);
        TCard *card = m_table->DealCard();
        const int column = (back - 1) % 3;
        const int row = (back - 1) / 3;
        m_table->PlaceCard(card, 8 + column * w, 8 + row * h);
        m_cards.insert(card, back);
    }
    m_table->OnCardClickEvent = [this](TCard *card, Qt::MouseButton) {
        if (const int back = m_cards.value(card, 0); back > 0) {
            m_chosen = back;
            accept();
        }
    };
    setupFixedWindow(this, m_table->width() + 10, m_table->height() + 20);
}

void TCardBackForm::showEvent(QShowEvent *event)
{
    QWidget *owner = parentWidget();
    if (owner && owner->isVisible())
        move(owner->frameGeometry().center() - rect().center());
    else
        centreOnDesktop(this);
    m_table->show();
    QDialog::showEvent(event);
}
