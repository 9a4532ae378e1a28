#pragma once
#include "OptionsPage.h"

class QLabel;
class QPushButton;
class TCardTable;

// The "Pasziánsz" page: the deck and back of the solitaire's cards, chosen on a card table that
// is never shown (none when no deck can be found: then the buttons are disabled and pasMessage
// says why).
class SolitairePage : public OptionsPage
{
    Q_OBJECT
public:
    explicit SolitairePage(QWidget *parent = nullptr);
    void load(const Settings &settings) override;
    void save(Settings &settings) const override;

    TCardTable *pasCardTable = nullptr;
    QPushButton *pasDeckButton;
    QPushButton *pasBackButton;
    QLabel *pasMessage;

private:
    // A stored back whose picture could not be read (0: none): written back as it was until the
    // player chooses a deck or a back.
    int m_keptBack = 0;
};
