#pragma once
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QPushButton;

namespace haromsor {

// "Korimbo - Tic Tac Toe - Opciók": the skill, the game mode and whether the computer starts.
// The main window wires the controls; `closed` comes however the dialog closes.
class TOptions : public QDialog
{
    Q_OBJECT
public:
    explicit TOptions(QWidget *parent = nullptr);

    QButtonGroup *SkillGroup; // "Nehézségi szint": 0 "Nagyon Könnyű" .. 3 "Nehéz"
    QButtonGroup *ModeGroup;  // "Játékmód": 0 "Személy - Számítógép", 1 "Személy - Személy"
    QCheckBox *CpuFirstCheckBox;
    QPushButton *OkButton;

signals:
    void closed();

protected:
    void done(int result) override;
};

} // namespace haromsor
