#pragma once
#include "GameWindow.h"
#include "GridData.h"
#include "core/Random.h"

#include <array>
#include <cstdint>

class QAction;
class QLabel;
class QTimer;
class StatusBar;
namespace sudoku {
class TOptions;
} // namespace sudoku
class TSudokuGrid;

// The sudoku window "Korimbo - Sudoku": a generated puzzle in the player's grid, its solution in
// a hidden grid, the checks, the game time and one record per level. Menus, the record dialogs,
// the first-show and the close steps come from the game-window base.
class TSudokuMain : public TGameWindow
{
    Q_OBJECT
public:
    explicit TSudokuMain(QWidget *parent = nullptr);
    ~TSudokuMain() override;

    TSudokuGrid *StringGridData;
    QLabel *LblStatus;
    StatusBar *StatusBar1;
    QTimer *Timer1;
    sudoku::TOptions *Options;
    QAction *NewGameItem;
    QAction *CheckItem;
    QAction *EndGameItem;
    QAction *ExitItem;

    // The hidden solution, cell (c, r) as the digit's text.
    QString solution(int column, int row) const { return m_solution[column * 9 + row]; }
    int checks() const { return m_checks; }
    int elapsedSeconds() const { return m_seconds; }
    int gameLevel() const { return m_level; }
    // The elapsed time as h:mm:ss.
    QString timeText() const;
    static QString formatTime(int seconds);

    // The generator used by the next game; tests seed it.
    KRandom &random() { return m_random; }

    // "Ellenőrzés": the check with messages.
    void checkNow();
    // Sets the elapsed time, for a game that a test finishes at a chosen time.
    void setElapsedSeconds(int seconds);

protected:
    void newGame() override;
    void readOptions(const Settings &settings) override;
    void showOptions() override;

private slots:
    void Timer1Timer();
    void gridKeyReleased(int key);
    void gridClicked();
    void endGame();

private:
    // Compares the grid with the solution: with messages it counts the check and reports the
    // first wrong cell or an unfinished grid; a complete and right grid wins either way.
    void check(bool withMessages);
    void win();
    void stopGame();
    void clearPanels();
    void applyOptions();
    void showGraphics(int index);
    void setUseGraphics(bool on, bool writeNow);

    std::int32_t m_counter = 0;
    KRandom m_random;
    TGridData m_grid;
    QString m_solution[81];
    int m_checks = 0;
    int m_seconds = 0;
    int m_level = 0;
    int m_givens = 0;
};
