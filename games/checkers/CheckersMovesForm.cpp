#include "CheckersMovesForm.h"

#include "widgets/MovesList.h"

#include <QCloseEvent>

namespace checkers {

TMoves::TMoves(QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_main(mainWindow)
{
    // The lines of "o" are indented with spaces: the list's fixed-width font keeps the two columns.
    ListBox1 = setupMovesList(this, 168);
}

void TMoves::placeBeside(int gap)
{
    const QRect main = m_main->frameGeometry();
    move(main.left() - gap, main.top());
}

void TMoves::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

void TMoves::showEvent(QShowEvent *event)
{
    placeBeside(kFollowGap);
    QWidget::showEvent(event);
}

} // namespace checkers
