#pragma once
#include <QString>
#include <QStringList>

class Settings;

// The picture puzzle's options and its picture list: the one owner of the MozaikaOptions and
// MozaikaImages keys of korimbo.cfg. The game window and the main menu's "Képkirakó" page (which
// shows ShowImage, ShowGrid and GridColor) both read and write them through this module. Colours
// are 0x00BBGGRR.
namespace MozaikaSettings {
inline const QString kOptionsSection = QStringLiteral("MozaikaOptions");
inline const QString kShowImage = QStringLiteral("ShowImage");
inline const QString kShowGrid = QStringLiteral("ShowGrid");
inline const QString kGridColor = QStringLiteral("GridColor");
inline const QString kFillColor = QStringLiteral("FillColor");
inline const QString kLastUsedSize = QStringLiteral("LastUsedSize");   // 0..2: 3x3, 4x4, 5x5
inline const QString kLastUsedImage = QStringLiteral("LastUsedImage"); // list entry, -1 none
inline const QString kImagesSection = QStringLiteral("MozaikaImages");  // keys 0, 1, 2, ...

inline constexpr int kSizeCount = 3;              // "3x3", "4x4", "5x5"

inline constexpr bool kDefaultShowImage = false;
inline constexpr bool kDefaultShowGrid = false;
inline constexpr int kDefaultGridColor = 0xFFFFFF; // white
inline constexpr int kDefaultFillColor = 0x000000; // black
inline constexpr int kDefaultLastUsedSize = 0;
inline constexpr int kDefaultLastUsedImage = -1;

// What the game plays; a missing or damaged key reads as the value given here. No picture
// (-1) is where a first start stands; a stored entry beyond the list selects none as well.
struct Options
{
    bool showImage = kDefaultShowImage;
    bool showGrid = kDefaultShowGrid;
    int gridColor = kDefaultGridColor;
    int fillColor = kDefaultFillColor;
    int lastUsedSize = kDefaultLastUsedSize;
    int lastUsedImage = kDefaultLastUsedImage;

    bool operator==(const Options &) const = default;
};

Options readOptions(const Settings &settings);
// The window's close: ShowImage, ShowGrid, GridColor, FillColor, LastUsedSize, LastUsedImage, in
// one rewrite of the file (the picture list is written by writeImages).
void writeWindowOptions(Settings &settings, const Options &options);
// The window's options dialog, when it closes: ShowImage, ShowGrid, GridColor, LastUsedSize.
void writeDialogOptions(Settings &settings, const Options &options);
// The main menu's "Képkirakó" page: ShowImage, ShowGrid, GridColor; the game's other keys stay.
void writePageOptions(Settings &settings, const Options &options);

// A list entry that begins with "Kép" is a built-in picture; any other is the path of a
// player's picture.
bool isBuiltIn(const QString &entry);
// The file of the entry at a list position: a built-in entry's is
// <program folder>/images/puzzleNN.bmp with NN = position + 1 in at least two digits.
QString imageFile(const QString &entry, int position);
QString builtInFile(int position);

// The list as stored: keys 0, 1, 2, ... read until the first missing number.
QStringList readImages(const Settings &settings);
// Erases the section and writes the list again, in order.
void writeImages(Settings &settings, const QStringList &images);
} // namespace MozaikaSettings
