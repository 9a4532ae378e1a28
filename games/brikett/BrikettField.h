#pragma once
#include "BrikettEngine.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>
#include <array>

// The brick-breaker's playfield: draws the bricks, the paddles, the ball, the extras, the shields,
// the bullets and the status row from the game's state and passes the mouse on to the window. It
// holds no rules of its own.
class TBrikettField : public QWidget
{
    Q_OBJECT
public:
    TBrikettField(const brikett::BrikettGame &game, QWidget *parent = nullptr);

    // The cursor over the empty (black) field during a game; over the pictures and labels there is
    // never one.
    void setCursorHidden(bool hidden);
    bool cursorHidden() const { return m_cursorHidden; }
    // Whether a point of the field lies on a picture or label that shows no cursor.
    bool overSprite(const QPoint &p) const;
    // Whether a point lies on one of the status row's shown labels ("Labdák:", "Pont:", the
    // score, the shield countdown).
    bool overLabel(const QPoint &p) const;
    // Refreshes the cursor for the point under it (after the game or the options changed).
    void updateCursor();
    void updateCursorAt(const QPoint &p);

    // The pictures, drawn once and kept: a kind of extra, a paddle of a width class (with or
    // without guns, guns pointing up or down), the two balls.
    static QPixmap extraPicture(brikett::Extra kind);
    static QPixmap paddlePicture(int width, bool guns, bool gunsDown);
    static QPixmap ballPicture(bool fire);

signals:
    void mouseMovedTo(int x, bool overLabel);
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    const QPixmap &brickPicture(brikett::Rgb begin, brikett::Rgb end);
    const QPixmap &cachedExtra(brikett::Extra kind);
    const QPixmap &cachedPaddle(int width, bool guns, bool gunsDown);
    const QPixmap &cachedBall(bool fire);
    void drawStatusRow(class QPainter &p);

    const brikett::BrikettGame &m_game;
    QHash<quint64, QPixmap> m_bricks; // one picture per colour pair
    QHash<int, QPixmap> m_pictures;   // extras, paddles, balls
    bool m_cursorHidden = false;
};
