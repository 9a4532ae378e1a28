#pragma once
#include "GameWindow.h"
#include "TicTacToe.h"

#include <array>
#include <functional>

class QPushButton;
class StatusBar;
namespace haromsor {
class TOptions;
} // namespace haromsor

// "Korimbo - Tic Tac Toe": nine buttons, a person against the computer's fixed rules at four
// skills or against a second person. The options dialog writes the settings when it closes; a
// changed "Számítógép kezdjen?" restarts the program so the new game begins the chosen way.
class THaromsorMain : public TGameWindow
{
    Q_OBJECT
public:
    explicit THaromsorMain(QWidget *parent = nullptr);
    ~THaromsorMain() override;

    // The buttons 11 .. 33, row-major.
    std::array<QPushButton *, 9> Cells{};
    StatusBar *StatusBar1;
    haromsor::TOptions *Options;
    // Ends the running program without the close steps (no main menu is started); tests put
    // something else here.
    std::function<void()> EndProgram;

    const haromsor::TicTacToe &game() const { return m_game; }
    haromsor::Mode mode() const { return m_mode; }
    bool computerStarts() const { return m_computerStarts; }
    int skill() const { return m_skill; }
    bool restartMarked() const { return m_restart; }

    // The button of a cell name 11 .. 33.
    QPushButton *cell(int name) const { return Cells[std::size_t(haromsor::cellIndex(name))]; }

protected:
    void newGame() override;
    void readOptions(const Settings &settings) override;
    void showOptions() override;

private:
    void cellClicked(int index);
    void loadOptions(const Settings &settings);
    void applyMode(int id);
    void setComputerStarts(bool on);
    void optionsClosed();
    void showGame();

    haromsor::TicTacToe m_game;
    haromsor::Mode m_mode = haromsor::Mode::HumanVSCpu;
    bool m_computerStarts = false;
    int m_skill = 1;
    bool m_restart = false;
};
