/*
 * Builds the Reversi options page: a game-mode radio group and four colour buttons, one each for
 * the board, the fields and the two players. showOptions fills all five controls; the constructor
 * calls it with default Options and load calls it with the file's values, so both paths set the
 * same controls. save rebuilds an Options from the controls and hands it to writePageOptions.
 */
#include "ReversiPage.h"

#include "ReversiSettings.h"
#include "app/Settings.h"
#include "app/WindowLook.h"

#include <QButtonGroup>
#include <QVBoxLayout>

namespace {

// This is the one place that copies an Options into the controls, shared by the constructor and
// load.
void showOptions(ReversiPage *page, const ReversiSettings::Options &o)
{
    using namespace ReversiSettings;
    chooseInGroup(page->revModeGroup, o.gameMode);
    page->revBackGroundColor->setColour(colorFromInt(o.backGroundColor));
    page->revFieldColor->setColour(colorFromInt(o.fieldColor));
    page->revFirstPlayerColor->setColour(colorFromInt(o.firstPlayerColor));
    page->revSecondPlayerColor->setColour(colorFromInt(o.secondPlayerColor));
}

} // namespace

ReversiPage::ReversiPage(QWidget *parent) : OptionsPage(parent)
{
    using namespace ReversiSettings;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    revModeGroup = addRadioGroup(layout, QStringLiteral("Játékmód"), kModeNames);
    // Each colour button gets a minimum width of 200 and is added left-aligned below the mode
    // group.
    auto colour = [this, layout](const QString &caption) {
        auto *choice = new ColourChoice(caption, this);
        choice->setMinimumWidth(200);
        layout->addWidget(choice, 0, Qt::AlignLeft);
        return choice;
    };
    revBackGroundColor = colour(QStringLiteral("Tábla háttérszíne"));
    revFieldColor = colour(QStringLiteral("Mezők háttérszíne"));
    revFirstPlayerColor = colour(QStringLiteral("Első játékos színe"));
    revSecondPlayerColor = colour(QStringLiteral("Második játékos színe"));
    // The defaults stay on screen until load replaces them.
    showOptions(this, Options());
}

void ReversiPage::load(const Settings &settings)
{
    using namespace ReversiSettings;
    showOptions(this, readOptions(settings));
}

void ReversiPage::save(Settings &settings) const
{
    using namespace ReversiSettings;
    Options o;
    // checkedId() is -1 when no mode is checked, and that -1 is saved as it is.
    o.gameMode = revModeGroup->checkedId();
    o.backGroundColor = colorToInt(revBackGroundColor->colour());
    o.fieldColor = colorToInt(revFieldColor->colour());
    o.firstPlayerColor = colorToInt(revFirstPlayerColor->colour());
    o.secondPlayerColor = colorToInt(revSecondPlayerColor->colour());
    writePageOptions(settings, o);
}
