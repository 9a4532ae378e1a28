/*
 * Builds the tic-tac-toe options page, with a game-mode group, a skill group of four levels and a
 * "computer starts" check box, and moves their values to and from HaromsorSettings::Options. The
 * constructor first shows the default Options, and load then replaces them with the file's values.
 */
#include "HaromsorPage.h"

#include "HaromsorSettings.h"
#include "app/Settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QVBoxLayout>

HaromsorPage::HaromsorPage(QWidget *parent) : OptionsPage(parent)
{
    using namespace HaromsorSettings;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ticModeGroup = addRadioGroup(layout, QStringLiteral("Játékmód"), kModeNames);
    ticSkillGroup = addRadioGroup(layout, QStringLiteral("Nehézségi szint"),
                                  {QStringLiteral("Nagyon könnyű"), QStringLiteral("Könnyű"), QStringLiteral("Közepes"),
                                   QStringLiteral("Nehéz")});
    // The check box is created without a parent; addWidget on the next line puts it on the page.
    ticCpuFirst = new QCheckBox(QStringLiteral("Számítógép kezdjen?"));
    layout->addWidget(ticCpuFirst);
    // A default-constructed Options supplies what the page shows before load is ever called.
    const Options defaults;
    chooseInGroup(ticModeGroup, defaults.gameMode);
    chooseInGroup(ticSkillGroup, defaults.skill);
    ticCpuFirst->setChecked(defaults.cpuFirst);
}

void HaromsorPage::load(const Settings &settings)
{
    using namespace HaromsorSettings;
    const Options o = readOptions(settings);
    chooseInGroup(ticModeGroup, o.gameMode);
    chooseInGroup(ticSkillGroup, o.skill);
    ticCpuFirst->setChecked(o.cpuFirst);
}

void HaromsorPage::save(Settings &settings) const
{
    using namespace HaromsorSettings;
    Options o;
    // checkedId() is -1 when no button is checked, and that -1 is saved as it is.
    o.gameMode = ticModeGroup->checkedId();
    o.skill = ticSkillGroup->checkedId();
    o.cpuFirst = ticCpuFirst->isChecked();
    writeOptions(settings, o);
}
