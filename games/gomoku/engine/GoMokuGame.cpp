#include "GoMokuGame.h"

namespace gomoku {

namespace {
// More stones than this and the board is full: 361 squares.
constexpr int kLastCount = 360;
} // namespace

GoMokuGame::GoMokuGame() = default;

void GoMokuGame::rememberForUndo()
{
    if (LockUndo)
        return;
    m_undo.push_back(m_board.toText());
    m_redo.clear();
}

void GoMokuGame::PlaceStone(int x, int y, TGsGoStone stone)
{
    if (!Board::onBoard(x, y))
        return;
    rememberForUndo();
    m_board.set(x, y, stone);
    if (OnStonePlaced)
        OnStonePlaced(x, y, stone);
}

void GoMokuGame::setBoard(const Board &board)
{
    m_board = board;
    m_undo.clear();
    m_redo.clear();
    if (OnChange)
        OnChange();
}

void GoMokuGame::passTurn()
{
    PlayerSequence = PlayerSequence == psPlayer1 ? psPlayer2 : psPlayer1;
}

void GoMokuGame::StartNewGame()
{
    // The side to move is kept: after a win the side that lost opens the next game.
    m_undo.clear();
    m_redo.clear();
    m_placed = 0;
    m_board.clear();
    if (OnChange)
        OnChange();
    if (playerToMove() == plComputer)
        ComputerMove();
}

bool GoMokuGame::CheckFive(bool highlight)
{
    const auto five = findFive(m_board);
    if (five && highlight && OnEndGame)
        OnEndGame(m_board.at((*five)[0].X, (*five)[0].Y));
    return five.has_value();
}

void GoMokuGame::ClickSquare(int x, int y)
{
    if (!Board::onBoard(x, y) || CheckFive(false))
        return;
    const TGsGoStone before = m_board.at(x, y);
    TGsGoStone stone = before;
    const bool empty = before == goNone;
    bool allow = empty;
    if (OnClickSquare)
        OnClickSquare(x, y, empty, allow, stone);
    if (!empty)
        return;
    if (!allow) {
        if (stone != before)
            PlaceStone(x, y, stone);
        return;
    }
    PlaceStone(x, y, stoneOf(PlayerSequence));
    passTurn();
    ++m_placed;
    if (OnChange)
        OnChange();
    if (CheckFive(true))
        return;
    if (m_placed <= kLastCount) {
        if (playerToMove() == plComputer)
            ComputerMove();
    } else if (OnEndGame) {
        OnEndGame(goNone);
    }
}

void GoMokuGame::ComputerMove()
{
    // One stone per turn; the computer playing both sides goes on here rather than calling
    // itself, so a whole game never deepens the stack.
    while (playerToMove() == plComputer && !CheckFive(false)) {
        if (m_placed > kLastCount) {
            if (OnEndGame)
                OnEndGame(goNone);
            return;
        }
        if (!computerStep())
            return;
    }
}

// One turn of the computer; false when the game ended or the next side is not the computer's.
bool GoMokuGame::computerStep()
{
    const TGsGoStone own = stoneOf(PlayerSequence);
    const Choice choice = chooseMove(m_board, own, ComputerSkill, m_placed);
    int x = choice.X, y = choice.Y;
    bool placed = choice.kind == Choice::Place;
    if (choice.kind == Choice::Random) {
        drawRandom(x, y);
        placed = x != 0;
    }
    if (placed) {
        PlaceStone(x, y, own);
    } else if (OnComputerPassed) {
        OnComputerPassed();
    }
    // The turn passes and the count goes on also when nothing was placed.
    passTurn();
    ++m_placed;
    if (OnChange)
        OnChange();
    if (CheckFive(true))
        return false;
    if (m_placed > kLastCount) {
        if (OnEndGame)
            OnEndGame(goNone);
        return false;
    }
    return playerToMove() == plComputer;
}

// A random free square in columns and rows 1..18 (the last row and column are never drawn);
// (0, 0) when all of them are taken, where drawing again would never end.
void GoMokuGame::drawRandom(int &x, int &y)
{
    x = y = 0;
    bool anyFree = false;
    for (int i = 1; i < kSize && !anyFree; ++i)
        for (int j = 1; j < kSize && !anyFree; ++j)
            anyFree = m_board.at(i, j) == goNone;
    if (!anyFree)
        return;
    if (ReseedFromClock)
        m_random.randomize();
    do {
        x = m_random.below(kSize - 1) + 1;
        y = m_random.below(kSize - 1) + 1;
    } while (m_board.at(x, y) != goNone);
}

} // namespace gomoku
