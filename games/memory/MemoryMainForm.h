#pragma once
#include "GameWindow.h"
#include "MemoryEngine.h"

#include <QElapsedTimer>
#include <QVector>

class QActionGroup;
class QFrame;
class QLabel;
class QMenu;
class QTimer;
class TMemoryCard;

// The memory window "Korimbo - Memória": a square board of face-down cards in four sizes, the
// time and the steps while a game runs, the win announced with a flashing board. It has no
// options and no record; the menus, the music, the About box and the close steps come from the
// game-window base.
class TMemoryMain : public TGameWindow
{
    Q_OBJECT
public:
    explicit TMemoryMain(QWidget *parent = nullptr);
    ~TMemoryMain() override;

    QVector<TMemoryCard *> Cards;
    QTimer *Timer;
    QLabel *TimeCaption;
    QLabel *TimeLabel;
    QLabel *StepsCaption;
    QLabel *StepsLabel;
    QFrame *FlashPanel;
    QAction *NewGameItem;
    QAction *EndGameItem;
    QAction *ExitItem;
    QAction *AboutItem;
    QMenu *BoardSizeMenu;
    QAction *SizeItems[4];

    // How long two different cards stay open, and each half of a flash at the win. Tests make
    // them short.
    int TurnBackMs = 500;
    int FlashMs = 250;

    const MemoryEngine &engine() const { return m_engine; }
    int boardSize() const { return m_engine.boardSize(); }
    // The window is inside a blocking pause (the turn-back or the win's flashing).
    bool waiting() const { return m_waiting; }
    // The flashes shown so far in the current or last win (each one covered and uncovered).
    int flashCount() const { return m_flashes; }

    // "Játék vége": the game ends, a new board is laid out.
    void endGame();
    // A board size item: n cards per side, a new board.
    void chooseSize(int n);

protected:
    void newGame() override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void TimerTimer();
    void CardClick(int index);

private:
    // Frees the old cards and deals n x n new ones face down.
    void buildBoard(int n);
    void layoutBoard();
    void syncCards();
    void showLabels(bool show);
    // Waits ms milliseconds with the window painted and the timers running but no mouse or key
    // input taken: what arrives meanwhile is dropped, a close waits until the pause is over.
    void blockingPause(int ms);
    QRect boardRect() const;

    MemoryEngine m_engine;
    QElapsedTimer m_clock;
    bool m_waiting = false;
    bool m_closeAfterPause = false;
    int m_flashes = 0;
};
