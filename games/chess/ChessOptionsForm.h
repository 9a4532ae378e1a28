#pragma once
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace chess {

// "Korimbo - Sakk - Opciók": players, level, the board's look and the moves window. Every control
// acts on the board at once; the main window wires them up and writes the settings when the
// dialog closes.
class TOptions : public QDialog
{
    Q_OBJECT
public:
    explicit TOptions(QWidget *parent = nullptr);

    // Radio groups: 0 "Személy" / 1 "Számítógép"; 0 "Könnyű" / 1 "Nehéz"; -1 none chosen.
    QButtonGroup *WhiteGroup;
    QButtonGroup *BlackGroup;
    QButtonGroup *SkillGroup;
    QCheckBox *BoardLinesCheckBox;
    QCheckBox *CoordinatesCheckBox;
    QCheckBox *WhiteOnTopCheckBox;
    QCheckBox *MovesCheckBox;
    QListWidget *PieceSetList;   // "Készlet 1" .. "Készlet 7"; no row: the built-in set
    QPushButton *BorderColorButton;
    QPushButton *BorderFontColorButton;
    QPushButton *LightColorButton;
    QPushButton *DarkColorButton;
    QPushButton *LinesColorButton;
    QPushButton *OkButton;

signals:
    void closed();

protected:
    void done(int result) override;
};

} // namespace chess
