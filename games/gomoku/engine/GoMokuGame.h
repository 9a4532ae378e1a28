#pragma once
#include "GoMokuTypes.h"
#include "core/Random.h"

#include <functional>

namespace gomoku {

// The game as the board control plays it: whose turn it is, who plays each side, the stones
// placed since the new game, the clicks on squares and the computer's answers. It draws nothing;
// the board widget paints `board()` and turns mouse presses into ClickSquare.
class GoMokuGame
{
public:
    GoMokuGame();

    // Events, as the window sees them.
    std::function<void()> OnChange; // after each placement (also "nothing placed") and new game
    // A click on a square: `canChange` and `allowChange` are true on an empty square, `stone`
    // holds its content. Clearing `allowChange` and changing `stone` puts that stone there.
    std::function<void(int x, int y, bool canChange, bool &allowChange, TGsGoStone &stone)> OnClickSquare;
    std::function<void(TGsGoStone winner)> OnEndGame; // goNone: the board is full
    // For the view and for tools: a square changed, or the computer passed without a stone.
    std::function<void(int x, int y, TGsGoStone stone)> OnStonePlaced;
    std::function<void()> OnComputerPassed;

    const Board &board() const { return m_board; }
    int placedCount() const { return m_placed; }
    void setPlacedCount(int placed) { m_placed = placed; }

    TGsGoPlayerSequence PlayerSequence = psPlayer1;
    TGsGoPlayer Player1 = plHuman;
    TGsGoPlayer Player2 = plHuman;
    TGsComputerSkill ComputerSkill = csMedium;
    // Without the lock every placement keeps the board before it (as text) in the undo list.
    bool LockUndo = false;
    const std::vector<std::string> &undoList() const { return m_undo; }
    const std::vector<std::string> &redoList() const { return m_redo; }

    // The computer's random squares: the generator is reseeded from the clock before each draw
    // unless a test or a tool wants a repeatable game.
    KRandom &random() { return m_random; }
    bool ReseedFromClock = true;

    TGsGoPlayer playerToMove() const { return PlayerSequence == psPlayer1 ? Player1 : Player2; }

    void StartNewGame();
    void PlaceStone(int x, int y, TGsGoStone stone);
    // A left click on the square (a view passes no square when the click missed the board).
    void ClickSquare(int x, int y);
    // Plays the side to move when the computer plays it, and goes on while the computer plays
    // the next side too.
    void ComputerMove();
    // Whether five stand; with `highlight` the five are reported through OnEndGame.
    bool CheckFive(bool highlight);
    // A whole board (a loaded position): the side to move and the count stay.
    void setBoard(const Board &board);

private:
    bool computerStep();
    void passTurn();
    void rememberForUndo();
    void drawRandom(int &x, int &y);

    Board m_board;
    int m_placed = 0;
    KRandom m_random;
    std::vector<std::string> m_undo;
    std::vector<std::string> m_redo;
};

} // namespace gomoku
