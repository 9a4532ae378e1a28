#pragma once
#include "dialogs/OptionsDialog.h"

#include <QColor>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

class QBoxLayout;
class QButtonGroup;
class Settings;

// The contents of one game's page of the options dialog, under the page's title panel. The dialog
// loads every page when the main menu starts and saves every page whenever it closes, in the
// order of the list: a page writes all its keys each time, changed or not.
class OptionsPage : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void load(const Settings &settings) = 0;
    virtual void save(Settings &settings) const = 0;
};

// A colour button of an options page: it opens the colour dialog on its colour and keeps the
// colour chosen there (a cancelled dialog keeps the old one) until the dialog closes.
class ColourChoice : public QPushButton
{
    Q_OBJECT
public:
    explicit ColourChoice(const QString &text, QWidget *parent = nullptr);
    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour) { m_colour = colour; }

private:
    QColor m_colour = Qt::black;
};

// The page of the game with this list title ("Kígyó", "Sudoku", ...), or none while the game has
// no page yet. Each game's page lives in a file of its own beside this one (<Game>Page.cpp).
OptionsPage *makeGamePage(const QString &title, QWidget *parent);
