#pragma once
#include <QDialog>

class QButtonGroup;
class QPushButton;

namespace snake {

// The options dialog "Korimbo - Kígyó - Opciók": the speed. Its radio group is the option: the
// window sets its step interval as soon as a speed is clicked and stores it when it closes.
class TOptions : public QDialog
{
    Q_OBJECT
public:
    explicit TOptions(QWidget *parent = nullptr);

    int speed() const;
    void setSpeed(int speed); // a speed outside 0..4 chooses nothing

    QButtonGroup *SpeedGroup;
    QPushButton *OkButton;

signals:
    void speedClicked(int speed);
};

} // namespace snake
