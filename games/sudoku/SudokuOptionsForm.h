#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace sudoku {

// The options dialog "Korimbo - Sudoku - Opciók". It holds the options while the program runs:
// the game window reads them from it and writes them from it.
class TOptions : public QDialog
{
    Q_OBJECT
public:
    explicit TOptions(QWidget *parent = nullptr);

    QComboBox *SkillComboBox;
    QCheckBox *chkCheck;
    QCheckBox *chkColorize;
    QCheckBox *chkUseGraphics;
    QPushButton *btnLinesColor;
    QComboBox *ComboBoxNumbers;
    QPushButton *btnOK;

signals:
    // The box "Grafikus felület használata" was clicked.
    void useGraphicsClicked(bool checked);
    // "Határoló vonalak színe" chose a colour.
    void linesColorChosen(const QColor &color);
    // A picture set was chosen in the list.
    void graphicsChosen(int index);

private:
    void useGraphicsChanged(bool checked);
};

} // namespace sudoku
