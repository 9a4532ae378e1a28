#include "ChessMovesForm.h"

#include "app/WindowLook.h"
#include "widgets/MovesList.h"

#include <QCloseEvent>

TMoves::TMoves(QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_main(mainWindow)
{
    ListBox1 = setupMovesList(this, 154);
}

void TMoves::placeBeside(int gap)
{
    m_placing = true;
    const QRect main = m_main->frameGeometry();
    move(main.left() - gap, main.top());
    m_placing = false;
}

void TMoves::closeEvent(QCloseEvent *event)
{
    // Only the option hides it.
    event->ignore();
}

void TMoves::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Moved by the player: it snaps back beside the main window.
    if (!m_placing && isVisible())
        placeBeside(kFollowGap);
}
