#pragma once
#include "BrikettEngine.h"
#include "GameWindow.h"

#include <QRect>
#include <optional>

class QAction;
class QTimer;
class TBrikettField;
namespace brikett {
class TOptions;
} // namespace brikett
class TShowRecord;

// The brick-breaker window "Korimbo - Fallabda": the playfield driven by the game tick, the
// moving bricks, the falling extras, the bullets, the shield countdown and the steering. Menus,
// Pause, the record, the first-show and the close steps come from the game-window base.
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
    // The screen rectangle the cursor is kept in while a game runs in mouse mode.
    std::optional<QRect> cursorClip() const { return m_clip; }

    QTimer *GameTimer;
    QTimer *FalTimer;
    QTimer *KeyBoardTimer;
    QTimer *StartlapTimer;
    QTimer *ExtraTimer;
    QTimer *ShootTimer;
    QTimer *PajzsTimer;
    QAction *EndGameItem;
    brikett::TOptions *Options;
    TShowRecord *ShowRecord;

protected:
    void newGame() override;
    void readOptions(const Settings &settings) override;
    void writeOptions(Settings &settings) override;
    void showOptions() override;
    void aboutToClose() override;
    void pauseChanged(bool paused) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private slots:
    void GameTimerTimer();
    void FalTimerTimer();
    void KeyBoardTimerTimer();
    void StartlapTimerTimer();
    void ExtraTimerTimer();
    void ShootTimerTimer();
    void PajzsTimerTimer();
    void FieldMouseMove(int x, bool overLabel);
    void FieldClick();
    void EndGameClick();

private:
    // Runs a step of the rules, then brings GameTimer (after the rules' GameTimerEnabled), the
    // fall of the extras, the menu and the picture in line with what the rules now hold.
    template <typename Step> void run(Step step);
    void gameEnded();
    // The cursor: hidden over the field during a game in mouse mode unless the options keep it.
    void applyCursorOption();
    // Mouse steering with the cursor's client x; `overLabelOrChrome` when the cursor is over a
    // status-row label or the menu bar rather than the field.
    void steer(int x, bool overLabelOrChrome);
    void confineCursor(bool overLabelOrChrome);
    void releaseCursor() { m_clip.reset(); }
    void keepCursorInside();

    brikett::BrikettGame m_game;
    TBrikettField *Field;
    Controls m_controls = Controls::Mouse;
    std::optional<QRect> m_clip;
};
