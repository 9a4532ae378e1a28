/*
 * Builds the main menu's two small yes/no dialogs with one helper. The helper lays out the text
 * panel and the buttons, and wires "Nem" to reject. Each constructor then wires "Igen" itself: the
 * download question just accepts, while the new-version question first runs its callback.
 */
#include "NewVersionForm.h"
#include "RunDownloadedFileForm.h"

#include "app/WindowLook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A question with "Igen" (default, accepts) and "Nem" (rejects), as both small dialogs ask it.
void buildQuestion(QDialog *dialog, const QString &caption, const QString &text, QPushButton *&yes, QPushButton *&no)
{
    dialog->setWindowTitle(caption);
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
    // Yes is the default and No is not auto-default, so Enter goes to yes rather than to a focused
    // No.
    yes->setDefault(true);
    no = new QPushButton(QStringLiteral("Nem"), dialog);
    no->setAutoDefault(false);
    row->addStretch();
    row->addWidget(yes);
    row->addWidget(no);
    row->addStretch();
    layout->addLayout(row);
    QObject::connect(no, &QPushButton::clicked, dialog, &QDialog::reject);
    setupFixedWindow(dialog, 360, 110);
}
} // namespace

TRunDownloadedFile::TRunDownloadedFile(QWidget *parent) : QDialog(parent)
{
    buildQuestion(this, QStringLiteral("Korimbo - Letöltött fájl futtatása"),
                  QStringLiteral("A letöltés befejeződött, kívánja futtatni a letöltött fájlt?"), YesButton, NoButton);
    connect(YesButton, &QPushButton::clicked, this, &QDialog::accept);
}

TNewVersion::TNewVersion(std::function<void()> showUpdater, QWidget *parent)
    : QDialog(parent), m_showUpdater(std::move(showUpdater))
{
    buildQuestion(this, QStringLiteral("Korimbo - Új verzió"), QStringLiteral("Jelent meg új verzió, kíván frissíteni?"),
                  YesButton, NoButton);
    // The callback runs before accept(), so when it opens the updater modally the question stays
    // open beneath it until the updater closes; an empty callback just accepts.
    connect(YesButton, &QPushButton::clicked, this, [this] {
        if (m_showUpdater)
            m_showUpdater();
        accept();
    });
}
