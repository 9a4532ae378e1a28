/*
 * Fills a dialog the caller owns with a yes/no question and hands back its two buttons through the
 * reference parameters. Only "Nem" is connected here, to reject, so the caller connects "Igen" to
 * its own action. The layout is filled before setupFixedWindow, which fixes the window to 360 x
 * 110.
 */
#include "YesNoQuestion.h"

#include "app/WindowLook.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void buildYesNoQuestion(QDialog *dialog, const QString &caption, const QString &text, QPushButton *&yes, QPushButton *&no)
{
    dialog->setWindowTitle(caption);
    // CustomizeWindowHint with only the title and close hints leaves no minimise or maximise box.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setModal(true);
    auto *layout = new QVBoxLayout(dialog);
    auto *panel = new QLabel(text, dialog);
    panel->setAlignment(Qt::AlignCenter);
    panel->setWordWrap(true);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setMinimumHeight(48);
    layout->addWidget(panel);
    auto *row = new QHBoxLayout;
    yes = new QPushButton(QStringLiteral("Igen"), dialog);
    yes->setDefault(true);
    no = new QPushButton(QStringLiteral("Nem"), dialog);
    // Without this, "Nem" would become the default button while it has focus, and Enter would
    // answer no.
    no->setAutoDefault(false);
    // The stretch on each side keeps the pair centred under the text.
    row->addStretch();
    row->addWidget(yes);
    row->addWidget(no);
    row->addStretch();
    layout->addLayout(row);
    QObject::connect(no, &QPushButton::clicked, dialog, &QDialog::reject);
    setupFixedWindow(dialog, 360, 110);
}
