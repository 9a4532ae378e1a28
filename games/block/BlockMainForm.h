#pragma once
#include "GameWindow.h"

class QAction;
class QTimer;
class StatusBar;
class TBLOCK;
namespace block {
class TOptions;
} // namespace block
class TShowRecord;

// The block game window "Korimbo - Block": the board driven by a one-second timer and the keys,
// the score in the status bar, more colours as the game goes on. Menus, Pause, the record, the
// first-show and the close steps come from the game-window base.
class TBlockMain : public TGameWindow
{
    Q_OBJECT
public:
    static constexpr int kStepInterval = 1000;
    // Every fifth piece brings one more colour, up to the last one the board accepts.
    static constexpr int kColourEvery = 5;

    explicit TBlockMain(QWidget *parent = nullptr);
    ~TBlockMain() override;

    TBLOCK *Block;
    StatusBar *StatusBar1;
    QTimer *Timer;
    block::TOptions *Options;
    TShowRecord *ShowRecord;
    QAction *NewGameItem;
    QAction *PauseItem;
    QAction *ExitItem;
    QAction *OptionsItem;
    QAction *RecordItem;
    QAction *AboutItem;

    QString scoreText() const;
    static QString formatScore(int score); // eight digits with leading zeros

protected:
    void newGame() override;
    void readOptions(const Settings &settings) override;
    void writeOptions(Settings &settings) override;
    void showOptions() override;
    void aboutToClose() override;

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void TimerTimer();
    void CheckBoxNextPieceClick(bool checked);

private:
    int m_scorePanel = 1;
};
