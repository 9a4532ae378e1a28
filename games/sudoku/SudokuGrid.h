#pragma once
#include <QColor>
#include <QImage>
#include <QList>
#include <QSet>
#include <QWidget>

// The player's 9 x 9 grid: cells of 30 x 30 pixels holding one digit, a single space or
// nothing. Column c, row r is cell (c, r). It paints the cells (as text or as the digit
// pictures), keeps the current cell, takes one typed digit per cell and reports every key
// release and click; the game window decides what they mean.
class TSudokuGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCellSize = 30;
    static constexpr int kBorder = 3; // the closing line on the right and at the bottom

    explicit TSudokuGrid(QWidget *parent = nullptr);

    QString cell(int column, int row) const { return m_cells[column * 9 + row]; }
    void setCell(int column, int row, const QString &text);
    void clearCells();

    int currentColumn() const { return m_column; }
    int currentRow() const { return m_row; }
    void setCurrent(int column, int row);

    void setLinesColor(const QColor &color);
    QColor linesColor() const { return m_lines; }
    void setBackground(const QColor &color);
    QColor background() const { return m_background; }
    void setUseGraphics(bool on);
    // The pictures of the digits 1..9; an empty list clears them.
    void setPictures(const QList<QImage> &pictures);
    bool hasPictures() const { return m_pictures.size() == 9; }

    // A cell painted light red until the next repaint of the grid.
    void markError(int column, int row);
    // Row, column and equal digits of the current cell drawn over the grid until its next
    // repaint.
    void highlight();
    // Drops the marks: the grid as it stands.
    void repaintGrid();

signals:
    void keyReleased(int key);
    void cellClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRect cellRect(int column, int row) const;
    void drawContent(QPainter &p, int column, int row, const QColor &textColor) const;

    QString m_cells[81];
    int m_column = 0;
    int m_row = 0;
    QColor m_lines = Qt::black;
    QColor m_background = Qt::white;
    bool m_useGraphics = false;
    QList<QImage> m_pictures;
    int m_errorCell = -1;
    bool m_highlight = false;
    QSet<int> m_pressed; // keys pressed in the grid and not yet released
};
