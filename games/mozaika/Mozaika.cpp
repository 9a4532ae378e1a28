/*
 * Shows a picture as an n x n sliding-piece puzzle: the picture is cut into tiles by the geometry
 * MozaikaBoard computes, and each cell is painted with the tile whose index m_board.piece(cell)
 * returns. SetPuzzleSize and SetFileName both end in Cut, which rebuilds the tiles, resizes the
 * widget to the board and puts the board in solved order, so Shuffle must come after them. A left
 * click is turned into a column and row and handed to the board; an accepted move repaints and,
 * once the board is solved, emits OnGameOver.
 */
#include "Mozaika.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

TMozaika::TMozaika(QWidget *parent) : QWidget(parent) {}

void TMozaika::SetPuzzleSize(int size)
{
    m_board.setSize(size);
    // With no picture Cut builds nothing, so the emptied list no longer matches the new piece
    // count and paintEvent shows the empty field instead of indexing stale tiles.
    m_pieces.clear();
    Cut();
}

bool TMozaika::SetFileName(const QString &fileName)
{
    m_pieces.clear();
    m_picture = QImage();
    m_loaded = false;
    if (QFileInfo::exists(fileName)) {
        QImageReader reader(fileName);
        m_picture = reader.read();
    }
    if (m_picture.isNull()) {
        m_fileName.clear();
        update();
        return false;
    }
    // Every tile copied from the picture then shares one 32-bit format, whatever the file's own
    // format was.
    m_picture = m_picture.convertToFormat(QImage::Format_RGB32);
    m_loaded = true;
    m_fileName = fileName;
    Cut();
    return true;
}

void TMozaika::SetGridColor(const QColor &color)
{
    m_gridColor = color;
    update();
}

void TMozaika::SetShowGrid(bool show)
{
    m_showGrid = show;
    update();
}

void TMozaika::Cut()
{
    if (m_loaded) {
        m_geometry = MozaikaBoard::geometry(m_picture.width(), m_picture.height(), m_board.size());
        if (m_geometry.valid()) {
            resize(m_geometry.boardWidth, m_geometry.boardHeight);
            m_pieces.clear();
            for (int k = 0; k < m_board.pieceCount(); ++k) {
                // Tiles are taken row by row: with n = 3, k = 5 gives column 2 and row 1, so the
                // tile is copied from (2 * pieceWidth, pieceHeight).
                const int col = k % m_board.size(), row = k / m_board.size();
                m_pieces << m_picture.copy(col * m_geometry.pieceWidth, row * m_geometry.pieceHeight,
                                           m_geometry.pieceWidth, m_geometry.pieceHeight);
            }
            // Fresh tiles always start in solved order.
            m_board.solve();
        }
    }
    update();
}

void TMozaika::Shuffle()
{
    m_board.shuffle(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    update();
}

void TMozaika::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The count check keeps m_pieces[...] from being indexed past its end after a size change that
    // Cut could not follow.
    if (!m_loaded || m_pieces.size() != m_board.pieceCount()) {
        // No picture yet: a quiet sunken field.
        p.fillRect(rect(), palette().color(QPalette::Mid));
        return;
    }
    const int n = m_board.size();
    for (int cell = 0; cell < m_board.pieceCount(); ++cell)
        p.drawImage(QPoint((cell % n) * m_geometry.pieceWidth, (cell / n) * m_geometry.pieceHeight),
                    m_pieces[m_board.piece(cell)]);
    if (m_showGrid) {
        p.setPen(m_gridColor);
        for (int i = 1; i < n; ++i) {
            p.drawLine(i * m_geometry.pieceWidth, 0, i * m_geometry.pieceWidth, height());
            p.drawLine(0, i * m_geometry.pieceHeight, width(), i * m_geometry.pieceHeight);
        }
    }
}

void TMozaika::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_loaded || !m_geometry.valid())
        return;
    const QPoint at = event->position().toPoint();
    // Integer division truncates toward zero, so without this check x = -5 would land in column 0.
    if (at.x() < 0 || at.y() < 0)
        return;
    // A press the board rejects changes nothing, so there is no repaint and no solved check.
    if (!m_board.press(at.x() / m_geometry.pieceWidth, at.y() / m_geometry.pieceHeight))
        return;
    update();
    if (m_board.isSolved())
        emit OnGameOver();
}
