#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace brikett {

// The options dialog "Korimbo - Fallabda - Opciók": mouse or keyboard, and whether the mouse
// cursor stays visible during a game. The window reads its choices when the dialog closes.
class TOptions : public QDialog
{
    Q_OBJECT
public:
    explicit TOptions(QWidget *parent = nullptr);

    int controls() const;           // 0 "Egér", 1 "Billentyűzet"
    void setControls(int controls); // 0 or 1, as the settings module reads it
    bool cursorVisible() const;
    void setCursorVisible(bool visible);

    QComboBox *ControlsComboBox;
    QCheckBox *CheckBoxCursor;
    QPushButton *OkButton;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ControlsComboBoxChange();
};

} // namespace brikett
