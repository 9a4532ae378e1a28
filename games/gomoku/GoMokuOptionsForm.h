#pragma once
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QListWidget;
class QPushButton;

namespace gomoku {

// "Korimbo - Amőba - Opciók": who plays each side, the level, the square frames, the stone set
// and the three board colours. Every control acts on the board at once; the main window wires
// them up and writes the settings when it closes.
class TOptions : public QDialog
{
    Q_OBJECT
public:
    explicit TOptions(QWidget *parent = nullptr);

    // 0 "Személy" / 1 "Számítógép"; 0 "Könnyű" / 1 "Közepes" / 2 "Nehéz".
    QButtonGroup *FirstPlayerGroup;
    QButtonGroup *SecondPlayerGroup;
    QButtonGroup *SkillGroup;
    QCheckBox *BoardLinesCheckBox;
    QListWidget *PiecesList;   // "Készlet 1" .. "Készlet 4"; no row: the board's own stones
    QPushButton *BorderColorButton;
    QPushButton *BackgroundColorButton;
    QPushButton *FiveColorButton;
    QPushButton *OkButton;
};

} // namespace gomoku
