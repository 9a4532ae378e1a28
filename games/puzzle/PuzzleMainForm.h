#pragma once
#include "GameWindow.h"

class QTimer;
class StatusBar;
namespace puzzle {
class TOptions;
} // namespace puzzle
class TPuzzleGame;

// The sliding number puzzle window "Korimbo - Puzzle": the board, the clock that starts with the
// first move, four levels with a record each. Menus, Pause, the records, the first-show and the
// close steps come from the game-window base.
class TPuzzleMain : public TGameWindow
{
    Q_OBJECT
public:
    explicit TPuzzleMain(QWidget *parent = nullptr);
    ~TPuzzleMain() override;

    TPuzzleGame *PuzzleGame;
    StatusBar *StatusBar1;
    QTimer *Timer;
    puzzle::TOptions *Options;
    QAction *NewGameItem;
    QAction *PauseItem;
    QAction *ExitItem;
    QAction *OptionsItem;
    QAction *RecordItem;
    QAction *AboutItem;

    int seconds() const { return m_seconds; }
    QString timeText() const;
    // The level the board is set to: 0 easy .. 3 very hard.
    int level() const { return m_level; }

protected:
    void newGame() override;
    void readOptions(const Settings &settings) override;
    void writeOptions(Settings &settings) override;
    void showOptions() override;
    void showEvent(QShowEvent *event) override;

private slots:
    void TimerTimer();
    void PuzzleGameGameStarted();
    void PuzzleGameGameFinished();

private:
    void applyOptions();

    int m_seconds = 0;
    int m_level = 1;
    int m_timePanel = 1;
};
