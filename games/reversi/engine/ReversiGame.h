#pragma once
#include <array>
#include <optional>
#include <string>

class KRandom;

namespace reversi {

// Who plays player 2: the computer ("Személy - Számítógép") or a second person.
enum class Mode { PersonVsComputer = 0, PersonVsPerson = 1 };

// How a game ended: by a side losing its last disc, or with the counts compared (a full board,
// or no side able to move).
enum class End { None, FirstWiped, SecondWiped, Counted };

// What a click (or a computer choice) did.
struct MoveResult
{
    bool moved = false; // the cell took a disc
    End end = End::None;
    int column = -1;    // the cell played
    int row = -1;
};

// The board and the turn of one reversi game. Cells are addressed (column, row), both 0..7,
// and hold 0 (empty), 1 or 2. Player 1 starts; the counts follow the moves.
class ReversiGame
{
public:
    static constexpr int kSize = 8;
    // Flipping walks the directions in this order, as (column step, row step).
    static constexpr std::array<std::array<int, 2>, 8> kDirections{
        {{1, 1}, {1, 0}, {1, -1}, {0, 1}, {0, -1}, {-1, 1}, {-1, 0}, {-1, -1}}};

    ReversiGame() { newGame(); }

    // Every cell empty, the four centre discs, counts 2 and 2, player 1 to move.
    void newGame();

    int cell(int column, int row) const { return m_cells[index(column, row)]; }
    int toMove() const { return m_toMove; }
    int count(int player) const { return m_counts[player == 1 ? 0 : 1]; }
    bool over() const { return m_end != End::None; }
    End end() const { return m_end; }

    // 1 + the number of discs the player to move would flip on (column, row), or 0 when the
    // move is not legal. With `play` the discs are set.
    int tryMove(int column, int row, bool play);
    bool hasMove() const;

    // A click on a cell: nothing unless the cell is empty and flips something; otherwise the
    // move is played, the turn passes (and passes back when the other side cannot move), and
    // the game may end.
    MoveResult click(int column, int row);

    // The end rules applied to the position as it stands, as after a move: a side without discs
    // or a full board ends the game; a side to move that cannot move passes, and when neither
    // side can move the game ends with the counts compared. For a position from outside (an
    // opened file) that would otherwise wait for a move that can never come.
    End endCheck();

    // The computer's turn: random cells (column, then row) until player 2 has moved and it is no
    // longer its turn, or the game is over. Returns what the last move did.
    MoveResult computerMove(KRandom &random);

    // The ".kbr" file: seven CR LF lines. The board is column-major.
    std::string toFile() const;
    // Loads a file written by toFile(); nothing changes and `error` says why when it is damaged.
    bool fromFile(const std::string &text, std::string *error);

    // A plain dump for tests: rows top to bottom, '.' empty, 'X' player 1, 'O' player 2.
    std::string toText() const;
    // Sets the board from such a dump (8 lines of 8), with the player to move; counts follow.
    bool fromText(const std::string &text, int toMove);

private:
    static int index(int column, int row) { return column * kSize + row; }
    static bool onBoard(int column, int row) { return column >= 0 && column < kSize && row >= 0 && row < kSize; }
    int probe(int column, int row, int player) const;
    bool playerHasMove(int player) const;
    void recount();

    std::array<int, 64> m_cells{};
    int m_toMove = 1;
    std::array<int, 2> m_counts{2, 2};
    End m_end = End::None;
};

// The texts the window shows.
std::string playerName(int player);                // "Első", "Második"
std::string turnText(int player);                  // "A(z) Első játékos következik"
std::string scoreText(int first, int second);      // "Játékállás: Első játékos 2 - 2 Második játékos"
// The message at the end of a game, by how it ended, the counts and the mode.
std::string endMessage(End end, int first, int second, Mode mode);

} // namespace reversi
