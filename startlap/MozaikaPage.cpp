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
    using namespace MozaikaSettings;
    kepCheckBoxShowImage->setChecked(settings.readBool(kOptionsSection, kShowImage, kDefaultShowImage));
    kepCheckBoxShowGrid->setChecked(settings.readBool(kOptionsSection, kShowGrid, kDefaultShowGrid));
    kepGridColor->setColour(colorFromInt(settings.readColor(kOptionsSection, kGridColor, kDefaultGridColor)));
}

void MozaikaPage::save(Settings &settings) const
{
    using namespace MozaikaSettings;
    settings.writeBool(kOptionsSection, kShowImage, kepCheckBoxShowImage->isChecked());
    settings.writeBool(kOptionsSection, kShowGrid, kepCheckBoxShowGrid->isChecked());
    settings.writeColor(kOptionsSection, kGridColor, colorToInt(kepGridColor->colour()));
}
