#include "CheckersPage.h"

#include "CheckersSettings.h"
#include "OptionsForm.h"
#include "app/Settings.h"
#include "app/WindowLook.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace CheckersSettings;

CheckersPage::CheckersPage(QWidget *parent) : OptionsPage(parent)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *left = new QVBoxLayout;
    damModeGroup = addRadioGroup(left, QStringLiteral("Játékmód"), kModeNames);
    damCoordinatesCheckBox = new QCheckBox(QStringLiteral("Koordináták"), this);
    damBoardLinesCheckBox = new QCheckBox(QStringLiteral("Tábla vonalak"), this);
    damMovesCheckBox = new QCheckBox(QStringLiteral("Lépések mutatása"), this);
    left->addWidget(damCoordinatesCheckBox);
    left->addWidget(damBoardLinesCheckBox);
    left->addWidget(damMovesCheckBox);
    left->addWidget(new QLabel(QStringLiteral("Bábukészlet:"), this));
    damComboBoxPieces = new QComboBox(this);
    for (int i = 0; i < kPieceSetCount; ++i)
        damComboBoxPieces->addItem(pieceSetName(i));
    left->addWidget(damComboBoxPieces);
    left->addStretch();

    auto *right = new QVBoxLayout;
    auto colour = [this, right](const QString &text) {
        auto *choice = new ColourChoice(text, this);
        right->addWidget(choice);
        return choice;
    };
    damBorderColor = colour(QStringLiteral("Keret színe"));
    damBorderFontColor = colour(QStringLiteral("Keret betűszíne"));
    damLightColor = colour(QStringLiteral("Világos mező színe"));
    damDarkColor = colour(QStringLiteral("Sötét mező színe"));
    damLinesColor = colour(QStringLiteral("Tábla vonalak színe"));
    damSelectedColor = colour(QStringLiteral("Kiválasztott mező színe"));
    right->addStretch();

    layout->addLayout(left, 0, 0);
    layout->addLayout(right, 0, 1);
}

void CheckersPage::load(const Settings &settings)
{
    chooseOrDefault(damModeGroup, settings.readInteger(kOptionsSection, kGameMode, kDefaultGameMode), kDefaultGameMode);
    damCoordinatesCheckBox->setChecked(settings.readBool(kOptionsSection, kCoordinates, kDefaultCoordinates));
    damBoardLinesCheckBox->setChecked(settings.readBool(kOptionsSection, kBoardLines, kDefaultBoardLines));
    damMovesCheckBox->setChecked(settings.readBool(kOptionsSection, kViewMoves, kDefaultViewMoves));
    int set = settings.readInteger(kOptionsSection, kPieceSet, kDefaultPieceSet);
    if (set < 0 || set >= kPieceSetCount)
        set = kDefaultPieceSet;
    damComboBoxPieces->setCurrentIndex(set);
    damBorderColor->setColour(colorFromInt(settings.readColor(kOptionsSection, kBorderColor, kDefaultBorderColor)));
    damBorderFontColor->setColour(
        colorFromInt(settings.readColor(kOptionsSection, kBorderFontColor, kDefaultBorderFontColor)));
    damLightColor->setColour(colorFromInt(settings.readColor(kOptionsSection, kLightColor, kDefaultLightColor)));
    damDarkColor->setColour(colorFromInt(settings.readColor(kOptionsSection, kDarkColor, kDefaultDarkColor)));
    damLinesColor->setColour(colorFromInt(settings.readColor(kOptionsSection, kLinesColor, kDefaultLinesColor)));
    damSelectedColor->setColour(colorFromInt(settings.readColor(kOptionsSection, kSelectedColor, kDefaultSelectedColor)));
}

void CheckersPage::save(Settings &settings) const
{
    settings.writeInteger(kOptionsSection, kGameMode, damModeGroup->checkedId());
    settings.writeBool(kOptionsSection, kCoordinates, damCoordinatesCheckBox->isChecked());
    settings.writeBool(kOptionsSection, kBoardLines, damBoardLinesCheckBox->isChecked());
    settings.writeBool(kOptionsSection, kViewMoves, damMovesCheckBox->isChecked());
    settings.writeInteger(kOptionsSection, kPieceSet, damComboBoxPieces->currentIndex());
    settings.writeColor(kOptionsSection, kBorderColor, colorToInt(damBorderColor->colour()));
    settings.writeColor(kOptionsSection, kBorderFontColor, colorToInt(damBorderFontColor->colour()));
    settings.writeColor(kOptionsSection, kLightColor, colorToInt(damLightColor->colour()));
    settings.writeColor(kOptionsSection, kDarkColor, colorToInt(damDarkColor->colour()));
    settings.writeColor(kOptionsSection, kLinesColor, colorToInt(damLinesColor->colour()));
    settings.writeColor(kOptionsSection, kSelectedColor, colorToInt(damSelectedColor->colour()));
}
