#pragma once
#include "OptionsPage.h"

class QCheckBox;
class QComboBox;

// The "Fallabda" page: mouse or keyboard for the brick-breaker, and whether the mouse cursor
// stays visible during a game.
class BrikettPage : public OptionsPage
{
    Q_OBJECT
public:
    explicit BrikettPage(QWidget *parent = nullptr);
    void load(const Settings &settings) override;
    void save(Settings &settings) const override;

    QComboBox *falControlsComboBox;
    QCheckBox *falCheckBoxCursor;
};
