#pragma once
#include "OptionsPage.h"

class QCheckBox;
class QComboBox;

// The "Block" page: the preview window and the key scheme of the block game.
class BlockPage : public OptionsPage
{
    Q_OBJECT
public:
    explicit BlockPage(QWidget *parent = nullptr);
    void load(const Settings &settings) override;
    void save(Settings &settings) const override;

    QCheckBox *bloCheckBoxNextPiece;
    QComboBox *bloControlsComboBox;
};
