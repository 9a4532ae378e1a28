#pragma once
#include "LavinaEngine.h"

#include <QRegion>
#include <QStringList>
#include <QWidget>

class QPainter;

// The falling-block board on a game window: paints the engine's grid, the falling piece over it
// and, on a move, only the falling piece's old and new cells. It holds no rule: its operations
// pass to the engine, and the engine's events come out as signals.
class TLavina : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Color READ color WRITE setColor)
    Q_PROPERTY(int GridColor READ gridColor WRITE setGridColor)
    Q_PROPERTY(int BlockSize READ blockSize WRITE setBlockSize)
    Q_PROPERTY(int Rows READ rows WRITE setRows)
    Q_PROPERTY(int Columns READ columns WRITE setColumns)
    Q_PROPERTY(bool DrawGrid READ drawGrid WRITE setDrawGrid)
    Q_PROPERTY(QStringList Pieces READ pieces WRITE setPieces)
    Q_PROPERTY(bool UseDefaultPieces READ useDefaultPieces WRITE setUseDefaultPieces)

public:
    explicit TLavina(QWidget *parent = nullptr);

    // Colours are 0x00BBGGRR integers.
    int color() const { return m_engine.color(); }
    void setColor(int color);
    int gridColor() const { return m_gridColor; }
    void setGridColor(int color);
    int blockSize() const { return m_blockSize; }
    void setBlockSize(int size); // 1..255
    int rows() const { return m_engine.rows(); }
    void setRows(int rows);
    int columns() const { return m_engine.columns(); }
    void setColumns(int columns);
    bool drawGrid() const { return m_drawGrid; }
    void setDrawGrid(bool draw);
    QStringList pieces() const;
    void setPieces(const QStringList &lines);
    bool useDefaultPieces() const { return m_engine.useDefaultPieces(); }
    void setUseDefaultPieces(bool use) { m_engine.setUseDefaultPieces(use); }

    // Operations of the game window (moves only while a game runs).
    void NewGame(); // throws ELavinaError when the pieces cannot be built
    int StepDown();
    bool MoveLeft();
    bool MoveRight();
    void Rotate(int direction);
    bool Drop();
    int CountEmptyTopRows() { return m_engine.CountEmptyTopRows(); }
    int PieceCount() const { return m_engine.PieceCount(); }
    int NextIndex() const { return m_engine.NextIndex(); }
    bool running() const { return m_engine.running(); }
    // Draws piece `index` in its defined orientation on any painter, its cell (x, y) on the
    // grid position (column + x - 1, row + y - 1), with this board's block size.
    void DrawPieceAt(QPainter &painter, int column, int row, int index) const;

    LavinaEngine &engine() { return m_engine; }
    const LavinaEngine &engine() const { return m_engine; }
    // The region the last paint covered (the board checks it repaints only what changed).
    const QRegion &lastPaintedRegion() const { return m_lastPainted; }

signals:
    void OnLineFull(int lines);
    void OnGameEnd();
    void OnNewPiece(int piece);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void resizeToGrid();
    QRect cellRect(int column, int row) const;
    QRegion regionOf(const LavinaEngine::CellList &cells) const;
    QColor pieceColor(int index) const;

    LavinaEngine m_engine;
    int m_gridColor = 0xFFFFFF;
    int m_blockSize = 16;
    bool m_drawGrid = false;
    QRegion m_lastPainted;
};
