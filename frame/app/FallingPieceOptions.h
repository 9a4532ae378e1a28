#pragma once
#include <QString>
#include <QStringList>

class Settings;

// The options the two falling-piece games (potyola and block) share, each in a section of its
// own: whether the next piece is shown, and the key scheme.
namespace FallingPieceOptions {
inline const QString kNextPiece = QStringLiteral("NextPiece"); // Boolean: the next piece is shown
inline const QString kControls = QStringLiteral("Controls");   // 0 cursor keys, 1 numeric keys
inline constexpr int kCursorKeys = 0;
inline constexpr int kNumericKeys = 1;
inline const QStringList kControlNames = {QStringLiteral("Kurzorbillentyűk"), QStringLiteral("Numerikus billentyűk")};

// What the games play; a missing or damaged key reads as the value given here. A scheme that
// names neither choice reads as the cursor keys: with no scheme no key would move a piece.
struct Options
{
    bool nextPiece = false;
    int controls = kCursorKeys;

    bool operator==(const Options &) const = default;
};

Options read(const Settings &settings, const QString &section);
// NextPiece, Controls, in one rewrite of the file: the order of the game window's close and of
// the main menu's page alike.
void write(Settings &settings, const QString &section, const Options &options);
} // namespace FallingPieceOptions
