/*
 * Builds the chess options page in three columns: radio groups for the two players and the level,
 * then the board switches and a piece-set list, then five colour choices. load picks radio buttons
 * through chooseInGroup and the list row by index, and save reads back the groups' checked ids and
 * the list's current row. Colours are held in the settings as integers through colorFromInt and
 * colorToInt.
 */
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
    // Both player groups get the same two choices in the same order, so each side is set
    // independently.
    const QStringList players{QStringLiteral("Személy"), QStringLiteral("Számítógép")};
    sakWhiteGroup = addRadioGroup(left, QStringLiteral("Fehér játékos"), players);
    sakBlackGroup = addRadioGroup(left, QStringLiteral("Fekete játékos"), players);
    // The level group has two buttons, in the order given here.
    sakSkillGroup = addRadioGroup(left, QStringLiteral("Nehézségi szint"), {QStringLiteral("Könnyű"), QStringLiteral("Nehéz")});
    left->addStretch();
    groups->addLayout(left);

    auto *middle = new QVBoxLayout;
    sakBoardLinesCheckBox = new QCheckBox(QStringLiteral("Tábla vonalak"));
    sakCoordinatesCheckBox = new QCheckBox(QStringLiteral("Koordináták"));
    sakWhiteOnTopCheckBox = new QCheckBox(QStringLiteral("Tábla megfordítva"));
    sakMovesCheckBox = new QCheckBox(QStringLiteral("Lépések mutatása"));
    // The four switches are stacked in this order: board lines, coordinates, flipped board, moves.
    for (QCheckBox *box : {sakBoardLinesCheckBox, sakCoordinatesCheckBox, sakWhiteOnTopCheckBox, sakMovesCheckBox})
        middle->addWidget(box);
    middle->addSpacing(6);
    middle->addWidget(new QLabel(QStringLiteral("Figurakészlet:")));
    sakCustomPieceCheckBox = new QListWidget;
    // The object name lets the list be found by name, for example with findChild.
    sakCustomPieceCheckBox->setObjectName(QStringLiteral("sakCustomPieceCheckBox"));
    // Row i holds piece set i, so the row number is the stored piece-set value.
    for (int i = 0; i < ChessSettings::kPieceSetCount; ++i)
        sakCustomPieceCheckBox->addItem(ChessSettings::pieceSetName(i));
    middle->addWidget(sakCustomPieceCheckBox);
    groups->addLayout(middle);

    auto *right = new QVBoxLayout;
    // These are made without a parent and get the page as their parent once their layout is
    // installed under it.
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
    // What the game plays; no piece set and no level only where the game itself has none.
    const ChessSettings::Options o = ChessSettings::readOptions(settings);
    chooseInGroup(sakWhiteGroup, o.whitePlayer);
    chooseInGroup(sakBlackGroup, o.blackPlayer);
    chooseInGroup(sakSkillGroup, o.skill);
    sakBoardLinesCheckBox->setChecked(o.boardLines);
    sakCoordinatesCheckBox->setChecked(o.coordinates);
    sakWhiteOnTopCheckBox->setChecked(o.whiteOnTop);
    sakMovesCheckBox->setChecked(o.viewMoves);
    // The stored piece set is used directly as the list row.
    sakCustomPieceCheckBox->setCurrentRow(o.pieceSet);
    sakBorderColor->setColour(colorFromInt(o.borderColor));
    sakBorderFontColor->setColour(colorFromInt(o.borderFontColor));
    sakLightColor->setColour(colorFromInt(o.lightColor));
    sakDarkColor->setColour(colorFromInt(o.darkColor));
    sakLinesColor->setColour(colorFromInt(o.linesColor));
}

void ChessPage::save(Settings &settings) const
{
    ChessSettings::Options o;
    // checkedId gives -1 for a group with nothing checked, and that value is stored unchanged.
    o.whitePlayer = sakWhiteGroup->checkedId();
    o.blackPlayer = sakBlackGroup->checkedId();
    o.skill = sakSkillGroup->checkedId();
    o.boardLines = sakBoardLinesCheckBox->isChecked();
    o.coordinates = sakCoordinatesCheckBox->isChecked();
    o.whiteOnTop = sakWhiteOnTopCheckBox->isChecked();
    o.viewMoves = sakMovesCheckBox->isChecked();
    // currentRow is -1 when no row is current, and that value is stored as the piece set.
    o.pieceSet = sakCustomPieceCheckBox->currentRow();
    o.borderColor = colorToInt(sakBorderColor->colour());
    o.borderFontColor = colorToInt(sakBorderFontColor->colour());
    o.lightColor = colorToInt(sakLightColor->colour());
    o.darkColor = colorToInt(sakDarkColor->colour());
    o.linesColor = colorToInt(sakLinesColor->colour());
    ChessSettings::writePageOptions(settings, o);
}
