#pragma once
#include <QWidget>

namespace snake {
class SnakeEngine;
}

// The black field of 30 x 20 cells of 16 pixels: paints the snake (body, and the head turned
// the way it moves), the food and the bonus food of an engine it does not own. It holds no rule.
class SnakeField : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCell = 16;

    SnakeField(const snake::SnakeEngine &engine, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const snake::SnakeEngine &m_engine;
};

// The brick walls around the field: the window's four wall pictures in one widget.
class SnakeWalls : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};
