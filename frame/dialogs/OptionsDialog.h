#pragma once
#include <QString>

class QButtonGroup;
class QDialog;
class QLabel;

// What every game's options dialog starts with: the caption "Korimbo - <game> - Opciók", a modal
// dialog with only a close box, and the raised title panel with the same text across its top
// (at (8, 8), `width` pixels wide, 33 high). Returns the panel.
QLabel *setupOptionsDialog(QDialog *dialog, const QString &game, int width);

// Chooses the button of a radio group with this id, or none when no button has it (a stored -1:
// nothing chosen yet).
void chooseInGroup(QButtonGroup *group, int id);
