#include "PuzzlePage.h"

#include "PuzzleSettings.h"
#include "app/Settings.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

PuzzlePage::PuzzlePage(QWidget *parent) : OptionsPage(parent)
{
    auto *group = new QGroupBox(QStringLiteral("Nehézségi szint"), this);
    auto *groupLayout = new QVBoxLayout(group);
    puzSkillGroup = new QButtonGroup(this);
    const QStringList names = PuzzleSettings::levelNames();
    for (int i = 0; i < names.size(); ++i) {
        auto *b = new QRadioButton(names[i], group);
        puzSkillGroup->addButton(b, i);
        groupLayout->addWidget(b);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
}

void PuzzlePage::load(const Settings &settings)
{
    using namespace PuzzleSettings;
    const int level = settings.readInteger(kOptionsSection, kSize, kDefaultLevel);
    if (QAbstractButton *b = puzSkillGroup->button(level)) {
        b->setChecked(true);
        return;
    }
    // A value that names no level shows no choice, as the game plays it: at its default.
    puzSkillGroup->setExclusive(false);
    for (QAbstractButton *b : puzSkillGroup->buttons())
        b->setChecked(false);
    puzSkillGroup->setExclusive(true);
}

void PuzzlePage::save(Settings &settings) const
{
    settings.writeInteger(PuzzleSettings::kOptionsSection, PuzzleSettings::kSize, puzSkillGroup->checkedId());
}
