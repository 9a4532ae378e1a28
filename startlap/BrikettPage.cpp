/*
 * Builds the brick-breaker options page as a labelled controls combo box above a cursor checkbox,
 * and copies both options between these widgets and the settings through BrikettSettings.
 */
#include "BrikettPage.h"

#include "BrikettSettings.h"
#include "app/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

BrikettPage::BrikettPage(QWidget *parent) : OptionsPage(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(QStringLiteral("A játék irányítása:"));
    layout->addWidget(label);
    falControlsComboBox = new QComboBox;
    falControlsComboBox->addItems(BrikettSettings::kControlNames);
    falControlsComboBox->setMaximumWidth(220);
    label->setBuddy(falControlsComboBox);
    layout->addWidget(falControlsComboBox);
    falCheckBoxCursor = new QCheckBox(QStringLiteral("Egérkurzor látszik"));
    layout->addWidget(falCheckBoxCursor);
    // Only the player's choice switches the box; a loaded value leaves it enabled.
    connect(falControlsComboBox, &QComboBox::activated, this,
            [this](int index) { falCheckBoxCursor->setEnabled(index == 0); });
}

void BrikettPage::load(const Settings &settings)
{
    const BrikettSettings::Options o = BrikettSettings::readOptions(settings);
    // The stored controls value is used directly as the combo row, in the order of kControlNames.
    // Once the player picks a row, only row 0 leaves the cursor box enabled.
    falControlsComboBox->setCurrentIndex(o.controls);
    falCheckBoxCursor->setChecked(o.cursor);
}

void BrikettPage::save(Settings &settings) const
{
    BrikettSettings::Options o;
    o.controls = falControlsComboBox->currentIndex();
    // The cursor choice is saved even while its box is disabled.
    o.cursor = falCheckBoxCursor->isChecked();
    BrikettSettings::writeOptions(settings, o);
}
