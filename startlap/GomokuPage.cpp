/*
 * Builds the gomoku options page and moves its values between the page and the settings file. The
 * constructor puts three radio groups side by side (first player, second player, skill), then the
 * board-lines check box, the piece-set combo box and three colour buttons below them. load copies
 * the Options returned by GoMokuSettings::readOptions into the controls. save reads every control
 * back into a fresh Options and passes it to GoMokuSettings::writeOptions. Colours are stored as
 * integers and pass through colorFromInt and colorToInt on the way to and from the buttons.
 */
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
    // Both player groups are built from the same playerNames() list, so the two sides offer the
    // same choices.
    ambFirstPlayerGroup = addRadioGroup(groups, QStringLiteral("1. Játékos"), playerNames());
    ambSecondPlayerGroup = addRadioGroup(groups, QStringLiteral("2. Játékos"), playerNames());
    ambSkillGroup = addRadioGroup(groups, QStringLiteral("Nehézségi szint"), skillNames());
    layout->addLayout(groups);

    ambBoardLinesCheckBox = new QCheckBox(QStringLiteral("Tábla vonalak"), this);
    layout->addWidget(ambBoardLinesCheckBox);

    auto *piecesLabel = new QLabel(QStringLiteral("Figurák:"), this);
    ambPiecesComboBox = new QComboBox(this);
    // There is one item per set, 0 to kPieceSetCount - 1, so the combo index is the stored pieces
    // value.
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
    const GoMokuSettings::Options o = GoMokuSettings::readOptions(settings);
    chooseInGroup(ambFirstPlayerGroup, o.firstPlayer);
    chooseInGroup(ambSecondPlayerGroup, o.secondPlayer);
    chooseInGroup(ambSkillGroup, o.skill);
    ambBoardLinesCheckBox->setChecked(o.boardLines);
    ambPiecesComboBox->setCurrentIndex(o.pieces); // -1: no set, the board's own stones
    ambBorderColor->setColour(colorFromInt(o.borderColor));
    ambBackGroundColor->setColour(colorFromInt(o.backGroundColor));
    ambFiveInARowColor->setColour(colorFromInt(o.fiveInARowColor));
}

void GomokuPage::save(Settings &settings) const
{
    GoMokuSettings::Options o;
    // checkedId() gives -1 when no button of the group is checked, and that -1 is what gets
    // written.
    o.firstPlayer = ambFirstPlayerGroup->checkedId();
    o.secondPlayer = ambSecondPlayerGroup->checkedId();
    o.skill = ambSkillGroup->checkedId();
    o.boardLines = ambBoardLinesCheckBox->isChecked();
    // currentIndex() is -1 when no item is current, so the "no set" value that load put in goes
    // back unchanged.
    o.pieces = ambPiecesComboBox->currentIndex();
    o.borderColor = colorToInt(ambBorderColor->colour());
    o.backGroundColor = colorToInt(ambBackGroundColor->colour());
    o.fiveInARowColor = colorToInt(ambFiveInARowColor->colour());
    GoMokuSettings::writeOptions(settings, o);
}
