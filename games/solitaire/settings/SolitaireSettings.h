#pragma once
#include <QString>

class Settings;

// The solitaire's options: the one owner of the SolitaireOptions keys of korimbo.cfg. The game
// window and the main menu's "Pasziánsz" page both read and write them through this module. Which
// deck and back can really be shown is for the deck itself to say: one that cannot be loaded is
// not applied, and the one in use stays.
namespace SolitaireSettings {
inline const QString kOptionsSection = QStringLiteral("SolitaireOptions");
inline const QString kDeck = QStringLiteral("Deck");   // the deck's folder name
inline const QString kBack = QStringLiteral("Back");   // the card-back number, 1 .. 9

inline constexpr int kMaxBack = 9;   // a deck folder holds at most Back1.bmp .. Back9.bmp

// What the game plays; a missing or damaged key reads as the value given here (an empty deck
// name, a back that is no number or outside 1 .. 9).
struct Options
{
    QString deck = QStringLiteral("Standard");
    int back = 1;

    bool operator==(const Options &) const = default;
};

Options readOptions(const Settings &settings);
// Deck, then Back (the window's close and the page's order alike), in one rewrite of the file.
void writeOptions(Settings &settings, const Options &options);
} // namespace SolitaireSettings
