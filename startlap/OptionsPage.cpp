#include "OptionsPage.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QColorDialog>
#include <QGroupBox>
#include <QRadioButton>

ColourChoice::ColourChoice(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        QColorDialog dialog(m_colour, window());
        if (dialog.exec() == QDialog::Accepted && dialog.selectedColor().isValid())
            m_colour = dialog.selectedColor();
    });
}

QButtonGroup *addRadioGroup(QBoxLayout *layout, const QString &title, const QStringList &items)
{
    auto *box = new QGroupBox(title);
    auto *column = new QVBoxLayout(box);
    auto *group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], box);
        column->addWidget(radio);
        group->addButton(radio, i);
    }
    // Beside taller groups in a row the buttons stay at the top.
    column->addStretch();
    layout->addWidget(box);
    return group;
}

void chooseOrDefault(QButtonGroup *group, int stored, int defaultId)
{
    QAbstractButton *button = group->button(stored);
    (button ? button : group->button(defaultId))->setChecked(true);
}
