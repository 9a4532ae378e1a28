#include "HaromsorPage.h"

#include "HaromsorSettings.h"
#include "app/Settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace HaromsorSettings;

namespace {

QButtonGroup *radioGroup(QVBoxLayout *layout, const QString &title, const QStringList &items)
{
    auto *box = new QGroupBox(title);
    auto *inner = new QVBoxLayout(box);
    auto *group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], box);
        inner->addWidget(radio);
        group->addButton(radio, i);
    }
    layout->addWidget(box);
    return group;
}

// Chooses the stored button, or the default one for a value no button has.
void choose(QButtonGroup *group, int id, int fallback)
{
    QAbstractButton *b = group->button(id);
    (b ? b : group->button(fallback))->setChecked(true);
}

} // namespace

HaromsorPage::HaromsorPage(QWidget *parent) : OptionsPage(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ticModeGroup = radioGroup(layout, QStringLiteral("Játékmód"), kModeNames);
    ticSkillGroup = radioGroup(layout, QStringLiteral("Nehézségi szint"),
                               {QStringLiteral("Nagyon könnyű"), QStringLiteral("Könnyű"), QStringLiteral("Közepes"),
                                QStringLiteral("Nehéz")});
    ticCpuFirst = new QCheckBox(QStringLiteral("Számítógép kezdjen?"));
    layout->addWidget(ticCpuFirst);
    choose(ticModeGroup, kDefaultGameMode, kDefaultGameMode);
    choose(ticSkillGroup, kDefaultSkill, kDefaultSkill);
}

void HaromsorPage::load(const Settings &settings)
{
    choose(ticModeGroup, settings.readInteger(kOptionsSection, kGameMode, kDefaultGameMode), kDefaultGameMode);
    choose(ticSkillGroup, settings.readInteger(kOptionsSection, kSkill, kDefaultSkill), kDefaultSkill);
    ticCpuFirst->setChecked(settings.readBool(kOptionsSection, kCpuFirst, kDefaultCpuFirst));
}

void HaromsorPage::save(Settings &settings) const
{
    settings.writeInteger(kOptionsSection, kGameMode, ticModeGroup->checkedId());
    settings.writeInteger(kOptionsSection, kSkill, ticSkillGroup->checkedId());
    settings.writeBool(kOptionsSection, kCpuFirst, ticCpuFirst->isChecked());
}
