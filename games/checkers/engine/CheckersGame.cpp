/*
 * Holds the draughts rules on a 64-character board stored row by row at index row * 8 + column.
 * SetState lays the opening position when given Idle and reports every state change through
 * OnChange. GenerateMoves fills the list of legal move texts for the side in the state, or marks
 * that side as blocked or as having no pieces. DoMove accepts only a text from that list before it
 * changes the board. Jumps are listed one step at a time, and whether a piece jumps on is left to
 * the caller.
 */
#include "CheckersGame.h"

#include <algorithm>
#include <cstdlib>

namespace checkers {

namespace {

bool onBoard(int row, int column)
{
    return row >= 0 && row < 8 && column >= 0 && column < 8;
}

} // namespace

std::string moveText(Square from, Square to)
{
    // The template already holds the commas and " to ", so only the four digits are written.
    // Example: from {5,0} to {4,1} gives "5,0 to 4,1".
    std::string text = "0,0 to 0,0";
    text[0] = char('0' + from.row);
    text[2] = char('0' + from.column);
    text[7] = char('0' + to.row);
    text[9] = char('0' + to.column);
    return text;
}

bool parseMove(const std::string &text, Square &from, Square &to)
{
    if (text.size() != 10 || text[1] != ',' || text.compare(3, 4, " to ") != 0 || text[8] != ',')
        return false;
    // Digits above 7 are refused, so a parsed square always lies on the board.
    for (std::size_t i : {0, 2, 7, 9})
        if (text[i] < '0' || text[i] > '7')
            return false;
    from = {text[0] - '0', text[2] - '0'};
    to = {text[7] - '0', text[9] - '0'};
    return true;
}

TCheckers::TCheckers()
{
    board.fill(kEmpty);
}

void TCheckers::SetState(int s)
{
    state = s;
    if (s == Idle) {
        board.fill(kEmpty);
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column) {
                // Only squares with row + column odd get pieces: four in each of rows 0..2 for "o"
                // and in each of rows 5..7 for "x", twelve a side, with rows 3 and 4 left empty.
                if ((row + column) % 2 == 0)
                    continue;
                if (row <= 2)
                    board[std::size_t(row * 8 + column)] = 'o';
                else if (row >= 5)
                    board[std::size_t(row * 8 + column)] = 'x';
            }
    }
    if (OnChange)
        OnChange();
}

void TCheckers::PutPiece(int row, int column, char piece)
{
    if ((piece == 'X' || piece == 'O') && (row + column) % 2 == 0)
        throw CheckersError("A Piece may not be placed there");
    board[std::size_t(row * 8 + column)] = piece;
}

char TCheckers::KingOf(char piece)
{
    if (piece == 'o' || piece == 'O')
        return 'O';
    if (piece == 'x' || piece == 'X')
        return 'X';
    return kEmpty;
}

char TCheckers::sideOf(char piece)
{
    if (piece == 'x' || piece == 'X')
        return 'x';
    if (piece == 'o' || piece == 'O')
        return 'o';
    return kEmpty;
}

int TCheckers::count(char side) const
{
    return int(std::count_if(board.begin(), board.end(), [side](char c) { return sideOf(c) == side; }));
}

void TCheckers::GenerateMoves()
{
    moves.clear();
    // When the game is idle or over, the list stays empty and the state is left as it is.
    if (state != XToMove && state != OToMove)
        return;
    const char own = state == XToMove ? 'x' : 'o';
    const int forward = own == 'x' ? -1 : 1;
    int ownPieces = 0;

    // Captures first: a capture anywhere makes every simple move illegal.
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
            const char piece = GetSquare(row, column);
            if (sideOf(piece) != own)
                continue;
            ++ownPieces;
            // KingOf returns the king of either side, so a piece equal to its own king is a king.
            const bool king = piece == KingOf(piece);
            for (int step : {-1, 1})
                for (int d : {forward, -forward}) {
                    if (d != forward && !king)
                        continue;
                    // The jumped square lies between the piece and its landing square, so checking
                    // the landing square alone keeps both on the board.
                    const int overRow = row + d, overColumn = column + step;
                    const int toRow = row + 2 * d, toColumn = column + 2 * step;
                    if (!onBoard(toRow, toColumn))
                        continue;
                    const char over = GetSquare(overRow, overColumn);
                    if (over != kEmpty && sideOf(over) != own && GetSquare(toRow, toColumn) == kEmpty)
                        moves.push_back(moveText({row, column}, {toRow, toColumn}));
                }
        }
    if (moves.empty())
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column) {
                const char piece = GetSquare(row, column);
                if (sideOf(piece) != own)
                    continue;
                const bool king = piece == KingOf(piece);
                for (int step : {-1, 1})
                    for (int d : {forward, -forward}) {
                        if (d != forward && !king)
                            continue;
                        const int toRow = row + d, toColumn = column + step;
                        if (onBoard(toRow, toColumn) && GetSquare(toRow, toColumn) == kEmpty)
                            moves.push_back(moveText({row, column}, {toRow, toColumn}));
                    }
            }
    if (moves.empty()) {
        // ownPieces is counted in the capture pass, which always runs, so the count holds even
        // when the simple-move pass runs as well.
        if (ownPieces == 0)
            state = NoPieces;
        else
            state = own == 'x' ? XBlocked : OBlocked;
    }
}

void TCheckers::DoMove(Square from, Square to)
{
    if (state != XToMove && state != OToMove)
        throw CheckersError("Játék vége!");
    if (!onBoard(from.row, from.column) || !onBoard(to.row, to.column)
        || std::find(moves.begin(), moves.end(), moveText(from, to)) == moves.end())
        throw CheckersError("Hibás lépés!");
    char piece = GetSquare(from.row, from.column);
    // Any piece reaching row 0 or row 7 becomes its side's king, and a king stays one.
    if (to.row == 0 || to.row == 7)
        piece = KingOf(piece);
    board[std::size_t(to.row * 8 + to.column)] = piece;
    board[std::size_t(from.row * 8 + from.column)] = kEmpty;
    // A two-row move is a jump, and the jumped square is the midpoint: 5,2 to 3,4 clears 4,3.
    if (std::abs(from.row - to.row) == 2)
        board[std::size_t((from.row + to.row) / 2 * 8 + (from.column + to.column) / 2)] = kEmpty;
    // The list is built again for the same side, because the state is not changed here.
    GenerateMoves();
}

} // namespace checkers
