#pragma once
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class TLavina;

// The paint box of the next-piece window: keeps what was drawn in it, so it survives being covered.
class NextPieceBox : public QWidget
{
    Q_OBJECT
public:
    explicit NextPieceBox(QWidget *parent = nullptr);
    QPixmap &canvas() { return m_canvas; }
    const QPixmap &canvas() const { return m_canvas; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_canvas;
};

// The small tool window "Következő elem" that hangs at the game window's left and shows the next
// piece. Dragged anywhere, it snaps back beside the game window.
class TNextPiece : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kShowOffset = 124; // left edge when shown: game window's left minus this
    static constexpr int kSnapOffset = 134; // left edge after any move

    TNextPiece(QWidget *gameWindow, TLavina *board);

    NextPieceBox *NextWin() const { return m_box; }
    // Fills the box with the board's background colour.
    void clearBox();
    // Clears the box and draws the board's piece `index` in its defined orientation at (1, 1).
    void drawPiece(int index);
    // Puts the window back at the game window's left, top edges level.
    void snapBack();

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPointer<QWidget> m_game;
    TLavina *m_board;
    NextPieceBox *m_box;
    bool m_placing = false;
};
