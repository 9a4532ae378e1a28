/*
 * Draws an 8 × 8 board from a 64-character array read row first and reports left clicks as a row
 * and column. For each cell it paints the square colour, optional grid lines, the highlight, the
 * character itself and the matching piece picture. Callers push state through the setters. Each
 * setter stores its value and only schedules a repaint with update(), and paintEvent reads nothing
 * but the stored fields, so the order of setter calls does not matter.
 */
#include "CheckersGrid.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TCheckersGrid::TCheckersGrid(QWidget *parent) : QWidget(parent)
{
    // Every cell starts as ' ', which paintEvent skips, so an empty board shows until setBoard is
    // called.
    m_board.fill(' ');
    setFixedSize(8 * kCell, 8 * kCell);
    setCursor(Qt::PointingHandCursor);
    // The opaque-paint flag holds because paintEvent fills every cell, and the cells cover the
    // whole fixed 360 × 360 area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCheckersGrid::setBoard(const std::array<char, 64> &board)
{
    m_board = board;
    update();
}

void TCheckersGrid::setHighlight(bool on, int row, int column, bool pieceOfSideToMove,
                                 std::vector<std::pair<int, int>> targets)
{
    m_highlight = on;
    m_currentRow = row;
    m_currentColumn = column;
    m_currentHoldsMover = pieceOfSideToMove;
    m_targets = std::move(targets);
    update();
}

void TCheckersGrid::setColours(const QColor &light, const QColor &dark, const QColor &lines, const QColor &selected)
{
    m_light = light;
    m_dark = dark;
    m_lines = lines;
    m_selected = selected;
    update();
}

void TCheckersGrid::setLineWidth(int width)
{
    m_lineWidth = width;
    update();
}

void TCheckersGrid::setPieces(const std::array<QImage, 4> &pieces)
{
    m_pieces = pieces;
    update();
}

void TCheckersGrid::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QFont letters = font();
    letters.setBold(true);
    p.setFont(letters);
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
            const QRect cellRect(column * kCell, row * kCell, kCell, kCell);
            // Odd row plus column sums are dark: row 0, column 1 gives 1, so it is dark; row 0,
            // column 0 is light.
            QColor fill = (row + column) % 2 == 1 ? m_dark : m_light;
            if (m_highlight) {
                // The chosen square lights only when it holds a piece of the side to move, but any
                // listed target lights regardless.
                const bool current = row == m_currentRow && column == m_currentColumn && m_currentHoldsMover;
                const bool target = std::find(m_targets.begin(), m_targets.end(), std::make_pair(row, column)) != m_targets.end();
                if (current || target)
                    fill = m_selected;
            }
            p.fillRect(cellRect, fill);
            if (m_lineWidth > 0) {
                // Each cell draws its top and left edges; the last row and column close the board.
                p.setPen(QPen(m_lines, m_lineWidth, Qt::SolidLine, Qt::SquareCap));
                p.drawLine(cellRect.topLeft(), cellRect.topRight());
                p.drawLine(cellRect.topLeft(), cellRect.bottomLeft());
                if (row == 7)
                    p.drawLine(cellRect.bottomLeft(), cellRect.bottomRight());
                if (column == 7)
                    p.drawLine(cellRect.topRight(), cellRect.bottomRight());
            }
            const char c = cell(row, column);
            if (c == ' ')
                continue;
            p.setPen(Qt::yellow);
            // The character is drawn in yellow, 12 pixels in and 9 down, and the piece picture is
            // then drawn over the same cell.
            p.drawText(QRect(cellRect.left() + 12, cellRect.top() + 9, kCell - 12, kCell - 9), Qt::AlignLeft | Qt::AlignTop,
                       QString(QChar::fromLatin1(c)));
            // The index follows the setPieces order x, o, X, O. Any other character gets -1 and
            // shows only its letter.
            const int index = c == 'x' ? 0 : c == 'o' ? 1 : c == 'X' ? 2 : c == 'O' ? 3 : -1;
            if (index >= 0 && !m_pieces[std::size_t(index)].isNull()) {
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.drawImage(cellRect, m_pieces[std::size_t(index)]);
            }
        }
}

void TCheckersGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Integer division by the 45-pixel cell turns pixels into a cell: x = 100 gives column 2. The
    // bounds check drops anything outside 0 to 7.
    const int column = int(event->position().x()) / kCell;
    const int row = int(event->position().y()) / kCell;
    if (row >= 0 && row < 8 && column >= 0 && column < 8)
        emit cellClicked(row, column);
}
