#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace potyola {

// The options dialog "Korimbo - Potyola - Opciók": showing the next piece and the key scheme.
// Its controls are the options: the game window reacts to them at once and stores them when
// it closes.
class TOptions : public QDialog
{
    Q_OBJECT
public:
    enum Controls { ctCursorKeys = 0, ctNumericKeys = 1 };

    explicit TOptions(QWidget *parent = nullptr);

    QCheckBox *CheckBoxNextPiece;
    QComboBox *ControlsComboBox;
    QPushButton *OkButton;
};

} // namespace potyola
