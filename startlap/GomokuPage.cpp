#include "GomokuPage.h"

#include "GoMokuSettings.h"
#include "OptionsForm.h"
#include "app/Settings.h"
#include "app/WindowLook.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

GomokuPage::GomokuPage(QWidget *parent) : OptionsPage(parent)
{
    using namespace GoMokuSettings;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *groups = new QHBoxLayout;
    ambFirstPlayerGroup = addRadioGroup(groups, QStringLiteral("1. Játékos"), playerNames());
    ambSecondPlayerGroup = addRadioGroup(groups, QStringLiteral("2. Játékos"), playerNames());
    ambSkillGroup = addRadioGroup(groups, QStringLiteral("Nehézségi szint"), skillNames());
    layout->addLayout(groups);

    ambBoardLinesCheckBox = new QCheckBox(QStringLiteral("Tábla vonalak"), this);
    layout->addWidget(ambBoardLinesCheckBox);

    auto *piecesLabel = new QLabel(QStringLiteral("Figurák:"), this);
    ambPiecesComboBox = new QComboBox(this);
    for (int i = 0; i < kPieceSetCount; ++i)
        ambPiecesComboBox->addItem(pieceSetName(i));
    ambPiecesComboBox->setMinimumWidth(160);
    piecesLabel->setBuddy(ambPiecesComboBox);
    layout->addWidget(piecesLabel);
    layout->addWidget(ambPiecesComboBox, 0, Qt::AlignLeft);

    ambBorderColor = new ColourChoice(QStringLiteral("Keret háttérszíne"), this);
    ambBackGroundColor = new ColourChoice(QStringLiteral("Tábla háttérszíne"), this);
    ambFiveInARowColor = new ColourChoice(QStringLiteral("A győztes figurák háttérszíne"), this);
    for (ColourChoice *c : {ambBorderColor, ambBackGroundColor, ambFiveInARowColor})
        layout->addWidget(c, 0, Qt::AlignLeft);
}

void GomokuPage::load(const Settings &settings)
{
    using namespace GoMokuSettings;
    chooseOrDefault(ambFirstPlayerGroup, settings.readInteger(kOptionsSection, kFirstPlayer, kDefaultFirstPlayer),
               kDefaultFirstPlayer);
    chooseOrDefault(ambSecondPlayerGroup, settings.readInteger(kOptionsSection, kSecondPlayer, kDefaultSecondPlayer),
               kDefaultSecondPlayer);
    chooseOrDefault(ambSkillGroup, settings.readInteger(kOptionsSection, kSkill, kDefaultSkill), kDefaultSkill);
    ambBoardLinesCheckBox->setChecked(settings.readBool(kOptionsSection, kBoardLines, kDefaultBoardLines));
    const int pieces = settings.readInteger(kOptionsSection, kPieces, kDefaultPieces);
    ambPiecesComboBox->setCurrentIndex(pieces >= 0 && pieces < kPieceSetCount ? pieces : -1);
    ambBorderColor->setColour(colorFromInt(settings.readColor(kOptionsSection, kBorderColor, kDefaultBorderColor)));
    ambBackGroundColor->setColour(
        colorFromInt(settings.readColor(kOptionsSection, kBackGroundColor, kDefaultBackGroundColor)));
    ambFiveInARowColor->setColour(
        colorFromInt(settings.readColor(kOptionsSection, kFiveInARowColor, kDefaultFiveInARowColor)));
}

void GomokuPage::save(Settings &settings) const
{
    using namespace GoMokuSettings;
    settings.writeInteger(kOptionsSection, kFirstPlayer, ambFirstPlayerGroup->checkedId());
    settings.writeInteger(kOptionsSection, kSecondPlayer, ambSecondPlayerGroup->checkedId());
    settings.writeInteger(kOptionsSection, kSkill, ambSkillGroup->checkedId());
    settings.writeBool(kOptionsSection, kBoardLines, ambBoardLinesCheckBox->isChecked());
    settings.writeInteger(kOptionsSection, kPieces, ambPiecesComboBox->currentIndex());
    settings.writeColor(kOptionsSection, kBorderColor, colorToInt(ambBorderColor->colour()));
    settings.writeColor(kOptionsSection, kBackGroundColor, colorToInt(ambBackGroundColor->colour()));
    settings.writeColor(kOptionsSection, kFiveInARowColor, colorToInt(ambFiveInARowColor->colour()));
}
