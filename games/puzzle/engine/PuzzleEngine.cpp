/*
 * Keeps the state of a sliding puzzle: a column-major tile table plus the gap's cell, so that
 * every change of the board is one swap of the gap with a neighbour through swapGap. shuffle and
 * newGame build boards only from legal gap moves, starting from the solved order that reset lays
 * out. arrow and press are the player's inputs; they act only while playing, and each ends in
 * checkSolved, which calls setFinished and so onGameFinished. setStarted fires onGameStarted,
 * either at the first input or at once from newGame, and toText and fromText turn the board into
 * lines of numbers and back.
 */
#include "PuzzleEngine.h"

#include "core/Random.h"

#include <algorithm>
#include <sstream>
#include <vector>

void PuzzleEngine::setSize(int n)
{
    // Clamping keeps the board inside the 11 x 11 table: 12 becomes 10 and -5 becomes 3. The reset
    // that follows leaves no tiles of the old size behind.
    m_size = std::clamp(n, kMinSize, kMaxSize);
    reset();
}

void PuzzleEngine::reset()
{
    // The whole table is zeroed first, so after shrinking the cells outside the board hold 0.
    for (int c = 0; c < kRoom; ++c)
        for (int r = 0; r < kRoom; ++r)
            m_tiles[c][r] = 0;
    // On a 3 x 3 board, row 1, column 2 gets 1 * 3 + 2 + 1 = 6.
    for (int r = 0; r < m_size; ++r)
        for (int c = 0; c < m_size; ++c)
            m_tiles[c][r] = r * m_size + c + 1;
    // The last cell, which by the formula would hold size², becomes the gap.
    m_gapCol = m_gapRow = m_size - 1;
    m_tiles[m_gapCol][m_gapRow] = 0;
}

void PuzzleEngine::shuffle(std::uint32_t seed)
{
    // Starting from the solved order and applying only gap moves keeps every shuffled board
    // solvable.
    reset();
    KRandom random(seed);
    // Moves against an edge return false and are not counted, so the loop runs until `target` real
    // moves have been made.
    const int target = random.below(1001) + 1000;
    int done = 0;
    while (done < target) {
        bool moved = false;
        switch (random.below(4)) {
        case 0: moved = gapDown(); break;
        case 1: moved = gapUp(); break;
        case 2: moved = gapRight(); break;
        default: moved = gapLeft(); break;
        }
        done += moved ? 1 : 0;
    }
}

void PuzzleEngine::newGame(bool waitForFirstMove, std::uint32_t seed)
{
    shuffle(seed);
    m_playing = true;
    m_finished = false;
    m_started = false;
    // With waitForFirstMove false the clock starts here, firing onGameStarted; otherwise no
    // callback fires until the first input.
    if (!waitForFirstMove)
        setStarted(true);
}

void PuzzleEngine::setStarted(bool started)
{
    // Only a start fires the callback; setStarted(false) only clears the flag.
    m_started = started;
    if (started && onGameStarted)
        onGameStarted();
}

void PuzzleEngine::setFinished(bool finished)
{
    m_finished = finished;
    if (!finished)
        return;
    // Playing and started are cleared before the callback runs, so later arrow and press calls
    // return false and nothing more moves.
    m_started = false;
    m_playing = false;
    if (onGameFinished)
        onGameFinished();
}

bool PuzzleEngine::swapGap(int dc, int dr)
{
    // (c, r) is the cell of the tile that slides into the gap; outside the board nothing changes
    // and the move reports false.
    const int c = m_gapCol + dc, r = m_gapRow + dr;
    if (c < 0 || r < 0 || c >= m_size || r >= m_size)
        return false;
    m_tiles[m_gapCol][m_gapRow] = m_tiles[c][r];
    m_tiles[c][r] = 0;
    m_gapCol = c;
    m_gapRow = r;
    return true;
}

bool PuzzleEngine::gapDown() { return swapGap(0, 1); }
bool PuzzleEngine::gapUp() { return swapGap(0, -1); }
bool PuzzleEngine::gapRight() { return swapGap(1, 0); }
bool PuzzleEngine::gapLeft() { return swapGap(-1, 0); }

bool PuzzleEngine::arrow(Arrow key)
{
    // Each key moves the gap the opposite way: Left moves the gap right, so the tile on the gap's
    // right slides left.
    if (!m_playing)
        return false;
    bool moved = false;
    switch (key) {
    case Arrow::Left: moved = gapRight(); break; // the tile right of the gap goes left
    case Arrow::Up: moved = gapDown(); break;    // the tile below the gap goes up
    case Arrow::Right: moved = gapLeft(); break;
    case Arrow::Down: moved = gapUp(); break;
    }
    if (!moved)
        return false;
    // Unlike press, the clock starts only after a real move, so an arrow against the edge leaves
    // it stopped.
    if (!m_started)
        setStarted(true);
    checkSolved();
    return true;
}

bool PuzzleEngine::press(int col, int row)
{
    // The clock starts before anything is checked, so even a press outside the gap's row and
    // column, or on the gap itself, starts it.
    if (!m_playing || col < 0 || row < 0 || col >= m_size || row >= m_size)
        return false;
    if (!m_started)
        setStarted(true);
    bool moved = false;
    // The gap walks one cell at a time toward the pressed cell, shifting every tile between them
    // one cell. Gap at (3,3), press at (0,3): three steps left, and the three tiles of row 3 each
    // move one cell right. The target lies on the board, so swapGap never fails here.
    if (col == m_gapCol && row != m_gapRow) {
        const int step = row > m_gapRow ? 1 : -1;
        while (m_gapRow != row)
            swapGap(0, step);
        moved = true;
    } else if (row == m_gapRow && col != m_gapCol) {
        const int step = col > m_gapCol ? 1 : -1;
        while (m_gapCol != col)
            swapGap(step, 0);
        moved = true;
    }
    checkSolved();
    return moved;
}

bool PuzzleEngine::isSolved() const
{
    // A gap away from the bottom-right corner can never be the solved order.
    if (m_gapCol != m_size - 1 || m_gapRow != m_size - 1)
        return false;
    for (int r = 0; r < m_size; ++r)
        for (int c = 0; c < m_size; ++c) {
            const int want = r * m_size + c + 1;
            // The gap cell is counted as size², the value the formula wants for the corner.
            const int have = (c == m_gapCol && r == m_gapRow) ? m_size * m_size : m_tiles[c][r];
            if (have != want)
                return false;
        }
    return true;
}

void PuzzleEngine::checkSolved()
{
    // The playing check keeps a board that is not being played, or that has already finished, from
    // finishing again.
    if (m_playing && isSolved())
        setFinished(true);
}

std::string PuzzleEngine::toText() const
{
    std::string text;
    for (int r = 0; r < m_size; ++r) {
        for (int c = 0; c < m_size; ++c) {
            // A space goes only between numbers, so no line ends in a space.
            if (c)
                text += ' ';
            text += std::to_string(m_tiles[c][r]);
        }
        text += '\n';
    }
    return text;
}

bool PuzzleEngine::fromText(const std::string &text)
{
    std::vector<std::vector<int>> rows;
    std::istringstream lines(text);
    std::string line;
    // Empty lines are skipped, so a trailing newline or a blank line between rows does no harm.
    while (std::getline(lines, line)) {
        if (line.empty())
            continue;
        std::istringstream cells(line);
        std::vector<int> row;
        int v = 0;
        while (cells >> v)
            row.push_back(v);
        // Extraction stops at the first thing that is not an integer; unless that was the end of
        // the line, the line held something else, as "4 5 x" does.
        if (!cells.eof())
            return false;
        rows.push_back(row);
    }
    // The number of non-empty rows sets the board size, and it is checked against 3..10 before any
    // cell is looked at; empty text gives 0 rows and fails.
    const int n = int(rows.size());
    if (n < kMinSize || n > kMaxSize)
        return false;
    // Every value 0..n²-1 must appear exactly once, and every row must have n cells. The board is
    // only changed after all of these checks pass.
    std::vector<bool> seen(std::size_t(n * n), false);
    for (const auto &row : rows) {
        if (int(row.size()) != n)
            return false;
        for (int v : row) {
            if (v < 0 || v >= n * n || seen[std::size_t(v)])
                return false;
            seen[std::size_t(v)] = true;
        }
    }
    // reset clears the table and puts the gap in the corner; the loop then moves the gap to
    // wherever the text put 0. The playing, started and finished flags are left as they were.
    m_size = n;
    reset();
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            m_tiles[c][r] = rows[std::size_t(r)][std::size_t(c)];
            if (m_tiles[c][r] == 0) {
                m_gapCol = c;
                m_gapRow = r;
            }
        }
    return true;
}
