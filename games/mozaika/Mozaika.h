#pragma once
#include "MozaikaBoard.h"

#include <QColor>
#include <QImage>
#include <QWidget>

// The picture puzzle's board: the picture of FileName cut into PuzzleSize x PuzzleSize pieces,
// each cell showing the piece the board puts there, with optional grid lines. It resizes itself
// to the pieces (the picture's remainder is cut off). Only the left button moves a piece.
class TMozaika : public QWidget
{
    Q_OBJECT
public:
    explicit TMozaika(QWidget *parent = nullptr);

    int PuzzleSize() const { return m_board.size(); }
    void SetPuzzleSize(int size);
    QString FileName() const { return m_fileName; }
    // Loads and cuts the picture; a file that is missing or cannot be read as a picture leaves
    // the board empty and the name cleared, and returns false.
    bool SetFileName(const QString &fileName);
    QColor GridColor() const { return m_gridColor; }
    void SetGridColor(const QColor &color);
    bool ShowGrid() const { return m_showGrid; }
    void SetShowGrid(bool show);

    bool Loaded() const { return m_loaded; }
    int PieceWidth() const { return m_geometry.pieceWidth; }
    int PieceHeight() const { return m_geometry.pieceHeight; }
    int PieceCount() const { return m_board.pieceCount(); }
    void Shuffle();
    MozaikaBoard &board() { return m_board; }

signals:
    void OnGameOver();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void Cut();

    MozaikaBoard m_board;
    MozaikaBoard::Geometry m_geometry;
    QImage m_picture;
    QList<QImage> m_pieces;
    QString m_fileName;
    QColor m_gridColor = Qt::white;
    bool m_showGrid = true;
    bool m_loaded = false;
};
