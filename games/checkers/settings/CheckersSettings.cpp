/*
 * Reads and writes the CheckersOptions section of the settings. readOptions passes each key to a
 * Settings reader with a default-built Options as the fallback, so a key that is missing or
 * damaged takes its value from the struct's initializers. The two writers each build one
 * SectionWriter chain of the same eleven keys and commit it once. They differ only in the order
 * the keys are written: the window writes the colours before PieceSet, and the page writes
 * PieceSet right after ViewMoves.
 */
#include "CheckersSettings.h"

#include "app/Settings.h"

namespace CheckersSettings {

QString pieceSetName(int index)
{
    // The index counts from 0 and the label counts from 1, so index 0 gives "Készlet 1" and index
    // 3 gives "Készlet 4".
    return QStringLiteral("Készlet %1").arg(index + 1);
}

Options readOptions(const Settings &settings)
{
    // The fallbacks are kept in one place, the member initializers of Options, and every read
    // below takes its default from this object.
    const Options d;
    const QString &s = kOptionsSection;
    Options o;
    // The number of mode names (two) is passed as the count of choices for GameMode, and
    // kPieceSetCount is passed the same way for PieceSet below.
    o.gameMode = settings.readChoice(s, kGameMode, kModeNames.size(), d.gameMode);
    o.coordinates = settings.readBool(s, kCoordinates, d.coordinates);
    o.viewMoves = settings.readBool(s, kViewMoves, d.viewMoves);
    o.boardLines = settings.readBool(s, kBoardLines, d.boardLines);
    o.borderColor = settings.readColor(s, kBorderColor, d.borderColor);
    o.borderFontColor = settings.readColor(s, kBorderFontColor, d.borderFontColor);
    o.lightColor = settings.readColor(s, kLightColor, d.lightColor);
    o.darkColor = settings.readColor(s, kDarkColor, d.darkColor);
    o.linesColor = settings.readColor(s, kLinesColor, d.linesColor);
    o.selectedColor = settings.readColor(s, kSelectedColor, d.selectedColor);
    o.pieceSet = settings.readChoice(s, kPieceSet, kPieceSetCount, d.pieceSet);
    return o;
}

void writeWindowOptions(Settings &settings, const Options &o)
{
    SectionWriter(kOptionsSection)
        .writeInteger(kGameMode, o.gameMode)
        .writeBool(kCoordinates, o.coordinates)
        .writeBool(kViewMoves, o.viewMoves)
        .writeBool(kBoardLines, o.boardLines)
        .writeColor(kBorderColor, o.borderColor)
        .writeColor(kBorderFontColor, o.borderFontColor)
        .writeColor(kLightColor, o.lightColor)
        .writeColor(kDarkColor, o.darkColor)
        .writeColor(kLinesColor, o.linesColor)
        .writeColor(kSelectedColor, o.selectedColor)
        .writeInteger(kPieceSet, o.pieceSet)
        .commit(settings);
}

void writePageOptions(Settings &settings, const Options &o)
{
    // The keys and values match writeWindowOptions; only the order follows the page's controls.
    SectionWriter(kOptionsSection)
        .writeInteger(kGameMode, o.gameMode)
        .writeBool(kCoordinates, o.coordinates)
        .writeBool(kBoardLines, o.boardLines)
        .writeBool(kViewMoves, o.viewMoves)
        .writeInteger(kPieceSet, o.pieceSet)
        .writeColor(kBorderColor, o.borderColor)
        .writeColor(kBorderFontColor, o.borderFontColor)
        .writeColor(kLightColor, o.lightColor)
        .writeColor(kDarkColor, o.darkColor)
        .writeColor(kLinesColor, o.linesColor)
        .writeColor(kSelectedColor, o.selectedColor)
        .commit(settings);
}

} // namespace CheckersSettings
