/*
 * Implements the sliding picture board. geometry cuts a picture into equal pieces. setSize and
 * solve put the board in order, shuffle walks the gap out of the bottom-right cell with random
 * slides, and press swaps a pressed neighbour with the gap. toText and fromText turn the board
 * into rows of numbers and back. m_board stays a permutation of 0..n²-1 through each of these, and
 * the gap's cell is never stored: gapCell finds it by searching for piece n²-1 each time.
 */
#include "MozaikaBoard.h"

#include "core/Random.h"

#include <algorithm>
#include <sstream>

MozaikaBoard::Geometry MozaikaBoard::geometry(int pictureWidth, int pictureHeight, int size)
{
    Geometry g;
    // The size is clamped before dividing, so a size of 0 cannot divide by zero, and 7 is cut as
    // 5.
    const int n = std::clamp(size, kMinSize, kMaxSize);
    // Integer division drops the remainder: 101 pixels at n = 5 gives 20-pixel pieces and a
    // 100-pixel board. At 2 pixels and n = 3 the width is 0 and valid() fails.
    g.pieceWidth = std::max(0, pictureWidth / n);
    g.pieceHeight = std::max(0, pictureHeight / n);
    g.boardWidth = g.pieceWidth * n;
    g.boardHeight = g.pieceHeight * n;
    return g;
}

void MozaikaBoard::setSize(int size)
{
    m_size = std::clamp(size, kMinSize, kMaxSize);
    // A resize always resets to solved order, so m_board's length matches pieceCount() before
    // piece(), press or isSolved index it.
    solve();
}

void MozaikaBoard::solve()
{
    m_board.resize(std::size_t(pieceCount()));
    for (int i = 0; i < pieceCount(); ++i)
        m_board[std::size_t(i)] = i;
}

int MozaikaBoard::gapCell() const
{
    // This is a linear search over at most 25 cells; the board being a permutation guarantees the
    // gap piece is present.
    const auto at = std::find(m_board.begin(), m_board.end(), gapPiece());
    return int(at - m_board.begin());
}

bool MozaikaBoard::isSolved() const
{
    for (int i = 0; i < pieceCount(); ++i)
        if (m_board[std::size_t(i)] != i)
            return false;
    return true;
}

void MozaikaBoard::shuffle(std::uint32_t seed)
{
    solve();
    KRandom random(seed);
    // There are 500 to 999 attempts in all, and the count comes from the same generator as the
    // directions, so one seed gives one board.
    const int attempts = 500 + random.below(500);
    // The gap starts in its home cell, the last one, which matches the solved board that solve()
    // just set.
    int gap = pieceCount() - 1;
    for (int i = 0; i < attempts; ++i) {
        // The cell number splits into column and row: on a 4 x 4 board cell 6 is column 2, row 1.
        const int col = gap % m_size, row = gap / m_size;
        int next = -1;
        switch (random.below(4)) {
        case 0: next = col < m_size - 1 ? gap + 1 : -1; break;     // right
        case 1: next = col > 0 ? gap - 1 : -1; break;              // left
        case 2: next = row < m_size - 1 ? gap + m_size : -1; break; // down
        default: next = row > 0 ? gap - m_size : -1; break;        // up
        }
        // A move against an edge is skipped, but the loop counter has still advanced, so fewer
        // moves than attempts may happen.
        if (next < 0)
            continue;
        // Each step is the same swap a press makes, so every shuffled board can be brought back by
        // presses.
        std::swap(m_board[std::size_t(gap)], m_board[std::size_t(next)]);
        gap = next;
    }
}

bool MozaikaBoard::press(int col, int row)
{
    // Bounds are checked before the cell number is formed. Otherwise column n would wrap into the
    // next row: (3, 1) on a 3 x 3 board would become cell 6.
    if (col < 0 || row < 0 || col >= m_size || row >= m_size)
        return false;
    const int cell = row * m_size + col;
    // Pressing the gap itself moves nothing.
    if (piece(cell) == gapPiece())
        return false;
    const int gap = gapCell();
    const int gapCol = gap % m_size, gapRow = gap / m_size;
    // A Manhattan distance of exactly 1 means a horizontal or vertical neighbour; a diagonal cell
    // is at distance 2.
    if (std::abs(gapCol - col) + std::abs(gapRow - row) != 1)
        return false;
    std::swap(m_board[std::size_t(gap)], m_board[std::size_t(cell)]);
    return true;
}

std::string MozaikaBoard::toText() const
{
    std::string text;
    for (int i = 0; i < pieceCount(); ++i) {
        text += std::to_string(m_board[std::size_t(i)]);
        // A newline follows the last column, so the solved 3 x 3 board reads "0 1 2\n3 4 5\n6 7
        // 8\n".
        text += (i % m_size == m_size - 1) ? '\n' : ' ';
    }
    return text;
}

bool MozaikaBoard::fromText(const std::string &text)
{
    std::vector<int> values;
    std::istringstream in(text);
    int v = 0;
    while (in >> v)
        values.push_back(v);
    // When the reading stopped before the end, something that is not a number was met, as in "a b
    // c", and the text is refused. An empty text reaches the end with no values and is refused
    // below.
    if (!in.eof())
        return false;
    int n = 0;
    // The size comes from the count alone: 9, 16 or 25 values. Any other count, such as 4, leaves
    // n at 0.
    for (int s = kMinSize; s <= kMaxSize; ++s)
        if (int(values.size()) == s * s)
            n = s;
    if (!n)
        return false;
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    // The sorted values must be exactly 0..n²-1, so a repeated 7 or a 9 on a 3 x 3 board fails.
    for (int i = 0; i < n * n; ++i)
        if (sorted[std::size_t(i)] != i)
            return false;
    // The members change only after every check has passed, so a refused text leaves the board as
    // it was.
    m_size = n;
    m_board = values;
    return true;
}
