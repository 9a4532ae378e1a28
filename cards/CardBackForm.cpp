#include "CardBackForm.h"

#include "CardTable.h"
#include "app/WindowLook.h"

#include <QLabel>
#include <QShowEvent>
#include <QStringList>

#include <utility>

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
        try {
            deck.SetCardBack(back);
        } catch (const ECardTableError &) {
            // A back whose picture cannot be read is not offered: its place stays empty and the
            // line under the backs names its file.
            m_unusable.append(back);
            continue;
        }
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
    int height = m_table->height() + 20;
    if (!m_unusable.isEmpty()) {
        QStringList files;
        for (int back : std::as_const(m_unusable))
            files << QStringLiteral("Back%1.bmp").arg(back);
        m_notice = new QLabel(unusableBacksText(files), this);
        m_notice->setObjectName(QStringLiteral("UnusableBacks"));
        m_notice->setWordWrap(true);
        const int noticeHeight = m_notice->heightForWidth(m_table->width());
        m_notice->setGeometry(5, m_table->geometry().bottom() + 6, m_table->width(), noticeHeight);
        height += noticeHeight + 6;
    }
    setupFixedWindow(this, m_table->width() + 10, height);
}

QString TCardBackForm::unusableBacksText(const QStringList &files)
{
    return files.size() == 1
               ? QStringLiteral("Ez a hátlap nem választható, mert a képe nem olvasható: %1").arg(files.first())
               : QStringLiteral("Ezek a hátlapok nem választhatók, mert a képük nem olvasható: %1")
                     .arg(files.join(QStringLiteral(", ")));
}

void TCardBackForm::showEvent(QShowEvent *event)
{
    centreOnOwner(this);
    m_table->show();
    QDialog::showEvent(event);
}
