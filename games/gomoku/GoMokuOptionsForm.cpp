#include "GoMokuOptionsForm.h"

#include "GoMokuSettings.h"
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

namespace {

QButtonGroup *radioGroup(QWidget *parent, const QString &title, const QStringList &items, int chosen, QRect place)
{
    auto *box = new QGroupBox(title, parent);
    box->setGeometry(place);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(10, 4, 8, 4);
    layout->setSpacing(2);
    auto *group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], box);
        layout->addWidget(radio);
        group->addButton(radio, i);
        radio->setChecked(i == chosen);
    }
    return group;
}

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
    using namespace GoMokuSettings;
    setupOptionsDialog(this, QStringLiteral("Amőba"), 393);

    FirstPlayerGroup = radioGroup(this, QStringLiteral("1. Játékos"), playerNames(), 0, QRect(8, 48, 125, 64));
    SecondPlayerGroup = radioGroup(this, QStringLiteral("2. Játékos"), playerNames(), 1, QRect(142, 48, 125, 64));
    SkillGroup = radioGroup(this, QStringLiteral("Nehézségi szint"), skillNames(), 1, QRect(276, 48, 125, 82));

    BoardLinesCheckBox = new QCheckBox(QStringLiteral("Tábla vonalak"), this);
    BoardLinesCheckBox->setGeometry(12, 122, 180, 19);

    auto *piecesLabel = new QLabel(QStringLiteral("Figurák:"), this);
    piecesLabel->setGeometry(12, 146, 180, 16);
    PiecesList = new QListWidget(this);
    PiecesList->setObjectName(QStringLiteral("PiecesList"));
    for (int i = 0; i < kPieceSetCount; ++i)
        PiecesList->addItem(pieceSetName(i));
    PiecesList->setGeometry(12, 164, 180, 78);
    piecesLabel->setBuddy(PiecesList);

    BorderColorButton = button(this, QStringLiteral("Keret háttérszíne"), QRect(210, 146, 191, 25));
    BackgroundColorButton = button(this, QStringLiteral("Tábla háttérszíne"), QRect(210, 177, 191, 25));
    FiveColorButton = button(this, QStringLiteral("A győztes figurák háttérszíne"), QRect(210, 208, 191, 25));

    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setDefault(true);
    OkButton->setGeometry(167, 254, 75, 25);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

    setupFixedWindow(this, 409, 287);
}
