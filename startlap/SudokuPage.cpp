#include "SudokuPage.h"

#include "SudokuSettings.h"
#include "app/Settings.h"
#include "app/WindowLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

SudokuPage::SudokuPage(QWidget *parent) : OptionsPage(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Nehézségi szint:"), this));
    sudSkillComboBox = new QComboBox(this);
    sudSkillComboBox->addItems(SudokuSettings::levelNames());
    layout->addWidget(sudSkillComboBox);
    sudchkCheck = new QCheckBox(QStringLiteral("Automata ellenőrzés"), this);
    sudchkColorir = new QCheckBox(QStringLiteral("Vízszintes, függőleges és aktuális számmal kijelölt cellák színezése"), this);
    sudchkUseGraphics = new QCheckBox(QStringLiteral("Grafikus felület használata"), this);
    layout->addWidget(sudchkCheck);
    layout->addWidget(sudchkColorir);
    layout->addWidget(sudchkUseGraphics);
    sudLinesColor = new ColourChoice(QStringLiteral("Határoló vonalak színe"), this);
    layout->addWidget(sudLinesColor, 0, Qt::AlignLeft);
    layout->addWidget(new QLabel(QStringLiteral("Grafika:"), this));
    sudComboBoxNumbers = new QComboBox(this);
    sudComboBoxNumbers->addItems(SudokuSettings::graphicsNames());
    sudComboBoxNumbers->setCurrentIndex(-1);
    layout->addWidget(sudComboBoxNumbers);

    connect(sudchkUseGraphics, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            sudchkColorir->setChecked(false);
        sudchkColorir->setEnabled(!on);
    });
}

void SudokuPage::load(const Settings &settings)
{
    const SudokuSettings::Options o = SudokuSettings::readOptions(settings);
    sudSkillComboBox->setCurrentIndex(o.skill);
    sudchkCheck->setChecked(o.autoCheck);
    // The graphics box first: checking it clears and disables the colouring box.
    sudchkUseGraphics->setChecked(o.useGraphics);
    sudchkColorir->setChecked(o.colorize);
    sudLinesColor->setColour(colorFromInt(o.linesColor));
    sudComboBoxNumbers->setCurrentIndex(o.graphics);
}

void SudokuPage::save(Settings &settings) const
{
    SudokuSettings::Options o;
    o.skill = sudSkillComboBox->currentIndex();
    o.autoCheck = sudchkCheck->isChecked();
    o.colorize = sudchkColorir->isChecked();
    o.useGraphics = sudchkUseGraphics->isChecked();
    o.linesColor = colorToInt(sudLinesColor->colour());
    o.graphics = sudComboBoxNumbers->currentIndex();
    SudokuSettings::writeOptions(settings, o);
}
