#pragma once
#include <QDialog>
#include <QHash>

class TCard;
class TCardTable;

// The back chooser: every back of a deck as a face-down card; a click on one closes the dialog
// with its number.
class TCardBackForm : public QDialog
{
    Q_OBJECT
public:
    TCardBackForm(const QString &cardsetsDir, const QString &deckName, QWidget *parent = nullptr);

    // The back clicked, 1 .. BackCount; 0 when the dialog was closed without a click.
    int chosenBack() const { return m_chosen; }
    TCardTable *table() const { return m_table; }
    // The card showing a back (for tests: where to click).
    TCard *cardOfBack(int back) const { return m_cards.key(back, nullptr); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    TCardTable *m_table;
    QHash<TCard *, int> m_cards;
    int m_chosen = 0;
};
