#pragma once
#include <array>
#include <optional>
#include <string>

namespace haromsor {

// Who answers the person: the computer or a second person.
enum class Mode { HumanVSCpu = 0, HumanVSHuman = 1 };

// Owner codes of the cells: line sums of them drive the computer's rules (a person's two marks
// and an empty cell sum to 4; one computer mark and two empty cells to 1).
inline constexpr int kEmpty = 0;
inline constexpr int kComputer = 1;
inline constexpr int kPerson = 2;

// One game of tic-tac-toe on cells 11 .. 33, kept row-major (index 0 is 11, 8 is 33). The mark
// to play outlives the games: a new game does not reset it.
class TicTacToe
{
public:
    // Clears every cell, the red marks and the result; the mark to play stays.
    void newGame();

    char caption(int cell) const { return m_captions[cell]; } // 'X', 'O' or ' '
    int owner(int cell) const { return m_owners[cell]; }
    bool red(int cell) const { return m_red[cell]; }
    char markToPlay() const { return m_markToPlay; }
    const std::string &result() const { return m_result; }

    // A person's click on a cell: nothing when the cell is taken or a result is shown. Against
    // the computer the computer answers before the result is checked, even a winning move.
    // True when the person's mark was placed.
    bool personClick(int cell, Mode mode, int skill);

    // The computer places the mark to play on the cell its rules for `skill` (0..3) name; false
    // when no cell is empty.
    bool computerMove(int skill);
    // The cell the computer's rules name, without placing anything.
    std::optional<int> computerChoice(int skill) const;

    // Tests the lines in their order; the first full line of equal marks turns red and wins,
    // a full board without one is "Döntetlen!".
    void checkResult();

    // A dump for tests: three rows of 'X', 'O' or '.', each followed by '\n'.
    std::string toText() const;
    // Sets the cells from such a dump, owners given by `computerMark` (its marks are the
    // computer's, the others a person's); the mark to play as given; the result cleared.
    bool fromText(const std::string &text, char computerMark, char markToPlay);

private:
    void place(int cell, int owner);
    int lineSum(const std::array<int, 3> &line) const;
    std::optional<int> firstEmpty(const std::array<int, 3> &line) const;
    bool taken(int cell) const { return m_captions[cell] != ' '; }

    std::array<char, 9> m_captions{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    std::array<int, 9> m_owners{};
    std::array<bool, 9> m_red{};
    char m_markToPlay = 'X';
    std::string m_result;
};

// The cell index of a cell name 11 .. 33, and back.
constexpr int cellIndex(int name)
{
    return (name / 10 - 1) * 3 + (name % 10 - 1);
}
constexpr int cellName(int index)
{
    return (index / 3 + 1) * 10 + index % 3 + 1;
}

} // namespace haromsor
