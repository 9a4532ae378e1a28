/*
 * Drives modal windows from a 5 ms single-shot timer that each poll queues again. A poll looks at
 * the application's active modal widget, records a Seen entry for it, and hands it to the first
 * prepared handler whose match accepts it; that handler is removed, so each answer is used once. A
 * window no handler fits is closed as Esc would close it and counted. A window that stays the
 * active modal past m_timeoutMs adds a test failure and is closed or hidden. m_acting keeps a poll
 * run from a nested event loop from answering a window whose action is still running.
 */
#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

ModalDriver::ModalDriver(int timeoutMs) : m_timeoutMs(timeoutMs)
{
    // The first poll is queued here, and each poll queues the next, so polling goes on while any
    // event loop spins (the test's exec() or qWait).
    schedule();
}

ModalDriver::~ModalDriver()
{
    // From here on any poll that runs returns without queueing another, so polling ends.
    m_stopped = true;
}

void ModalDriver::when(Match match, Act act)
{
    // Handlers are kept in the order added and poll tries them in that order, so when two match
    // the same window the earlier one wins.
    m_handlers.append({std::move(match), std::move(act)});
}

void ModalDriver::whenTitle(const QString &title, Act act)
{
    // The title is copied into the match and compared exactly, case and all.
    when([title](QWidget *w) { return w->windowTitle() == title; }, std::move(act));
}

ModalDriver::Act ModalDriver::click(const QString &buttonText)
{
    return [buttonText](QWidget *w) {
        // Only visible buttons count, and the text must match exactly with any mnemonic ampersand,
        // e.g. "&Nem"; the first such button found is clicked.
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            if (b->text() == buttonText && b->isVisible()) {
                b->click();
                return;
            }
        // A missing button is a non-fatal failure, and the window is still closed, so the test
        // goes on instead of waiting for the timeout.
        ADD_FAILURE() << "no button \"" << buttonText.toStdString() << "\" in \"" << w->windowTitle().toStdString()
                      << "\"";
        closeAsEscWould(w);
    };
}

ModalDriver::Act ModalDriver::type(const QString &text, Qt::Key key)
{
    return [text, key](QWidget *w) {
        auto *edit = w->findChild<QLineEdit *>();
        if (!edit) {
            ADD_FAILURE() << "no edit box in \"" << w->windowTitle().toStdString() << "\"";
            closeAsEscWould(w);
            return;
        }
        edit->setFocus();
        edit->selectAll();
        // Selecting all and pressing Backspace clears the old text through the keyboard, so the
        // edit's own key handling runs as it would for a player.
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Only printable ASCII (0x20 to 0x7E) is typed key by key; "Ödön" contains Ö, so it is
        // sent as one event.
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7F;
        if (ascii)
            QTest::keyClicks(edit, text);
        else // QTest types only Latin-1 through key codes: send the whole text as one key event
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text, Qt::NoModifier);
        // Qt::Key_unknown means no closing key; the default Return is what fires returnPressed in
        // a dialog that listens for it.
        if (key != Qt::Key_unknown)
            QTest::keyClick(edit, key);
    };
}

ModalDriver::Act ModalDriver::pressKey(Qt::Key key)
{
    // The key is sent to the window itself, so the window's own key handling decides what happens.
    return [key](QWidget *w) { QTest::keyClick(w, key); };
}

ModalDriver::Act ModalDriver::reject()
{
    return [](QWidget *w) {
        // Windows that are not QDialogs have no reject(), so they are only closed.
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
        else
            w->close();
    };
}

ModalDriver::Act ModalDriver::accept()
{
    return [](QWidget *w) {
        // As in reject(), a window that is not a QDialog is only closed.
        if (auto *d = qobject_cast<QDialog *>(w))
            d->accept();
        else
            w->close();
    };
}

void ModalDriver::closeAsEscWould(QWidget *w)
{
    // A message box is answered with its escape button, or its default button when it has none, so
    // exec() returns that button's code.
    if (auto *box = qobject_cast<QMessageBox *>(w)) {
        QAbstractButton *button = box->escapeButton();
        if (!button)
            button = box->defaultButton();
        if (button) {
            button->click();
            return;
        }
    }
    // Other dialogs are rejected, which a dialog can refuse by overriding reject(); plain widgets
    // are closed.
    if (auto *d = qobject_cast<QDialog *>(w))
        d->reject();
    else
        w->close();
}

bool ModalDriver::waitUntilDone(int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    // qWait runs the event loop, and that is what lets poll fire and use up the handlers.
    while (!m_handlers.isEmpty() && t.elapsed() < timeoutMs)
        QTest::qWait(10);
    // Handlers still left at the timeout make this false; pending() tells how many remain.
    return m_handlers.isEmpty();
}

QStringList ModalDriver::titles() const
{
    QStringList list;
    for (const Seen &s : seen)
        list << s.title;
    return list;
}

QList<ModalDriver::Seen> ModalDriver::messages() const
{
    QList<Seen> list;
    for (const Seen &s : seen)
        if (s.className == QLatin1String("QMessageBox"))
            list << s;
    return list;
}

QStringList ModalDriver::messageTexts() const
{
    QStringList list;
    for (const Seen &s : seen)
        if (s.className == QLatin1String("QMessageBox"))
            list << s.text;
    return list;
}

QStringList ModalDriver::editTexts() const
{
    QStringList list;
    // editText is null only when the window had no edit box; poll stores an empty, non-null text
    // for an empty box, so such a box still counts here.
    for (const Seen &s : seen)
        if (!s.editText.isNull())
            list << s.editText;
    return list;
}

void ModalDriver::schedule()
{
    // A fresh single-shot timer every time: a timer does not fire again inside its own slot, and
    // an action may well open a nested modal loop.
    QTimer::singleShot(5, this, &ModalDriver::poll);
}

void ModalDriver::poll()
{
    if (m_stopped)
        return;
    // The next poll is queued first, so it still fires when the action below enters a nested modal
    // loop that keeps this call from returning.
    schedule();
    QWidget *modal = QApplication::activeModalWidget();
    // With no visible modal window the tracked window is dropped, so the next window starts its
    // own clock.
    if (!modal || !modal->isVisible()) {
        m_current = nullptr;
        return;
    }
    if (modal != m_current) {
        m_current = modal;
        m_currentSince.start();
    } else if (m_currentSince.elapsed() > m_timeoutMs) {
        ADD_FAILURE() << "the modal window \"" << modal->windowTitle().toStdString() << "\" stayed open for "
                      << m_timeoutMs << " ms";
        // Restarting the clock makes a window that refuses to close fail again only after another
        // full timeout, not on every poll.
        m_currentSince.start();
        closeAsEscWould(modal);
        // Hiding ends exec() for a dialog whose reject() does nothing, so the test gets control
        // back.
        if (modal->isVisible())
            modal->hide();
        return;
    }
    if (m_acting.contains(modal))
        return; // its action is still running (and has opened nothing newer)

    Seen s;
    s.title = modal->windowTitle();
    s.className = QString::fromLatin1(modal->metaObject()->className());
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        s.text = box->text();
        s.icon = box->icon();
        // Subclasses of QMessageBox are recorded under the base class name, which is the name
        // messages() and messageTexts() filter on.
        s.className = QStringLiteral("QMessageBox");
    }
    // Only the first QLineEdit child found is read.
    if (auto *edit = modal->findChild<QLineEdit *>())
        s.editText = edit->text().isNull() ? QStringLiteral("") : edit->text();
    seen.append(s);

    for (int i = 0; i < m_handlers.size(); ++i) {
        if (!m_handlers[i].match(modal))
            continue;
        // takeAt removes the handler before it runs, so a modal window opened by the action cannot
        // be matched by the same handler; at most one handler acts per poll.
        const Act act = m_handlers.takeAt(i).act;
        seen.last().answered = true;
        // While the action runs, nested polls find the window in m_acting and leave it alone.
        m_acting.append(modal);
        act(modal);
        m_acting.removeAll(modal);
        // QPointer entries become null when their window is deleted, so those entries are swept
        // out here.
        m_acting.removeAll(nullptr);
        return;
    }
    // The unmatched window is marked as acting too, because closing it can itself run a nested
    // loop.
    ++unexpected;
    m_acting.append(modal);
    closeAsEscWould(modal);
    m_acting.removeAll(modal);
    m_acting.removeAll(nullptr);
}
