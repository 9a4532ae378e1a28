#include "OptionsPage.h"
#include "SudokuPage.h"

// One line per game page: the list title and the class that builds it.
OptionsPage *makeGamePage(const QString &title, QWidget *parent)
{
    if (title == QStringLiteral("Sudoku"))
        return new SudokuPage(parent);
    return nullptr;
}
