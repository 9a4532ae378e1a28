#pragma once
#include <QWidget>

class QListWidget;

// "Lépések": the moves of the game, in a small tool window beside the main window. It cannot be
// closed; the option "Lépések mutatása" shows and hides it, and it keeps to the main window's left.
class TMoves : public QWidget
{
    Q_OBJECT
public:
    // Where it goes when the option shows it, and where it snaps whenever it or the main window
    // is moved: this many pixels left of the main window's left edge.
    static constexpr int kShowGap = 163;
    static constexpr int kFollowGap = 170;

    explicit TMoves(QWidget *mainWindow);

    QListWidget *ListBox1;

    // Places the window `gap` pixels left of the main window's left edge, level with its top.
    void placeBeside(int gap);

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    QWidget *m_main;
    bool m_placing = false;
};
