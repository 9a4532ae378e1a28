#pragma once
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QTimer>

class QPushButton;

// The Pause dialog "Korimbo - <game> - Megállítás". While it is shown the game's timers stand
// still; however it closes ("Folytatás", Enter, Esc or its close box) they run again.
class TPause : public QDialog
{
    Q_OBJECT
public:
    TPause(const QString &gameCaption, QWidget *parent = nullptr);

    // The timers the dialog stops while it is shown.
    void setTimers(const QList<QTimer *> &timers);
    QPushButton *resumeButton() const { return m_resume; }
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QList<QPointer<QTimer>> m_timers;
    QList<QPointer<QTimer>> m_stopped;
    QPushButton *m_resume;
    bool m_sized = false;
};
