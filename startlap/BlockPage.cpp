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
    using namespace BlockSettings;
    bloCheckBoxNextPiece->setChecked(settings.readBool(kOptionsSection, kNextPiece, false));
    const int controls = settings.readInteger(kOptionsSection, kControls, kCursorKeys);
    // A damaged scheme shows the arrow keys, as the game uses them.
    bloControlsComboBox->setCurrentIndex(controls == kNumericKeys ? kNumericKeys : kCursorKeys);
}

void BlockPage::save(Settings &settings) const
{
    using namespace BlockSettings;
    settings.writeBool(kOptionsSection, kNextPiece, bloCheckBoxNextPiece->isChecked());
    settings.writeInteger(kOptionsSection, kControls, bloControlsComboBox->currentIndex());
}
