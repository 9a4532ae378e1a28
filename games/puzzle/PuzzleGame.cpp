/*
 * Draws the sliding number puzzle's board and turns mouse presses and arrow keys into moves of the
 * engine it owns. Cell sizes come from the widget's size and the engine's board size, so a resize
 * or a new size lays the cells out again. The engine's start and finish callbacks are re-emitted
 * as the widget's own signals. The board only repaints after a change, or after a press or key
 * that the engine accepts.
 */
#include "PuzzleGame.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TPuzzleGame::TPuzzleGame(QWidget *parent) : QWidget(parent)
{
    // Strong focus lets the board receive the arrow keys.
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers every pixel itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_engine.onGameStarted = [this] { emit OnGameStarted(); };
    m_engine.onGameFinished = [this] { emit OnGameFinished(); };
    layoutCells();
}

void TPuzzleGame::SetSize(int n)
{
    m_engine.setSize(n);
    layoutCells();
}

void TPuzzleGame::Reset()
{
    m_engine.reset();
    update();
}

void TPuzzleGame::NewGame(bool waitForFirstMove)
{
    m_engine.newGame(waitForFirstMove, static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    update();
}

void TPuzzleGame::layoutCells()
{
    const int n = m_engine.size();
    // Each axis shares its pixels among n cells after taking out the n-1 two-pixel lines; with 345
    // pixels and n=4 a cell gets (345-6)/4 = 84, and the 3 pixels left over stay grid colour at
    // the far edge. The zero floor covers a widget smaller than its lines.
    m_cellHeight = std::max(0, (height() - (n - 1) * kGridLine) / n);
    m_cellWidth = std::max(0, (width() - (n - 1) * kGridLine) / n);
    // The numbers: bold, half as high as the smaller side of a cell.
    QFont f(QStringList{QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                        QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
    f.setBold(true);
    f.setPixelSize(std::max(1, std::min(m_cellWidth, m_cellHeight) / 2));
    // The font is set only when it differs, which avoids a FontChange event and an extra repaint
    // on every resize.
    if (f != font())
        setFont(f);
    update();
}

QRect TPuzzleGame::cellRect(int col, int row) const
{
    return QRect(col * (m_cellWidth + kGridLine), row * (m_cellHeight + kGridLine), m_cellWidth, m_cellHeight);
}

QPoint TPuzzleGame::cellAt(QPoint pos) const
{
    // Negative coordinates are rejected here because integer division truncates toward zero and
    // would put x = -5 in column 0.
    if (m_cellWidth <= 0 || m_cellHeight <= 0 || pos.x() < 0 || pos.y() < 0)
        return {-1, -1};
    const int col = pos.x() / (m_cellWidth + kGridLine);
    const int row = pos.y() / (m_cellHeight + kGridLine);
    // The stride division also catches points on a grid line, which the rectangle test then
    // rejects; with 84-pixel cells, x = 85 gives column 0, but cell 0 ends at 83.
    if (col >= m_engine.size() || row >= m_engine.size() || !cellRect(col, row).contains(pos))
        return {-1, -1};
    return {col, row};
}

void TPuzzleGame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor face = palette().color(QPalette::Button);
    // The whole widget is first filled in the darker shade, so the lines and any leftover margin
    // keep that colour wherever no cell is drawn.
    p.fillRect(rect(), face.darker(135)); // the grid lines
    const int n = m_engine.size();
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col) {
            const QRect r = cellRect(col, row);
            const int number = m_engine.tile(col, row);
            // Tile value 0 is the gap, which is drawn as a flat face with no number.
            if (number == 0) {
                p.fillRect(r, face);
                continue;
            }
            // A raised button face: light top-left edges, dark bottom-right edges.
            p.fillRect(r, face);
            p.setPen(Qt::white);
            p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
            p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
            p.setPen(face.lighter(115));
            p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-2, 1));
            p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -2));
            p.setPen(Qt::black);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
            p.setPen(face.darker(150));
            p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
            p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
            p.setPen(palette().color(QPalette::ButtonText));
            p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QString::number(number));
        }
}

void TPuzzleGame::mousePressEvent(QMouseEvent *event)
{
    // Presses count only while a game is being played.
    if (!m_engine.playing())
        return;
    const QPoint cell = cellAt(event->position().toPoint());
    if (cell.x() < 0)
        return;
    m_engine.press(cell.x(), cell.y());
    update();
}

void TPuzzleGame::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    PuzzleEngine::Arrow arrow;
    switch (event->key()) {
    case Qt::Key_Left: arrow = PuzzleEngine::Arrow::Left; break;
    case Qt::Key_Up: arrow = PuzzleEngine::Arrow::Up; break;
    case Qt::Key_Right: arrow = PuzzleEngine::Arrow::Right; break;
    case Qt::Key_Down: arrow = PuzzleEngine::Arrow::Down; break;
    default: QWidget::keyPressEvent(event); return;
    }
    // An arrow key is accepted even when it is ignored, so it never travels on to the parent
    // window.
    event->accept();
    // Arrows pressed with Shift, Ctrl or Alt move nothing.
    if (!m_engine.playing() || held)
        return;
    if (m_engine.arrow(arrow))
        update();
}

void TPuzzleGame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCells();
}

void TPuzzleGame::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        update();
}
