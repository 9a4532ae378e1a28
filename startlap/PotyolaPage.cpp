/*
 * Builds the falling-block game's options page, with a next-piece check box and a key-scheme combo
 * box. It maps their values to PotyolaSettings::Options, which load reads from and save writes
 * through writeOptions.
 */
#include "PotyolaPage.h"

#include "PotyolaSettings.h"
#include "app/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

PotyolaPage::PotyolaPage(QWidget *parent) : OptionsPage(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Controls are created without a parent, and addWidget puts them on the page.
    potCheckBoxNextPiece = new QCheckBox(QStringLiteral("Következő elem mutatása"));
    potCheckBoxNextPiece->setObjectName(QStringLiteral("potCheckBoxNextPiece"));
    layout->addWidget(potCheckBoxNextPiece);
    auto *label = new QLabel(QStringLiteral("A játék irányítása:"));
    layout->addWidget(label);
    potControlsComboBox = new QComboBox;
    potControlsComboBox->setObjectName(QStringLiteral("potControlsComboBox"));
    // Items follow kControlNames in order, so the combo index is the stored controls value.
    potControlsComboBox->addItems(PotyolaSettings::kControlNames);
    potControlsComboBox->setMaximumWidth(220);
    label->setBuddy(potControlsComboBox);
    layout->addWidget(potControlsComboBox);
}

void PotyolaPage::load(const Settings &settings)
{
    const PotyolaSettings::Options o = PotyolaSettings::readOptions(settings);
    potCheckBoxNextPiece->setChecked(o.nextPiece);
    potControlsComboBox->setCurrentIndex(o.controls);
}

void PotyolaPage::save(Settings &settings) const
{
    PotyolaSettings::Options o;
    o.nextPiece = potCheckBoxNextPiece->isChecked();
    // currentIndex() is -1 when no item is current, and that -1 is saved as it is.
    o.controls = potControlsComboBox->currentIndex();
    PotyolaSettings::writeOptions(settings, o);
}
