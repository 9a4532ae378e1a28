#include "ReversiPage.h"

#include "ReversiSettings.h"
#include "app/Settings.h"
#include "app/WindowLook.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace ReversiSettings;

ReversiPage::ReversiPage(QWidget *parent)
    : OptionsPage(parent), m_background(colorFromInt(kDefaultBackGroundColor)), m_field(colorFromInt(kDefaultFieldColor)),
      m_first(colorFromInt(kDefaultFirstPlayerColor)), m_second(colorFromInt(kDefaultSecondPlayerColor))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *box = new QGroupBox(QStringLiteral("Játékmód"));
    auto *inner = new QVBoxLayout(box);
    revModeGroup = new QButtonGroup(box);
    const QStringList modes{QStringLiteral("Személy - Számítógép"), QStringLiteral("Személy - Személy")};
    for (int i = 0; i < modes.size(); ++i) {
        auto *radio = new QRadioButton(modes[i], box);
        inner->addWidget(radio);
        revModeGroup->addButton(radio, i);
    }
    revModeGroup->button(kDefaultGameMode)->setChecked(true);
    layout->addWidget(box);
    revBackGroundColor = colourButton(QStringLiteral("Tábla háttérszíne"), &m_background);
    revFieldColor = colourButton(QStringLiteral("Mezők háttérszíne"), &m_field);
    revFirstPlayerColor = colourButton(QStringLiteral("Első játékos színe"), &m_first);
    revSecondPlayerColor = colourButton(QStringLiteral("Második játékos színe"), &m_second);
    for (QPushButton *b : {revBackGroundColor, revFieldColor, revFirstPlayerColor, revSecondPlayerColor})
        layout->addWidget(b, 0, Qt::AlignLeft);
}

QPushButton *ReversiPage::colourButton(const QString &text, QColor *colour)
{
    auto *button = new QPushButton(text, this);
    button->setMinimumWidth(200);
    connect(button, &QPushButton::clicked, this, [this, colour] {
        const QColor chosen = QColorDialog::getColor(*colour, this);
        if (chosen.isValid())
            *colour = chosen;
    });
    return button;
}

void ReversiPage::load(const Settings &settings)
{
    // The game's own defaults, so a closed dialog writes what the game would show.
    QAbstractButton *mode = revModeGroup->button(settings.readInteger(kOptionsSection, kGameMode, kDefaultGameMode));
    (mode ? mode : revModeGroup->button(kDefaultGameMode))->setChecked(true);
    m_background = colorFromInt(settings.readColor(kOptionsSection, kBackGroundColor, kDefaultBackGroundColor));
    m_field = colorFromInt(settings.readColor(kOptionsSection, kFieldColor, kDefaultFieldColor));
    m_first = colorFromInt(settings.readColor(kOptionsSection, kFirstPlayerColor, kDefaultFirstPlayerColor));
    m_second = colorFromInt(settings.readColor(kOptionsSection, kSecondPlayerColor, kDefaultSecondPlayerColor));
}

void ReversiPage::save(Settings &settings) const
{
    settings.writeInteger(kOptionsSection, kGameMode, revModeGroup->checkedId());
    settings.writeColor(kOptionsSection, kBackGroundColor, colorToInt(m_background));
    settings.writeColor(kOptionsSection, kFieldColor, colorToInt(m_field));
    settings.writeColor(kOptionsSection, kFirstPlayerColor, colorToInt(m_first));
    settings.writeColor(kOptionsSection, kSecondPlayerColor, colorToInt(m_second));
}
