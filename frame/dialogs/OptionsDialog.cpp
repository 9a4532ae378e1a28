#include "OptionsDialog.h"

#include "app/WindowLook.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

QLabel *setupOptionsDialog(QDialog *dialog, const QString &game, int width)
{
    const QString caption = korimboCaption(game, QStringLiteral("Opciók"));
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setModal(true);

    auto *title = new QLabel(caption, dialog);
    title->setFrameStyle(QFrame::Panel | QFrame::Raised);
    title->setLineWidth(1);
    title->setAlignment(Qt::AlignCenter);
    QFont big = korimboFont();
    big.setPixelSize(13);
    title->setFont(big);
    title->setGeometry(8, 8, width, 33);
    return title;
}

void chooseInGroup(QButtonGroup *group, int id)
{
    if (QAbstractButton *button = group->button(id)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group lets go of its choice only while it is not exclusive.
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

namespace {
QButtonGroup *buildRadioBox(QGroupBox *box, const QStringList &items, bool keepAtTop)
{
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(10, 4, 8, 4);
    layout->setSpacing(2);
    auto *group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], box);
        layout->addWidget(radio);
        group->addButton(radio, i);
    }
    if (keepAtTop)
        layout->addStretch();
    return group;
}
} // namespace

QButtonGroup *addRadioGroup(QWidget *parent, const QString &title, const QStringList &items, QRect place)
{
    auto *box = new QGroupBox(title, parent);
    box->setGeometry(place);
    return buildRadioBox(box, items, false);
}

QButtonGroup *addRadioGroup(QBoxLayout *layout, const QString &title, const QStringList &items)
{
    auto *box = new QGroupBox(title);
    // The box keeps the height of its buttons, at the top of its place: alone on a page it does
    // not swell into an empty frame, and beside taller boxes in a row its buttons stay at the top.
    QButtonGroup *group = buildRadioBox(box, items, true);
    layout->addWidget(box, 0, Qt::AlignTop);
    return group;
}

QPushButton *addDialogButton(QWidget *parent, const QString &text, QRect place)
{
    auto *button = new QPushButton(text, parent);
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

QPushButton *addOkButton(QDialog *dialog, QRect place)
{
    auto *ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setDefault(true);
    ok->setGeometry(place);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    return ok;
}
