#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace block {

// The options dialog "Korimbo - Block - Opciók": the preview window and the key scheme. Its
// controls are the options: the window reacts to them at once and stores them when it closes.
class TOptions : public QDialog
{
    Q_OBJECT
public:
    explicit TOptions(QWidget *parent = nullptr);

    QCheckBox *CheckBoxNextPiece;
    QComboBox *ControlsComboBox;
    QPushButton *OkButton;
};

} // namespace block
