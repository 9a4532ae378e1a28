/*
 * Keeps the sudoku option keys, their reading and writing, and the record layout in one place.
 * readOptions takes each key's fallback from a default-constructed Options and forces colouring
 * off when pictures are on. writeOptions and writeUseGraphics chain their keys on a SectionWriter
 * and hand them over in one commit call. recordConfig builds the three levels from levelNames, so
 * the record names follow the skill box's order.
 */
#include "SudokuSettings.h"

#include "app/Settings.h"

namespace SudokuSettings {

QStringList levelNames()
{
    return {QStringLiteral("Könnyű"), QStringLiteral("Közepes"), QStringLiteral("Nehéz")};
}

QStringList graphicsNames()
{
    QStringList names;
    for (int i = 1; i <= kGraphicsSets; ++i)
        names << QStringLiteral("Számsor %1").arg(i);
    return names;
}

int removalAttempts(int skill)
{
    static constexpr int kGeneratorValue[] = {5, 17, 50};
    // An index outside 0..2 falls back to the default skill, index 0. For example, skill 1 gives
    // 17 + 31 = 48 attempts, while skill 7 gives 5 + 31 = 36.
    return kGeneratorValue[skill >= 0 && skill <= 2 ? skill : Options().skill] + 31;
}

Options readOptions(const Settings &settings)
{
    const Options d;
    const QString &s = kOptionsSection;
    Options o;
    o.skill = settings.readChoice(s, kSkill, levelNames().size(), d.skill);
    o.autoCheck = settings.readBool(s, kAutoCheck, d.autoCheck);
    o.useGraphics = settings.readBool(s, kUseGraphics, d.useGraphics);
    // UseGraphics is read first, so the short-circuit skips the Colorize key whenever pictures are
    // on. A stored Colorize=1 then reads as false.
    o.colorize = !o.useGraphics && settings.readBool(s, kColorize, d.colorize);
    o.linesColor = settings.readColor(s, kLinesColor, d.linesColor);
    o.graphics = settings.readChoice(s, kGraphics, kGraphicsSets, d.graphics);
    return o;
}

void writeOptions(Settings &settings, const Options &o)
{
    SectionWriter(kOptionsSection)
        .writeInteger(kSkill, o.skill)
        .writeBool(kAutoCheck, o.autoCheck)
        .writeBool(kColorize, o.colorize)
        .writeBool(kUseGraphics, o.useGraphics)
        .writeColor(kLinesColor, o.linesColor)
        .writeInteger(kGraphics, o.graphics)
        .commit(settings);
}

void writeUseGraphics(Settings &settings, bool on)
{
    SectionWriter(kOptionsSection).writeBool(kUseGraphics, on).commit(settings);
}

RecordConfig recordConfig()
{
    RecordConfig c;
    c.gameCaption = QStringLiteral("Sudoku");
    c.section = QStringLiteral("SudokuRecords");
    c.emptyScore = QStringLiteral("99:59:59");
    c.scoreCaption = QStringLiteral("Idő:");
    c.order = ScoreOrder::LowerWins;
    c.viewerProgram = QStringLiteral("negyzetlista.exe");
    c.mailSubject = QStringLiteral("Korimbo Rekord - Sudoku");
    // 356 wide and 332 high: three level blocks above the two bottom buttons.
    c.pictureSize = QSize(356, 332);
    const QStringList names = levelNames();
    const QStringList titles = {QStringLiteral("Könnyű:"), QStringLiteral("Közepes"), QStringLiteral("Nehéz")};
    const QStringList suffixes = {QStringLiteral("Easy"), QStringLiteral("Normal"), QStringLiteral("Hard")};
    for (int i = 0; i < 3; ++i) {
        RecordLevel level;
        level.title = titles[i];
        level.name = names[i];
        level.keySuffix = suffixes[i];
        // The lower-cased suffix names the picture, so Normal gives sudokurecordnormal.jpg.
        level.attachmentName = QStringLiteral("sudokurecord%1.jpg").arg(suffixes[i].toLower());
        if (i == 0)
            level.sameNameMessage = QStringLiteral("Nem lehet módosítani a nevet, mert megegyezik a rég névvel!");
        c.levels << level;
    }
    c.reservedNameMessages = 1;
    return c;
}

} // namespace SudokuSettings
