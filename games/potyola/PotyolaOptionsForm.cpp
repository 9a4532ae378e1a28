/*
 * Builds the options dialog at a fixed 265 by 167 size. It holds a check box for the next-piece
 * window and a combo box of key schemes that starts on cursor keys, above an OK button.
 */
#include "PotyolaOptionsForm.h"

#include "PotyolaSettings.h"
#include "app/WindowLook.h"
#include "dialogs/OptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>

namespace potyola {

TOptions::TOptions(QWidget *parent) : QDialog(parent)
{
    setupOptionsDialog(this, QStringLiteral("Potyola"), 249);

    CheckBoxNextPiece = new QCheckBox(QStringLiteral("Következő elem mutatása"), this);
    CheckBoxNextPiece->setGeometry(16, 52, 233, 19);

    auto *label = new QLabel(QStringLiteral("A Játék irányítása:"), this);
    label->setGeometry(16, 80, 233, 16);
    ControlsComboBox = new QComboBox(this);
    // The order of the names must follow the Controls values, since the game window compares the
    // current index with ctCursorKeys and ctNumericKeys.
    ControlsComboBox->addItems(PotyolaSettings::kControlNames);
    ControlsComboBox->setCurrentIndex(ctCursorKeys);
    ControlsComboBox->setGeometry(16, 98, 233, 22);
    label->setBuddy(ControlsComboBox);

    OkButton = addOkButton(this, QRect(95, 132, 75, 25));

    setFixedSize(265, 167);
}

} // namespace potyola
