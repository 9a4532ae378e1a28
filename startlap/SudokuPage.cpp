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
    using namespace SudokuSettings;
    sudSkillComboBox->setCurrentIndex(validSkill(settings.readInteger(kOptionsSection, kSkill, kDefaultSkill)));
    sudchkCheck->setChecked(settings.readBool(kOptionsSection, kAutoCheck, false));
    sudchkUseGraphics->setChecked(settings.readBool(kOptionsSection, kUseGraphics, false));
    if (!sudchkUseGraphics->isChecked())
        sudchkColorir->setChecked(settings.readBool(kOptionsSection, kColorize, false));
    sudLinesColor->setColour(colorFromInt(settings.readColor(kOptionsSection, kLinesColor, kDefaultLinesColor)));
    sudComboBoxNumbers->setCurrentIndex(validGraphics(settings.readInteger(kOptionsSection, kGraphics, kNoGraphics)));
}

void SudokuPage::save(Settings &settings) const
{
    using namespace SudokuSettings;
    settings.writeInteger(kOptionsSection, kSkill, sudSkillComboBox->currentIndex());
    settings.writeBool(kOptionsSection, kAutoCheck, sudchkCheck->isChecked());
    settings.writeBool(kOptionsSection, kColorize, sudchkColorir->isChecked());
    settings.writeBool(kOptionsSection, kUseGraphics, sudchkUseGraphics->isChecked());
    settings.writeColor(kOptionsSection, kLinesColor, colorToInt(sudLinesColor->colour()));
    settings.writeInteger(kOptionsSection, kGraphics, sudComboBoxNumbers->currentIndex());
}
