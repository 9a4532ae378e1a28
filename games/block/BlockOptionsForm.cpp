#include "BlockOptionsForm.h"

#include "BlockSettings.h"
#include "app/WindowLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

TOptions::TOptions(QWidget *parent) : QDialog(parent)
{
    const QString caption = korimboCaption(QStringLiteral("Block"), QStringLiteral("Opciók"));
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto *title = new QLabel(caption, this);
    title->setFrameStyle(QFrame::Panel | QFrame::Raised);
    title->setAlignment(Qt::AlignCenter);
    QFont big = korimboFont();
    big.setPixelSize(13);
    title->setFont(big);
    title->setGeometry(8, 8, 368, 33);

    CheckBoxNextPiece = new QCheckBox(QStringLiteral("Következő elem mutatása"), this);
    CheckBoxNextPiece->setGeometry(16, 56, 200, 19);

    auto *label = new QLabel(QStringLiteral("A játék irányítása:"), this);
    label->setGeometry(16, 82, 160, 16);
    ControlsComboBox = new QComboBox(this);
    ControlsComboBox->addItems(BlockSettings::kControlNames);
    ControlsComboBox->setCurrentIndex(BlockSettings::kCursorKeys);
    ControlsComboBox->setGeometry(16, 100, 200, 22);
    label->setBuddy(ControlsComboBox);

    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setDefault(true);
    OkButton->setGeometry(293, 98, 75, 25);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

    setupFixedWindow(this, 384, 137);
}
