/*
 * Builds the block-game options page as a checkbox above a labelled key-scheme combo box, and
 * copies its two options between these widgets and the settings through BlockSettings's read and
 * write functions.
 */
#include "BlockPage.h"

#include "BlockSettings.h"
#include "app/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

BlockPage::BlockPage(QWidget *parent) : OptionsPage(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    bloCheckBoxNextPiece = new QCheckBox(QStringLiteral("Következő elem mutatása"));
    layout->addWidget(bloCheckBoxNextPiece);
    auto *label = new QLabel(QStringLiteral("A játék irányítása:"));
    layout->addWidget(label);
    bloControlsComboBox = new QComboBox;
    bloControlsComboBox->addItems(BlockSettings::kControlNames);
    bloControlsComboBox->setMaximumWidth(220);
    label->setBuddy(bloControlsComboBox);
    layout->addWidget(bloControlsComboBox);
}

void BlockPage::load(const Settings &settings)
{
    const BlockSettings::Options o = BlockSettings::readOptions(settings);
    bloCheckBoxNextPiece->setChecked(o.nextPiece);
    // The stored controls value is used directly as the combo row, so it follows the order of
    // kControlNames.
    bloControlsComboBox->setCurrentIndex(o.controls);
}

void BlockPage::save(Settings &settings) const
{
    BlockSettings::Options o;
    o.nextPiece = bloCheckBoxNextPiece->isChecked();
    o.controls = bloControlsComboBox->currentIndex();
    BlockSettings::writeOptions(settings, o);
}
