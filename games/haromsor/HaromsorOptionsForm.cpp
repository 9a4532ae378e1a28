#include "HaromsorOptionsForm.h"

#include "HaromsorSettings.h"
#include "app/WindowLook.h"
#include "dialogs/OptionsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QButtonGroup *radioGroup(QWidget *parent, const QString &title, const QStringList &items, QRect place)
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
    }
    return group;
}

} // namespace

TOptions::TOptions(QWidget *parent) : QDialog(parent)
{
    setupOptionsDialog(this, QStringLiteral("Tic Tac Toe"), 297);

    SkillGroup = radioGroup(this, QStringLiteral("Nehézségi szint"),
                            {QStringLiteral("Nagyon Könnyű"), QStringLiteral("Könnyű"), QStringLiteral("Közepes"),
                             QStringLiteral("Nehéz")},
                            QRect(8, 48, 297, 100));
    SkillGroup->button(1)->setChecked(true);
    ModeGroup = radioGroup(this, QStringLiteral("Játékmód"), HaromsorSettings::kModeNames, QRect(8, 156, 297, 66));
    ModeGroup->button(0)->setChecked(true);
    CpuFirstCheckBox = new QCheckBox(QStringLiteral("Számítógép kezdjen?"), this);
    CpuFirstCheckBox->setGeometry(14, 230, 280, 19);

    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setDefault(true);
    OkButton->setGeometry(119, 258, 75, 25);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

    setupFixedWindow(this, 313, 291);
}

void TOptions::done(int result)
{
    emit closed();
    QDialog::done(result);
}
