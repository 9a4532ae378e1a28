#include "SnakePage.h"

#include "SnakeSettings.h"
#include "app/Settings.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

SnakePage::SnakePage(QWidget *parent) : OptionsPage(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *box = new QGroupBox(QStringLiteral("Játék sebessége"));
    auto *inner = new QVBoxLayout(box);
    KigSpeedGroup = new QButtonGroup(box);
    for (int i = 0; i < SnakeSettings::kSpeedNames.size(); ++i) {
        auto *radio = new QRadioButton(SnakeSettings::kSpeedNames[i], box);
        inner->addWidget(radio);
        KigSpeedGroup->addButton(radio, i);
    }
    layout->addWidget(box);
}

void SnakePage::load(const Settings &settings)
{
    int speed = settings.readInteger(SnakeSettings::kOptionsSection, SnakeSettings::kSpeed, SnakeSettings::kDefaultSpeed);
    // A damaged value shows the default speed, as the game uses it.
    if (!KigSpeedGroup->button(speed))
        speed = SnakeSettings::kDefaultSpeed;
    KigSpeedGroup->button(speed)->setChecked(true);
}

void SnakePage::save(Settings &settings) const
{
    settings.writeInteger(SnakeSettings::kOptionsSection, SnakeSettings::kSpeed, KigSpeedGroup->checkedId());
}
