#pragma once
#include "SudokuOptionControls.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace sudoku {

// The options dialog "Korimbo - Sudoku - Opciók". It holds the options while the program runs:
// the game window reads them from it and writes them from it. The controls and the rule between
// the graphics and colouring boxes are those of the main menu's page (SudokuOptionControls.h).
class TOptions : public QDialog
{
    Q_OBJECT
public:
    explicit TOptions(QWidget *parent = nullptr);

    SudokuSettings::OptionControls controls;
    QComboBox *SkillComboBox;
    QCheckBox *chkCheck;
    QCheckBox *chkColorize;
    QCheckBox *chkUseGraphics;
    // The game window answers it: the colour dialog opens on the grid's lines colour.
    QPushButton *btnLinesColor;
    QComboBox *ComboBoxNumbers;
    QPushButton *btnOK;

signals:
    // The box "Grafikus felület használata" was clicked.
    void useGraphicsClicked(bool checked);
    // A picture set was chosen in the list.
    void graphicsChosen(int index);
};

} // namespace sudoku
