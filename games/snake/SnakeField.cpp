/*
 * Paints the engine's current state into a widget on every paint event: a black fill, the food,
 * the bonus, each body segment from the tail up to the one before the head, and then the head
 * turned the way the snake moves. Each cell maps to a 16-pixel square from its column and row. The
 * engine is only read, through a reference, so it must outlive the widget, and a new picture
 * appears only when the window calls update(). SnakeWalls paints a staggered brick pattern over
 * its own whole rectangle.
 */
#include "SnakeField.h"

#include "SnakeEngine.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

using namespace snake;

SnakeField::SnakeField(const SnakeEngine &engine, QWidget *parent) : QWidget(parent), m_engine(engine)
{
    // paintEvent fills every pixel with black before anything else, so Qt does not need to erase
    // the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The field never takes keyboard focus, so the arrow keys keep going to the main window's
    // keyPressEvent.
    setFocusPolicy(Qt::NoFocus);
}

namespace {

// `Test`, the body: a rounded green scale with a lighter ridge.
void paintBody(QPainter &p, QRect r)
{
    // A 1-pixel inset turns the 16 x 16 cell into a 14 x 14 box, which leaves a gap between
    // neighbouring segments.
    QRectF box = QRectF(r).adjusted(1, 1, -1, -1);
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, QColor(0x7C, 0xE0, 0x4A));
    g.setColorAt(1, QColor(0x1E, 0x7A, 0x1A));
    p.setPen(QPen(QColor(0x0E, 0x40, 0x0C), 1));
    p.setBrush(g);
    p.drawRoundedRect(box, 4, 4);
    p.setPen(QPen(QColor(0xB8, 0xF4, 0x8C, 160), 1));
    p.drawLine(box.center() + QPointF(-3, -3), box.center() + QPointF(3, 3));
}

// `fejvizszintes` / `fejfuggoleges`: the head, its eyes and tongue towards the direction.
void paintHead(QPainter &p, QRect r, Direction d)
{
    // A half-pixel inset keeps the 1-pixel outline inside the cell; the box keeps the cell's
    // centre.
    QRectF box = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    QRadialGradient g(box.center(), 9);
    g.setColorAt(0, QColor(0x9A, 0xF0, 0x5A));
    g.setColorAt(1, QColor(0x2A, 0x8A, 0x20));
    p.setPen(QPen(QColor(0x0E, 0x40, 0x0C), 1));
    p.setBrush(g);
    p.drawEllipse(box);
    // Unit vector forward and sideways.
    QPointF fwd, side;
    // The side vector is perpendicular to the forward one. Its sign does not matter because the
    // eyes are drawn at both plus and minus side offsets.
    switch (d) {
    case Direction::Up: fwd = {0, -1}; side = {1, 0}; break;
    case Direction::Down: fwd = {0, 1}; side = {1, 0}; break;
    case Direction::Left: fwd = {-1, 0}; side = {0, 1}; break;
    case Direction::Right: fwd = {1, 0}; side = {0, 1}; break;
    }
    const QPointF c = box.center();
    p.setPen(QPen(QColor(0xE0, 0x20, 0x20), 1.2));
    // The tongue runs from 7 to 9.5 pixels ahead of the centre, so it reaches 1.5 pixels past the
    // cell edge. The head is painted last, so the tongue stays on top.
    p.drawLine(c + fwd * 7, c + fwd * 9.5);
    p.setPen(Qt::NoPen);
    // The eyes sit 2.5 pixels forward and 3.5 pixels to each side. Each pupil is moved 0.8 pixels
    // further forward, so it looks the way the snake moves.
    for (int s : {-1, 1}) {
        const QPointF eye = c + fwd * 2.5 + side * (3.5 * s);
        p.setBrush(Qt::white);
        p.drawEllipse(eye, 2.2, 2.2);
        p.setBrush(Qt::black);
        p.drawEllipse(eye + fwd * 0.8, 1.1, 1.1);
    }
}

// `Food`, 18 x 18: a red apple with a leaf.
void paintFood(QPainter &p, QPoint at)
{
    const QRectF box(at.x() + 1, at.y() + 3, 15, 14);
    QRadialGradient g(box.center() + QPointF(-3, -3), 10);
    g.setColorAt(0, QColor(0xFF, 0x8A, 0x7A));
    g.setColorAt(0.5, QColor(0xE0, 0x18, 0x18));
    g.setColorAt(1, QColor(0x80, 0x08, 0x08));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(box);
    p.setPen(QPen(QColor(0x6A, 0x40, 0x10), 1.5));
    p.drawLine(QPointF(at.x() + 8.5, at.y() + 5), QPointF(at.x() + 10, at.y() + 1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0xC0, 0x30));
    p.drawEllipse(QRectF(at.x() + 10, at.y() + 1, 6, 3.5));
}

// `BonusFood`, 15 x 17: a golden star on a stalk of light.
void paintBonus(QPainter &p, QPoint at)
{
    // The star's centre is 7.5 pixels across and 8.5 pixels down from the cell's top-left corner.
    const QPointF c(at.x() + 7.5, at.y() + 8.5);
    QPainterPath star;
    // There are ten points 36 degrees apart (pi / 5), alternating between radius 7.5 at even i and
    // 3.2 at odd i. They start at -pi / 2, and because y grows downward the first tip points
    // straight up: i = 0 gives c + (0, -7.5).
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double radius = i % 2 == 0 ? 7.5 : 3.2;
        const QPointF pt = c + QPointF(std::cos(a) * radius, std::sin(a) * radius);
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    QRadialGradient g(c, 8);
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xC0));
    g.setColorAt(1, QColor(0xF0, 0xB0, 0x00));
    p.setPen(QPen(QColor(0x90, 0x60, 0x00), 1));
    p.setBrush(g);
    p.drawPath(star);
}

} // namespace

void SnakeField::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setRenderHint(QPainter::Antialiasing);
    // For example, cell (4, 0) becomes QRect(64, 0, 16, 16) in the field's own coordinates.
    const auto cellRect = [](Cell c) { return QRect(c.column * kCell, c.row * kCell, kCell, kCell); };
    // Food and bonus are drawn before the snake, so any segment on the same cell covers them.
    if (const auto food = m_engine.food())
        paintFood(p, cellRect(*food).topLeft());
    if (const auto bonus = m_engine.bonus())
        paintBonus(p, cellRect(*bonus).topLeft());
    const auto &segments = m_engine.segments();
    // The test i + 1 < size stays correct for an empty vector, where size() - 1 would wrap around.
    // Every segment except the last is body.
    for (std::size_t i = 0; i + 1 < segments.size(); ++i)
        paintBody(p, cellRect(segments[i]));
    // The engine clears its segments when a game ends, so between games neither body nor head is
    // drawn.
    if (!segments.empty())
        paintHead(p, cellRect(segments.back()), m_engine.direction());
}

void SnakeWalls::paintEvent(QPaintEvent *)
{
    // Bricks of 16 x 8 in staggered courses, mortar between them.
    QPainter p(this);
    // This base colour is the mortar that shows through the 1-pixel gaps left around each brick.
    p.fillRect(rect(), QColor(0x5A, 0x4A, 0x40));
    const int bw = 16, bh = 8;
    for (int row = 0; row * bh < height(); ++row) {
        // Odd courses start half a brick to the left, at x = -8, so a partial brick covers the
        // left edge.
        const int shift = row % 2 == 0 ? 0 : bw / 2;
        for (int x = -shift; x < width(); x += bw) {
            const QRect brick(x + 1, row * bh + 1, bw - 1, bh - 1);
            // The tone depends only on the brick's position, so each repaint gives the same
            // pattern. x / bw is never negative here, so the tone is 0..4. For example, row 0 at x
            // = 0 gives 0, and row 1 at x = 8 gives 7 * 37 = 259, and 259 % 5 = 4. Each tone step
            // darkens the top colour by 8, 3 and 2 per channel.
            const int tone = ((x / bw + row * 7) * 37) % 5;
            QLinearGradient g(brick.topLeft(), brick.bottomLeft());
            g.setColorAt(0, QColor(0xC0 - tone * 8, 0x50 - tone * 3, 0x38 - tone * 2));
            g.setColorAt(1, QColor(0x88 - tone * 6, 0x30, 0x22));
            p.fillRect(brick, g);
        }
    }
}
