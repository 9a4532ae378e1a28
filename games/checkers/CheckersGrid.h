#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>
#include <vector>

namespace checkers {
struct Square;
}

// The board grid: 8 × 8 cells of 45 × 45 pixels, each holding the one-character text of its
// square (row first), drawn by the game itself: the square colour, the lines between the squares,
// the highlight of the chosen piece and its targets, the piece picture stretched to the cell.
class TCheckersGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCell = 45;

    explicit TCheckersGrid(QWidget *parent = nullptr);

    void setBoard(const std::array<char, 64> &board);
    char cell(int row, int column) const { return m_board[std::size_t(row * 8 + column)]; }
    const std::array<char, 64> &board() const { return m_board; }

    // The highlight: the chosen square, when it holds a piece of the side to move, and the
    // squares it may move to. An empty target list and no chosen square: none.
    void setHighlight(bool on, int row, int column, bool pieceOfSideToMove, std::vector<std::pair<int, int>> targets);

    void setColours(const QColor &light, const QColor &dark, const QColor &lines, const QColor &selected);
    void setLineWidth(int width);
    int lineWidth() const { return m_lineWidth; }
    // Red man, blue man, red king, blue king.
    void setPieces(const std::array<QImage, 4> &pieces);

    QColor lightColour() const { return m_light; }
    QColor darkColour() const { return m_dark; }
    QColor linesColour() const { return m_lines; }
    QColor selectedColour() const { return m_selected; }

signals:
    void cellClicked(int row, int column);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::array<char, 64> m_board{};
    std::array<QImage, 4> m_pieces;
    QColor m_light = Qt::black, m_dark = Qt::black, m_lines = Qt::black, m_selected = Qt::black;
    int m_lineWidth = 0;
    bool m_highlight = false;
    int m_currentRow = -1, m_currentColumn = -1;
    bool m_currentHoldsMover = false;
    std::vector<std::pair<int, int>> m_targets;
};
