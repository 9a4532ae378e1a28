#pragma once
#include "CheckersGame.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace checkers {

// The play of one game as the main window runs it, without the window: the click cycle, the move
// cycle after every move (the moves-window line, multiple captures, the turn passed on), the
// computer player for "o" and the end test. The window only wires its callbacks to what it shows;
// the bench program drives the same object.
class CheckersPlay
{
public:
    enum Mode { PersonComputer = 0, PersonPerson = 1 };
    enum class Phase { ChoosePiece, ChooseTarget, Over };
    enum class Click { Nothing, Selected, Cancelled, Moved, Refused };

    CheckersPlay();

    TCheckers game;
    int mode = PersonComputer; // read at every move, as the options say it

    // What the window shows.
    std::function<void()> onBoardChanged;                          // repaint, board copied
    std::function<void(const std::string &line)> onMoveLine;       // a line for the moves window
    std::function<void(const std::string &message)> onEnd;          // the verdict, before "Játék vége!"
    std::function<void(const std::string &message)> onError;        // "Hibás lépés!" and the like
    std::function<void()> onMoveByClick;                            // a click played a move
    // Asked before the computer decides on a move; false holds it back (the bench's ply limit).
    std::function<bool()> mayComputerDecide;

    // "x" to move, the initial position, counter and moves cleared.
    void newGame();
    // A click on the square (row, column) of the board.
    Click click(Square square);
    // Plays a move of the legal list and runs the move cycle; throws CheckersError otherwise.
    void play(Square from, Square to);
    // The computer's move for "o"; nothing when it has no legal move.
    void AIDoMove();
    // When the side to move has no legal move: the verdict by material, and the game is over.
    bool endTest();
    // A position from outside (a saved game, the bench): the side to move's list generated,
    // the click cycle at its start. The computer is not asked to move here.
    void setPosition(const std::array<char, 64> &board, bool xToMove, int halfMoves);
    // A saved game's position: with its side to move, or, when the file gives none, in the state
    // of the game on the board (an ended game stays over until the end test speaks).
    void openPosition(const std::array<char, 64> &board, std::optional<bool> xToMove, int halfMoves);

    Phase phase() const { return m_phase; }
    std::string statusText() const;
    bool highlight() const { return m_highlight; }
    Square selected() const { return m_selected; }
    int halfMoves() const { return m_halfMoves; }
    void setHalfMoves(int n) { m_halfMoves = n; }
    std::optional<Square> rememberedSquare() const { return m_remembered; }
    void setRememberedSquare(std::optional<Square> square) { m_remembered = square; }
    std::optional<Square> lastLanding() const { return m_lastTo; }
    bool computerHeld() const { return m_held; }
    // The squares the selected piece may move to (for the highlight).
    std::vector<Square> targetsOfSelected() const;

    // The score AIDoMove gives a move of the list (the remembered square counts).
    int scoreMove(const std::string &move) const;
    // The index AIDoMove would choose in the current list: the first of the highest scores above
    // 0, else the first move.
    int computerChoice() const;

private:
    void moveCycle(Square from, Square to);
    void changed();

    Phase m_phase = Phase::ChoosePiece;
    Square m_selected;
    bool m_highlight = false;
    int m_halfMoves = 0;
    std::optional<Square> m_lastFrom;
    std::optional<Square> m_lastTo;
    std::optional<Square> m_remembered;
    bool m_held = false;
};

// The line the moves window gets for a move (counter n already increased): "n. r1,c1 - r2,c2"
// counted from 1, after 18 spaces for a move of "o".
std::string moveLine(int n, char side, Square from, Square to);

// The end verdicts.
std::string endMessage(int mode, int xPieces, int oPieces);

} // namespace checkers
