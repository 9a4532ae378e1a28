#pragma once
#include <QRect>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QDialog;
class QLabel;
class QPushButton;
class QWidget;

// What every game's options dialog starts with: the caption "Korimbo - <game> - Opciók", a modal
// dialog with only a close box, and the raised title panel with the same text across its top
// (at (8, 8), `width` pixels wide, 33 high). Returns the panel.
QLabel *setupOptionsDialog(QDialog *dialog, const QString &game, int width);

// Chooses the button of a radio group with this id, or none when no button has it (a stored -1:
// nothing chosen yet).
void chooseInGroup(QButtonGroup *group, int id);

// A titled group box at `place` holding one radio button per item, stacked top to bottom; the
// buttons' ids in the returned group are the items' indexes. None is chosen yet.
QButtonGroup *addRadioGroup(QWidget *parent, const QString &title, const QStringList &items, QRect place);

// A push button of an options dialog (a colour or a picture to choose) at `place`. It does not
// take Enter: that stays with the dialog's OK button.
QPushButton *addDialogButton(QWidget *parent, const QString &text, QRect place);

// The dialog's "OK" button at `place`: the default button, and it accepts the dialog.
QPushButton *addOkButton(QDialog *dialog, QRect place);
