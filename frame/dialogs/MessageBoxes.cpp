/*
 * Builds every message box of the Msg namespace from two helpers, and each box runs modally with
 * exec and shows its text as plain text. show gives a single OK button that both Enter and Esc
 * press. ask gives two buttons, the first being the default and the second answering Esc, and
 * returns whether the first was clicked.
 */
#include "dialogs/MessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
// Messages may carry names and paths the player typed or the settings file holds: they are shown
// as they stand, never read as markup.
void show(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text)
{
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

bool ask(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text, const QString &yesText,
         const QString &noText)
{
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton *yes = box.addButton(yesText, QMessageBox::YesRole);
    QPushButton *no = box.addButton(noText, QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    // Because the escape button is set, closing the box with its close box counts as a click on
    // no. Only a real click on yes, or Enter, returns true.
    return box.clickedButton() == yes;
}
} // namespace

namespace Msg {
void information(QWidget *parent, const QString &text)
{
    show(parent, QMessageBox::Information, kInformation, text);
}

void warning(QWidget *parent, const QString &text)
{
    show(parent, QMessageBox::Warning, kWarning, text);
}

void error(QWidget *parent, const QString &text)
{
    show(parent, QMessageBox::Critical, kError, text);
}

bool confirm(QWidget *parent, const QString &text)
{
    return ask(parent, QMessageBox::Question, kConfirmation, text, QStringLiteral("&Igen"), QStringLiteral("&Nem"));
}

// The caption is the caller's choice, defaulting to kConfirmation; the buttons are fixed, so true
// means "OK".
bool okCancel(QWidget *parent, const QString &text, const QString &caption)
{
    return ask(parent, QMessageBox::Question, caption, text, QStringLiteral("OK"), QStringLiteral("Mégse"));
}
} // namespace Msg
