#pragma once
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace checkers {

// A rule refused a step: the text is what the player is shown ("Hibás lépés!", "Játék vége!",
// "A Piece may not be placed there"). The position is as it was before the step.
class CheckersError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct Square
{
    int row = 0;    // 0 the top row of the screen
    int column = 0; // 0 the left column
    bool operator==(const Square &) const = default;
};

inline constexpr char kEmpty = ' ';

// A move as the legal list writes it: "r1,c1 to r2,c2" (digits 0..7, ten characters).
std::string moveText(Square from, Square to);
// The two squares of a move text; false when the text is not one.
bool parseMove(const std::string &text, Square &from, Square &to);

// The position, the side to move and its legal moves. "x" (red, moving up) always starts;
// "o" (blue) moves down; "X" and "O" are their kings. Only squares with row + column odd are
// played on. A capture is compulsory; a man moves and captures one square forward only, a king
// one square in any diagonal direction.
class TCheckers
{
public:
    enum State {
        Idle = 0,
        XToMove = 1,
        OToMove = 2,
        OBlocked = 3, // "o" to move but without a legal move
        XBlocked = 4, // "x" to move but without a legal move
        NoPieces = 5, // the side to move has no piece left
    };

    TCheckers();

    std::array<char, 64> board{};
    int state = Idle;
    std::vector<std::string> moves; // the legal moves of the side to move, in generation order
    // Called after every SetState: the window copies the board onto its grid.
    std::function<void()> OnChange;

    void Reset() { SetState(Idle); }
    // Idle puts the initial position.
    void SetState(int s);
    char GetSquare(int row, int column) const { return board[std::size_t(row * 8 + column)]; }
    // Refuses a king on a square with row + column even.
    void PutPiece(int row, int column, char piece);
    static char KingOf(char piece);
    void GenerateMoves();
    // Plays a move of the legal list: crowning on the far rows, the jumped piece removed, the
    // list generated again for the same side.
    void DoMove(Square from, Square to);

    // The side whose pieces these are: 'x' for "x"/"X", 'o' for "o"/"O", ' ' for an empty square.
    static char sideOf(char piece);
    char sideToMove() const { return state == XToMove || state == XBlocked ? 'x' : 'o'; }
    int count(char side) const;
    std::string boardText() const { return std::string(board.begin(), board.end()); }
    void clearBoard() { board.fill(kEmpty); }
};

} // namespace checkers
