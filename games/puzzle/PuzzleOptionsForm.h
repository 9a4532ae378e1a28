#pragma once
#include <QDialog>

class QButtonGroup;
class QRadioButton;

namespace puzzle {

// "Korimbo - Puzzle - Opciók": the level in the radio group "Nehézségi szint" and "OK".
class TOptions : public QDialog
{
    Q_OBJECT
public:
    explicit TOptions(QWidget *parent = nullptr);

    // 0 "Könnyű" .. 3 "Nagyon nehéz"; -1 with no choice.
    int level() const;
    void setLevel(int level);

    QButtonGroup *SkillGroup;
    QRadioButton *levelButton(int level) const;
};

} // namespace puzzle
