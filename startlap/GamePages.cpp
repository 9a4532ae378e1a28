#include "OptionsPage.h"

// One line per game page: the list title and the class that builds it.
OptionsPage *makeGamePage(const QString &title, QWidget *parent)
{
    Q_UNUSED(title);
    Q_UNUSED(parent);
    return nullptr;
}
