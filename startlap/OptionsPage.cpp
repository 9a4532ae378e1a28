/*
 * A ColourChoice click opens a modal QColorDialog on the current colour. Only an accepted dialog
 * with a valid colour replaces it.
 */
#include "OptionsPage.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QColorDialog>
#include <QGroupBox>
#include <QRadioButton>

ColourChoice::ColourChoice(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    // With auto-default off, Enter does not press this button.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        QColorDialog dialog(m_colour, window());
        if (dialog.exec() == QDialog::Accepted && dialog.selectedColor().isValid())
            m_colour = dialog.selectedColor();
    });
}
