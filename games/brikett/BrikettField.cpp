#include "BrikettField.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

using namespace brikett;

namespace {
QColor rgb(Rgb c)
{
    return QColor(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>(c & 0xFF));
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}
} // namespace

TBrikettField::TBrikettField(const BrikettGame &game, QWidget *parent) : QWidget(parent), m_game(game)
{
    setFixedSize(kFieldWidth, kFieldHeight);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A rectangular gradient: the begin colour at the rim, the end colour in the middle, with a
// light top-left edge and a dark bottom-right edge.
const QPixmap &TBrikettField::brickPicture(Rgb begin, Rgb end)
{
    const quint64 key = (static_cast<quint64>(begin) << 32) | end;
    auto it = m_bricks.find(key);
    if (it != m_bricks.end())
        return *it;
    QPixmap pic(kBrickWidth, kBrickHeight);
    QPainter p(&pic);
    const QColor outer = rgb(begin), inner = rgb(end);
    const int rings = kBrickHeight / 2;
    for (int i = 0; i < rings; ++i) {
        const double t = rings > 1 ? static_cast<double>(i) / (rings - 1) : 1.0;
        p.fillRect(QRect(i, i, kBrickWidth - 2 * i, kBrickHeight - 2 * i), mix(outer, inner, t));
    }
    p.setPen(QColor(255, 255, 255, 150));
    p.drawLine(0, 0, kBrickWidth - 1, 0);
    p.drawLine(0, 0, 0, kBrickHeight - 1);
    p.setPen(QColor(0, 0, 0, 150));
    p.drawLine(0, kBrickHeight - 1, kBrickWidth - 1, kBrickHeight - 1);
    p.drawLine(kBrickWidth - 1, 0, kBrickWidth - 1, kBrickHeight - 1);
    p.end();
    return *m_bricks.insert(key, pic);
}

void TBrikettField::drawPaddle(QPainter &p, const Paddle &paddle)
{
    const QRectF r(paddle.x + 0.5, paddle.y + 2.5, paddle.width - 1, kPaddleHeight - 5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(230, 236, 245));
    g.setColorAt(0.45, QColor(120, 132, 155));
    g.setColorAt(1.0, QColor(45, 52, 70));
    p.setPen(QPen(QColor(20, 24, 32), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 9, 9);
    // Red caps at both ends.
    QLinearGradient cap(r.topLeft(), r.bottomLeft());
    cap.setColorAt(0.0, QColor(255, 170, 150));
    cap.setColorAt(0.5, QColor(200, 30, 20));
    cap.setColorAt(1.0, QColor(90, 10, 5));
    p.setBrush(cap);
    p.drawRoundedRect(QRectF(r.left(), r.top(), 14, r.height()), 7, 7);
    p.drawRoundedRect(QRectF(r.right() - 14, r.top(), 14, r.height()), 7, 7);
}

void TBrikettField::drawBall(QPainter &p, const Rect &b, bool fire)
{
    const QRectF r(b.x + 0.5, b.y + 0.5, b.w - 1, b.h - 1);
    QRadialGradient g(r.center() + QPointF(-3, -3), b.w / 2.0 + 2);
    if (fire) {
        g.setColorAt(0.0, QColor(255, 255, 200));
        g.setColorAt(0.4, QColor(255, 170, 0));
        g.setColorAt(1.0, QColor(180, 20, 0));
    } else {
        g.setColorAt(0.0, QColor(255, 255, 255));
        g.setColorAt(0.5, QColor(175, 185, 200));
        g.setColorAt(1.0, QColor(70, 78, 95));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
}

void TBrikettField::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool running = m_game.GameRunning;
    p.fillRect(rect(), running ? QColor(Qt::black) : QColor(0xC0, 0xC0, 0xC0));
    if (!running)
        return;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const Brick &b = m_game.brick(slot);
        if (b.visible)
            p.drawPixmap(b.rect.x, b.rect.y, brickPicture(b.begin, b.end));
    }
    p.setRenderHint(QPainter::Antialiasing);
    if (m_game.Bottom.visible)
        drawPaddle(p, m_game.Bottom);
    if (m_game.Top.visible)
        drawPaddle(p, m_game.Top);
    drawBall(p, m_game.Ball, m_game.Fireball);

    // The status row: spare balls and the score.
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QPoint(527, 644 + 12), QStringLiteral("Labdák:"));
    for (int i = 0; i < 5; ++i) {
        if (i < m_game.Lives)
            drawBall(p, Rect{576 + 24 * i, 640, 20, 20}, false);
    }
    p.setPen(Qt::white);
    p.drawText(QPoint(711, 644 + 12), QStringLiteral("Pont:"));
    p.drawText(QPoint(747, 644 + 12), QString::fromStdString(m_game.ScoreLabel));
}

void TBrikettField::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMovedTo(event->position().toPoint().x());
}

void TBrikettField::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
}
