#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the Cardsets folder when the deck finds none. Ok (or Enter in the edit box) accepts
// with the typed path in Edit1, Cancel rejects.
class TDeckPathForm : public QDialog
{
    Q_OBJECT
public:
    explicit TDeckPathForm(QWidget *parent = nullptr);

    QLineEdit *Edit1;
    QPushButton *OkButton;
    QPushButton *CancelButton;

protected:
    void showEvent(QShowEvent *event) override;
};
