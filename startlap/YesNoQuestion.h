#pragma once
#include <QString>

class QDialog;
class QPushButton;

// The small questions of the updater: a sunken panel with the text over "Igen" (the default
// button) and "Nem" (rejects the dialog), in a fixed 360 x 110 dialog with only a close box.
void buildYesNoQuestion(QDialog *dialog, const QString &caption, const QString &text, QPushButton *&yes,
                        QPushButton *&no);
