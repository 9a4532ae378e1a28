/*
 * Maps an options-list title to a newly made game page with the given parent. Titles are matched
 * in full and case-sensitively, accents included, and the first match wins.
 */
#include "OptionsPage.h"

#include "BlockPage.h"
#include "BrikettPage.h"
#include "CheckersPage.h"
#include "ChessPage.h"
#include "GomokuPage.h"
#include "HaromsorPage.h"
#include "MozaikaPage.h"
#include "PotyolaPage.h"
#include "PuzzlePage.h"
#include "SolitairePage.h"
#include "ReversiPage.h"
#include "SnakePage.h"
#include "SudokuPage.h"

// One line per game page: the list title and the class that builds it.
OptionsPage *makeGamePage(const QString &title, QWidget *parent)
{
    if (title == QStringLiteral("Amőba"))
        return new GomokuPage(parent);
    if (title == QStringLiteral("Block"))
        return new BlockPage(parent);
    if (title == QStringLiteral("Dáma"))
        return new CheckersPage(parent);
    if (title == QStringLiteral("Fallabda"))
        return new BrikettPage(parent);
    if (title == QStringLiteral("Képkirakó"))
        return new MozaikaPage(parent);
    if (title == QStringLiteral("Kígyó"))
        return new SnakePage(parent);
    if (title == QStringLiteral("Pasziánsz"))
        return new SolitairePage(parent);
    if (title == QStringLiteral("Puzzle"))
        return new PuzzlePage(parent);
    if (title == QStringLiteral("Sakk"))
        return new ChessPage(parent);
    if (title == QStringLiteral("Sudoku"))
        return new SudokuPage(parent);
    if (title == QStringLiteral("Potyola"))
        return new PotyolaPage(parent);
    if (title == QStringLiteral("Reversi"))
        return new ReversiPage(parent);
    if (title == QStringLiteral("Tic Tac Toe"))
        return new HaromsorPage(parent);
    // A title with no page here yields nullptr, so a caller gets no page for it.
    return nullptr;
}
