#pragma once
#include "BrikettEngine.h"
#include "GameWindow.h"

class QAction;
class QTimer;
class TBrikettField;

// The brick-breaker window "Korimbo - Fallabda": the playfield driven by the game tick, the
// moving bricks and the steering, all on a fixed 16 ms tick. Menus and Pause come from the
// game-window base.
class TBrikettMain : public TGameWindow
{
    Q_OBJECT
public:
    enum class Controls { Mouse, Keyboard };

    explicit TBrikettMain(QWidget *parent = nullptr);
    ~TBrikettMain() override;

    brikett::BrikettGame &game() { return m_game; }
    TBrikettField *field() const { return Field; }
    Controls controls() const { return m_controls; }
    void setControls(Controls controls) { m_controls = controls; }

    QTimer *GameTimer;
    QTimer *FalTimer;
    QTimer *KeyBoardTimer;
    QTimer *StartlapTimer;
    QAction *EndGameItem;

protected:
    void newGame() override;
    void aboutToClose() override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private slots:
    void GameTimerTimer();
    void FalTimerTimer();
    void KeyBoardTimerTimer();
    void StartlapTimerTimer();
    void FieldMouseMove(int x);
    void FieldClick();
    void EndGameClick();

private:
    // Runs a step of the rules with the engine's timer flag mirroring GameTimer, then applies
    // what the step decided to the timer, the menu and the picture.
    template <typename Step> void run(Step step);
    void gameEnded();

    brikett::BrikettGame m_game;
    TBrikettField *Field;
    Controls m_controls = Controls::Mouse;
};
