#include "CheckersMovesForm.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QVBoxLayout>

namespace checkers {

TMoves::TMoves(QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_main(mainWindow)
{
    setWindowTitle(QStringLiteral("Lépések"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListBox1);
    // The lines of "o" are indented with spaces: a fixed-width font keeps the two columns.
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(11);
    ListBox1->setFont(mono);
    setFixedSize(168, 216);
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
