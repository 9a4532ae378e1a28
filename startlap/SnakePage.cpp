/*
 * Shows the snake game's speed as a radio group and moves it to and from the settings through
 * SnakeSettings, so the page and the game share one key; the written Options carry only the speed
 * chosen here.
 */
#include "SnakePage.h"

#include "SnakeSettings.h"
#include "app/Settings.h"

#include <QButtonGroup>
#include <QVBoxLayout>

SnakePage::SnakePage(QWidget *parent) : OptionsPage(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    KigSpeedGroup = addRadioGroup(layout, QStringLiteral("Játék sebessége"), SnakeSettings::kSpeedNames);
}

void SnakePage::load(const Settings &settings)
{
    chooseInGroup(KigSpeedGroup, SnakeSettings::readOptions(settings).speed);
}

void SnakePage::save(Settings &settings) const
{
    SnakeSettings::Options o;
    o.speed = KigSpeedGroup->checkedId();
    SnakeSettings::writeOptions(settings, o);
}
