/*
 * Builds the checkers options page in two columns: the mode, the display switches and the piece
 * set on the left, and six colour choices on the right. load fills these widgets from a
 * CheckersSettings::Options, and save fills a fresh Options from them. Colours pass through
 * colorFromInt and colorToInt, so the settings hold them as integers.
 */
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

CheckersPage::CheckersPage(QWidget *parent) : OptionsPage(parent)
{
    using namespace CheckersSettings;
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *left = new QVBoxLayout;
    // load selects the mode through chooseInGroup, and save stores the group's checked id as the
    // mode.
    damModeGroup = addRadioGroup(left, QStringLiteral("Játékmód"), kModeNames);
    damCoordinatesCheckBox = new QCheckBox(QStringLiteral("Koordináták"), this);
    damBoardLinesCheckBox = new QCheckBox(QStringLiteral("Tábla vonalak"), this);
    damMovesCheckBox = new QCheckBox(QStringLiteral("Lépések mutatása"), this);
    left->addWidget(damCoordinatesCheckBox);
    left->addWidget(damBoardLinesCheckBox);
    left->addWidget(damMovesCheckBox);
    left->addWidget(new QLabel(QStringLiteral("Bábukészlet:"), this));
    damComboBoxPieces = new QComboBox(this);
    // Row i holds piece set i, so the stored pieceSet serves directly as the combo row, from 0 to
    // kPieceSetCount - 1.
    for (int i = 0; i < kPieceSetCount; ++i)
        damComboBoxPieces->addItem(pieceSetName(i));
    left->addWidget(damComboBoxPieces);
    left->addStretch();

    auto *right = new QVBoxLayout;
    // Each colour choice is parented to the page and stacked in the right column in the order in
    // which it is made.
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
    // The stretch keeps the colour choices at the top of the column.
    right->addStretch();

    // Both columns share row 0 and sit side by side.
    layout->addLayout(left, 0, 0);
    layout->addLayout(right, 0, 1);
}

void CheckersPage::load(const Settings &settings)
{
    using namespace CheckersSettings;
    const Options o = readOptions(settings);
    chooseInGroup(damModeGroup, o.gameMode);
    damCoordinatesCheckBox->setChecked(o.coordinates);
    damBoardLinesCheckBox->setChecked(o.boardLines);
    damMovesCheckBox->setChecked(o.viewMoves);
    damComboBoxPieces->setCurrentIndex(o.pieceSet);
    damBorderColor->setColour(colorFromInt(o.borderColor));
    damBorderFontColor->setColour(colorFromInt(o.borderFontColor));
    damLightColor->setColour(colorFromInt(o.lightColor));
    damDarkColor->setColour(colorFromInt(o.darkColor));
    damLinesColor->setColour(colorFromInt(o.linesColor));
    damSelectedColor->setColour(colorFromInt(o.selectedColor));
}

void CheckersPage::save(Settings &settings) const
{
    using namespace CheckersSettings;
    Options o;
    // checkedId is -1 when no mode button is checked, and that value is stored unchanged.
    o.gameMode = damModeGroup->checkedId();
    o.coordinates = damCoordinatesCheckBox->isChecked();
    o.boardLines = damBoardLinesCheckBox->isChecked();
    o.viewMoves = damMovesCheckBox->isChecked();
    o.pieceSet = damComboBoxPieces->currentIndex();
    o.borderColor = colorToInt(damBorderColor->colour());
    o.borderFontColor = colorToInt(damBorderFontColor->colour());
    o.lightColor = colorToInt(damLightColor->colour());
    o.darkColor = colorToInt(damDarkColor->colour());
    o.linesColor = colorToInt(damLinesColor->colour());
    o.selectedColor = colorToInt(damSelectedColor->colour());
    // All eleven fields are filled before the single write.
    writePageOptions(settings, o);
}
