#pragma once
#include "BrikettEngine.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

// The brick-breaker's playfield: draws the bricks, the paddles, the ball and the status row from
// the game's state and passes the mouse on to the window. It holds no rules of its own.
class TBrikettField : public QWidget
{
    Q_OBJECT
public:
    TBrikettField(const brikett::BrikettGame &game, QWidget *parent = nullptr);

signals:
    void mouseMovedTo(int x);
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    const QPixmap &brickPicture(brikett::Rgb begin, brikett::Rgb end);
    void drawPaddle(class QPainter &p, const brikett::Paddle &paddle);
    void drawBall(class QPainter &p, const brikett::Rect &r, bool fire);

    const brikett::BrikettGame &m_game;
    QHash<quint64, QPixmap> m_bricks; // one picture per colour pair
};
