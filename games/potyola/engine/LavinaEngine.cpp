/*
 * Holds the rules of the falling-block board, with no drawing or timing. NewGame builds the pieces
 * and spawns the first one. StepDown, the moves, Rotate and Drop change the falling piece through
 * moveTo, which reports the erased and drawn cells to onPieceMoved. A piece that cannot come down
 * is locked, full rows are cleared and the next piece spawns, with onBoardChanged marking
 * whole-board repaints.
 */
#include "LavinaEngine.h"

#include "core/Random.h"

#include <algorithm>
#include <cstdio>

// Starts with the built-in piece lines as the custom pieces.
LavinaEngine::LavinaEngine(KRandom &random) : m_random(random), m_pieces(defaultPieceText()) {}

LavinaEngine::LavinaEngine() : LavinaEngine(globalRandom()) {}

// While a game runs the call does nothing; otherwise 0 becomes 2 and 60 becomes 50.
void LavinaEngine::setRows(int rows)
{
    if (!m_running)
        m_rows = std::clamp(rows, 2, MaxRows);
}

void LavinaEngine::setColumns(int columns)
{
    if (!m_running)
        m_columns = std::clamp(columns, 2, MaxColumns);
}

void LavinaEngine::setPieces(const std::vector<std::string> &lines)
{
    if (!m_running)
        m_pieces = lines;
}

void LavinaEngine::NewGame()
{
    if (m_reseed)
        m_random.randomize();
    // m_running goes false first, so a repaint from onBoardChanged sees no falling piece. It stays
    // false if building the pieces throws.
    m_running = false;
    for (auto &column : m_board)
        column.fill(0);
    if (onBoardChanged)
        onBoardChanged();
    buildPieces();
    if (m_pieceList.empty())
        throw ELavinaError("Piece initialization failure; could not start a new game.");
    m_running = true;
    spawn();
}

void LavinaEngine::buildPieces()
{
    // The old pieces are gone whatever happens next.
    m_pieceList.clear();
    const std::vector<std::string> &lines = m_useDefaultPieces ? defaultPieceText() : m_pieces;
    if (lines.empty())
        throw ELavinaError("No pieces to initialize.");
    std::vector<TPiece> built;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        // Blank lines are skipped. If every line is blank the list stays empty, and NewGame
        // throws.
        if (line.empty())
            continue;
        TPiece piece = parsePieceDefinition(line);
        // No piece may vanish on the background.
        while (piece.Color == m_color)
            piece.Color = m_random.below(0xFFFFFF);
        // The error gives the 0-based position in the line list, counting blank lines, and quotes
        // the cells field.
        if (piece.isEmpty()) {
            const std::string cells = cellField(line);
            std::vector<char> text(cells.size() + 80);
            std::snprintf(text.data(), text.size(), "Piece %d defines an empty matrix: \"%s\".", int(i), cells.c_str());
            throw ELavinaError(text.data());
        }
        built.push_back(std::move(piece));
    }
    m_pieceList = std::move(built);
}

void LavinaEngine::spawn()
{
    const int count = PieceCount();
    if (count == 0)
        return;
    // A valid preset next index is used, from setNextIndex or the last spawn, even one from an
    // earlier game. Otherwise the piece is drawn at random, and a new next piece is drawn after
    // it.
    const int index = (m_nextIndex >= 0 && m_nextIndex < count && m_nextIndex <= 255) ? m_nextIndex : m_random.below(count);
    m_current = m_pieceList[std::size_t(index)];
    m_currentIndex = index;
    m_nextIndex = m_random.below(count);

    // Only the filled cells are placed. For the Stick on 15 columns (filled x = 2, y = 1..4, so w
    // = 1 and h = 4), posX = 7 - 0 + 2 - 2 = 7, which puts its column at 8. posY = 2 - 4 = -2, so
    // its lowest cell enters row 1.
    int minX = TPiece::MaxSize + 1, maxX = 0, minY = TPiece::MaxSize + 1, maxY = 0;
    for (int x = 1; x <= m_current.Size; ++x)
        for (int y = 1; y <= m_current.Size; ++y)
            if (m_current.Cells[x][y]) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    const int w = maxX - minX + 1;
    const int h = maxY - minY + 1;
    m_posX = m_columns / 2 - w / 2 + 2 - minX;
    m_posY = 2 - h;
    if (OnNewPiece)
        OnNewPiece(m_currentIndex);
}

bool LavinaEngine::isFree(int column, int row) const
{
    // Cells outside the side columns or below the last row are blocked. Rows above the top count
    // as free, so a spawned piece can hang above the board.
    if (column < 1 || column > m_columns || row > m_rows)
        return false;
    return row < 1 || m_board[column][row] == 0;
}

bool LavinaEngine::fits(const TPiece &cells, int posX, int posY) const
{
    for (int x = 1; x <= cells.Size; ++x)
        for (int y = 1; y <= cells.Size; ++y)
            if (cells.Cells[x][y] && !isFree(posX + x - 1, posY + y - 1))
                return false;
    return true;
}

bool LavinaEngine::canMove(int dx, int dy) const
{
    return m_running && fits(m_current, m_posX + dx, m_posY + dy);
}

LavinaEngine::CellList LavinaEngine::cellsOf(const TPiece &cells, int posX, int posY) const
{
    CellList list;
    for (int y = 1; y <= cells.Size; ++y)
        for (int x = 1; x <= cells.Size; ++x)
            if (cells.Cells[x][y])
                list.emplace_back(posX + x - 1, posY + y - 1);
    return list;
}

LavinaEngine::CellList LavinaEngine::fallingCells() const
{
    return m_running ? cellsOf(m_current, m_posX, m_posY) : CellList();
}

void LavinaEngine::moveTo(const TPiece &cells, int posX, int posY)
{
    // The old cells are taken before the change and the new ones after it, so the view can erase
    // and redraw just those. Both lists are empty when no game runs.
    const CellList erased = fallingCells();
    m_current = cells;
    m_posX = posX;
    m_posY = posY;
    if (onPieceMoved)
        onPieceMoved(erased, fallingCells());
}

bool LavinaEngine::MoveLeft()
{
    if (!canMove(-1, 0))
        return false;
    moveTo(m_current, m_posX - 1, m_posY);
    return true;
}

bool LavinaEngine::MoveRight()
{
    if (!canMove(1, 0))
        return false;
    moveTo(m_current, m_posX + 1, m_posY);
    return true;
}

void LavinaEngine::Rotate(int direction)
{
    if (!m_running)
        return;
    // The piece turns inside its box; the box keeps its place.
    TPiece turned = m_current;
    const int n = m_current.Size;
    for (auto &column : turned.Cells)
        column.fill(false);
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y) {
            if (!m_current.Cells[x][y])
                continue;
            if (direction == 0)
                turned.Cells[y][n - x + 1] = true;
            else
                turned.Cells[n - y + 1][x] = true;
        }
    if (fits(turned, m_posX, m_posY))
        moveTo(turned, m_posX, m_posY);
}

int LavinaEngine::StepDown()
{
    if (!m_running)
        return 0;
    if (canMove(0, 1)) {
        moveTo(m_current, m_posX, m_posY + 1);
        return 1;
    }
    // When the piece is blocked and its box still starts at row 0 or above, OnGameEnd fires while
    // m_running is still true, and then the game stops. In both cases the piece is locked, the
    // next one spawned and the board repainted.
    int result = 0;
    if (m_posY <= 0) {
        if (OnGameEnd)
            OnGameEnd();
        m_running = false;
        result = -1;
    }
    lock();
    spawn();
    if (onBoardChanged)
        onBoardChanged();
    return result;
}

bool LavinaEngine::Drop()
{
    if (!m_running)
        return true;
    // k ends at the first offset that does not fit, so k - 1 rows are free. With 3 free rows k =
    // 4, so moveTo goes down 2 and StepDown, which can still move, does the last row.
    int k = 1;
    while (canMove(0, k))
        ++k;
    // k - 1 rows are free below the piece: come down all of them, the last one as a step of
    // gravity, so the piece rests at the bottom without locking.
    if (k >= 2) {
        if (k >= 3)
            moveTo(m_current, m_posX, m_posY + k - 2);
        StepDown();
    }
    return true;
}

void LavinaEngine::lock()
{
    // Cells store the piece index plus one so that 0 stays free, and cells above the board are
    // dropped.
    const int value = m_currentIndex + 1;
    for (const Cell &c : cellsOf(m_current, m_posX, m_posY))
        if (c.first >= 1 && c.first <= m_columns && c.second >= 1 && c.second <= m_rows)
            m_board[c.first][c.second] = value;
    clearFullLines();
    if (onBoardChanged)
        onBoardChanged();
}

void LavinaEngine::clearFullLines()
{
    int count = 0;
    // The scan runs from the bottom. After a full row is removed r is not lowered, because the row
    // above has moved into it and must be checked too.
    int r = m_rows;
    while (r > 0) {
        bool full = true;
        for (int c = 1; c <= m_columns && full; ++c)
            full = m_board[c][r] != 0;
        if (!full) {
            --r;
            continue;
        }
        for (int c = 1; c <= m_columns; ++c) {
            for (int j = r; j >= 2; --j)
                m_board[c][j] = m_board[c][j - 1];
            m_board[c][1] = 0;
        }
        ++count;
    }
    if (count > 0 && OnLineFull)
        OnLineFull(count);
}

int LavinaEngine::CountEmptyTopRows()
{
    // Counts consecutive empty rows from the top and caches the count for EmptyTopRows. An empty
    // board gives m_rows.
    int count = 0;
    for (int r = 1; r <= m_rows; ++r) {
        bool empty = true;
        for (int c = 1; c <= m_columns && empty; ++c)
            empty = m_board[c][r] == 0;
        if (!empty)
            break;
        ++count;
    }
    m_emptyTopRows = count;
    return count;
}

std::string LavinaEngine::toText() const
{
    std::string text;
    const CellList falling = fallingCells();
    for (int r = 1; r <= m_rows; ++r) {
        for (int c = 1; c <= m_columns; ++c) {
            const int v = m_board[c][r];
            char ch = '.';
            // A falling cell shows as '#' over whatever the board holds, and every index above 35
            // shows as 'z'.
            if (std::find(falling.begin(), falling.end(), Cell(c, r)) != falling.end())
                ch = '#';
            else if (v > 0 && v <= 9)
                ch = char('0' + v);
            else if (v >= 10)
                ch = char('a' + std::min(v - 10, 25));
            text += ch;
        }
        text += '\n';
    }
    return text;
}

void LavinaEngine::setBoardText(const std::string &text)
{
    // Lines are split at '\n', trailing CR and spaces and leading spaces are cut, and blank lines
    // are skipped. The row count comes from the number of lines and the column count from the
    // first line's length, both clamped.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        while (!line.empty() && line.front() == ' ')
            line.erase(line.begin());
        if (!line.empty())
            lines.push_back(line);
        start = end + 1;
    }
    if (lines.empty())
        return;
    m_rows = std::clamp(int(lines.size()), 2, MaxRows);
    m_columns = std::clamp(int(lines.front().size()), 2, MaxColumns);
    for (auto &column : m_board)
        column.fill(0);
    for (int r = 1; r <= m_rows; ++r) {
        const std::string &line = lines[std::size_t(r - 1)];
        // Shorter lines leave their missing cells empty, and every character other than '1'..'9'
        // and 'a'..'z' reads as empty.
        for (int c = 1; c <= m_columns && c <= int(line.size()); ++c) {
            const char ch = line[std::size_t(c - 1)];
            if (ch >= '1' && ch <= '9')
                m_board[c][r] = ch - '0';
            else if (ch >= 'a' && ch <= 'z')
                m_board[c][r] = ch - 'a' + 10;
        }
    }
    if (onBoardChanged)
        onBoardChanged();
}

void LavinaEngine::setFalling(int index, int posX, int posY)
{
    // at() throws for an index outside the built pieces. The position is not checked against the
    // board.
    m_current = m_pieceList.at(std::size_t(index));
    m_currentIndex = index;
    m_posX = posX;
    m_posY = posY;
    if (onBoardChanged)
        onBoardChanged();
}
