#pragma once
#include <QColor>
#include <QPoint>
#include <QWidget>

namespace reversi {
class ReversiGame;
}

// The 8 × 8 board: a grid of 54-pixel cells with one-pixel lines, each cell showing an empty
// circle or a disc of its player. It paints the game it is given and reports clicked cells; it
// holds no rule.
class TReversiBoard : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCell = 54;
    static constexpr int kLine = 1;

    explicit TReversiBoard(const reversi::ReversiGame &game, QWidget *parent = nullptr);

    QColor backgroundColor() const { return m_background; }
    QColor fieldColor() const { return m_field; }
    QColor playerColor(int player) const { return player == 1 ? m_first : m_second; }
    void setBackgroundColor(const QColor &c);
    void setFieldColor(const QColor &c);
    void setPlayerColor(int player, const QColor &c);

    // The selected cell (column, row): it moves with every move played.
    QPoint selection() const { return m_selection; }
    void setSelection(QPoint cell);

    // The middle of a cell in the board's coordinates, and the cell under a point (-1, -1 off
    // the cells).
    QPoint cellCentre(int column, int row) const;
    QPoint cellAt(QPoint pos) const;

signals:
    void cellClicked(int column, int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPoint origin() const;

    const reversi::ReversiGame &m_game;
    QColor m_background = QColor(0x80, 0x80, 0x80);
    QColor m_field = Qt::black;
    QColor m_first = Qt::black;
    QColor m_second = Qt::black;
    QPoint m_selection{0, 0};
};
