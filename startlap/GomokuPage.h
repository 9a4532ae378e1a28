#pragma once
#include "OptionsPage.h"

class ColourChoice;
class QButtonGroup;
class QCheckBox;
class QComboBox;

// "Amőba": who plays each side, the level, the square frames, the stone set and the three board
// colours, in the gomoku program's keys (GoMokuOptions).
class GomokuPage : public OptionsPage
{
    Q_OBJECT
public:
    explicit GomokuPage(QWidget *parent = nullptr);
    void load(const Settings &settings) override;
    void save(Settings &settings) const override;

    QButtonGroup *ambFirstPlayerGroup;
    QButtonGroup *ambSecondPlayerGroup;
    QButtonGroup *ambSkillGroup;
    QCheckBox *ambBoardLinesCheckBox;
    QComboBox *ambPiecesComboBox;   // "Készlet 1" .. "Készlet 4"; none: the board's own stones
    ColourChoice *ambBorderColor;
    ColourChoice *ambBackGroundColor;
    ColourChoice *ambFiveInARowColor;
};
