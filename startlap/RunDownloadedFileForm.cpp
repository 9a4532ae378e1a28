/*
 * Builds the run-the-download question on the shared yes/no layout and ties its yes button to
 * accept, so choosing yes makes exec() return Accepted.
 */
#include "RunDownloadedFileForm.h"
#include "YesNoQuestion.h"

#include <QPushButton>

TRunDownloadedFile::TRunDownloadedFile(QWidget *parent) : QDialog(parent)
{
    buildYesNoQuestion(this, QStringLiteral("Korimbo - Letöltött fájl futtatása"),
                  QStringLiteral("A letöltés befejeződött, kívánja futtatni a letöltött fájlt?"), YesButton, NoButton);
    connect(YesButton, &QPushButton::clicked, this, &QDialog::accept);
}
