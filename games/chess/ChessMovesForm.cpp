#include "ChessMovesForm.h"

#include "app/WindowLook.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
// Where the window snaps when it or the main window is moved.
constexpr int kFollowGap = 170;
} // namespace

TMoves::TMoves(QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_main(mainWindow)
{
    setWindowTitle(QStringLiteral("Lépések"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListBox1);
    // Move lines are laid out with spaces: a fixed-width font keeps the columns.
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(11);
    ListBox1->setFont(mono);
    setFixedSize(154, 216);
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
