#include "ChessPage.h"

#include "ChessSettings.h"
#include "app/Settings.h"
#include "app/WindowLook.h"
#include "dialogs/OptionsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

ChessPage::ChessPage(QWidget *parent) : OptionsPage(parent)
{
    auto *groups = new QHBoxLayout(this);
    groups->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    const QStringList players{QStringLiteral("Személy"), QStringLiteral("Számítógép")};
    sakWhiteGroup = addRadioGroup(left, QStringLiteral("Fehér játékos"), players);
    sakBlackGroup = addRadioGroup(left, QStringLiteral("Fekete játékos"), players);
    sakSkillGroup = addRadioGroup(left, QStringLiteral("Nehézségi szint"), {QStringLiteral("Könnyű"), QStringLiteral("Nehéz")});
    left->addStretch();
    groups->addLayout(left);

    auto *middle = new QVBoxLayout;
    sakBoardLinesCheckBox = new QCheckBox(QStringLiteral("Tábla vonalak"));
    sakCoordinatesCheckBox = new QCheckBox(QStringLiteral("Koordináták"));
    sakWhiteOnTopCheckBox = new QCheckBox(QStringLiteral("Tábla megfordítva"));
    sakMovesCheckBox = new QCheckBox(QStringLiteral("Lépések mutatása"));
    for (QCheckBox *box : {sakBoardLinesCheckBox, sakCoordinatesCheckBox, sakWhiteOnTopCheckBox, sakMovesCheckBox})
        middle->addWidget(box);
    middle->addSpacing(6);
    middle->addWidget(new QLabel(QStringLiteral("Figurakészlet:")));
    sakCustomPieceCheckBox = new QListWidget;
    sakCustomPieceCheckBox->setObjectName(QStringLiteral("sakCustomPieceCheckBox"));
    for (int i = 0; i < ChessSettings::kPieceSetCount; ++i)
        sakCustomPieceCheckBox->addItem(ChessSettings::pieceSetName(i));
    middle->addWidget(sakCustomPieceCheckBox);
    groups->addLayout(middle);

    auto *right = new QVBoxLayout;
    sakBorderColor = new ColourChoice(QStringLiteral("Keret színe"));
    sakBorderFontColor = new ColourChoice(QStringLiteral("Keret betűszíne"));
    sakLightColor = new ColourChoice(QStringLiteral("Világos mező színe"));
    sakDarkColor = new ColourChoice(QStringLiteral("Sötét mező színe"));
    sakLinesColor = new ColourChoice(QStringLiteral("Tábla vonalak színe"));
    for (ColourChoice *c : {sakBorderColor, sakBorderFontColor, sakLightColor, sakDarkColor, sakLinesColor})
        right->addWidget(c);
    right->addStretch();
    groups->addLayout(right);
}

void ChessPage::load(const Settings &settings)
{
    using namespace ChessSettings;
    chooseInGroup(sakWhiteGroup, settings.readInteger(kOptionsSection, kWhitePlayer, -1));
    chooseInGroup(sakBlackGroup, settings.readInteger(kOptionsSection, kBlackPlayer, -1));
    chooseInGroup(sakSkillGroup, settings.readInteger(kOptionsSection, kSkill, -1));
    sakBoardLinesCheckBox->setChecked(settings.readBool(kOptionsSection, kBoardLines, false));
    sakCoordinatesCheckBox->setChecked(settings.readBool(kOptionsSection, kCoordinates, false));
    sakWhiteOnTopCheckBox->setChecked(settings.readBool(kOptionsSection, kWhiteOnTop, false));
    sakMovesCheckBox->setChecked(settings.readBool(kOptionsSection, kViewMoves, false));
    const int set = settings.readInteger(kOptionsSection, kPieceSet, -1);
    sakCustomPieceCheckBox->setCurrentRow(set >= 0 && set < kPieceSetCount ? set : -1);
    sakBorderColor->setColour(colorFromInt(settings.readColor(kOptionsSection, kBorderColor, kDefaultBorder)));
    sakBorderFontColor->setColour(colorFromInt(settings.readColor(kOptionsSection, kBorderFontColor, kDefaultBorderFont)));
    sakLightColor->setColour(colorFromInt(settings.readColor(kOptionsSection, kLightColor, kDefaultLight)));
    sakDarkColor->setColour(colorFromInt(settings.readColor(kOptionsSection, kDarkColor, kDefaultDark)));
    sakLinesColor->setColour(colorFromInt(settings.readColor(kOptionsSection, kLinesColor, kDefaultLines)));
}

void ChessPage::save(Settings &settings) const
{
    using namespace ChessSettings;
    settings.writeInteger(kOptionsSection, kWhitePlayer, sakWhiteGroup->checkedId());
    settings.writeInteger(kOptionsSection, kBlackPlayer, sakBlackGroup->checkedId());
    settings.writeBool(kOptionsSection, kBoardLines, sakBoardLinesCheckBox->isChecked());
    settings.writeBool(kOptionsSection, kCoordinates, sakCoordinatesCheckBox->isChecked());
    settings.writeBool(kOptionsSection, kWhiteOnTop, sakWhiteOnTopCheckBox->isChecked());
    settings.writeBool(kOptionsSection, kViewMoves, sakMovesCheckBox->isChecked());
    settings.writeInteger(kOptionsSection, kPieceSet, sakCustomPieceCheckBox->currentRow());
    settings.writeInteger(kOptionsSection, kSkill, sakSkillGroup->checkedId());
    settings.writeInteger(kOptionsSection, kLightColor, colorToInt(sakLightColor->colour()));
    settings.writeInteger(kOptionsSection, kDarkColor, colorToInt(sakDarkColor->colour()));
    settings.writeInteger(kOptionsSection, kBorderColor, colorToInt(sakBorderColor->colour()));
    settings.writeInteger(kOptionsSection, kBorderFontColor, colorToInt(sakBorderFontColor->colour()));
    settings.writeInteger(kOptionsSection, kLinesColor, colorToInt(sakLinesColor->colour()));
}
