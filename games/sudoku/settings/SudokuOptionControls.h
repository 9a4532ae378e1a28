#pragma once
#include "SudokuSettings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QWidget;

namespace SudokuSettings {

// The sudoku option controls, as the game's options dialog and the main menu's "Sudoku" page
// both show them, with their texts and the one rule between them: the digit pictures leave no
// room for the colouring, so a checked "Grafikus felület használata" clears and disables the
// colouring box. The owner lays them out. The lines colour is not among them: the game keeps it
// in its grid and the page in its colour button, each beside its own "Határoló vonalak színe".
struct OptionControls
{
    // Creates the controls as children of `parent`; no picture set is chosen.
    explicit OptionControls(QWidget *parent);

    QLabel *skillLabel;      // "Nehézségi szint:"
    QComboBox *skill;        // "Könnyű", "Közepes", "Nehéz"
    QCheckBox *autoCheck;    // "Automata ellenőrzés"
    QCheckBox *colorize;     // "Vízszintes, függőleges és aktuális számmal kijelölt cellák színezése"
    QCheckBox *useGraphics;  // "Grafikus felület használata"
    QLabel *graphicsLabel;   // "Grafika:"
    QComboBox *graphics;     // "Számsor 1" .. "Számsor 9"

    // Shows stored options; the lines colour is the owner's.
    void show(const Options &options) const;
    // The options as shown, with the owner's lines colour.
    Options chosen(int linesColor) const;
};

} // namespace SudokuSettings
