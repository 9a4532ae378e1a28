#include "OptionsDialog.h"

#include "app/WindowLook.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialog>
#include <QLabel>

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
