#pragma once
#include <QWidget>

class QListWidget;

namespace checkers {

// "Lépések": the moves of the game in a small tool window to the left of the main window. It
// cannot be closed; only the option "Lépések mutatása" shows and hides it.
class TMoves : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kStartGap = 163;  // where the main window first puts it
    static constexpr int kFollowGap = 184; // where it goes whenever it is shown or the main window moves

    explicit TMoves(QWidget *mainWindow);

    QListWidget *ListBox1;

    // Left of the main window by `gap` pixels, level with its top.
    void placeBeside(int gap);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *m_main;
};

} // namespace checkers
