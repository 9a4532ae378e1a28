/*
 * Runs a small tool window that sits beside the game window and shows the next piece. Its box
 * keeps a pixmap that drawPiece paints through the board's DrawPieceAt, and each paint event
 * copies that pixmap to the screen. When shown, the window is placed kShowOffset to the left of
 * the game window, and after any later move it snaps back to kSnapOffset. The m_placing flag stops
 * snapBack from acting on the window's own moves.
 */
#include "NextPieceForm.h"

#include "Lavina.h"
#include "app/WindowLook.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

NextPieceBox::NextPieceBox(QWidget *parent) : QWidget(parent), m_canvas(109, 93)
{
    setFixedSize(109, 93);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The canvas stays black until clearBox or drawPiece fills it with the board's colour.
    m_canvas.fill(Qt::black);
}

void NextPieceBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_canvas);
}

TNextPiece::TNextPiece(QWidget *gameWindow, TLavina *board)
    : QWidget(gameWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_game(gameWindow), m_board(board)
{
    setWindowTitle(QStringLiteral("Következő elem"));
    // The window shows without activating, so keyboard focus stays on the game window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setFixedSize(115, 101);
    m_box = new NextPieceBox(this);
    m_box->move(4, 4);
}

void TNextPiece::clearBox()
{
    m_box->canvas().fill(colorFromInt(m_board->color()));
    m_box->update();
}

void TNextPiece::drawPiece(int index)
{
    m_box->canvas().fill(colorFromInt(m_board->color()));
    QPainter p(&m_box->canvas());
    // Drawn at grid (1,1): with 16 px blocks, a piece of size 4 covers pixels 1..63 of the box.
    m_board->DrawPieceAt(p, 1, 1, index);
    p.end();
    m_box->update();
}

void TNextPiece::showEvent(QShowEvent *event)
{
    if (m_game) {
        // While m_placing is set, snapBack returns at once, so this placement is not replaced by
        // the snap offset.
        m_placing = true;
        move(m_game->x() - kShowOffset, m_game->y());
        m_placing = false;
    }
    QWidget::showEvent(event);
}

void TNextPiece::snapBack()
{
    if (!m_game || !m_game->isVisible() || !isVisible() || m_placing)
        return;
    const QPoint target(m_game->x() - kSnapOffset, m_game->y());
    // Returning when the window is already in place also ends the repeat when this method's own
    // move raises moveEvent again.
    if (pos() == target)
        return;
    m_placing = true;
    move(target);
    m_placing = false;
}

void TNextPiece::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    snapBack();
}

void TNextPiece::keyPressEvent(QKeyEvent *event)
{
    // The game is steered from here too, should the player have clicked this window.
    if (m_game)
        QCoreApplication::sendEvent(m_game, event);
    else
        QWidget::keyPressEvent(event);
}
