/*
 * Places the Sudoku option controls, made by m_controls as the game's own dialog has them, on this
 * page under their sud names, and adds only the grid lines colour. Loading shows the read options
 * in the controls and the colour; saving asks m_controls for the chosen options, with the colour
 * passed in as an integer.
 */
#include "SudokuPage.h"

#include "app/Settings.h"
#include "app/WindowLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

SudokuPage::SudokuPage(QWidget *parent) : OptionsPage(parent), m_controls(this)
{
    sudSkillComboBox = m_controls.skill;
    sudchkCheck = m_controls.autoCheck;
    sudchkColorir = m_controls.colorize;
    sudchkUseGraphics = m_controls.useGraphics;
    sudComboBoxNumbers = m_controls.graphics;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_controls.skillLabel);
    layout->addWidget(sudSkillComboBox);
    layout->addWidget(sudchkCheck);
    layout->addWidget(sudchkColorir);
    layout->addWidget(sudchkUseGraphics);
    sudLinesColor = new ColourChoice(QStringLiteral("Határoló vonalak színe"), this);
    layout->addWidget(sudLinesColor, 0, Qt::AlignLeft);
    layout->addWidget(m_controls.graphicsLabel);
    layout->addWidget(sudComboBoxNumbers);
}

void SudokuPage::load(const Settings &settings)
{
    const SudokuSettings::Options o = SudokuSettings::readOptions(settings);
    m_controls.show(o);
    sudLinesColor->setColour(colorFromInt(o.linesColor));
}

void SudokuPage::save(Settings &settings) const
{
    SudokuSettings::writeOptions(settings, m_controls.chosen(colorToInt(sudLinesColor->colour())));
}
