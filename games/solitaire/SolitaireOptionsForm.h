#pragma once
#include <QDialog>

class QPushButton;
class TCardTable;

namespace solitaire {

// "Korimbo - Pasziánsz - Opciók": the deck and the back of the table's cards. The game in play
// goes on with the new pictures.
class TOptions : public QDialog
{
    Q_OBJECT
public:
    explicit TOptions(TCardTable *table, QWidget *parent = nullptr);

    QPushButton *DeckButton;
    QPushButton *BackButton;
    QPushButton *OkButton;

signals:
    // The player took another deck or clicked a back in a chooser.
    void choiceMade();

private:
    TCardTable *m_table;
};

} // namespace solitaire
