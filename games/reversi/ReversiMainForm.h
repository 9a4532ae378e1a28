#pragma once
#include "GameWindow.h"
#include "ReversiGame.h"
#include "core/Random.h"

#include <QColor>

class QAction;
class StatusBar;
namespace reversi {
class TOptions;
} // namespace reversi
class TReversiBoard;

// "Korimbo - Reversi": a person against the computer (a random legal move) or against a second
// person on an 8 × 8 board; games saved and opened as ".kbr" files; the mode and the colours
// read at the start and written at the close.
class TReversiMain : public TGameWindow
{
    Q_OBJECT
public:
    explicit TReversiMain(QWidget *parent = nullptr);
    ~TReversiMain() override;

    TReversiBoard *Board;
    StatusBar *StatusBar1;
    reversi::TOptions *Options;
    QAction *OpenItem;
    QAction *SaveItem;
    // The computer's dice, seeded from the clock when the window is made.
    KRandom Random;

    const reversi::ReversiGame &game() const { return m_game; }
    reversi::Mode mode() const;

    // A person's click on a cell (column, row), as the board reports it.
    void cellClicked(int column, int row);

    // The file dialogs are made here and run modally, so tests can answer them.
    void saveGame();
    void openGame();
    // Loads a ".kbr" file; false, with a message and nothing changed, when it is damaged.
    bool openGameFile(const QString &fileName);
    bool saveGameFile(const QString &fileName);

protected:
    void newGame() override;
    void readOptions(const Settings &settings) override;
    void writeOptions(Settings &settings) override;
    void showOptions() override;

private:
    void afterMove(const reversi::MoveResult &result);
    // The computer's move when it is player 2's turn in "Személy - Számítógép".
    void computerTurn();
    void showEnd(reversi::End end);
    void showPanels();

    reversi::ReversiGame m_game;
};
