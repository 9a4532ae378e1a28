/*
 * Builds the modal, fixed-size dialog that asks for the Cardsets folder. It has a prompt, an edit
 * box with an example path under it, and Ok and Cancel buttons at fixed positions. Ok and Return
 * in the edit box both accept, so the caller reads Edit1 after exec.
 */
#include "DeckPathForm.h"

#include "app/WindowLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TDeckPathForm::TDeckPathForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("CardTable Configuration."));
    // Only the title hint is given, so the title bar has no close, minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(korimboFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    pal.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);

    auto *prompt = new QLabel(QStringLiteral("Enter the path of the Cardsets directory:"), this);
    prompt->setGeometry(24, 24, 292, 16);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(24, 48, 292, 24);

    auto *hint = new QLabel(QStringLiteral("Eg: C:\\Cardsets"), this);
    QFont italic = korimboFont();
    italic.setItalic(true);
    hint->setFont(italic);
    hint->setGeometry(24, 78, 292, 16);

    OkButton = new QPushButton(QStringLiteral("Ok"), this);
    OkButton->setGeometry(88, 128, 75, 25);
    OkButton->setDefault(true);
    OkButton->setAutoDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setGeometry(176, 128, 75, 25);
    // Cancel is kept from becoming the default, so Return always accepts.
    CancelButton->setAutoDefault(false);

    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(Edit1, &QLineEdit::returnPressed, this, &QDialog::accept);

    setupFixedWindow(this, 340, 175);
}

void TDeckPathForm::showEvent(QShowEvent *event)
{
    // Centred on the window that asked, or on the desktop when there is none.
    centreOnOwner(this);
    // Focus goes to the edit box, so the path can be typed at once.
    Edit1->setFocus();
    QDialog::showEvent(event);
}
