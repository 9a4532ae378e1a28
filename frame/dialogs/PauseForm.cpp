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

void TPause::setVisible(bool visible)
{
    // The size is fixed when the dialog first appears, not when it is built: measuring the big
    // text loads a font of its own, and every game builds its Pause dialog before its window is
    // shown.
    if (visible && !m_sized) {
        m_sized = true;
        setFixedSize(qMax(321, sizeHint().width()), sizeHint().height());
    }
    QDialog::setVisible(visible);
}

void TPause::setTimers(const QList<QTimer *> &timers)
{
    m_timers.clear();
    for (QTimer *t : timers)
        m_timers << t;
}

void TPause::showEvent(QShowEvent *event)
{
    // Only the timers that were running stop, and only those start again.
    m_stopped.clear();
    for (const auto &t : m_timers) {
        if (t && t->isActive()) {
            t->stop();
            m_stopped << t;
        }
    }
    centreOnDesktop(this);
    QDialog::showEvent(event);
}

void TPause::hideEvent(QHideEvent *event)
{
    for (const auto &t : m_stopped)
        if (t)
            t->start();
    m_stopped.clear();
    QDialog::hideEvent(event);
}
