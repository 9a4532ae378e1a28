/*
 * Reads and writes the chess options section of the settings store. readOptions builds a default
 * Options and hands each field's default to the matching typed read, so the struct's member
 * initialisers are the one source of fallback values. Both writers emit the same thirteen keys,
 * differing only in order, each through one SectionWriter chain committed to the settings at its
 * end.
 */
#include "ChessSettings.h"

#include "app/Program.h"
#include "app/Settings.h"

namespace ChessSettings {

// The index is zero-based while the shown number starts at one: index 0 gives "Készlet 1".
QString pieceSetName(int index)
{
    return QStringLiteral("Készlet %1").arg(index + 1);
}

QString pieceSetFile(int index)
{
    // Same one-based numbering as the name, so index 2 maps to Pieces/Keszlet3.bmp under the
    // program folder; no range check is made here.
    return programFolder() + QStringLiteral("Pieces/Keszlet%1.bmp").arg(index + 1);
}

Options readOptions(const Settings &settings)
{
    // The fallback for every read below, so the defaults are written once, in Options itself.
    const Options d;
    const QString &s = kOptionsSection;
    Options o;
    // readChoice gets the number of list entries, 2 here, along with the fallback taken from d.
    o.whitePlayer = settings.readChoice(s, kWhitePlayer, kPlayerCount, d.whitePlayer);
    o.blackPlayer = settings.readChoice(s, kBlackPlayer, kPlayerCount, d.blackPlayer);
    o.boardLines = settings.readBool(s, kBoardLines, d.boardLines);
    o.coordinates = settings.readBool(s, kCoordinates, d.coordinates);
    o.whiteOnTop = settings.readBool(s, kWhiteOnTop, d.whiteOnTop);
    o.viewMoves = settings.readBool(s, kViewMoves, d.viewMoves);
    // Outside the lists: the built-in set and the built-in engine, as with no key at all.
    o.pieceSet = settings.readChoice(s, kPieceSet, kPieceSetCount, d.pieceSet);
    o.skill = settings.readChoice(s, kSkill, kSkillCount, d.skill);
    o.lightColor = settings.readColor(s, kLightColor, d.lightColor);
    o.darkColor = settings.readColor(s, kDarkColor, d.darkColor);
    o.borderColor = settings.readColor(s, kBorderColor, d.borderColor);
    o.borderFontColor = settings.readColor(s, kBorderFontColor, d.borderFontColor);
    o.linesColor = settings.readColor(s, kLinesColor, d.linesColor);
    return o;
}

void writeWindowOptions(Settings &settings, const Options &o)
{
    // Values gather in the writer and reach the settings only at commit, so the section is
    // rewritten once rather than once per key.
    SectionWriter(kOptionsSection)
        .writeInteger(kWhitePlayer, o.whitePlayer)
        .writeInteger(kBlackPlayer, o.blackPlayer)
        .writeBool(kBoardLines, o.boardLines)
        .writeBool(kCoordinates, o.coordinates)
        .writeBool(kWhiteOnTop, o.whiteOnTop)
        .writeBool(kViewMoves, o.viewMoves)
        .writeInteger(kPieceSet, o.pieceSet)
        .writeInteger(kSkill, o.skill)
        .writeColor(kLightColor, o.lightColor)
        .writeColor(kDarkColor, o.darkColor)
        .writeColor(kBorderColor, o.borderColor)
        .writeColor(kBorderFontColor, o.borderFontColor)
        .writeColor(kLinesColor, o.linesColor)
        .commit(settings);
}

void writePageOptions(Settings &settings, const Options &o)
{
    // Writes the same keys as writeWindowOptions, so a save from the page leaves no key of the
    // section stale; only the sequence differs.
    SectionWriter(kOptionsSection)
        .writeInteger(kWhitePlayer, o.whitePlayer)
        .writeInteger(kBlackPlayer, o.blackPlayer)
        .writeInteger(kSkill, o.skill)
        .writeBool(kBoardLines, o.boardLines)
        .writeBool(kCoordinates, o.coordinates)
        .writeBool(kWhiteOnTop, o.whiteOnTop)
        .writeBool(kViewMoves, o.viewMoves)
        .writeInteger(kPieceSet, o.pieceSet)
        .writeColor(kBorderColor, o.borderColor)
        .writeColor(kBorderFontColor, o.borderFontColor)
        .writeColor(kLightColor, o.lightColor)
        .writeColor(kDarkColor, o.darkColor)
        .writeColor(kLinesColor, o.linesColor)
        .commit(settings);
}

} // namespace ChessSettings
