#pragma once
#include <QString>
#include <QStringList>

class Settings;

// The gomoku program's options: the one owner of the GoMokuOptions keys of korimbo.cfg. The game
// window and the main menu's "Amőba" page both read and write them through this module.
// Colours are 0x00BBGGRR integers.
namespace GoMokuSettings {
inline const QString kOptionsSection = QStringLiteral("GoMokuOptions");
inline const QString kFirstPlayer = QStringLiteral("FirstPlayer");   // 0 person, 1 computer
inline const QString kSecondPlayer = QStringLiteral("SecondPlayer");
inline const QString kSkill = QStringLiteral("Skill");               // 0 easy, 1 medium, 2 hard
inline const QString kBoardLines = QStringLiteral("BoardLines");
inline const QString kPieces = QStringLiteral("Pieces");             // 0..3, -1 the board's own
inline const QString kBorderColor = QStringLiteral("BorderColor");
inline const QString kBackGroundColor = QStringLiteral("BackGroundColor");
inline const QString kFiveInARowColor = QStringLiteral("FiveInARowColor");

inline constexpr int kPieceSetCount = 4;
QStringList playerNames();   // "Személy", "Számítógép"
QStringList skillNames();    // "Könnyű", "Közepes", "Nehéz"
QString pieceSetName(int index); // "Készlet 1" .. "Készlet 4"

// What the game plays; a missing or damaged key reads as the value given here. `pieces` -1 keeps
// the board's own stones: a state of the game, not a damaged value.
struct Options
{
    int firstPlayer = 0;  // a person
    int secondPlayer = 1; // the computer
    int skill = 1;        // "Közepes"
    bool boardLines = false;
    int pieces = -1;
    int borderColor = 0;             // black
    int backGroundColor = 8421504;   // grey
    int fiveInARowColor = 33023;     // orange

    bool operator==(const Options &) const = default;
};

Options readOptions(const Settings &settings);
// The game window's close and the main menu's "Amőba" page write the same order: FirstPlayer,
// SecondPlayer, Skill, BoardLines, Pieces, BorderColor, BackGroundColor, FiveInARowColor, in
// one rewrite of the file.
void writeOptions(Settings &settings, const Options &options);
} // namespace GoMokuSettings
