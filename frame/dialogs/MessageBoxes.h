#pragma once
#include <QString>

class QWidget;

// The pack's message boxes: Hungarian captions and buttons, modal over the given window.
namespace Msg {
inline const QString kInformation = QStringLiteral("Információ");
inline const QString kWarning = QStringLiteral("Figyelmeztetés");
inline const QString kError = QStringLiteral("Hiba");
inline const QString kConfirmation = QStringLiteral("Megerősítés");

void information(QWidget *parent, const QString &text);
void warning(QWidget *parent, const QString &text);
void error(QWidget *parent, const QString &text);
// "&Igen" / "&Nem"; true for "Igen". Esc answers "Nem".
bool confirm(QWidget *parent, const QString &text);
// "OK" / "Mégse"; true for "OK". Esc answers "Mégse".
bool okCancel(QWidget *parent, const QString &text, const QString &caption = kConfirmation);
} // namespace Msg
