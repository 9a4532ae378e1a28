/*
 * Shows a 9 x 9 sudoku board whose cells hold strings, stored column-major at column * 9 + row.
 * Arrow keys and mouse clicks move the current cell, while digit keys and Delete or Backspace
 * write into it. A paint pass draws, in order, the background, the highlight and error fills, each
 * cell's digit (as a picture or as text), the grid lines and the focus frame. Outside code hears
 * about clicks through cellClicked and about key releases through keyReleased. keyPressEvent and
 * keyReleaseEvent share m_pressed, so a release is reported only for a key whose press reached the
 * grid.
 */
#include "SudokuGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor kErrorColor(255, 128, 128);
const QColor kCurrentColor(236, 252, 233);
const QColor kSameDigitColor(233, 227, 197);
const QColor kLineHighlight(Qt::gray);

// Exactly one character from '0' to '9'. An empty cell, the space written by Delete, or longer
// text all count as no digit, both for drawing and for same-digit highlighting.
bool isDigit(const QString &text)
{
    return text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9');
}
} // namespace

TSudokuGrid::TSudokuGrid(QWidget *parent) : QWidget(parent)
{
    // The extra kBorder leaves room for the closing right and bottom lines after the ninth cell.
    // The opaque-paint attribute holds because paintEvent fills the whole rectangle first.
    setFixedSize(9 * kCellSize + kBorder, 9 * kCellSize + kBorder);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSudokuGrid::setCell(int column, int row, const QString &text)
{
    // Column and row must each be 0..8; for example, (2, 5) is stored at index 23.
    m_cells[column * 9 + row] = text;
    update();
}

void TSudokuGrid::clearCells()
{
    for (QString &c : m_cells)
        c.clear();
    // Goes through repaintGrid, so clearing the board also drops the error mark and the highlight.
    repaintGrid();
}

void TSudokuGrid::setCurrent(int column, int row)
{
    // Clamping makes arrow keys stop at the edges: Left at column 0 leaves the column at 0.
    m_column = qBound(0, column, 8);
    m_row = qBound(0, row, 8);
    update();
}

void TSudokuGrid::setLinesColor(const QColor &color)
{
    m_lines = color;
    update();
}

void TSudokuGrid::setBackground(const QColor &color)
{
    m_background = color;
    update();
}

void TSudokuGrid::setUseGraphics(bool on)
{
    m_useGraphics = on;
    update();
}

void TSudokuGrid::setPictures(const QList<QImage> &pictures)
{
    // Any list that is not exactly nine images clears the pictures, so drawContent falls back to
    // drawn text.
    m_pictures = pictures.size() == 9 ? pictures : QList<QImage>();
    update();
}

void TSudokuGrid::markError(int column, int row)
{
    // Only one cell can be marked; a new call replaces the old mark. repaintGrid resets it to -1,
    // which no cell index matches.
    m_errorCell = column * 9 + row;
    update();
}

void TSudokuGrid::highlight()
{
    // The highlight stays on until repaintGrid clears it.
    m_highlight = true;
    update();
}

void TSudokuGrid::repaintGrid()
{
    m_errorCell = -1;
    m_highlight = false;
    update();
}

QRect TSudokuGrid::cellRect(int column, int row) const
{
    return QRect(column * kCellSize, row * kCellSize, kCellSize, kCellSize);
}

void TSudokuGrid::drawContent(QPainter &p, int column, int row, const QColor &textColor) const
{
    const QString text = cell(column, row);
    if (!isDigit(text))
        return;
    const QRect r = cellRect(column, row);
    const int digit = text.toInt();
    // Without a chosen set the digits stay readable as text.
    if (m_useGraphics && hasPictures() && digit >= 1) {
        p.drawImage(r.adjusted(2, 2, -2, -2), m_pictures[digit - 1]);
        return;
    }
    QFont f = font();
    f.setPixelSize(21);
    p.setFont(f);
    p.setPen(textColor);
    p.drawText(r.adjusted(2, 2, 0, 0), Qt::AlignCenter, text);
}

void TSudokuGrid::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_background);
    // White text on a dark background, black on a light one, judged by lightness below or above
    // 128.
    const QColor text = m_background.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
    const bool enabled = isEnabled();
    const QString current = cell(m_column, m_row);

    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) {
            const QRect cellArea = cellRect(c, r);
            QColor fill;
            QColor pen = enabled ? text : QColor(Qt::darkGray);
            // Precedence: the current cell first, then other cells holding the same digit, then
            // the rest of its column and row. An error mark below overrides any of these.
            if (m_highlight) {
                if (c == m_column && r == m_row)
                    fill = kCurrentColor, pen = Qt::black;
                else if (isDigit(current) && cell(c, r) == current)
                    fill = kSameDigitColor, pen = Qt::black;
                else if (c == m_column || r == m_row)
                    fill = kLineHighlight, pen = Qt::red;
            }
            if (c * 9 + r == m_errorCell)
                fill = kErrorColor, pen = Qt::black;
            if (fill.isValid())
                p.fillRect(cellArea, fill);
            drawContent(p, c, r, pen);
        }

    // Top and left edge of every cell, thick on the box borders, and the closing edges.
    for (int i = 0; i < 9; ++i) {
        // Each cell's top and left edge is drawn, 3 pixels wide where a 3 x 3 box starts and 1
        // pixel elsewhere.
        const int w = i % 3 == 0 ? 3 : 1;
        p.fillRect(QRect(i * kCellSize, 0, w, height()), m_lines);
        p.fillRect(QRect(0, i * kCellSize, width(), w), m_lines);
    }
    p.fillRect(QRect(9 * kCellSize, 0, kBorder, height()), m_lines);
    p.fillRect(QRect(0, 9 * kCellSize, width(), kBorder), m_lines);

    if (enabled && hasFocus()) {
        QPen focus(m_background.lightness() < 128 ? QColor(255, 220, 0) : QColor(0, 90, 200), 2);
        p.setPen(focus);
        p.setBrush(Qt::NoBrush);
        const QRect r = cellRect(m_column, m_row);
        // The frame is inset 4 pixels where a thick box line lies on the cell's top or left edge,
        // and 2 pixels otherwise, so it never sits on the line.
        p.drawRect(r.adjusted(m_column % 3 == 0 ? 4 : 2, m_row % 3 == 0 ? 4 : 2, -1, -1));
    }
}

void TSudokuGrid::keyPressEvent(QKeyEvent *event)
{
    // Auto-repeats are not recorded, so one release matches one real press.
    if (!event->isAutoRepeat())
        m_pressed.insert(event->key());
    switch (event->key()) {
    case Qt::Key_Left: setCurrent(m_column - 1, m_row); return;
    case Qt::Key_Right: setCurrent(m_column + 1, m_row); return;
    case Qt::Key_Up: setCurrent(m_column, m_row - 1); return;
    case Qt::Key_Down: setCurrent(m_column, m_row + 1); return;
    case Qt::Key_Delete:
    // Deleting writes a space, not an empty string; isDigit treats both as an empty cell.
    case Qt::Key_Backspace: setCell(m_column, m_row, QStringLiteral(" ")); return;
    default: break;
    }
    // The cell takes one digit, 0 included; any other character is refused.
    const QString typed = event->text();
    if (isDigit(typed)) {
        setCell(m_column, m_row, typed);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TSudokuGrid::keyReleaseEvent(QKeyEvent *event)
{
    // Only keys pressed in the grid count: the release of a menu shortcut's key lands here too.
    if (event->isAutoRepeat() || !m_pressed.remove(event->key()))
        return;
    emit keyReleased(event->key());
}

void TSudokuGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // Presses on the closing border strip below or right of the last cell are ignored.
    if (at.x() >= 9 * kCellSize || at.y() >= 9 * kCellSize)
        return;
    setFocus(Qt::MouseFocusReason);
    setCurrent(at.x() / kCellSize, at.y() / kCellSize);
    emit cellClicked();
}

void TSudokuGrid::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Pens and the focus frame depend on isEnabled(), so the grid repaints when it is enabled or
    // disabled.
    if (event->type() == QEvent::EnabledChange)
        update();
}
