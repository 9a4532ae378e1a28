#pragma once
#include "OptionsPage.h"

class QButtonGroup;
class QCheckBox;

// The "Tic Tac Toe" page of the options dialog: the game mode, the skill and whether the
// computer starts, in the game's keys.
class HaromsorPage : public OptionsPage
{
    Q_OBJECT
public:
    explicit HaromsorPage(QWidget *parent = nullptr);
    void load(const Settings &settings) override;
    void save(Settings &settings) const override;

    QButtonGroup *ticModeGroup;
    QButtonGroup *ticSkillGroup;
    QCheckBox *ticCpuFirst;
};
