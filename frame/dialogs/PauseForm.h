#pragma once
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QTimer>

class QPushButton;

// The Pause dialog "Korimbo - <game> - Megállítás". While it is open the game's timers stand
// still; when it closes ("Folytatás", Enter, Esc or its close box) they run again. Minimising it
// is no close: the game stays paused under the minimised dialog.
class TPause : public QDialog
{
    Q_OBJECT
public:
    // What a timer does when the dialog closes.
    enum class Resume {
        Always,    // it runs again, whether or not it ran when the dialog opened
        IfRunning, // it runs again only if it ran when the dialog opened
    };

    TPause(const QString &gameCaption, QWidget *parent = nullptr);

    void addTimer(QTimer *timer, Resume resume);
    // Replaces the timers, each of the kind "IfRunning".
    void setTimers(const QList<QTimer *> &timers);
    // A game whose dialog has a size of its own and no minimise box (the dialog then stays on
    // screen for as long as the game is paused).
    void setFixedClientSize(const QSize &size);
    void setCloseBoxOnly();
    QPushButton *resumeButton() const { return m_resume; }
    bool paused() const { return m_paused; }

    void setVisible(bool visible) override;

signals:
    // The game stands still (true) or runs again (false): for what a game holds besides its
    // timers, such as a captured mouse cursor.
    void pausedChanged(bool paused);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Entry
    {
        QPointer<QTimer> timer;
        Resume resume;
        bool wasRunning = false;
    };
    void pause();
    void resume();

    QList<Entry> m_timers;
    QPushButton *m_resume;
    bool m_paused = false;
    bool m_sized = false;
    QSize m_clientSize; // empty: measured from the contents
};
