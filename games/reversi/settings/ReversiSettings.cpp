/*
 * Reads the five reversi options from their section, each key falling back on its own to the value
 * a default Options holds. It writes all five back in one of two key orders, the game window's or
 * the options page's. Each write gathers its keys in one SectionWriter chain and commits them
 * together, and the order of the chained calls is the order the keys take in the section.
 */
#include "ReversiSettings.h"

#include "app/Settings.h"

namespace ReversiSettings {

Options readOptions(const Settings &settings)
{
    const Options d;
    const QString &s = kOptionsSection;
    Options o;
    // The choice count is the two mode names, so only 0 and 1 are kept; the tests expect "2" or
    // "-1" to read as the default 0.
    o.gameMode = settings.readChoice(s, kGameMode, kModeNames.size(), d.gameMode);
    o.firstPlayerColor = settings.readColor(s, kFirstPlayerColor, d.firstPlayerColor);
    o.secondPlayerColor = settings.readColor(s, kSecondPlayerColor, d.secondPlayerColor);
    o.backGroundColor = settings.readColor(s, kBackGroundColor, d.backGroundColor);
    o.fieldColor = settings.readColor(s, kFieldColor, d.fieldColor);
    return o;
}

void writeWindowOptions(Settings &settings, const Options &o)
{
    SectionWriter(kOptionsSection)
        .writeInteger(kGameMode, o.gameMode)
        .writeColor(kFirstPlayerColor, o.firstPlayerColor)
        .writeColor(kSecondPlayerColor, o.secondPlayerColor)
        .writeColor(kBackGroundColor, o.backGroundColor)
        .writeColor(kFieldColor, o.fieldColor)
        .commit(settings);
}

void writePageOptions(Settings &settings, const Options &o)
{
    SectionWriter(kOptionsSection)
        .writeInteger(kGameMode, o.gameMode)
        .writeColor(kBackGroundColor, o.backGroundColor)
        .writeColor(kFieldColor, o.fieldColor)
        .writeColor(kFirstPlayerColor, o.firstPlayerColor)
        .writeColor(kSecondPlayerColor, o.secondPlayerColor)
        .commit(settings);
}

} // namespace ReversiSettings
