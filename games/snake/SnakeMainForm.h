#pragma once
#include "GameWindow.h"
#include "SnakeEngine.h"

class QAction;
class QTimer;
class SnakeField;
class SnakeWalls;
class StatusBar;
namespace snake {
class TOptions;
} // namespace snake
class TShowRecord;

// The snake game window "Korimbo - Kígyó": the walled field, the step timer at the chosen speed,
// the arrow keys, the score and the bonus countdown in the status bar. Menus, Pause, the record,
// the first-show and the close steps come from the game-window base.
class TSnakeMain : public TGameWindow
{
    Q_OBJECT
public:
    explicit TSnakeMain(QWidget *parent = nullptr);
    ~TSnakeMain() override;

    // Shown when the snake fills the field so that no cell is left for the next food.
    static const QString kFieldFullText;

    snake::SnakeEngine &engine() { return m_engine; }

    SnakeWalls *Walls;
    SnakeField *Field;
    StatusBar *StatusBar1;
    QTimer *GameTimer;
    snake::TOptions *Options;
    TShowRecord *ShowRecord;
    QAction *NewGameItem;
    QAction *EndGameItem;
    QAction *PauseItem;
    QAction *ExitItem;
    QAction *OptionsItem;
    QAction *RecordItem;
    QAction *AboutItem;

    QString scoreText() const;
    QString countdownText() const;

protected:
    void newGame() override;
    void readOptions(const Settings &settings) override;
    void writeOptions(Settings &settings) override;
    void showOptions() override;

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void GameTimerTimer();
    void EndGameItemClick();

private:
    void applySpeed(int speed);
    void showPanels();
    void gameOver();

    snake::SnakeEngine m_engine;
    int m_scorePanel = 1;
    int m_countdownPanel = 2;
};
