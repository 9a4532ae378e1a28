#pragma once
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>

// Plays the player's part in the modal windows a test opens: answers message boxes and types
// into the name dialogs, from a list of prepared answers. Whatever finds no prepared answer is
// closed the way Esc would close it, so a test never hangs on a dialog.
class ModalDriver : public QObject
{
    Q_OBJECT
public:
    struct Message
    {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
    };

    ModalDriver();
    ~ModalDriver() override;

    // The next name dialog: replace the edit box's text by `text`, typed, then press `key`.
    void typeName(const QString &text, Qt::Key key = Qt::Key_Return);
    // The next name dialog: click the button with this text, typing nothing.
    void clickInNameDialog(const QString &buttonText);
    // The next message box that has a button with this text gets it clicked.
    void answer(const QString &buttonText);

    QList<Message> messages;       // every message box seen, in order
    QStringList messageTexts() const;
    QStringList nameDialogTexts;   // the edit box's text each time the driver acted in a name dialog
    int unexpectedNameDialogs = 0; // name dialogs closed for want of an answer

private:
    struct NameAction
    {
        QString text;
        Qt::Key key = Qt::Key_Return;
        QString button;
        bool type = true;
    };
    void poll();
    void schedule();

    QList<NameAction> m_nameActions;
    QStringList m_answers;
    bool m_stopped = false;
};
