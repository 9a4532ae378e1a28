#pragma once
#include "OptionsPage.h"

class QCheckBox;
class QComboBox;

// The "Potyola" page: the next-piece window and the key scheme of the falling-block game.
class PotyolaPage : public OptionsPage
{
    Q_OBJECT
public:
    explicit PotyolaPage(QWidget *parent = nullptr);
    void load(const Settings &settings) override;
    void save(Settings &settings) const override;

    QCheckBox *potCheckBoxNextPiece;
    QComboBox *potControlsComboBox;
};
