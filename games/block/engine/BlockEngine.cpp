/*
 * Holds the board as a 25 x 18 grid of colour indices, with an empty margin row and column so that
 * the line scans can look two cells ahead without a bounds test. stepDown drives a game. It either
 * moves the piece down a row, or lands it and runs the removal rules: the white-block rule in
 * land, then clearMatches repeated until a pass finds no line. After that it checks for the end of
 * the game and brings in the next piece. Removal is a two-step protocol: cells are flagged in
 * m_marks, then collapseColumns drops them out and leaves every mark clear. toText and fromText
 * turn the board into text and back.
 */
#include "BlockEngine.h"

namespace block {

// No piece is falling until newGame, and both pieces hold kEmpty.
BlockEngine::BlockEngine(Chooser chooser) : m_chooser(std::move(chooser))
{
    for (int r = 0; r < kBoardRows; ++r)
        for (int c = 0; c < kBoardColumns; ++c) {
            m_cells[r][c] = kEmpty;
            m_marks[r][c] = false;
        }
}

bool BlockEngine::setNumberOfColors(int n)
{
    // An out-of-range count is refused and the old count is kept.
    if (n < kMinColors || n > kMaxColors)
        return false;
    m_colors = n;
    return true;
}

Piece BlockEngine::drawPiece()
{
    Piece p;
    for (int &c : p.colors) {
        const int drawn = m_chooser(m_colors);
        // Each colour is drawn from 0 to m_colors - 1. A draw outside that range becomes colour 0,
        // so cells always hold table indices.
        c = drawn < 0 || drawn >= m_colors ? 0 : drawn;
    }
    return p;
}

// The colour count is not reset here; TBlockMain sets it back to five after this call.
void BlockEngine::newGame()
{
    m_pieces = 0;
    m_x = kStartColumn;
    m_y = 0;
    m_deleted = 0;
    m_current = drawPiece();
    m_next = drawPiece();
    m_falling = true;
    for (int r = 0; r < kBoardRows; ++r)
        for (int c = 0; c < kBoardColumns; ++c) {
            m_cells[r][c] = kEmpty;
            m_marks[r][c] = false;
        }
}

bool BlockEngine::moveLeft()
{
    // The piece fills column x, rows y to y + 2, so all three cells to its left must be empty.
    if (m_x > 0 && isEmpty(m_x - 1, m_y) && isEmpty(m_x - 1, m_y + 1) && isEmpty(m_x - 1, m_y + 2)) {
        --m_x;
        return true;
    }
    return false;
}

bool BlockEngine::moveRight()
{
    // m_x <= 15 keeps the piece within column 16, the last well column; the margin column is never
    // entered.
    if (m_x <= 15 && isEmpty(m_x + 1, m_y) && isEmpty(m_x + 1, m_y + 1) && isEmpty(m_x + 1, m_y + 2)) {
        ++m_x;
        return true;
    }
    return false;
}

int BlockEngine::drop()
{
    int rows = 0;
    // m_y < 21 stops the bottom block at row 23. The piece is not landed here; the next stepDown
    // lands it, and the return value is the number of rows fallen.
    while (m_y < 21 && isEmpty(m_x, m_y + 3)) {
        ++m_y;
        ++rows;
    }
    return rows;
}

void BlockEngine::rotateColors()
{
    // Both pieces turn the same way, the top block to the bottom: {a, b, c} becomes {b, c, a}.
    for (Piece *p : {&m_current, &m_next}) {
        const int top = p->colors[0];
        p->colors[0] = p->colors[1];
        p->colors[1] = p->colors[2];
        p->colors[2] = top;
    }
}

int BlockEngine::stepDown()
{
    if (m_y < 21 && isEmpty(m_x, m_y + 3)) {
        ++m_y;
        return Moved;
    }
    land();
    // Each pass can build new lines from the blocks that fell, so passes repeat until one removes
    // nothing.
    while (clearMatches()) {
    }
    // The game ends when the spawn column's second row is still filled after all removals.
    if (!isEmpty(kStartColumn, 1)) {
        m_falling = false;
        return GameOver;
    }
    m_current = m_next;
    m_next = drawPiece();
    // The first piece is not counted, so TBlockMain's colour step comes at every fifth piece after
    // it.
    ++m_pieces;
    m_x = kStartColumn;
    m_y = 0;
    return NewPiece;
}

void BlockEngine::land()
{
    for (int i = 0; i < 3; ++i)
        m_cells[m_y + i][m_x] = m_current.colors[i];
    // A white block takes the colour under it as its target; the lowest white block decides.
    int target = kEmpty;
    bool taken = false;
    // The cell below a white block may belong to the piece itself. For {14, 3, 5}, colour 3 is the
    // target. A white block on row 23 looks at the empty margin row, and nothing goes.
    for (int i = 0; i < 3; ++i)
        if (m_current.colors[i] == kWhite && m_y + i + 1 < kBoardRows) {
            target = m_cells[m_y + i + 1][m_x];
            taken = true;
        }
    if (!taken || target == kEmpty)
        return;
    // Every block of the target colour goes.
    for (int r = 0; r < kBoardRows; ++r)
        for (int c = 0; c < kBoardColumns; ++c)
            m_marks[r][c] = m_cells[r][c] == target;
    collapseColumns();
    while (clearMatches()) {
    }
}

bool BlockEngine::clearMatches()
{
    // All four scans look at the board as it is before anything goes.
    bool marked = false;
    // One line is three equal, non-empty cells from (c0, r0) in the step (dc, dr). Overlapping
    // lines count separately: four in a row score two.
    const auto line = [&](int c0, int r0, int dc, int dr) {
        const int colour = m_cells[r0][c0];
        if (colour == kEmpty || m_cells[r0 + dr][c0 + dc] != colour || m_cells[r0 + 2 * dr][c0 + 2 * dc] != colour)
            return;
        for (int i = 0; i < 3; ++i)
            m_marks[r0 + i * dr][c0 + i * dc] = true;
        ++m_deleted;
        marked = true;
    };
    // r <= 22 keeps r + 2 within the grid. The margin row is empty, so it never completes a line.
    for (int c = 0; c < kBoardColumns; ++c)
        for (int r = 0; r <= 22; ++r)
            line(c, r, 0, 1);
    // c <= 15 keeps c + 2 within the grid, at most the empty margin column.
    for (int c = 0; c <= 15; ++c)
        for (int r = 0; r < kBoardRows; ++r)
            line(c, r, 1, 0);
    for (int c = 0; c <= 15; ++c)
        for (int r = 0; r <= 22; ++r)
            line(c, r, 1, 1);
    // r starts at 2 so that the rising diagonal's r - 2 stays at or above row 0.
    for (int c = 0; c <= 15; ++c)
        for (int r = 2; r < kBoardRows; ++r)
            line(c, r, 1, -1);
    // m_deleted counts lines of three over the whole game; TBlockMain shows it as the score.
    if (marked)
        collapseColumns();
    return marked;
}

void BlockEngine::collapseColumns()
{
    for (int c = 0; c < kBoardColumns; ++c) {
        for (;;) {
            int lowest = -1;
            for (int r = kBoardRows - 1; r >= 0 && lowest < 0; --r)
                if (m_marks[r][c])
                    lowest = r;
            if (lowest < 0)
                break;
            // Marks shift down with their cells, so the marks left in the column stay on their
            // blocks until each is removed in turn.
            for (int r = lowest; r > 0; --r) {
                m_cells[r][c] = m_cells[r - 1][c];
                m_marks[r][c] = m_marks[r - 1][c];
            }
            m_cells[0][c] = kEmpty;
            m_marks[0][c] = false;
        }
    }
    for (auto &row : m_marks)
        for (bool &m : row)
            m = false;
}

void BlockEngine::setCurrent(const Piece &p, int x, int y)
{
    m_current = p;
    // The piece is set falling at any position, and no emptiness is checked.
    m_falling = true;
    m_x = x;
    m_y = y;
}

std::string BlockEngine::toText() const
{
    // Colour indices 0..14 map to one character each; kEmpty is written as '.'.
    static const char kDigits[] = "0123456789abcde";
    std::string text;
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardColumns; ++c)
            text += m_cells[r][c] == kEmpty ? '.' : kDigits[m_cells[r][c]];
        text += '\n';
    }
    return text;
}

bool BlockEngine::fromText(const std::string &text)
{
    // The text is parsed into a local grid first, so a failure leaves the board unchanged.
    int cells[kBoardRows][kBoardColumns];
    int r = 0, c = 0;
    for (int rr = 0; rr < kBoardRows; ++rr)
        for (int cc = 0; cc < kBoardColumns; ++cc)
            cells[rr][cc] = kEmpty;
    for (char ch : text) {
        if (ch == '\n') {
            // Every line must have exactly 18 characters before its newline.
            if (c != kBoardColumns)
                return false;
            ++r;
            c = 0;
            continue;
        }
        // A 26th line, or a 19th character on a line, fails here.
        if (r >= kBoardRows || c >= kBoardColumns)
            return false;
        int colour;
        if (ch == '.')
            colour = kEmpty;
        else if (ch >= '0' && ch <= '9')
            colour = ch - '0';
        else if (ch >= 'a' && ch <= 'e')
            colour = ch - 'a' + 10;
        else
            return false;
        cells[r][c++] = colour;
    }
    // The last line must end with a newline. An empty text passes and gives an empty board.
    if (c != 0)
        return false;
    // Short texts are the bottom of the board: they sit on row 24.
    const int shift = kBoardRows - r;
    // With 3 lines the shift is 22, so they fill rows 22, 23 and 24. Neither the piece nor the
    // score is touched.
    for (int rr = kBoardRows - 1; rr >= 0; --rr)
        for (int cc = 0; cc < kBoardColumns; ++cc) {
            m_cells[rr][cc] = rr >= shift ? cells[rr - shift][cc] : kEmpty;
            m_marks[rr][cc] = false;
        }
    return true;
}

} // namespace block
