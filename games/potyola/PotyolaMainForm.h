#pragma once
#include "GameWindow.h"

class QAction;
class QTimer;
class StatusBar;
class TLavina;
class TNextPiece;
namespace potyola {
class TOptions;
} // namespace potyola
class TShowRecord;

// The falling-block game window "Korimbo - Potyola": the board driven by a 1000 ms gravity timer
// and the keyboard, the score in the status bar, the next-piece window and the options. Menus,
// Pause, the record, the first-show and the close steps come from the game-window base.
class TPotyolaMain : public TGameWindow
{
    Q_OBJECT
public:
    static constexpr int kGravityInterval = 1000;

    explicit TPotyolaMain(QWidget *parent = nullptr);
    ~TPotyolaMain() override;

    // The window's parts.
    TLavina *PotyolaGame;
    StatusBar *ALStatusBar1;
    QTimer *Timer;
    potyola::TOptions *Options;
    TNextPiece *NextPiece;
    TShowRecord *ShowRecord;
    QAction *NewGameItem;
    QAction *PauseItem;
    QAction *ExitItem;
    QAction *OptionsItem;
    QAction *RecordItem;
    QAction *AboutItem;

    int total() const { return Total; }
    QString scoreText() const;

    // The score panel's text for a total: decimal, at least eight digits with leading zeros.
    static QString formatScore(int total);

protected:
    void newGame() override;
    void readOptions(const Settings &settings) override;
    void writeOptions(Settings &settings) override;
    void showOptions() override;
    void aboutToClose() override;

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private slots:
    void TimerTimer();
    void PotyolaGameLineFull(int lines);
    void PotyolaGameGameEnd();
    void PotyolaGameNewPiece(int piece);
    void CheckBoxNextPieceClick(bool checked);

private:
    void stopGame();

    int Total = 0;
    int m_scorePanel = 1;
};
