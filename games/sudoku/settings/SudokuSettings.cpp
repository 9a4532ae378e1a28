#include "SudokuSettings.h"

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

int validSkill(int value)
{
    return value >= 0 && value <= 2 ? value : kDefaultSkill;
}

int validGraphics(int value)
{
    return value >= 0 && value < kGraphicsSets ? value : kNoGraphics;
}

int removalAttempts(int skill)
{
    static constexpr int kGeneratorValue[] = {5, 17, 50};
    return kGeneratorValue[validSkill(skill)] + 31;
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
        level.attachmentName = QStringLiteral("sudokurecord%1.jpg").arg(suffixes[i].toLower());
        if (i == 0)
            level.sameNameMessage = QStringLiteral("Nem lehet módosítani a nevet, mert megegyezik a rég névvel!");
        c.levels << level;
    }
    c.reservedNameMessages = 1;
    return c;
}

} // namespace SudokuSettings
