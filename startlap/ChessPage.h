/*
 * Declares the chess options page with all of its widgets public, so load, save and any outside
 * code reach each one directly.
 */
#pragma once
#include "OptionsPage.h"

class QButtonGroup;
class QCheckBox;
class QListWidget;

// The "Sakk" page: the chess program's players, level, board looks, piece set and colours.
class ChessPage : public OptionsPage
{
    Q_OBJECT
public:
    explicit ChessPage(QWidget *parent = nullptr);
    void load(const Settings &settings) override;
    void save(Settings &settings) const override;

    QButtonGroup *sakWhiteGroup;
    QButtonGroup *sakBlackGroup;
    QButtonGroup *sakSkillGroup;
    QCheckBox *sakBoardLinesCheckBox;
    QCheckBox *sakCoordinatesCheckBox;
    QCheckBox *sakWhiteOnTopCheckBox;
    QCheckBox *sakMovesCheckBox;
    // A list widget, whose current row is the chosen piece set.
    QListWidget *sakCustomPieceCheckBox;
    ColourChoice *sakBorderColor;
    ColourChoice *sakBorderFontColor;
    ColourChoice *sakLightColor;
    ColourChoice *sakDarkColor;
    ColourChoice *sakLinesColor;
};
