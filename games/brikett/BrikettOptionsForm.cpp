/*
 * The brick-breaker's options dialog: a combo box for how the game is steered, a check box for a
 * visible cursor, and an OK button. The window reads and writes both through the getters and
 * setters, and the check box is enabled only while the first choice is selected.
 */
#include "BrikettOptionsForm.h"

#include "BrikettSettings.h"
#include "app/WindowLook.h"
#include "dialogs/OptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace brikett {

TOptions::TOptions(QWidget *parent) : QDialog(parent)
{
    setupOptionsDialog(this, QStringLiteral("Fallabda"), 367);

    auto *label = new QLabel(QStringLiteral("A játék irányítása:"), this);
    label->setGeometry(16, 56, 150, 21);
    ControlsComboBox = new QComboBox(this);
    ControlsComboBox->addItems(BrikettSettings::kControlNames);
    ControlsComboBox->setGeometry(168, 54, 190, 24);
    connect(ControlsComboBox, &QComboBox::currentIndexChanged, this, &TOptions::ControlsComboBoxChange);

    CheckBoxCursor = new QCheckBox(QStringLiteral("Egérkurzor látszik"), this);
    CheckBoxCursor->setGeometry(16, 86, 250, 21);

    OkButton = addOkButton(this, QRect(154, 117, 75, 25));

    setupFixedWindow(this, 383, 150);
}

int TOptions::controls() const
{
    // The window reads index 1 as keyboard steering and any other index as the mouse.
    return ControlsComboBox->currentIndex();
}

void TOptions::setControls(int controls)
{
    ControlsComboBox->setCurrentIndex(controls);
    // setCurrentIndex emits no change signal when the index is already the same, so the check box
    // is refreshed here directly.
    ControlsComboBoxChange();
}

bool TOptions::cursorVisible() const
{
    return CheckBoxCursor->isChecked();
}

void TOptions::setCursorVisible(bool visible)
{
    CheckBoxCursor->setChecked(visible);
}

// The cursor can only stay visible when the mouse steers.
void TOptions::ControlsComboBoxChange()
{
    CheckBoxCursor->setEnabled(ControlsComboBox->currentIndex() == 0);
}

void TOptions::showEvent(QShowEvent *event)
{
    ControlsComboBoxChange();
    QDialog::showEvent(event);
}

} // namespace brikett
