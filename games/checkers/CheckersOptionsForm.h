#pragma once
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QListWidget;
class QPushButton;

namespace checkers {

// "Korimbo - Dáma - Opciók": the game mode, the board's look, the piece set and the moves window.
// Every control acts on the main window at once; the main window wires them up.
class TOptions : public QDialog
{
    Q_OBJECT
public:
    explicit TOptions(QWidget *parent = nullptr);

    QButtonGroup *ModeGroup; // 0 "Személy - Számítógép", 1 "Személy - Személy"
    QCheckBox *CoordinatesCheckBox;
    QCheckBox *BoardLinesCheckBox;
    QCheckBox *MovesCheckBox;
    QListWidget *PieceSetList; // "Készlet 1" .. "Készlet 4"
    QPushButton *BorderColorButton;
    QPushButton *BorderFontColorButton;
    QPushButton *LightColorButton;
    QPushButton *DarkColorButton;
    QPushButton *LinesColorButton;
    QPushButton *SelectedColorButton;
    QPushButton *OkButton;
};

} // namespace checkers
