/*
 * Maps the gomoku options between the settings file and an Options value: readOptions takes each
 * key through a range- or type-checked read whose fallback is a default-constructed Options, and
 * writeOptions gathers every key into one section write. The lists of names also give the number
 * of valid choices for the player and skill keys.
 */
#include "GoMokuSettings.h"

#include "app/Settings.h"

namespace GoMokuSettings {

QStringList playerNames()
{
    return {QStringLiteral("Személy"), QStringLiteral("Számítógép")};
}

QStringList skillNames()
{
    return {QStringLiteral("Könnyű"), QStringLiteral("Közepes"), QStringLiteral("Nehéz")};
}

QString pieceSetName(int index)
{
    return QStringLiteral("Készlet %1").arg(index + 1);
}

Options readOptions(const Settings &settings)
{
    // A default-constructed Options supplies every fallback, so a bad key reads as the same value
    // a fresh Options holds.
    const Options d;
    const QString &s = kOptionsSection;
    Options o;
    o.firstPlayer = settings.readChoice(s, kFirstPlayer, playerNames().size(), d.firstPlayer);
    o.secondPlayer = settings.readChoice(s, kSecondPlayer, playerNames().size(), d.secondPlayer);
    o.skill = settings.readChoice(s, kSkill, skillNames().size(), d.skill);
    o.boardLines = settings.readBool(s, kBoardLines, d.boardLines);
    // A number that names no set keeps the board's own stones, and is written back as -1.
    o.pieces = settings.readChoice(s, kPieces, kPieceSetCount, d.pieces);
    o.borderColor = settings.readColor(s, kBorderColor, d.borderColor);
    o.backGroundColor = settings.readColor(s, kBackGroundColor, d.backGroundColor);
    o.fiveInARowColor = settings.readColor(s, kFiveInARowColor, d.fiveInARowColor);
    return o;
}

void writeOptions(Settings &settings, const Options &o)
{
    // The keys go into the section in the order of this chain, which is the order the tests
    // compare against.
    SectionWriter(kOptionsSection)
        .writeInteger(kFirstPlayer, o.firstPlayer)
        .writeInteger(kSecondPlayer, o.secondPlayer)
        .writeInteger(kSkill, o.skill)
        .writeBool(kBoardLines, o.boardLines)
        .writeInteger(kPieces, o.pieces)
        .writeColor(kBorderColor, o.borderColor)
        .writeColor(kBackGroundColor, o.backGroundColor)
        .writeColor(kFiveInARowColor, o.fiveInARowColor)
        .commit(settings);
}

} // namespace GoMokuSettings
