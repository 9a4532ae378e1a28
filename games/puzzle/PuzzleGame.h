#pragma once
#include "PuzzleEngine.h"

#include <QWidget>

// The board of the sliding number puzzle: a grid of Size x Size cells with 2-pixel lines between
// them, every tile a raised button face with its number, the gap a plain face. It turns presses
// and arrow keys into engine moves and passes the engine's start and finish on.
class TPuzzleGame : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kGridLine = 2;

    explicit TPuzzleGame(QWidget *parent = nullptr);

    int Size() const { return m_engine.size(); }
    // Clamps to 3..10, puts the tiles in order and lays the cells out again.
    void SetSize(int n);
    void Reset();
    // A shuffled board; the clock waits for the first move when `waitForFirstMove`.
    void NewGame(bool waitForFirstMove);
    bool Playing() const { return m_engine.playing(); }
    bool Started() const { return m_engine.started(); }
    bool Finished() const { return m_engine.finished(); }

    PuzzleEngine &engine() { return m_engine; }
    // The cell under a point of the widget, or (-1, -1) on a grid line or outside.
    QPoint cellAt(QPoint pos) const;
    QRect cellRect(int col, int row) const;
    QSize cellSize() const { return {m_cellWidth, m_cellHeight}; }

signals:
    void OnGameStarted();
    void OnGameFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void layoutCells();

    PuzzleEngine m_engine;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
};
