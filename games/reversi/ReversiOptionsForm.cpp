/*
 * Builds the options dialog with a game-mode radio group and four colour buttons at fixed
 * positions. The dialog stores nothing itself. The main window connects the buttons, reads the
 * checked mode and sets it from the stored settings.
 */
#include "ReversiOptionsForm.h"

#include "ReversiSettings.h"
#include "app/WindowLook.h"
#include "dialogs/OptionsDialog.h"

#include <QButtonGroup>

namespace reversi {

TOptions::TOptions(QWidget *parent) : QDialog(parent)
{
    setupOptionsDialog(this, QStringLiteral("Reversi"), 281);

    ModeGroup = addRadioGroup(this, QStringLiteral("Játékmód"), ReversiSettings::kModeNames, QRect(8, 48, 281, 64));
    // The dialog starts on the default mode; the main window's readOptions() then checks the
    // stored one.
    chooseInGroup(ModeGroup, ReversiSettings::Options().gameMode);

    BackGroundColorButton = addDialogButton(this, QStringLiteral("Tábla háttérszíne"), QRect(8, 122, 281, 25));
    FieldColorButton = addDialogButton(this, QStringLiteral("Mezők háttérszíne"), QRect(8, 153, 281, 25));
    FirstPlayerColorButton = addDialogButton(this, QStringLiteral("Első játékos színe"), QRect(8, 184, 281, 25));
    SecondPlayerColorButton = addDialogButton(this, QStringLiteral("Második játékos színe"), QRect(8, 215, 281, 25));

    OkButton = addOkButton(this, QRect(111, 254, 75, 25));

    setupFixedWindow(this, 297, 287);
}

} // namespace reversi
