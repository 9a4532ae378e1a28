#pragma once
#include <QDialog>

class QListWidget;
class QPushButton;
class TCardTable;

// The deck chooser: the decks of the Cardsets folder in a list, and the six and the king of
// spades of the selected deck on a small table beside it.
class TCardDeckForm : public QDialog
{
    Q_OBJECT
public:
    TCardDeckForm(const QString &cardsetsDir, const QString &deckName, QWidget *parent = nullptr);

    // The deck folders: every subfolder not starting with a dot, sorted without regard to case.
    static QStringList deckNames(const QString &cardsetsDir);
    // The selected list entry (empty when the list is empty).
    QString selectedDeck() const;

    QListWidget *ListBox1;
    TCardTable *CardTable;
    QPushButton *Button1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showSelectedDeck();
};
