/*
 * Reads and writes the options for the game mode, the skill and whether the computer starts in the
 * options section of Settings. A default-constructed Options supplies the fallback values.
 */
#include "HaromsorSettings.h"

#include "app/Settings.h"

namespace HaromsorSettings {

Options readOptions(const Settings &settings)
{
    const Options d;
    const QString &s = kOptionsSection;
    Options o;
    o.gameMode = settings.readChoice(s, kGameMode, kModeNames.size(), d.gameMode);
    o.skill = settings.readChoice(s, kSkill, kSkillCount, d.skill);
    o.cpuFirst = settings.readBool(s, kCpuFirst, d.cpuFirst);
    return o;
}

void writeOptions(Settings &settings, const Options &o)
{
    // The three values are collected in a SectionWriter and reach the settings through commit at
    // the end of the chain.
    SectionWriter(kOptionsSection)
        .writeInteger(kGameMode, o.gameMode)
        .writeInteger(kSkill, o.skill)
        .writeBool(kCpuFirst, o.cpuFirst)
        .commit(settings);
}

} // namespace HaromsorSettings
