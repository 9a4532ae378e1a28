#include "HaromsorPage.h"

#include "HaromsorSettings.h"
#include "app/Settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QVBoxLayout>

using namespace HaromsorSettings;

HaromsorPage::HaromsorPage(QWidget *parent) : OptionsPage(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ticModeGroup = addRadioGroup(layout, QStringLiteral("Játékmód"), kModeNames);
    ticSkillGroup = addRadioGroup(layout, QStringLiteral("Nehézségi szint"),
                                  {QStringLiteral("Nagyon könnyű"), QStringLiteral("Könnyű"), QStringLiteral("Közepes"),
                                   QStringLiteral("Nehéz")});
    ticCpuFirst = new QCheckBox(QStringLiteral("Számítógép kezdjen?"));
    layout->addWidget(ticCpuFirst);
    chooseOrDefault(ticModeGroup, kDefaultGameMode, kDefaultGameMode);
    chooseOrDefault(ticSkillGroup, kDefaultSkill, kDefaultSkill);
}

void HaromsorPage::load(const Settings &settings)
{
    chooseOrDefault(ticModeGroup, settings.readInteger(kOptionsSection, kGameMode, kDefaultGameMode), kDefaultGameMode);
    chooseOrDefault(ticSkillGroup, settings.readInteger(kOptionsSection, kSkill, kDefaultSkill), kDefaultSkill);
    ticCpuFirst->setChecked(settings.readBool(kOptionsSection, kCpuFirst, kDefaultCpuFirst));
}

void HaromsorPage::save(Settings &settings) const
{
    settings.writeInteger(kOptionsSection, kGameMode, ticModeGroup->checkedId());
    settings.writeInteger(kOptionsSection, kSkill, ticSkillGroup->checkedId());
    settings.writeBool(kOptionsSection, kCpuFirst, ticCpuFirst->isChecked());
}
