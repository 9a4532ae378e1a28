/*
 * Builds the options dialog at fixed positions: a mode radio group and a piece-set list set from
 * the saved options, three check boxes, six colour buttons and an OK button. No signal is
 * connected in this constructor, so nothing in the dialog acts until its owner connects the
 * controls.
 */
#include "CheckersOptionsForm.h"

#include "CheckersSettings.h"
#include "app/WindowLook.h"
#include "dialogs/OptionsDialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

namespace checkers {

TOptions::TOptions(QWidget *parent) : QDialog(parent)
{
    setupOptionsDialog(this, QStringLiteral("Dáma"), 393);

    ModeGroup = addRadioGroup(this, QStringLiteral("Játékmód"), CheckersSettings::kModeNames, QRect(8, 48, 185, 64));
    // The saved mode is an index into kModeNames, which is also the order of the group's buttons.
    chooseInGroup(ModeGroup, CheckersSettings::Options().gameMode);

    CoordinatesCheckBox = new QCheckBox(QStringLiteral("Koordináták"), this);
    CoordinatesCheckBox->setGeometry(12, 122, 180, 19);
    // The coordinates and moves boxes start checked and the lines box starts clear; this
    // constructor reads none of the three from the saved options.
    CoordinatesCheckBox->setChecked(true);
    BoardLinesCheckBox = new QCheckBox(QStringLiteral("Tábla vonalak"), this);
    BoardLinesCheckBox->setGeometry(12, 144, 180, 19);
    MovesCheckBox = new QCheckBox(QStringLiteral("Lépések mutatása"), this);
    MovesCheckBox->setGeometry(12, 166, 180, 19);
    MovesCheckBox->setChecked(true);

    auto *setsLabel = new QLabel(QStringLiteral("Bábukészlet:"), this);
    setsLabel->setGeometry(12, 194, 180, 16);
    PieceSetList = new QListWidget(this);
    PieceSetList->setObjectName(QStringLiteral("PieceSetList"));
    for (int i = 0; i < CheckersSettings::kPieceSetCount; ++i)
        PieceSetList->addItem(CheckersSettings::pieceSetName(i));
    // The rows are the set indices 0 .. kPieceSetCount - 1 in order, so the saved set index is the
    // row to select.
    PieceSetList->setCurrentRow(CheckersSettings::Options().pieceSet);
    PieceSetList->setGeometry(12, 212, 180, 78);
    setsLabel->setBuddy(PieceSetList);

    BorderColorButton = addDialogButton(this, QStringLiteral("Keret színe"), QRect(210, 52, 191, 25));
    BorderFontColorButton = addDialogButton(this, QStringLiteral("Keret betűszíne"), QRect(210, 92, 191, 25));
    LightColorButton = addDialogButton(this, QStringLiteral("Világos mező színe"), QRect(210, 132, 191, 25));
    DarkColorButton = addDialogButton(this, QStringLiteral("Sötét mező színe"), QRect(210, 172, 191, 25));
    LinesColorButton = addDialogButton(this, QStringLiteral("Tábla vonalak színe"), QRect(210, 212, 191, 25));
    SelectedColorButton = addDialogButton(this, QStringLiteral("Kiválasztott mező színe"), QRect(210, 252, 191, 25));

    OkButton = addOkButton(this, QRect(167, 302, 75, 25));

    setupFixedWindow(this, 409, 335);
}

} // namespace checkers
