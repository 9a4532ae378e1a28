/*
 * Builds the picture puzzle's options page: two check boxes and a grid-colour button stacked in a
 * margin-free column. load shows the three values of MozaikaSettings::readOptions that the page
 * owns. save writes them back with writePageOptions.
 */
#include "MozaikaPage.h"

#include "MozaikaSettings.h"
#include "OptionsForm.h"
#include "app/Settings.h"
#include "app/WindowLook.h"

#include <QCheckBox>
#include <QVBoxLayout>

MozaikaPage::MozaikaPage(QWidget *parent) : OptionsPage(parent)
{
    kepCheckBoxShowImage = new QCheckBox(QStringLiteral("Kirakandó kép mutatása új ablakban, kis méretben"), this);
    kepCheckBoxShowGrid = new QCheckBox(QStringLiteral("Határoló vonalak"), this);
    kepGridColor = new ColourChoice(QStringLiteral("Határoló vonalak színe"), this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(kepCheckBoxShowImage);
    layout->addWidget(kepCheckBoxShowGrid);
    layout->addWidget(kepGridColor, 0, Qt::AlignLeft);
}

void MozaikaPage::load(const Settings &settings)
{
    // Of all the options read, only the three this page shows are used.
    const MozaikaSettings::Options o = MozaikaSettings::readOptions(settings);
    kepCheckBoxShowImage->setChecked(o.showImage);
    kepCheckBoxShowGrid->setChecked(o.showGrid);
    kepGridColor->setColour(colorFromInt(o.gridColor));
}

void MozaikaPage::save(Settings &settings) const
{
    // Only the page's own keys: the game's fill colour, last size and picture stay as they are.
    MozaikaSettings::Options o;
    o.showImage = kepCheckBoxShowImage->isChecked();
    o.showGrid = kepCheckBoxShowGrid->isChecked();
    // The button's QColor is turned back into the stored integer form.
    o.gridColor = colorToInt(kepGridColor->colour());
    MozaikaSettings::writePageOptions(settings, o);
}
