/*
 * Plays tic-tac-toe on nine row-major cells, keeping for each cell its shown mark, its owner code
 * and a red flag, plus the mark to play and the result text. personClick and computerMove both go
 * through place, which writes the mark to play and then swaps it. Both then call checkResult,
 * which sets the result once a line holds three equal marks or the board is full. computerChoice
 * picks a cell by a fixed order of rules whose steps depend on the skill, and toText and fromText
 * turn the board into and out of a text dump.
 */
#include "TicTacToe.h"

namespace haromsor {

namespace {

using Line = std::array<int, 3>;

constexpr std::array<Line, 3> kRows{{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}};
constexpr std::array<Line, 3> kColumns{{{0, 3, 6}, {1, 4, 7}, {2, 5, 8}}};
// The lines of the result check, in the order they are tested.
constexpr std::array<Line, 8> kResultLines{
    {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {6, 4, 2}}};
// The lines the computer blocks, in its order: rows, columns, then both diagonals.
constexpr std::array<Line, 8> kBlockLines{
    {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};

// The indices 0, 2, 4, 6 and 8: the four corners and the centre.
constexpr int k11 = cellIndex(11), k13 = cellIndex(13), k22 = cellIndex(22), k31 = cellIndex(31),
              k33 = cellIndex(33);

} // namespace

void TicTacToe::newGame()
{
    m_captions.fill(' ');
    m_owners.fill(kEmpty);
    m_red.fill(false);
    m_result.clear();
}

void TicTacToe::place(int cell, int owner)
{
    // Owner and mark are kept apart: the computer's mark is whichever of X or O is to play when it
    // moves.
    m_captions[cell] = m_markToPlay;
    m_owners[cell] = owner;
    m_markToPlay = m_markToPlay == 'X' ? 'O' : 'X';
}

int TicTacToe::lineSum(const Line &line) const
{
    return m_owners[line[0]] + m_owners[line[1]] + m_owners[line[2]];
}

std::optional<int> TicTacToe::firstEmpty(const Line &line) const
{
    for (int cell : line)
        if (!taken(cell))
            return cell;
    return std::nullopt;
}

bool TicTacToe::personClick(int cell, Mode mode, int skill)
{
    // Out-of-range cells are refused here, before any array access.
    if (cell < 0 || cell > 8 || taken(cell) || !m_result.empty())
        return false;
    place(cell, kPerson);
    if (mode == Mode::HumanVSCpu)
        computerMove(skill);
    // If the person's click filled the last cell, computerMove found no cell and checked nothing,
    // so this call is the one that reports the win or the draw.
    checkResult();
    return true;
}

std::optional<int> TicTacToe::computerChoice(int skill) const
{
    std::optional<int> firstFree;
    for (int cell = 0; cell < 9 && !firstFree; ++cell)
        if (!taken(cell))
            firstFree = cell;
    // Skill 1, or a full board, takes the first empty cell in row-major order; the other skills
    // fall back on that same cell at the end.
    if (skill == 1 || !firstFree)
        return firstFree;

    // Win: two of the computer's marks and an empty cell in a row or a column.
    if (skill == 3) {
        // Only at skill 3, and only rows and columns are searched: a diagonal with two computer
        // marks is not completed here.
        for (const auto *lines : {&kRows, &kColumns})
            for (const Line &line : *lines) {
                int mine = 0;
                for (int cell : line)
                    mine += m_owners[cell] == kComputer;
                if (mine == 2)
                    if (auto cell = firstEmpty(line))
                        return cell;
            }
    }
    // Block: two of the person's marks and an empty cell.
    if (skill >= 2) {
        // A sum of 4 is 2+2+0 or 2+1+1; firstEmpty tells them apart, since only the first has an
        // empty cell to block.
        for (const Line &line : kBlockLines)
            if (lineSum(line) == 4)
                if (auto cell = firstEmpty(line))
                    return cell;
    }
    if (!taken(k22))
        return k22;
    // The corner plan, once the centre is the computer's.
    if (skill >= 2 && m_owners[k22] == kComputer) {
        // Example: person on 11 and computer on 22; 13 is free and 31 is not the person's, so 13
        // (index 2) is chosen.
        if (!taken(k13) && m_owners[k31] != kPerson)
            return k13;
        if (!taken(k31) && m_owners[k13] != kPerson)
            return k31;
        if (!taken(k33) && m_owners[k11] != kPerson)
            return k33;
        if (!taken(k11) && m_owners[k33] != kPerson)
            return k11;
    }
    for (const Line &row : kRows) {
        const int sum = lineSum(row);
        // A sum of 0 is an empty row and a sum of 1 a row with one computer mark and two empty
        // cells; columns count only the second kind.
        if (sum == 0 || sum == 1)
            if (auto cell = firstEmpty(row))
                return cell;
    }
    for (const Line &column : kColumns)
        if (lineSum(column) == 1)
            if (auto cell = firstEmpty(column))
                return cell;
    return firstFree;
}

bool TicTacToe::computerMove(int skill)
{
    const std::optional<int> cell = computerChoice(skill);
    if (!cell)
        return false;
    place(*cell, kComputer);
    checkResult();
    return true;
}

void TicTacToe::checkResult()
{
    // Only the first full line in this order is painted red, even when a move completes two lines.
    for (const Line &line : kResultLines) {
        const char mark = m_captions[line[0]];
        if (mark != ' ' && m_captions[line[1]] == mark && m_captions[line[2]] == mark) {
            for (int cell : line)
                m_red[cell] = true;
            m_result = std::string(1, mark) + " nyert!";
            return;
        }
    }
    // Without a win, a board with any empty cell leaves the result as it was, which is empty
    // during play.
    for (int cell = 0; cell < 9; ++cell)
        if (!taken(cell))
            return;
    m_result = "Döntetlen!";
}

std::string TicTacToe::toText() const
{
    std::string out;
    for (int cell = 0; cell < 9; ++cell) {
        out += taken(cell) ? m_captions[cell] : '.';
        if (cell % 3 == 2)
            out += '\n';
    }
    return out;
}

bool TicTacToe::fromText(const std::string &text, char computerMark, char markToPlay)
{
    std::string cells;
    // Spaces and newlines are skipped; any other character rejects the dump before the board is
    // touched.
    for (char ch : text)
        if (ch == 'X' || ch == 'O' || ch == '.')
            cells += ch;
        else if (ch != '\n' && ch != ' ')
            return false;
    if (cells.size() != 9)
        return false;
    newGame();
    for (int cell = 0; cell < 9; ++cell) {
        if (cells[cell] == '.')
            continue;
        m_captions[cell] = cells[cell];
        // For example, with computerMark 'O' the dump "X.O\n...\n...\n" gives cell 0 to the person
        // and cell 2 to the computer.
        m_owners[cell] = cells[cell] == computerMark ? kComputer : kPerson;
    }
    m_markToPlay = markToPlay;
    return true;
}

} // namespace haromsor
