/*
 * Holds the reversi position and applies its rules: legal moves, flipping, disc counts, passing
 * and the end of the game. Cells are kept column-major, with index = column × 8 + row. click() is
 * the one path by which a move is played: tryMove() flips the discs, click() updates the counts
 * and the turn, and endCheck() decides passes and the end. computerMove() plays through click().
 * The file and text loaders replace the whole state at once, and only after they have checked it.
 * The free functions build the texts the window shows from the counts and the end.
 */
#include "ReversiGame.h"

#include "core/Random.h"

#include <charconv>
#include <vector>

namespace reversi {

void ReversiGame::newGame()
{
    m_cells.fill(0);
    // The diagonal pairs (3,3)-(4,4) and (3,4)-(4,3) give each player two discs.
    m_cells[index(3, 3)] = 1;
    m_cells[index(4, 4)] = 1;
    m_cells[index(3, 4)] = 2;
    m_cells[index(4, 3)] = 2;
    m_toMove = 1;
    m_counts = {2, 2};
    m_end = End::None;
}

int ReversiGame::probe(int column, int row, int player) const
{
    if (m_cells[index(column, row)] != 0)
        return 0;
    // Players are 1 and 2, so 3 - player is always the opponent.
    const int other = 3 - player;
    int total = 0;
    for (const auto &d : kDirections) {
        int c = column + d[0], r = row + d[1];
        int found = 0;
        // Walks over the opponent's discs along one ray. They count only when the player's own
        // disc closes the ray.
        while (onBoard(c, r) && m_cells[index(c, r)] == other) {
            ++found;
            c += d[0];
            r += d[1];
        }
        if (found > 0 && onBoard(c, r) && m_cells[index(c, r)] == player)
            total += found;
    }
    // The extra 1 is the placed disc. Flipping 2 discs one way and 1 another returns 4.
    return total > 0 ? total + 1 : 0;
}

int ReversiGame::tryMove(int column, int row, bool play)
{
    if (!onBoard(column, row))
        return 0;
    const int result = probe(column, row, m_toMove);
    if (!play || result == 0)
        return result;
    const int other = 3 - m_toMove;
    for (const auto &d : kDirections) {
        int c = column + d[0], r = row + d[1];
        int found = 0;
        while (onBoard(c, r) && m_cells[index(c, r)] == other) {
            ++found;
            c += d[0];
            r += d[1];
        }
        if (found > 0 && onBoard(c, r) && m_cells[index(c, r)] == m_toMove)
            for (int k = 0; k <= found; ++k)
                m_cells[index(column + k * d[0], row + k * d[1])] = m_toMove;
    }
    return result;
}

bool ReversiGame::playerHasMove(int player) const
{
    for (int c = 0; c < kSize; ++c)
        for (int r = 0; r < kSize; ++r)
            if (probe(c, r, player) > 0)
                return true;
    return false;
}

bool ReversiGame::hasMove() const
{
    return playerHasMove(m_toMove);
}

MoveResult ReversiGame::click(int column, int row)
{
    MoveResult result;
    if (over() || !onBoard(column, row) || cell(column, row) != 0)
        return result;
    const int gained = tryMove(column, row, true);
    if (gained == 0)
        return result;
    result.moved = true;
    result.column = column;
    result.row = row;
    const int mover = m_toMove;
    // The mover gains the placed disc and the flipped ones; the opponent loses only the flips.
    // From 2–2, a first move flipping one disc gives 4–1.
    m_counts[mover - 1] += gained;
    m_counts[2 - mover] -= gained - 1;
    m_toMove = 3 - mover;
    result.end = endCheck();
    return result;
}

End ReversiGame::endCheck()
{
    // An ended game keeps its result, so repeated checks do not pass the turn again.
    if (over())
        return m_end;
    if (count(1) == 0 && count(2) == 0)
        m_end = End::Counted; // an empty board: nobody has won
    else if (count(1) == 0)
        m_end = End::FirstWiped;
    else if (count(2) == 0)
        m_end = End::SecondWiped;
    else if (count(1) + count(2) == kSize * kSize)
        m_end = End::Counted;
    else if (!hasMove()) {
        // The side to move must pass; when neither side can move, the game ends as a full
        // board does, with the counts compared.
        m_toMove = 3 - m_toMove;
        if (!hasMove())
            m_end = End::Counted;
    }
    return m_end;
}

MoveResult ReversiGame::computerMove(KRandom &random)
{
    MoveResult last;
    // Random cells until one is a legal move: every legal move is equally likely. When the
    // person must pass, the turn comes back and the loop goes on.
    while (!over() && m_toMove == 2 && hasMove()) {
        const int column = random.below(kSize);
        const int row = random.below(kSize);
        // This skips the click on occupied cells. Empty cells that flip nothing still pass through
        // click(), which plays nothing there.
        if (cell(column, row) == 0) {
            const MoveResult r = click(column, row);
            if (r.moved)
                last = r;
        }
    }
    return last;
}

// Counts the occupied cells of each player; used when a board comes from text.
void ReversiGame::recount()
{
    m_counts = {0, 0};
    for (int v : m_cells)
        if (v != 0)
            ++m_counts[v - 1];
}

std::string ReversiGame::toFile() const
{
    std::string board;
    // Each cell becomes one digit, 0 to 2, in column-major order. In a new game, position 27
    // (column 3, row 3) is '1'.
    for (int v : m_cells)
        board += char('0' + v);
    // "True" means player 1 is to move. "Red" and "Blue" carry the counts of players 1 and 2.
    return "[ReversiBoard]\r\n" + board + "\r\n[WhiteToMove]\r\n" + (m_toMove == 1 ? "True" : "False")
           + "\r\n[Scores]\r\nRed: " + std::to_string(count(1)) + "\r\nBlue: " + std::to_string(count(2)) + "\r\n";
}

namespace {

// The number after `prefix` at the start of `line`; nothing when there is none.
std::optional<int> numberAfter(const std::string &line, const std::string &prefix)
{
    if (line.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    const char *first = line.data() + prefix.size();
    const char *last = line.data() + line.size();
    // Spaces on both sides are trimmed, so "Red:  12 " gives 12, while "Red:" or "Red: 1x" give
    // nothing.
    while (first < last && *first == ' ')
        ++first;
    while (last > first && last[-1] == ' ')
        --last;
    int value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || first == last)
        return std::nullopt;
    return value;
}

} // namespace

bool ReversiGame::fromFile(const std::string &text, std::string *error)
{
    auto fail = [error](const char *why) {
        if (error)
            *error = why;
        return false;
    };
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits on LF and drops a trailing CR. A final line ending gives no extra empty line, so
    // toFile() output yields exactly seven lines.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    if (lines.size() < 7)
        return fail("A fájl sérült: hét sornál kevesebb van benne.");
    const std::string &board = lines[1];
    // Only the first 64 characters of the board line are read.
    if (board.size() < 64)
        return fail("A fájl sérült: a tábla sora rövidebb 64 jelnél.");
    std::array<int, 64> cells{};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (board[i] < '0' || board[i] > '2')
            return fail("A fájl sérült: a tábla sorában csak 0, 1 és 2 állhat.");
        cells[i] = board[i] - '0';
    }
    const std::optional<int> red = numberAfter(lines[5], "Red:");
    const std::optional<int> blue = numberAfter(lines[6], "Blue:");
    if (!red || !blue)
        return fail("A fájl sérült: hiányzik a korongok száma.");
    int ones = 0, twos = 0;
    for (int v : cells) {
        ones += v == 1;
        twos += v == 2;
    }
    // The counts decide when the game ends: ones that disagree with the board would end it
    // wrongly or never.
    if (*red != ones || *blue != twos)
        return fail("A fájl sérült: a korongok száma nem egyezik a táblával.");

    // Members are assigned only here, after every check, so a failure leaves the game as it was.
    m_cells = cells;
    // Only the exact text "False" gives player 2 the move; anything else gives player 1.
    m_toMove = lines[3] == "False" ? 2 : 1;
    m_counts = {*red, *blue};
    m_end = End::None;
    return true;
}

std::string ReversiGame::toText() const
{
    std::string out;
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c)
            out += ".XO"[cell(c, r)];
        out += '\n';
    }
    return out;
}

bool ReversiGame::fromText(const std::string &text, int toMove)
{
    std::array<int, 64> cells{};
    int row = 0, column = 0;
    for (char ch : text) {
        if (ch == '\n') {
            // A line ending right after another, or at the start, is skipped, so blank lines do
            // not count as rows.
            if (column != 0) {
                if (column != kSize)
                    return false;
                ++row;
                column = 0;
            }
            continue;
        }
        if (ch == ' ')
            continue;
        if (row >= kSize || column >= kSize)
            return false;
        const int v = ch == 'X' ? 1 : ch == 'O' ? 2 : ch == '.' ? 0 : -1;
        if (v < 0)
            return false;
        cells[index(column++, row)] = v;
    }
    // A last row without a line ending is accepted as complete.
    if (column == kSize) {
        ++row;
        column = 0;
    }
    if (row != kSize || column != 0)
        return false;
    m_cells = cells;
    // Any value other than 2 gives the move to player 1.
    m_toMove = toMove == 2 ? 2 : 1;
    m_end = End::None;
    recount();
    return true;
}

std::string playerName(int player)
{
    return player == 1 ? "Első" : "Második";
}

std::string turnText(int player)
{
    return "A(z) " + playerName(player) + " játékos következik";
}

std::string scoreText(int first, int second)
{
    return "Játékállás: Első játékos " + std::to_string(first) + " - " + std::to_string(second) + " Második játékos";
}

std::string endMessage(End end, int first, int second, Mode mode)
{
    const bool computer = mode == Mode::PersonVsComputer;
    const std::string firstWins = computer ? "Gratulálok, nyertél!" : "Az első játékos nyert!";
    const std::string secondWins = computer ? "Sajnos vesztettél!" : "A második játékos nyert!";
    switch (end) {
    case End::None:
        return {};
    // A side with no discs left loses, whatever the mode. In the computer mode the texts speak to
    // the person as player 1.
    case End::SecondWiped:
        return firstWins;
    case End::FirstWiped:
        return secondWins;
    case End::Counted:
        break;
    }
    if (first > second)
        return firstWins;
    if (first < second)
        return secondWins;
    return "Döntetlen!";
}

} // namespace reversi
