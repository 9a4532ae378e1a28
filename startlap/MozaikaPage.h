#pragma once
#include "OptionsPage.h"

class ColourChoice;
class QCheckBox;

// "Képkirakó": the picture puzzle's picture window, grid lines and their colour (MozaikaOptions).
class MozaikaPage : public OptionsPage
{
    Q_OBJECT
public:
    explicit MozaikaPage(QWidget *parent = nullptr);
    void load(const Settings &settings) override;
    void save(Settings &settings) const override;

    QCheckBox *kepCheckBoxShowImage;
    QCheckBox *kepCheckBoxShowGrid;
    ColourChoice *kepGridColor;
};
