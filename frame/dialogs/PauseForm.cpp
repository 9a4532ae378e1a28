#include "dialogs/PauseForm.h"

#include "app/WindowLook.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TPause::TPause(const QString &gameCaption, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(korimboCaption(gameCaption, QStringLiteral("Megállítás")));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 12, 8, 8);
    auto *text = new QLabel(QStringLiteral("Játék megállítva!"), this);
    QFont big = korimboFont();
    big.setPixelSize(33);
    text->setFont(big);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    layout->addSpacing(8);
    m_resume = new QPushButton(QStringLiteral("Folytatás"), this);
    m_resume->setDefault(true);
    m_resume->setAutoDefault(true);
    m_resume->setMinimumHeight(25);
    connect(m_resume, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(m_resume);
}

void TPause::setFixedClientSize(const QSize &size)
{
    m_clientSize = size;
    m_sized = false;
}

void TPause::setCloseBoxOnly()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void TPause::addTimer(QTimer *timer, Resume resume)
{
    m_timers.append({timer, resume});
}

void TPause::setTimers(const QList<QTimer *> &timers)
{
    m_timers.clear();
    for (QTimer *t : timers)
        addTimer(t, Resume::IfRunning);
}

// A restored (un-minimised) dialog is shown again: it is still the same pause.
void TPause::showEvent(QShowEvent *event)
{
    if (!m_paused)
        pause();
    centreOnDesktop(this);
    QDialog::showEvent(event);
}

// Every way of closing the dialog ends here; minimising does not (the window system hides a
// minimised window without it).
void TPause::setVisible(bool visible)
{
    // The size is fixed when the dialog first appears, not when it is built: measuring the big
    // text loads a font of its own, and every game builds its Pause dialog before its window is
    // shown.
    if (visible && !m_sized) {
        m_sized = true;
        if (m_clientSize.isValid())
            setFixedSize(m_clientSize);
        else
            setFixedSize(qMax(321, sizeHint().width()), sizeHint().height());
    }
    QDialog::setVisible(visible);
    if (!visible && m_paused)
        resume();
}

void TPause::pause()
{
    m_paused = true;
    for (Entry &e : m_timers) {
        e.wasRunning = e.timer && e.timer->isActive();
        if (e.timer)
            e.timer->stop();
    }
    emit pausedChanged(true);
}

void TPause::resume()
{
    m_paused = false;
    for (const Entry &e : m_timers)
        if (e.timer && (e.resume == Resume::Always || e.wasRunning))
            e.timer->start();
    emit pausedChanged(false);
}
