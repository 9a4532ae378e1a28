#pragma once
#include <QWidget>

class Settings;

// The contents of one game's page of the options dialog, under the page's title panel. The dialog
// loads every page when the main menu starts and saves every page whenever it closes: a page
// writes all its keys each time, changed or not.
class OptionsPage : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void load(const Settings &settings) = 0;
    virtual void save(Settings &settings) const = 0;
};

// The page of the game with this list title ("Kígyó", "Sudoku", ...), or none while the game has
// no page yet. Each game's page lives in a file of its own beside this one (<Game>Page.cpp).
OptionsPage *makeGamePage(const QString &title, QWidget *parent);
