#pragma once
#include "OptionsPage.h"

#include <QColor>

class QButtonGroup;
class QPushButton;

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
    QPushButton *revBackGroundColor;
    QPushButton *revFieldColor;
    QPushButton *revFirstPlayerColor;
    QPushButton *revSecondPlayerColor;

    // The colours chosen so far: board background, empty circles, player 1, player 2.
    QColor backGroundColor() const { return m_background; }
    QColor fieldColor() const { return m_field; }
    QColor firstPlayerColor() const { return m_first; }
    QColor secondPlayerColor() const { return m_second; }

private:
    QPushButton *colourButton(const QString &text, QColor *colour);

    QColor m_background;
    QColor m_field;
    QColor m_first;
    QColor m_second;
};
