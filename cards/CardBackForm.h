#pragma once
#include <QDialog>
#include <QHash>
#include <QList>
#include <QStringList>

class QLabel;
class TCard;
class TCardTable;

// The back chooser: every back of a deck as a face-down card; a click on one closes the dialog
// with its number. A back whose picture cannot be read gets no card (its place stays empty) and a
// line under the backs names its file.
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
    // The backs left out because their pictures cannot be read, and the line naming them (none
    // when every back could be read).
    const QList<int> &unusableBacks() const { return m_unusable; }
    QLabel *unusableNotice() const { return m_notice; }
    static QString unusableBacksText(const QStringList &files);

protected:
    void showEvent(QShowEvent *event) override;

private:
    TCardTable *m_table;
    QHash<TCard *, int> m_cards;
    int m_chosen = 0;
    QList<int> m_unusable;
    QLabel *m_notice = nullptr;
};
