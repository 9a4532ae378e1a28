#pragma once
#include "OptionsPage.h"

#include <QColor>

class QCheckBox;
class QComboBox;
class QPushButton;

// The "Sudoku" page of the options dialog: the level, the checking, colouring and graphics
// boxes, the grid lines colour and the digit picture set, in the game's keys.
class SudokuPage : public OptionsPage
{
    Q_OBJECT
public:
    explicit SudokuPage(QWidget *parent = nullptr);
    void load(const Settings &settings) override;
    void save(Settings &settings) const override;

    QComboBox *sudSkillComboBox;
    QCheckBox *sudchkCheck;
    QCheckBox *sudchkColorir;
    QCheckBox *sudchkUseGraphics;
    QPushButton *sudLinesColor;
    QComboBox *sudComboBoxNumbers;

    QColor linesColor() const { return m_lines; }
    void setLinesColor(const QColor &color) { m_lines = color; }

private:
    QColor m_lines = Qt::black;
};
