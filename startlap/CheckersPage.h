#pragma once
#include "OptionsPage.h"

class ColourChoice;
class QButtonGroup;
class QCheckBox;
class QComboBox;

// "Dáma": the checkers game's mode, the board's look, the moves window, the piece set and the six
// colours (CheckersOptions). A missing key shows what the game itself uses.
class CheckersPage : public OptionsPage
{
    Q_OBJECT
public:
    explicit CheckersPage(QWidget *parent = nullptr);
    void load(const Settings &settings) override;
    void save(Settings &settings) const override;

    QButtonGroup *damModeGroup;
    QCheckBox *damCoordinatesCheckBox;
    QCheckBox *damBoardLinesCheckBox;
    QCheckBox *damMovesCheckBox;
    QComboBox *damComboBoxPieces;
    ColourChoice *damBorderColor;
    ColourChoice *damBorderFontColor;
    ColourChoice *damLightColor;
    ColourChoice *damDarkColor;
    ColourChoice *damLinesColor;
    ColourChoice *damSelectedColor;
};
