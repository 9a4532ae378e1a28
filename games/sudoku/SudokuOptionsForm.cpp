/*
 * Builds the options dialog: the shared option controls are laid out in one column under a
 * heading, with a lines-colour button and an OK button, at a fixed size. The graphics box and the
 * picture-set list only forward their signals; the game window connects the colour button and
 * reads the controls after exec.
 */
#include "SudokuOptionsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sudoku {

// The pointer members are set from controls, which the header declares before them, so its widgets
// already exist at this point.
TOptions::TOptions(QWidget *parent)
    : QDialog(parent), controls(this), SkillComboBox(controls.skill), chkCheck(controls.autoCheck),
      chkColorize(controls.colorize), chkUseGraphics(controls.useGraphics), ComboBoxNumbers(controls.graphics)
{
    const QString caption = QStringLiteral("Korimbo - Sudoku - Opciók");
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(caption, this);
    QFont big = heading->font();
    big.setPixelSize(15);
    heading->setFont(big);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    layout->addWidget(controls.skillLabel);
    layout->addWidget(SkillComboBox);
    layout->addWidget(chkCheck);
    layout->addWidget(chkColorize);
    layout->addWidget(chkUseGraphics);

    btnLinesColor = new QPushButton(QStringLiteral("Határoló vonalak színe"), this);
    layout->addWidget(btnLinesColor);

    layout->addWidget(controls.graphicsLabel);
    layout->addWidget(ComboBoxNumbers);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    layout->addWidget(btnOK, 0, Qt::AlignHCenter);
    // The layout holds the dialog at its size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(chkUseGraphics, &QCheckBox::clicked, this, &TOptions::useGraphicsClicked);
    // activated fires only on a choice made by the user, not when the list is set from stored
    // options, so loading settings does not change the grid's pictures.
    connect(ComboBoxNumbers, &QComboBox::activated, this, &TOptions::graphicsChosen);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace sudoku
