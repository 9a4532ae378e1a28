#include "ReversiPage.h"

#include "ReversiSettings.h"
#include "app/Settings.h"
#include "app/WindowLook.h"

#include <QButtonGroup>
#include <QVBoxLayout>

using namespace ReversiSettings;

ReversiPage::ReversiPage(QWidget *parent) : OptionsPage(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    revModeGroup = addRadioGroup(layout, QStringLiteral("Játékmód"),
                                 {QStringLiteral("Személy - Számítógép"), QStringLiteral("Személy - Személy")});
    revModeGroup->button(kDefaultGameMode)->setChecked(true);
    auto colour = [this, layout](const QString &caption, int defaultColour) {
        auto *choice = new ColourChoice(caption, this);
        choice->setMinimumWidth(200);
        choice->setColour(colorFromInt(defaultColour));
        layout->addWidget(choice, 0, Qt::AlignLeft);
        return choice;
    };
    revBackGroundColor = colour(QStringLiteral("Tábla háttérszíne"), kDefaultBackGroundColor);
    revFieldColor = colour(QStringLiteral("Mezők háttérszíne"), kDefaultFieldColor);
    revFirstPlayerColor = colour(QStringLiteral("Első játékos színe"), kDefaultFirstPlayerColor);
    revSecondPlayerColor = colour(QStringLiteral("Második játékos színe"), kDefaultSecondPlayerColor);
}

void ReversiPage::load(const Settings &settings)
{
    // The game's own defaults, so a closed dialog writes what the game would show.
    chooseOrDefault(revModeGroup, settings.readInteger(kOptionsSection, kGameMode, kDefaultGameMode), kDefaultGameMode);
    auto stored = [&settings](const QString &key, int defaultColour) {
        return colorFromInt(settings.readColor(kOptionsSection, key, defaultColour));
    };
    revBackGroundColor->setColour(stored(kBackGroundColor, kDefaultBackGroundColor));
    revFieldColor->setColour(stored(kFieldColor, kDefaultFieldColor));
    revFirstPlayerColor->setColour(stored(kFirstPlayerColor, kDefaultFirstPlayerColor));
    revSecondPlayerColor->setColour(stored(kSecondPlayerColor, kDefaultSecondPlayerColor));
}

void ReversiPage::save(Settings &settings) const
{
    settings.writeInteger(kOptionsSection, kGameMode, revModeGroup->checkedId());
    settings.writeColor(kOptionsSection, kBackGroundColor, colorToInt(revBackGroundColor->colour()));
    settings.writeColor(kOptionsSection, kFieldColor, colorToInt(revFieldColor->colour()));
    settings.writeColor(kOptionsSection, kFirstPlayerColor, colorToInt(revFirstPlayerColor->colour()));
    settings.writeColor(kOptionsSection, kSecondPlayerColor, colorToInt(revSecondPlayerColor->colour()));
}
