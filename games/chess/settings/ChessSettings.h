#pragma once
#include <QString>
#include <QStringList>

class Settings;

// The chess program's options: the one owner of the ChessOptions keys of korimbo.cfg. The game
// window and the main menu's "Sakk" page both read and write them through this module. Colours
// are 0x00BBGGRR integers.
namespace ChessSettings {
inline const QString kOptionsSection = QStringLiteral("ChessOptions");
inline const QString kWhitePlayer = QStringLiteral("WhitePlayer");     // 0 person, 1 computer
inline const QString kBlackPlayer = QStringLiteral("BlackPlayer");
inline const QString kBoardLines = QStringLiteral("BoardLines");
inline const QString kCoordinates = QStringLiteral("Coordinates");
inline const QString kWhiteOnTop = QStringLiteral("WhiteOnTop");
inline const QString kViewMoves = QStringLiteral("ViewMoves");
inline const QString kPieceSet = QStringLiteral("PieceSet");           // 0..6, -1 the built-in set
inline const QString kSkill = QStringLiteral("Skill");                 // 0 easy, 1 hard, -1 none
inline const QString kLightColor = QStringLiteral("LightColor");
inline const QString kDarkColor = QStringLiteral("DarkColor");
inline const QString kBorderColor = QStringLiteral("BorderColor");
inline const QString kBorderFontColor = QStringLiteral("BorderFontColor");
inline const QString kLinesColor = QStringLiteral("LinesColor");

inline constexpr int kPlayerCount = 2;   // "Személy", "Számítógép"
inline constexpr int kSkillCount = 2;    // "Könnyű", "Nehéz"

// The defaults of the colours: silver, grey, black, white, black.
inline constexpr int kDefaultLight = 12632256;
inline constexpr int kDefaultDark = 8421504;
inline constexpr int kDefaultBorder = 0;
inline constexpr int kDefaultBorderFont = 16777215;
inline constexpr int kDefaultLines = 0;

// The selectable piece sets: "Készlet 1" .. "Készlet 7", files Pieces/Keszlet1.bmp .. of the
// program folder.
inline constexpr int kPieceSetCount = 7;
QString pieceSetName(int index);   // "Készlet 1"
QString pieceSetFile(int index);   // <program folder>/Pieces/Keszlet1.bmp

// What the game plays; a missing or damaged key reads as the value given here. Two of them are
// states of the game rather than choices: no piece set (-1) keeps the board's built-in pieces, and
// no level (-1) keeps the built-in engine.
struct Options
{
    int whitePlayer = 0;
    int blackPlayer = 0;
    bool boardLines = false;
    bool coordinates = false;
    bool whiteOnTop = false;
    bool viewMoves = false;
    int pieceSet = -1;
    int skill = -1;
    int lightColor = kDefaultLight;
    int darkColor = kDefaultDark;
    int borderColor = kDefaultBorder;
    int borderFontColor = kDefaultBorderFont;
    int linesColor = kDefaultLines;

    bool operator==(const Options &) const = default;
};

Options readOptions(const Settings &settings);
// The options dialog of the game window, when it closes: WhitePlayer, BlackPlayer, BoardLines,
// Coordinates, WhiteOnTop, ViewMoves, PieceSet, Skill, then the colours LightColor, DarkColor,
// BorderColor, BorderFontColor, LinesColor, in one rewrite of the file.
void writeWindowOptions(Settings &settings, const Options &options);
// The main menu's "Sakk" page: the order of its controls (players, level, the four boxes, the
// piece set, then BorderColor, BorderFontColor, LightColor, DarkColor, LinesColor), in one
// rewrite of the file.
void writePageOptions(Settings &settings, const Options &options);
} // namespace ChessSettings
