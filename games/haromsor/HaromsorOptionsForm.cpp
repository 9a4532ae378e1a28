/*
 * Builds the options dialog with a skill radio group, a game-mode radio group, a computer-starts
 * check box and an OK button. Both groups are preselected from a default HaromsorSettings::Options
 * until the main window loads the stored values.
 */
#include "HaromsorOptionsForm.h"

#include "HaromsorSettings.h"
#include "app/WindowLook.h"
#include "dialogs/OptionsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>

namespace haromsor {

TOptions::TOptions(QWidget *parent) : QDialog(parent)
{
    setupOptionsDialog(this, QStringLiteral("Tic Tac Toe"), 297);

    SkillGroup = addRadioGroup(this, QStringLiteral("Nehézségi szint"),
                            {QStringLiteral("Nagyon Könnyű"), QStringLiteral("Könnyű"), QStringLiteral("Közepes"),
                             QStringLiteral("Nehéz")},
                            QRect(8, 48, 297, 100));
    chooseInGroup(SkillGroup, HaromsorSettings::Options().skill);
    ModeGroup = addRadioGroup(this, QStringLiteral("Játékmód"), HaromsorSettings::kModeNames, QRect(8, 156, 297, 66));
    chooseInGroup(ModeGroup, HaromsorSettings::Options().gameMode);
    CpuFirstCheckBox = new QCheckBox(QStringLiteral("Számítógép kezdjen?"), this);
    CpuFirstCheckBox->setGeometry(14, 230, 280, 19);

    OkButton = addOkButton(this, QRect(119, 258, 75, 25));

    setupFixedWindow(this, 313, 291);
}

void TOptions::done(int result)
{
    // closed is emitted before QDialog::done, so its listener reads the controls while the dialog
    // is still open; accept, reject and the window's close button all pass through done.
    emit closed();
    QDialog::done(result);
}

} // namespace haromsor
