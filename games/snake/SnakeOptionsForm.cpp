/*
 * Builds the speed dialog: a group box with one radio button per speed name, each button's id
 * equal to its speed index. The dialog preselects the default speed and passes each click on as
 * speedClicked, so the window changes its interval at once. speed() and setSpeed() read and set
 * the group's checked id.
 */
#include "SnakeOptionsForm.h"

#include "SnakeSettings.h"
#include "app/WindowLook.h"
#include "dialogs/OptionsDialog.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace snake {

TOptions::TOptions(QWidget *parent) : QDialog(parent)
{
    setupOptionsDialog(this, QStringLiteral("Kígyó"), 365);

    auto *box = new QGroupBox(QStringLiteral("Játék sebessége"), this);
    box->setGeometry(8, 48, 365, 100);
    SpeedGroup = new QButtonGroup(this);
    for (int i = 0; i < SnakeSettings::kSpeedNames.size(); ++i) {
        auto *radio = new QRadioButton(SnakeSettings::kSpeedNames[i], box);
        // Two columns: three speeds left, two right.
        radio->setGeometry(i < 3 ? 16 : 190, 22 + (i % 3) * 24, 160, 20);
        SpeedGroup->addButton(radio, i);
    }
    setSpeed(SnakeSettings::Options().speed);
    connect(SpeedGroup, &QButtonGroup::idClicked, this, &TOptions::speedClicked);

    OkButton = addOkButton(this, QRect(153, 156, 75, 25));

    setupFixedWindow(this, 381, 188);
}

int TOptions::speed() const
{
    return SpeedGroup->checkedId();
}

void TOptions::setSpeed(int speed)
{
    chooseInGroup(SpeedGroup, speed);
}

} // namespace snake
