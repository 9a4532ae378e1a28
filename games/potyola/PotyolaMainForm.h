#pragma once
#include "app/Settings.h"

#include <QMainWindow>

class QAction;
class QTimer;
class StatusBar;
class TLavina;
class TNextPiece;
class TOptions;
class TPotyolaPause;
class TShowRecord;

// The falling-block game window "Korimbo - Potyola": the board driven by a 1000 ms gravity timer
// and the keyboard, the score in the status bar, the next-piece window, options, Pause, About and
// the best-score record. Closing it stores the options and the record and returns to the main menu.
class TPotyolaMain : public QMainWindow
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
    TOptions *Options;
    TNextPiece *NextPiece;
    TPotyolaPause *Pause;
    TShowRecord *ShowRecord;
    QAction *NewGameItem;
    QAction *PauseItem;
    QAction *ExitItem;
    QAction *OptionsItem;
    QAction *RecordItem;
    QAction *AboutItem;

    int total() const { return Total; }
    bool gameOn() const { return GameOn; }
    QString scoreText() const;

    // The score panel's text for a total: decimal, at least eight digits with leading zeros.
    static QString formatScore(int total);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private slots:
    void NewGameClick();
    void PauseClick();
    void OptionsClick();
    void RecordClick();
    void AboutClick();
    void TimerTimer();
    void PotyolaGameLineFull(int lines);
    void PotyolaGameGameEnd();
    void PotyolaGameNewPiece(int piece);
    void CheckBoxNextPieceClick(bool checked);

private:
    void startUp();
    void stopGame();

    Settings m_settings;
    int Total = 0;
    bool GameOn = false;
    bool m_started = false;
    bool m_closed = false;
    int m_scorePanel = 1;
};
