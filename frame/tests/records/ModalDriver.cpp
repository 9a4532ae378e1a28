/*
 * Stands in for the player while a test's modal windows are open. The constructor starts a polling
 * chain of 5 ms single-shot timers, and each poll looks at the active modal widget. A message box
 * gets the next prepared answer, or else its escape or default button. A name dialog gets the next
 * prepared name action, or else Esc. Every box and dialog met is recorded in the public lists. The
 * destructor only raises m_stopped, which ends the chain at its next poll.
 */
#include "ModalDriver.h"

#include "records/ModifyNameForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Polling begins as soon as the driver exists, so a dialog opened by the test's very next call is
// already covered.
ModalDriver::ModalDriver()
{
    schedule();
}

ModalDriver::~ModalDriver()
{
    // A poll timer may still be pending with this object as context; the flag makes any poll that
    // still runs return at once.
    m_stopped = true;
}

void ModalDriver::typeName(const QString &text, Qt::Key key)
{
    m_nameActions.append({text, key, QString(), true});
}

void ModalDriver::clickInNameDialog(const QString &buttonText)
{
    m_nameActions.append({QString(), Qt::Key_unknown, buttonText, false});
}

void ModalDriver::answer(const QString &buttonText)
{
    m_answers.append(buttonText);
}

QStringList ModalDriver::messageTexts() const
{
    QStringList texts;
    for (const Message &m : messages)
        texts << m.text;
    return texts;
}

void ModalDriver::schedule()
{
    // A fresh single-shot timer every time: a timer never fires again inside its own slot, and
    // the slot may well open a nested modal loop.
    QTimer::singleShot(5, this, &ModalDriver::poll);
}

void ModalDriver::poll()
{
    if (m_stopped)
        return;
    // The next poll is booked before acting, because clicking or typing below may open a nested
    // modal window that must be served while this poll has not yet returned.
    schedule();
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;

    // The first queued answer is used up by the next message box, whether or not one of its
    // buttons carries that text.
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        messages.append({box->windowTitle(), box->text(), box->icon()});
        QAbstractButton *button = nullptr;
        if (!m_answers.isEmpty()) {
            const QString wanted = m_answers.takeFirst();
            // With no break, the last button whose text matches is the one clicked.
            for (QAbstractButton *b : box->buttons())
                if (b->text() == wanted)
                    button = b;
        }
        // Without a match the box is closed as Esc would close it: escape button first, then
        // default button, and reject() if it has neither.
        if (!button)
            button = box->escapeButton() ? box->escapeButton() : box->defaultButton();
        if (button)
            button->click();
        else
            box->reject();
        return;
    }

    if (auto *dialog = qobject_cast<TModifyName *>(modal)) {
        QLineEdit *edit = dialog->enterName();
        // The text is recorded before anything is typed, so it shows what the dialog offered.
        nameDialogTexts << edit->text();
        if (m_nameActions.isEmpty()) {
            ++unexpectedNameDialogs;
            QTest::keyClick(edit, Qt::Key_Escape);
            return;
        }
        const NameAction action = m_nameActions.takeFirst();
        // A click action types nothing; if no push button has the wanted text, the dialog is
        // rejected rather than left open.
        if (!action.type) {
            for (QPushButton *b : dialog->findChildren<QPushButton *>())
                if (b->text() == action.button) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
            dialog->reject();
            return;
        }
        // Select-all then Backspace empties the box, so the typed text replaces the old one rather
        // than being added to it.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Printable ASCII is typed key by key; any other character, for example an accented
        // letter, goes in as one key event carrying the whole text.
        bool ascii = true;
        for (QChar c : action.text)
            ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7F;
        if (ascii)
            QTest::keyClicks(edit, action.text);
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, action.text, Qt::NoModifier);
        // The closing key, Return by default or Esc for a cancel, is pressed after the text.
        QTest::keyClick(edit, action.key);
    }
}
