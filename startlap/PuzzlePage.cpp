/*
 * Builds a page with one radio group of puzzle levels. load checks the stored level, and save
 * writes the checked button's id back as the level.
 */
#include "PuzzlePage.h"

#include "PuzzleSettings.h"
#include "app/Settings.h"

#include <QButtonGroup>
#include <QVBoxLayout>

PuzzlePage::PuzzlePage(QWidget *parent) : OptionsPage(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    puzSkillGroup = addRadioGroup(layout, QStringLiteral("Nehézségi szint"), PuzzleSettings::levelNames());
}

void PuzzlePage::load(const Settings &settings)
{
    chooseInGroup(puzSkillGroup, PuzzleSettings::readOptions(settings).level);
}

void PuzzlePage::save(Settings &settings) const
{
    PuzzleSettings::Options o;
    // checkedId() is -1 when no level is checked.
    o.level = puzSkillGroup->checkedId();
    PuzzleSettings::writeOptions(settings, o);
}
