#pragma once
#include <QRect>
#include <QString>
#include <QStringList>

class QBoxLayout;
class QButtonGroup;
class QDialog;
class QLabel;
class QPushButton;
class QWidget;

// What every game's options dialog starts with: the caption "Korimbo - <game> - Opciók", a modal
// dialog with only a close box, and the raised title panel with the same text across its top
// (at (8, 8), `width` pixels wide, 33 high). Returns the panel.
QLabel *setupOptionsDialog(QDialog *dialog, const QString &game, int width);

// The one way a radio group shows a value: the button with this id is chosen, or none when no
// button has it. A game's settings module has already turned a missing or damaged stored value
// into what the game plays, so "none" only shows where -1 is a real state of the game.
void chooseInGroup(QButtonGroup *group, int id);

// The one radio-group builder: a titled group box holding one radio button per item, stacked top
// to bottom; the buttons' ids in the returned group are the items' indexes. None is chosen yet.
// The box is placed at `place` in a dialog laid out by hand ...
QButtonGroup *addRadioGroup(QWidget *parent, const QString &title, const QStringList &items, QRect place);
// ... or added to a layout (an options page of the main menu), its buttons kept at the top.
QButtonGroup *addRadioGroup(QBoxLayout *layout, const QString &title, const QStringList &items);

// A push button of an options dialog (a colour or a picture to choose) at `place`. It does not
// take Enter: that stays with the dialog's OK button.
QPushButton *addDialogButton(QWidget *parent, const QString &text, QRect place);

// The dialog's "OK" button at `place`: the default button, and it accepts the dialog.
QPushButton *addOkButton(QDialog *dialog, QRect place);
