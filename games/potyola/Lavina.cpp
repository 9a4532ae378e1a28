/*
 * Shows a falling-block game whose rules live in the engine member, and repaints the board as the
 * engine reports changes. The constructor hooks the engine's callbacks: a board change repaints
 * everything, a piece move repaints only the erased and drawn cells, and line, game-end and
 * new-piece events come out again as signals. The size setters are refused while a game runs, and
 * each one resizes the widget to fit the grid. Painting fills the background, draws the settled
 * cells that touch the dirty area and the optional grid dots, then draws the falling piece on top.
 */
#include "Lavina.h"

#include "app/WindowLook.h"

#include <QPaintEvent>
#include <QPainter>

TLavina::TLavina(QWidget *parent) : QWidget(parent)
{
    // Opaque painting holds because paintEvent first fills the whole rect with the background, so
    // Qt need not erase it beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    m_engine.setColor(0x000000);
    m_engine.onBoardChanged = [this] { update(); };
    m_engine.onPieceMoved = [this](const LavinaEngine::CellList &erased, const LavinaEngine::CellList &drawn) {
        update(regionOf(erased) + regionOf(drawn));
    };
    m_engine.OnLineFull = [this](int lines) { emit OnLineFull(lines); };
    m_engine.OnGameEnd = [this] { emit OnGameEnd(); };
    m_engine.OnNewPiece = [this](int piece) { emit OnNewPiece(piece); };
    resizeToGrid();
}

void TLavina::setColor(int color)
{
    m_engine.setColor(color);
    update();
}

void TLavina::setGridColor(int color)
{
    m_gridColor = color;
    update();
}

void TLavina::setBlockSize(int size)
{
    // A running game keeps its widget size and engine grid, because this setter returns without
    // doing anything.
    if (running())
        return;
    // For example, 0 becomes 1 and 300 becomes 255.
    m_blockSize = qBound(1, size, 255);
    resizeToGrid();
}

void TLavina::setRows(int rows)
{
    if (running())
        return;
    m_engine.setRows(rows);
    resizeToGrid();
}

void TLavina::setColumns(int columns)
{
    if (running())
        return;
    m_engine.setColumns(columns);
    resizeToGrid();
}

void TLavina::setDrawGrid(bool draw)
{
    m_drawGrid = draw;
    update();
}

QStringList TLavina::pieces() const
{
    QStringList lines;
    for (const std::string &line : m_engine.pieces())
        lines << QString::fromStdString(line);
    return lines;
}

void TLavina::setPieces(const QStringList &lines)
{
    std::vector<std::string> text;
    for (const QString &line : lines)
        text.push_back(line.toStdString());
    m_engine.setPieces(text);
}

void TLavina::resizeToGrid()
{
    // The extra pixel holds the last grid line: with 10 columns of 16 px, cells end at pixel 159
    // and the width is 161, covering pixels 0..160.
    setFixedSize(columns() * m_blockSize + 1, rows() * m_blockSize + 1);
    update();
}

void TLavina::NewGame()
{
    m_engine.NewGame();
    update();
}

int TLavina::StepDown()
{
    return m_engine.StepDown();
}

bool TLavina::MoveLeft()
{
    return m_engine.MoveLeft();
}

bool TLavina::MoveRight()
{
    return m_engine.MoveRight();
}

void TLavina::Rotate(int direction)
{
    m_engine.Rotate(direction);
}

bool TLavina::Drop()
{
    return m_engine.Drop();
}

QRect TLavina::cellRect(int column, int row) const
{
    // Inside the grid lines: from ((c-1)*B+1, (r-1)*B+1) up to, not including, (c*B, r*B).
    return QRect((column - 1) * m_blockSize + 1, (row - 1) * m_blockSize + 1, m_blockSize - 1, m_blockSize - 1);
}

QRegion TLavina::regionOf(const LavinaEngine::CellList &cells) const
{
    QRegion region;
    for (const auto &c : cells)
        if (c.second >= 1)
            region += cellRect(c.first, c.second);
    return region;
}

QColor TLavina::pieceColor(int index) const
{
    // An index out of range gets the background colour, so such a cell looks empty.
    if (index < 0 || index >= m_engine.PieceCount())
        return colorFromInt(color());
    return colorFromInt(m_engine.piece(index).Color);
}

void TLavina::paintEvent(QPaintEvent *event)
{
    // Kept for lastPaintedRegion, so a caller can check which area was repainted.
    m_lastPainted = event->region();
    QPainter p(this);
    p.setClipRegion(event->region());
    const QColor background = colorFromInt(color());
    // The grid lines and every gap are in the background colour.
    p.fillRect(rect(), background);
    const QRect dirty = event->rect();
    for (int r = 1; r <= rows(); ++r)
        for (int c = 1; c <= columns(); ++c) {
            const QRect cell = cellRect(c, r);
            // Cells outside the dirty bounding rect are skipped; the clip region narrows the
            // painting further.
            if (!cell.intersects(dirty))
                continue;
            const int v = m_engine.cell(c, r);
            // Cell values are piece indices plus one, with 0 meaning empty: a value of 3 takes the
            // colour of piece 2.
            if (v > 0)
                p.fillRect(cell, pieceColor(v - 1));
        }
    if (m_drawGrid) {
        p.setPen(colorFromInt(m_gridColor));
        // Dots go only on interior corners: with 10 columns there are 9 x positions, so the outer
        // edges stay in the background colour.
        for (int c = 1; c < columns(); ++c)
            for (int r = 1; r < rows(); ++r)
                p.drawPoint(c * m_blockSize, r * m_blockSize);
    }
    // The falling piece is drawn last, so it lies over the settled cells.
    if (running()) {
        const QColor fill = pieceColor(m_engine.currentIndex());
        for (const auto &c : m_engine.fallingCells())
            if (c.second >= 1)
                p.fillRect(cellRect(c.first, c.second), fill);
    }
}

void TLavina::DrawPieceAt(QPainter &painter, int column, int row, int index) const
{
    if (index < 0 || index >= m_engine.PieceCount())
        return;
    const TPiece &piece = m_engine.piece(index);
    const QColor fill = colorFromInt(piece.Color);
    // Piece cells are indexed from 1 to Size on both axes, so cell (1,1) lands on (column, row).
    for (int x = 1; x <= piece.Size; ++x)
        for (int y = 1; y <= piece.Size; ++y)
            if (piece.Cells[x][y])
                painter.fillRect(cellRect(column + x - 1, row + y - 1), fill);
}
