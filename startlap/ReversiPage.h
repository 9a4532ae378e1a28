#pragma once
#include "OptionsPage.h"

class QButtonGroup;

// The "Reversi" page of the options dialog: the game mode and the four colours of the board, in
// the game's keys.
class ReversiPage : public OptionsPage
{
    Q_OBJECT
public:
    explicit ReversiPage(QWidget *parent = nullptr);
    void load(const Settings &settings) override;
    void save(Settings &settings) const override;

    QButtonGroup *revModeGroup;
    // Board background, empty circles, player 1, player 2.
    ColourChoice *revBackGroundColor;
    ColourChoice *revFieldColor;
    ColourChoice *revFirstPlayerColor;
    ColourChoice *revSecondPlayerColor;

    QColor backGroundColor() const { return revBackGroundColor->colour(); }
    QColor fieldColor() const { return revFieldColor->colour(); }
    QColor firstPlayerColor() const { return revFirstPlayerColor->colour(); }
    QColor secondPlayerColor() const { return revSecondPlayerColor->colour(); }
};
