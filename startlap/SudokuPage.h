#pragma once
#include "OptionsPage.h"
#include "SudokuOptionControls.h"

class QCheckBox;
class QComboBox;

// The "Sudoku" page of the options dialog: the level, the checking, colouring and graphics
// boxes, the grid lines colour and the digit picture set, in the game's keys.
class SudokuPage : public OptionsPage
{
    Q_OBJECT
public:
    explicit SudokuPage(QWidget *parent = nullptr);
    void load(const Settings &settings) override;
    void save(Settings &settings) const override;

    QComboBox *sudSkillComboBox;
    QCheckBox *sudchkCheck;
    QCheckBox *sudchkColorir;
    QCheckBox *sudchkUseGraphics;
    ColourChoice *sudLinesColor;
    QComboBox *sudComboBoxNumbers;

private:
    // The controls and their rule, as the game's own options dialog has them.
    SudokuSettings::OptionControls m_controls;
};
