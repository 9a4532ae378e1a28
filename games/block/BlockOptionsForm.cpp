/*
 * A fixed-size options dialog: the next-piece check box and a combo box of the key schemes, with
 * an OK button. TBlockMain reads and writes the two controls directly and connects to the check
 * box's toggled signal.
 */
#include "BlockOptionsForm.h"

#include "BlockSettings.h"
#include "app/WindowLook.h"
#include "dialogs/OptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>

namespace block {

TOptions::TOptions(QWidget *parent) : QDialog(parent)
{
    setupOptionsDialog(this, QStringLiteral("Block"), 368);

    CheckBoxNextPiece = new QCheckBox(QStringLiteral("Következő elem mutatása"), this);
    CheckBoxNextPiece->setGeometry(16, 56, 200, 19);

    auto *label = new QLabel(QStringLiteral("A játék irányítása:"), this);
    label->setGeometry(16, 82, 160, 16);
    ControlsComboBox = new QComboBox(this);
    ControlsComboBox->addItems(BlockSettings::kControlNames);
    // Cursor keys is only the starting choice; TBlockMain::readOptions sets the stored scheme
    // after the dialog is built.
    ControlsComboBox->setCurrentIndex(BlockSettings::kCursorKeys);
    ControlsComboBox->setGeometry(16, 100, 200, 22);
    label->setBuddy(ControlsComboBox);

    OkButton = addOkButton(this, QRect(293, 98, 75, 25));

    setupFixedWindow(this, 384, 137);
}

} // namespace block
