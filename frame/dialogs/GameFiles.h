#pragma once
#include <QByteArray>
#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The "Mentés" and "Megnyitás" dialogs of the board games and the saved-game files behind them.
// Every board game asks for its file the same way: Qt's own (Hungarian) file dialog with the
// game's caption and filter, a default suffix and a proposed name.
struct GameFileDialog {
    QString caption;       // "Korimbo - Sakk - Mentés..."
    QString filter;        // "Korimbo - Sakk Fájlok (*.kbs)"; several separated by ";;"
    QString directory;     // where it opens; empty: the current folder
    QString defaultSuffix; // added to a name typed without one; empty: none
    QString proposedName;  // the name it proposes; empty: none
};

// The file the player chose, or an empty text when the dialog was cancelled.
QString askFileToSave(QWidget *parent, const GameFileDialog &dialog);
QString askFileToOpen(QWidget *parent, const GameFileDialog &dialog);

// Writes a saved game whole or not at all: the bytes go to a new file beside the target, which
// replaces the target only once everything is written. A failed save leaves the old saved game
// as it was. False on failure; the game tells the player in its own words.
bool writeGameFile(const QString &path, const QByteArray &bytes);

// Reads a saved game of at most `limit` bytes. A file that cannot be opened, or one larger than
// the limit (no saved game of ours is), gives nothing, and nothing larger is ever read in.
std::optional<QByteArray> readGameFile(const QString &path, qint64 limit);

// The colour button of an options dialog: Qt's colour dialog opens on the current colour and a
// chosen colour is handed to `apply`; a cancelled dialog changes nothing.
void chooseColour(QWidget *parent, const QColor &current, const std::function<void(const QColor &)> &apply);
