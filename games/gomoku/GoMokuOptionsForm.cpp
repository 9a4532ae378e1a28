/*
 * Builds the options dialog at fixed positions in a 409 by 287 window: radio groups for each
 * player and the level, a board-lines check box, a list of stone sets and three colour buttons.
 * Only the radio groups are given starting choices, taken from the GoMokuSettings defaults. The
 * dialog has no handlers of its own; the main window connects its signals and reads its controls.
 */
#include "GoMokuOptionsForm.h"

#include "GoMokuSettings.h"
#include "app/WindowLook.h"
#include "dialogs/OptionsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

namespace gomoku {

TOptions::TOptions(QWidget *parent) : QDialog(parent)
{
    using namespace GoMokuSettings;
    setupOptionsDialog(this, QStringLiteral("Amőba"), 393);

    // A default-constructed Options supplies each group's first choice, so the dialog matches the
    // settings defaults before any stored values are read.
    const Options defaults;
    FirstPlayerGroup = addRadioGroup(this, QStringLiteral("1. Játékos"), playerNames(), QRect(8, 48, 125, 64));
    chooseInGroup(FirstPlayerGroup, defaults.firstPlayer);
    SecondPlayerGroup = addRadioGroup(this, QStringLiteral("2. Játékos"), playerNames(), QRect(142, 48, 125, 64));
    chooseInGroup(SecondPlayerGroup, defaults.secondPlayer);
    SkillGroup = addRadioGroup(this, QStringLiteral("Nehézségi szint"), skillNames(), QRect(276, 48, 125, 82));
    chooseInGroup(SkillGroup, defaults.skill);

    BoardLinesCheckBox = new QCheckBox(QStringLiteral("Tábla vonalak"), this);
    BoardLinesCheckBox->setGeometry(12, 122, 180, 19);

    auto *piecesLabel = new QLabel(QStringLiteral("Figurák:"), this);
    piecesLabel->setGeometry(12, 146, 180, 16);
    PiecesList = new QListWidget(this);
    PiecesList->setObjectName(QStringLiteral("PiecesList"));
    // One row per set, in set order, so a row number indexes the main window's StoneSets directly.
    for (int i = 0; i < kPieceSetCount; ++i)
        PiecesList->addItem(pieceSetName(i));
    PiecesList->setGeometry(12, 164, 180, 78);
    piecesLabel->setBuddy(PiecesList);

    BorderColorButton = addDialogButton(this, QStringLiteral("Keret háttérszíne"), QRect(210, 146, 191, 25));
    BackgroundColorButton = addDialogButton(this, QStringLiteral("Tábla háttérszíne"), QRect(210, 177, 191, 25));
    FiveColorButton = addDialogButton(this, QStringLiteral("A győztes figurák háttérszíne"), QRect(210, 208, 191, 25));

    OkButton = addOkButton(this, QRect(167, 254, 75, 25));

    setupFixedWindow(this, 409, 287);
}

} // namespace gomoku
