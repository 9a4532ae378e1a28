/*
 * Builds the sudoku option widgets as children of the owner's widget and moves an Options value
 * into and out of them. The constructor fills both combo boxes and leaves the picture-set box with
 * no selection. It also wires the graphics box so that ticking it clears and disables the
 * colouring box. show and chosen then read and write the widgets directly, in an order that
 * respects that rule.
 */
#include "SudokuOptionControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace SudokuSettings {

OptionControls::OptionControls(QWidget *parent)
    : skillLabel(new QLabel(QStringLiteral("Nehézségi szint:"), parent)),
      skill(new QComboBox(parent)),
      autoCheck(new QCheckBox(QStringLiteral("Automata ellenőrzés"), parent)),
      colorize(new QCheckBox(QStringLiteral("Vízszintes, függőleges és aktuális számmal kijelölt cellák színezése"), parent)),
      useGraphics(new QCheckBox(QStringLiteral("Grafikus felület használata"), parent)),
      graphicsLabel(new QLabel(QStringLiteral("Grafika:"), parent)),
      graphics(new QComboBox(parent))
{
    skill->addItems(levelNames());
    graphics->addItems(graphicsNames());
    // Index -1 leaves the combo box with no current item, which matches the default Options value
    // of no picture set.
    graphics->setCurrentIndex(kNoGraphics);
    QCheckBox *colouring = colorize;
    // The pointer is captured by value and the colouring box is the connection's context, so the
    // lambda never touches this struct and stops firing once that box is destroyed.
    QObject::connect(useGraphics, &QCheckBox::toggled, colouring, [colouring](bool on) {
        if (on)
            colouring->setChecked(false);
        colouring->setEnabled(!on);
    });
}

void OptionControls::show(const Options &o) const
{
    skill->setCurrentIndex(o.skill);
    autoCheck->setChecked(o.autoCheck);
    // The graphics box first: checking it clears and disables the colouring box.
    useGraphics->setChecked(o.useGraphics);
    colorize->setChecked(o.colorize);
    graphics->setCurrentIndex(o.graphics);
}

Options OptionControls::chosen(int linesColor) const
{
    Options o;
    o.skill = skill->currentIndex();
    o.autoCheck = autoCheck->isChecked();
    o.colorize = colorize->isChecked();
    o.useGraphics = useGraphics->isChecked();
    o.linesColor = linesColor;
    o.graphics = graphics->currentIndex();
    return o;
}

} // namespace SudokuSettings
