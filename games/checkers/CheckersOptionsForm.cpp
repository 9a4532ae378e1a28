#include "CheckersOptionsForm.h"

#include "CheckersSettings.h"
#include "app/WindowLook.h"
#include "dialogs/OptionsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace checkers {

namespace {

QPushButton *button(QWidget *parent, const QString &text, QRect place)
{
    auto *b = new QPushButton(text, parent);
    b->setGeometry(place);
    b->setAutoDefault(false);
    return b;
}

} // namespace

TOptions::TOptions(QWidget *parent) : QDialog(parent)
{
    setupOptionsDialog(this, QStringLiteral("Dáma"), 393);

    auto *box = new QGroupBox(QStringLiteral("Játékmód"), this);
    box->setGeometry(8, 48, 185, 64);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(10, 4, 8, 4);
    boxLayout->setSpacing(2);
    ModeGroup = new QButtonGroup(box);
    for (int i = 0; i < CheckersSettings::kModeNames.size(); ++i) {
        auto *radio = new QRadioButton(CheckersSettings::kModeNames[i], box);
        boxLayout->addWidget(radio);
        ModeGroup->addButton(radio, i);
    }
    ModeGroup->button(0)->setChecked(true);

    CoordinatesCheckBox = new QCheckBox(QStringLiteral("Koordináták"), this);
    CoordinatesCheckBox->setGeometry(12, 122, 180, 19);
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
    PieceSetList->setCurrentRow(CheckersSettings::kDefaultPieceSet);
    PieceSetList->setGeometry(12, 212, 180, 78);
    setsLabel->setBuddy(PieceSetList);

    BorderColorButton = button(this, QStringLiteral("Keret színe"), QRect(210, 52, 191, 25));
    BorderFontColorButton = button(this, QStringLiteral("Keret betűszíne"), QRect(210, 92, 191, 25));
    LightColorButton = button(this, QStringLiteral("Világos mező színe"), QRect(210, 132, 191, 25));
    DarkColorButton = button(this, QStringLiteral("Sötét mező színe"), QRect(210, 172, 191, 25));
    LinesColorButton = button(this, QStringLiteral("Tábla vonalak színe"), QRect(210, 212, 191, 25));
    SelectedColorButton = button(this, QStringLiteral("Kiválasztott mező színe"), QRect(210, 252, 191, 25));

    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setDefault(true);
    OkButton->setGeometry(167, 302, 75, 25);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

    setupFixedWindow(this, 409, 335);
}

} // namespace checkers
