/*
 * Lays out the chess options dialog at fixed pixel positions: radio groups for the two players and
 * the level, four check boxes, the piece-set list with its label, five colour buttons and an OK
 * button. The dialog only creates these controls and exposes them as public members; the main
 * window connects them to the board. done() emits closed before the dialog shuts, and the main
 * window uses that signal to write the settings.
 */
#include "ChessOptionsForm.h"

#include "ChessSettings.h"
#include "app/WindowLook.h"
#include "dialogs/OptionsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

namespace chess {

TOptions::TOptions(QWidget *parent) : QDialog(parent)
{
    setupOptionsDialog(this, QStringLiteral("Sakk"), 393);

    // Both player groups share these labels, so in each group id 0 is a person and id 1 the
    // computer.
    const QStringList players{QStringLiteral("Személy"), QStringLiteral("Számítógép")};
    WhiteGroup = addRadioGroup(this, QStringLiteral("Fehér játékos"), players, QRect(8, 48, 125, 64));
    BlackGroup = addRadioGroup(this, QStringLiteral("Fekete játékos"), players, QRect(142, 48, 125, 64));
    SkillGroup = addRadioGroup(this, QStringLiteral("Nehézségi szint"), {QStringLiteral("Könnyű"), QStringLiteral("Nehéz")},
                            QRect(276, 48, 125, 64));

    BoardLinesCheckBox = new QCheckBox(QStringLiteral("Tábla vonalak"), this);
    BoardLinesCheckBox->setGeometry(12, 122, 180, 19);
    CoordinatesCheckBox = new QCheckBox(QStringLiteral("Koordináták"), this);
    CoordinatesCheckBox->setGeometry(12, 144, 180, 19);
    WhiteOnTopCheckBox = new QCheckBox(QStringLiteral("Tábla megfordítva"), this);
    WhiteOnTopCheckBox->setGeometry(12, 166, 180, 19);
    MovesCheckBox = new QCheckBox(QStringLiteral("Lépések mutatása"), this);
    MovesCheckBox->setGeometry(12, 188, 180, 19);

    auto *setsLabel = new QLabel(QStringLiteral("Figurakészlet:"), this);
    setsLabel->setGeometry(12, 214, 180, 16);
    PieceSetList = new QListWidget(this);
    PieceSetList->setObjectName(QStringLiteral("PieceSetList"));
    // One row per piece set, in pieceSetName order, so the current row is the index applyPieceSet
    // receives.
    for (int i = 0; i < ChessSettings::kPieceSetCount; ++i)
        PieceSetList->addItem(ChessSettings::pieceSetName(i));
    PieceSetList->setGeometry(12, 232, 180, 120);
    setsLabel->setBuddy(PieceSetList);

    BorderColorButton = addDialogButton(this, QStringLiteral("Keret színe"), QRect(210, 122, 191, 25));
    BorderFontColorButton = addDialogButton(this, QStringLiteral("Keret betűszíne"), QRect(210, 153, 191, 25));
    LightColorButton = addDialogButton(this, QStringLiteral("Világos mező színe"), QRect(210, 184, 191, 25));
    DarkColorButton = addDialogButton(this, QStringLiteral("Sötét mező színe"), QRect(210, 215, 191, 25));
    LinesColorButton = addDialogButton(this, QStringLiteral("Tábla vonalak színe"), QRect(210, 246, 191, 25));

    OkButton = addOkButton(this, QRect(167, 364, 75, 25));

    setupFixedWindow(this, 409, 397);
}

void TOptions::done(int result)
{
    // Emitted before QDialog::done, for accept, reject and a closed window alike, since each of
    // them passes through done().
    emit closed();
    QDialog::done(result);
}

} // namespace chess
