/*
 * Both overloads add the item's UTF-8 text as a new action and give it the item's shortcut, which
 * is empty when the item has no key.
 */
#include "app/MenuTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace Menus {
QAction *add(QMenu *menu, const MenuItem &item)
{
    QAction *a = menu->addAction(QString::fromUtf8(item.text));
    a->setShortcut(item.shortcut());
    return a;
}

QAction *add(QMenuBar *bar, const MenuItem &item)
{
    QAction *a = bar->addAction(QString::fromUtf8(item.text));
    a->setShortcut(item.shortcut());
    return a;
}
} // namespace Menus
