#pragma once
#include <QString>
#include <QStringList>

class Settings;

// The reversi program's options: the one owner of the ReversiOptions keys of korimbo.cfg. The game
// window and the main menu's "Reversi" page both read and write them through this module.
// Colours are 0x00BBGGRR integers.
namespace ReversiSettings {
inline const QString kOptionsSection = QStringLiteral("ReversiOptions");
inline const QString kGameMode = QStringLiteral("GameMode");               // 0 against the computer, 1 two persons
inline const QString kFirstPlayerColor = QStringLiteral("FirstPlayerColor");
inline const QString kSecondPlayerColor = QStringLiteral("SecondPlayerColor");
inline const QString kBackGroundColor = QStringLiteral("BackGroundColor");
inline const QString kFieldColor = QStringLiteral("FieldColor");

inline const QStringList kModeNames{QStringLiteral("Személy - Számítógép"), QStringLiteral("Személy - Személy")};

// What the game plays; a missing or damaged key reads as the value given here. The discs are red
// and blue, the colours the saved game's score lines name them by, on green circles, so the two
// sides can be told apart on a fresh installation rather than all black.
struct Options
{
    int gameMode = 0;
    int firstPlayerColor = 255;       // red
    int secondPlayerColor = 16711680; // blue
    int backGroundColor = 8421504;    // the board's grey
    int fieldColor = 32768;           // green

    bool operator==(const Options &) const = default;
};

Options readOptions(const Settings &settings);
// The game window's close: GameMode, FirstPlayerColor, SecondPlayerColor, BackGroundColor,
// FieldColor, in one rewrite of the file.
void writeWindowOptions(Settings &settings, const Options &options);
// The main menu's "Reversi" page: the order of its controls (GameMode, BackGroundColor,
// FieldColor, FirstPlayerColor, SecondPlayerColor), in one rewrite of the file.
void writePageOptions(Settings &settings, const Options &options);
} // namespace ReversiSettings
