/*
 * Runs one game of draughts over a TCheckers: the move lines, a person's two-click move, the
 * computer's reply and the end of the game. A click chooses an own piece and then a target. A
 * legal target goes through DoMove and moveCycle, which numbers and reports the move line, keeps a
 * jumping piece on the move while it can jump again and otherwise passes the turn. In
 * PersonComputer mode the computer plays "o". Whenever the turn reaches it, moveCycle calls
 * AIDoMove, which plays through play and so back into moveCycle until the turn leaves "o". The
 * window hears of changes through callbacks, each checked for being set before use.
 */
#include "CheckersPlay.h"

#include <cstdlib>

namespace checkers {

std::string moveLine(int n, char side, Square from, Square to)
{
    // Blue's lines start 18 spaces in, which puts them in a second column. Example: move 3 by "o"
    // from {2,1} to {3,2} gives 18 spaces followed by "3. 3,2 - 4,3".
    std::string line = side == 'o' ? std::string(18, ' ') : std::string();
    line += std::to_string(n) + ". " + std::to_string(from.row + 1) + "," + std::to_string(from.column + 1) + " - "
            + std::to_string(to.row + 1) + "," + std::to_string(to.column + 1);
    return line;
}

std::string endMessage(int mode, int xPieces, int oPieces)
{
    // Only the piece counts decide: equal counts are a draw, whichever side was blocked.
    if (xPieces == oPieces)
        return "Döntetlen!";
    if (mode == CheckersPlay::PersonPerson)
        return xPieces > oPieces ? "Az első játékos nyert!" : "A második játékos nyert!";
    return xPieces > oPieces ? "Gratulálok, nyertél!" : "Sajnos vesztettél!";
}

CheckersPlay::CheckersPlay() = default;

void CheckersPlay::changed()
{
    if (onBoardChanged)
        onBoardChanged();
}

void CheckersPlay::newGame()
{
    // Reset lays the opening position with state Idle, and then the state is set to "x" to move;
    // both calls fire OnChange.
    game.Reset();
    game.SetState(TCheckers::XToMove);
    game.GenerateMoves();
    m_halfMoves = 0;
    m_highlight = false;
    m_phase = Phase::ChoosePiece;
    m_lastFrom.reset();
    m_lastTo.reset();
    // The computer's remembered square is its own, not the game's: it carries over into the
    // next game and into an opened one.
    m_held = false;
    changed();
}

void CheckersPlay::setPosition(const std::array<char, 64> &board, bool xToMove, int halfMoves)
{
    game.board = board;
    game.SetState(xToMove ? TCheckers::XToMove : TCheckers::OToMove);
    game.GenerateMoves();
    m_halfMoves = halfMoves;
    m_highlight = false;
    m_phase = Phase::ChoosePiece;
    m_lastFrom.reset();
    m_lastTo.reset();
    m_held = false;
    changed();
}

void CheckersPlay::openPosition(const std::array<char, 64> &board, std::optional<bool> xToMove, int halfMoves)
{
    if (xToMove) {
        setPosition(board, *xToMove, halfMoves);
        return;
    }
    // A file without its side line keeps the state on the board: a game going on keeps its side
    // to move, an ended one stays over (its list stays empty).
    if (game.state == TCheckers::XToMove || game.state == TCheckers::OToMove) {
        setPosition(board, game.state == TCheckers::XToMove, halfMoves);
        return;
    }
    // The ended state stays and the list is emptied, so a click on any piece selects nothing.
    game.board = board;
    game.moves.clear();
    m_halfMoves = halfMoves;
    m_highlight = false;
    m_phase = Phase::ChoosePiece;
    m_lastFrom.reset();
    m_lastTo.reset();
    m_held = false;
    changed();
}

std::string CheckersPlay::statusText() const
{
    switch (m_phase) {
    case Phase::ChoosePiece:
        return "Válaszd ki a bábut amivel lépni kívánsz!";
    case Phase::ChooseTarget:
        return "Válaszd ki a mezőt ahova lépni kívánsz!";
    case Phase::Over:
        break;
    }
    return "Játék vége!";
}

std::vector<Square> CheckersPlay::targetsOfSelected() const
{
    std::vector<Square> targets;
    // Empty unless a piece is selected. Otherwise every listed move that starts at the selected
    // square gives its landing square.
    if (!m_highlight)
        return targets;
    for (const std::string &text : game.moves) {
        Square from, to;
        if (parseMove(text, from, to) && from == m_selected)
            targets.push_back(to);
    }
    return targets;
}

CheckersPlay::Click CheckersPlay::click(Square square)
{
    if (square.row < 0 || square.row > 7 || square.column < 0 || square.column > 7)
        return Click::Nothing;
    if (m_phase == Phase::ChoosePiece) {
        const char side = TCheckers::sideOf(game.GetSquare(square.row, square.column));
        const bool own = (game.state == TCheckers::XToMove && side == 'x') || (game.state == TCheckers::OToMove && side == 'o');
        if (!own)
            return Click::Nothing;
        m_selected = square;
        m_highlight = true;
        m_phase = Phase::ChooseTarget;
        changed();
        return Click::Selected;
    }
    if (m_phase != Phase::ChooseTarget)
        return Click::Nothing;

    m_highlight = false;
    m_phase = Phase::ChoosePiece;
    // The highlight goes in every case below, so a refused or cancelled target leaves no selection
    // and the next click chooses a piece again.
    changed();
    if (square == m_selected) {
        endTest();
        return Click::Cancelled;
    }
    try {
        game.DoMove(m_selected, square);
    } catch (const CheckersError &error) {
        if (onError)
            onError(error.what());
        return Click::Refused;
    }
    if (onMoveByClick)
        onMoveByClick();
    // moveCycle, not DoMove, decides who moves next and records the move line.
    moveCycle(m_selected, square);
    endTest();
    return Click::Moved;
}

void CheckersPlay::play(Square from, Square to)
{
    // Unlike click, a refused move here throws CheckersError to the caller.
    game.DoMove(from, to);
    moveCycle(from, to);
}

void CheckersPlay::moveCycle(Square from, Square to)
{
    const char piece = game.GetSquare(to.row, to.column);
    const char side = TCheckers::sideOf(piece);
    // The half-move count numbers the lines: each move of either side, each step of a multi-jump
    // included, takes the next number.
    ++m_halfMoves;
    if (onMoveLine)
        onMoveLine(moveLine(m_halfMoves, side, from, to));
    m_lastFrom = from;
    m_lastTo = to;
    changed();
    // DoMove's list for the same side is thrown away here; the lines below set the list anew.
    game.moves.clear();

    // A jump goes on while the same piece, as it now stands (a man just crowned is a king), can
    // jump again: those jumps are the only legal moves and the same side moves again.
    std::vector<std::string> jumps;
    if (std::abs(from.row - to.row) == 2 && std::abs(from.column - to.column) == 2) {
        const int forward = side == 'x' ? -1 : 1;
        const bool king = piece == TCheckers::KingOf(piece);
        const int rows[] = {forward, forward, -forward, -forward};
        const int columns[] = {1, -1, 1, -1};
        // A man looks only at its two forward directions, while a king looks at all four.
        for (int i = 0; i < (king ? 4 : 2); ++i) {
            const int overRow = to.row + rows[i], overColumn = to.column + columns[i];
            const int landRow = to.row + 2 * rows[i], landColumn = to.column + 2 * columns[i];
            if (landRow < 0 || landRow > 7 || landColumn < 0 || landColumn > 7)
                continue;
            const char over = game.GetSquare(overRow, overColumn);
            if (over != kEmpty && TCheckers::sideOf(over) != side && game.GetSquare(landRow, landColumn) == kEmpty)
                jumps.push_back(moveText(to, {landRow, landColumn}));
        }
    }
    if (!jumps.empty()) {
        game.state = side == 'x' ? TCheckers::XToMove : TCheckers::OToMove;
        game.moves = jumps;
    } else {
        // The turn passes from the side that moved, whatever DoMove's list said of that side.
        game.SetState(side == 'x' ? TCheckers::OToMove : TCheckers::XToMove);
        game.GenerateMoves();
    }
    // The computer plays "o". Its move calls back into moveCycle, so its further jumps are played
    // at once too.
    if (mode == PersonComputer && game.state == TCheckers::OToMove)
        AIDoMove();
}

int CheckersPlay::scoreMove(const std::string &text) const
{
    Square from, to;
    if (!parseMove(text, from, to))
        return 0;
    const int r1 = from.row, c1 = from.column, r2 = to.row, c2 = to.column;
    auto at = [this](int r, int c) { return game.GetSquare(r, c); };
    auto isX = [&at](int r, int c) { return at(r, c) == 'x' || at(r, c) == 'X'; };
    const char piece = at(r1, c1);

    int score = 0;
    // Scores are for a move of "o": a king's move starts at 2, a man's at 1. Worked example: a man
    // at 2,7 moving to 3,6 with no "x" piece near scores 1, plus 1 for starting beyond column 5,
    // which makes 2.
    if (piece == 'O')
        score += 2;
    else if (piece == 'o')
        score += 1;
    // Moving away from a piece that could take it.
    if ((r1 != 7 && c1 != 7 && isX(r1 + 1, c1 + 1)) || (r1 != 7 && c1 != 0 && isX(r1 + 1, c1 - 1))
        || (r1 != 0 && c1 != 7 && at(r1 - 1, c1 + 1) == 'X') || (r1 != 0 && c1 != 0 && at(r1 - 1, c1 - 1) == 'X'))
        score += 4;
    if (std::abs(r1 - r2) != 2) {
        // Moving next to a red piece.
        if ((r2 < 6 && c2 < 6 && isX(r2 + 1, c2 + 1)) || (r2 < 6 && c2 > 1 && isX(r2 + 1, c2 - 1))
            || (r2 > 1 && c2 < 6 && isX(r2 - 1, c2 + 1)) || (r2 > 1 && c2 > 1 && isX(r2 - 1, c2 - 1)))
            score -= 4;
        if (c1 > 5 && piece != 'O')
            score += 1;
        if (piece == 'O' && c2 > c1 && c1 > 4)
            score -= 1;
        else if (c1 < 4 && piece == 'O' && c2 < c1)
            score -= 1;
    }
    if (piece == 'o' && c1 == 6)
        score += 1;
    if (m_remembered && to == *m_remembered)
        score -= 2;
    return score;
}

int CheckersPlay::computerChoice() const
{
    int best = 0;
    int choice = 0;
    for (std::size_t i = 0; i < game.moves.size(); ++i) {
        const int score = scoreMove(game.moves[i]);
        // Only a score above the best so far wins, starting from 0. Ties keep the earlier move,
        // and when no move scores above 0 the first move is chosen. Example: scores 0, 3, 3 pick
        // index 1.
        if (score > best) {
            best = score;
            choice = int(i);
        }
    }
    return choice;
}

void CheckersPlay::AIDoMove()
{
    if (game.moves.empty())
        return;
    // When the window refuses, the move is put off and m_held records that; the list stays as it
    // is.
    if (mayComputerDecide && !mayComputerDecide()) {
        m_held = true;
        return;
    }
    // The list is copied first because play replaces game.moves.
    const std::vector<std::string> scored = game.moves;
    Square from, to, lastScoredFrom, ignored;
    parseMove(scored[std::size_t(computerChoice())], from, to);
    parseMove(scored.back(), lastScoredFrom, ignored);
    play(from, to);
    // The square remembered for the next decision is where the last move of the list started,
    // not the move played.
    m_remembered = lastScoredFrom;
}

bool CheckersPlay::endTest()
{
    if (m_phase == Phase::Over)
        return true;
    // A non-empty list means the game goes on. Only an empty one ends it, and the phase check
    // above keeps onEnd from firing twice.
    if (!game.moves.empty())
        return false;
    m_phase = Phase::Over;
    m_highlight = false;
    if (onEnd)
        onEnd(endMessage(mode, game.count('x'), game.count('o')));
    return true;
}

} // namespace checkers
