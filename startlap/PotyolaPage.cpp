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
    potCheckBoxNextPiece = new QCheckBox(QStringLiteral("Következő elem mutatása"));
    potCheckBoxNextPiece->setObjectName(QStringLiteral("potCheckBoxNextPiece"));
    layout->addWidget(potCheckBoxNextPiece);
    auto *label = new QLabel(QStringLiteral("A játék irányítása:"));
    layout->addWidget(label);
    potControlsComboBox = new QComboBox;
    potControlsComboBox->setObjectName(QStringLiteral("potControlsComboBox"));
    potControlsComboBox->addItems(PotyolaSettings::kControlNames);
    potControlsComboBox->setMaximumWidth(220);
    label->setBuddy(potControlsComboBox);
    layout->addWidget(potControlsComboBox);
}

void PotyolaPage::load(const Settings &settings)
{
    using namespace PotyolaSettings;
    potCheckBoxNextPiece->setChecked(settings.readBool(kOptionsSection, kNextPiece, false));
    // A missing or damaged scheme shows the arrow keys, the game's own default: writing "no
    // choice" back would leave the game with no key that moves a piece.
    const int controls = settings.readInteger(kOptionsSection, kControls, kCursorKeys);
    potControlsComboBox->setCurrentIndex(controls == kNumericKeys ? kNumericKeys : kCursorKeys);
}

void PotyolaPage::save(Settings &settings) const
{
    using namespace PotyolaSettings;
    settings.writeBool(kOptionsSection, kNextPiece, potCheckBoxNextPiece->isChecked());
    settings.writeInteger(kOptionsSection, kControls, potControlsComboBox->currentIndex());
}
