/*
 * Builds a yes/no dialog that asks whether to update. Yes runs the given updater call and then
 * accepts the dialog.
 */
#include "NewVersionForm.h"
#include "YesNoQuestion.h"

#include <QPushButton>

TNewVersion::TNewVersion(std::function<void()> showUpdater, QWidget *parent)
    : QDialog(parent), m_showUpdater(std::move(showUpdater))
{
    buildYesNoQuestion(this, QStringLiteral("Korimbo - Új verzió"), QStringLiteral("Jelent meg új verzió, kíván frissíteni?"),
                  YesButton, NoButton);
    connect(YesButton, &QPushButton::clicked, this, [this] {
        // An empty showUpdater is skipped, so Yes still closes the dialog.
        if (m_showUpdater)
            m_showUpdater();
        accept();
    });
}
