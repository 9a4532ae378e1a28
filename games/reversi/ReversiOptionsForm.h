#pragma once
#include <QDialog>

class QButtonGroup;
class QPushButton;

namespace reversi {

// "Korimbo - Reversi - Opciók": the game mode and the four colours of the board. The main window
// wires the controls; the settings are written when the main window closes.
class TOptions : public QDialog
{
    Q_OBJECT
public:
    explicit TOptions(QWidget *parent = nullptr);

    QButtonGroup *ModeGroup; // "Játékmód": 0 "Személy - Számítógép", 1 "Személy - Személy"
    QPushButton *BackGroundColorButton;
    QPushButton *FieldColorButton;
    QPushButton *FirstPlayerColorButton;
    QPushButton *SecondPlayerColorButton;
    QPushButton *OkButton;
};

} // namespace reversi
