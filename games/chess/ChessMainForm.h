#pragma once
#include "GameWindow.h"

#include <QImage>
#include <QColor>
#include <array>

class QAction;
class TChessBrd;
class TMoves;
namespace chess {
class TOptions;
} // namespace chess

// "Korimbo - Sakk": a person or the computer on each side, two levels ("Könnyű": a random legal
// move; "Nehéz": the built-in engine at depth 5), games saved and opened as small text files, the
// moves window beside the main window, and the options written when their dialog closes.
class TChessMain : public TGameWindow
{
    Q_OBJECT
public:
    static constexpr int kHardDepth = 5;

    explicit TChessMain(QWidget *parent = nullptr);
    ~TChessMain() override;

    TChessBrd *ChessBoard;
    TMoves *Moves;
    chess::TOptions *Options;
    QAction *OpenItem;
    QAction *SaveItem;
    // The seven selectable piece sets, read from the program folder at start (a null picture: the
    // file is missing or damaged).
    std::array<QImage, 7> PieceSets;

    // The file dialogs run modally, so tests can answer them.
    void saveGame();
    void openGame();
    // Opens a saved game file; false, with a message and nothing changed, when it is damaged,
    // cannot be read or is far larger than any saved game.
    bool openGameFile(const QString &fileName);
    // Writes the game whole or not at all; false with a message when the file cannot be
    // written, the old file then left as it was.
    bool saveGameFile(const QString &fileName);

protected:
    void newGame() override;
    void readOptions(const Settings &settings) override;
    void showOptions() override;
    void aboutToClose() override;
    void moveEvent(QMoveEvent *event) override;

private:
    void wireBoard();
    void wireOptions();
    // Writes every option key from the dialog and the board, as the options dialog closes.
    void saveOptionsOnClose();
    void applySkill(int skill);
    void applyPieceSet(int index);
    void rebuildMovesList();
    void gameEnded(const QString &message);
    void ChessBoardCalculateMove(int &from, int &to);
};
