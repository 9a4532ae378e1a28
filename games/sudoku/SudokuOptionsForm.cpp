#include "SudokuOptionsForm.h"

#include "SudokuSettings.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sudoku {

TOptions::TOptions(QWidget *parent) : QDialog(parent)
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

    layout->addWidget(new QLabel(QStringLiteral("Nehézségi szint:"), this));
    SkillComboBox = new QComboBox(this);
    SkillComboBox->addItems(SudokuSettings::levelNames());
    layout->addWidget(SkillComboBox);

    chkCheck = new QCheckBox(QStringLiteral("Automata ellenőrzés"), this);
    chkColorize = new QCheckBox(QStringLiteral("Vízszintes, függőleges és aktuális számmal kijelölt cellák színezése"), this);
    chkUseGraphics = new QCheckBox(QStringLiteral("Grafikus felület használata"), this);
    layout->addWidget(chkCheck);
    layout->addWidget(chkColorize);
    layout->addWidget(chkUseGraphics);

    btnLinesColor = new QPushButton(QStringLiteral("Határoló vonalak színe"), this);
    layout->addWidget(btnLinesColor);

    layout->addWidget(new QLabel(QStringLiteral("Grafika:"), this));
    ComboBoxNumbers = new QComboBox(this);
    ComboBoxNumbers->addItems(SudokuSettings::graphicsNames());
    ComboBoxNumbers->setCurrentIndex(-1);
    layout->addWidget(ComboBoxNumbers);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    layout->addWidget(btnOK, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(chkUseGraphics, &QCheckBox::toggled, this, &TOptions::useGraphicsChanged);
    connect(chkUseGraphics, &QCheckBox::clicked, this, &TOptions::useGraphicsClicked);
    connect(btnLinesColor, &QPushButton::clicked, this, [this] {
        const QColor color = QColorDialog::getColor(Qt::black, this);
        if (color.isValid())
            emit linesColorChosen(color);
    });
    connect(ComboBoxNumbers, &QComboBox::activated, this, &TOptions::graphicsChosen);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TOptions::useGraphicsChanged(bool checked)
{
    if (checked)
        chkColorize->setChecked(false);
    chkColorize->setEnabled(!checked);
}

} // namespace sudoku
