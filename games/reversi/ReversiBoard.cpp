/*
 * Paints a reversi board from a game it only reads, and turns left clicks into cell coordinates.
 * The grid has a fixed pixel size and is centred in the widget. origin(), cellCentre(), cellAt()
 * and paintEvent() all measure from the same corner with the same pitch, so the cell drawn at a
 * point is the cell clicked there. The setters store a value and schedule a repaint. When the game
 * changes, the owner must call update().
 */
#include "ReversiBoard.h"

#include "ReversiGame.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

namespace {

// One cell plus one line gives 55 pixels per step. The whole grid with its closing line is 8 × 55
// + 1 = 441 pixels.
constexpr int kPitch = TReversiBoard::kCell + TReversiBoard::kLine;
constexpr int kSpan = reversi::ReversiGame::kSize * kPitch + TReversiBoard::kLine;

QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() * (1 - t) + b.redF() * t), float(a.greenF() * (1 - t) + b.greenF() * t),
                            float(a.blueF() * (1 - t) + b.blueF() * t));
}

} // namespace

TReversiBoard::TReversiBoard(const reversi::ReversiGame &game, QWidget *parent) : QWidget(parent), m_game(game)
{
    setCursor(Qt::PointingHandCursor);
}

void TReversiBoard::setBackgroundColor(const QColor &c)
{
    m_background = c;
    update();
}

void TReversiBoard::setFieldColor(const QColor &c)
{
    m_field = c;
    update();
}

void TReversiBoard::setPlayerColor(int player, const QColor &c)
{
    (player == 1 ? m_first : m_second) = c;
    update();
}

void TReversiBoard::setSelection(QPoint cell)
{
    m_selection = cell;
    update();
}

QPoint TReversiBoard::origin() const
{
    // On a 446 × 445 widget this gives (2, 2).
    return QPoint((width() - kSpan) / 2, (height() - kSpan) / 2);
}

QPoint TReversiBoard::cellCentre(int column, int row) const
{
    return origin() + QPoint(kLine + column * kPitch + kCell / 2, kLine + row * kPitch + kCell / 2);
}

QPoint TReversiBoard::cellAt(QPoint pos) const
{
    // This shifts past the outer line, so each cell starts at a multiple of the pitch. With origin
    // (2, 2), the point (60, 60) becomes (57, 57). That is column and row 57 / 55 = 1, and the
    // remainder 2 lies inside the cell.
    const QPoint p = pos - origin() - QPoint(kLine, kLine);
    if (p.x() < 0 || p.y() < 0)
        return {-1, -1};
    const int column = p.x() / kPitch, row = p.y() / kPitch;
    // A remainder of 54 or more falls on a grid line between cells, so it counts as off the cells.
    if (column >= reversi::ReversiGame::kSize || row >= reversi::ReversiGame::kSize || p.x() % kPitch >= kCell
        || p.y() % kPitch >= kCell)
        return {-1, -1};
    return {column, row};
}

void TReversiBoard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The grid's own colour is the board background; its lines a shade darker.
    p.fillRect(rect(), m_background);
    const QPoint o = origin();
    // A background this dark cannot be darkened visibly, so its lines use a fixed grey instead.
    const QColor lines = m_background.lightness() > 40 ? m_background.darker(160) : QColor(0x60, 0x60, 0x60);
    for (int i = 0; i <= reversi::ReversiGame::kSize; ++i) {
        p.fillRect(o.x() + i * kPitch, o.y(), kLine, kSpan, lines);
        p.fillRect(o.x(), o.y() + i * kPitch, kSpan, kLine, lines);
    }
    p.setRenderHint(QPainter::Antialiasing);
    for (int column = 0; column < reversi::ReversiGame::kSize; ++column) {
        for (int row = 0; row < reversi::ReversiGame::kSize; ++row) {
            const QRectF cell(o.x() + kLine + column * kPitch, o.y() + kLine + row * kPitch, kCell, kCell);
            const QRectF circle = cell.adjusted(1.5, 1.5, -1.5, -1.5);
            const int v = m_game.cell(column, row);
            p.setPen(QPen(Qt::black, 1));
            if (v == 0) {
                p.setBrush(m_field);
            } else {
                // A disc: its colour with a soft light from the upper left.
                const QColor base = playerColor(v);
                // The highlight sits 9 pixels up and left of the disc's centre. Its radius is
                // three quarters of the disc's width, which is 38.25 for a 51-pixel disc.
                QRadialGradient shine(circle.center() - QPointF(9, 9), circle.width() * 0.75);
                shine.setColorAt(0, mix(base, Qt::white, 0.45));
                shine.setColorAt(0.55, base);
                shine.setColorAt(1, mix(base, Qt::black, 0.25));
                p.setBrush(shine);
            }
            p.drawEllipse(circle);
        }
    }
    // The grid's focus frame on the selected cell.
    if (hasFocus()) {
        // Without antialiasing, a one-pixel pen draws a rectangle one pixel larger than asked. So
        // kCell - 1 frames exactly the 54 pixels of the cell.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(mix(m_background, Qt::white, 0.6), 1, Qt::DotLine));
        p.drawRect(o.x() + kLine + m_selection.x() * kPitch, o.y() + kLine + m_selection.y() * kPitch, kCell - 1,
                   kCell - 1);
    }
}

void TReversiBoard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint cell = cellAt(event->position().toPoint());
    if (cell.x() >= 0)
        emit cellClicked(cell.x(), cell.y());
}
