#include "ReversiOptionsForm.h"

#include "app/WindowLook.h"
#include "dialogs/OptionsDialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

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
    setupOptionsDialog(this, QStringLiteral("Reversi"), 281);

    auto *box = new QGroupBox(QStringLiteral("Játékmód"), this);
    box->setGeometry(8, 48, 281, 64);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(10, 4, 8, 4);
    layout->setSpacing(2);
    ModeGroup = new QButtonGroup(box);
    const QStringList modes{QStringLiteral("Személy - Számítógép"), QStringLiteral("Személy - Személy")};
    for (int i = 0; i < modes.size(); ++i) {
        auto *radio = new QRadioButton(modes[i], box);
        layout->addWidget(radio);
        ModeGroup->addButton(radio, i);
    }
    ModeGroup->button(0)->setChecked(true);

    BackGroundColorButton = button(this, QStringLiteral("Tábla háttérszíne"), QRect(8, 122, 281, 25));
    FieldColorButton = button(this, QStringLiteral("Mezők háttérszíne"), QRect(8, 153, 281, 25));
    FirstPlayerColorButton = button(this, QStringLiteral("Első játékos színe"), QRect(8, 184, 281, 25));
    SecondPlayerColorButton = button(this, QStringLiteral("Második játékos színe"), QRect(8, 215, 281, 25));

    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setDefault(true);
    OkButton->setGeometry(111, 254, 75, 25);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

    setupFixedWindow(this, 297, 287);
}
