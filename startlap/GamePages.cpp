#include "OptionsPage.h"

#include "MozaikaPage.h"
#include "PuzzlePage.h"

// One line per game page: the list title and the class that builds it.
OptionsPage *makeGamePage(const QString &title, QWidget *parent)
{
    if (title == QStringLiteral("Képkirakó"))
        return new MozaikaPage(parent);
    if (title == QStringLiteral("Puzzle"))
        return new PuzzlePage(parent);
    return nullptr;
}
