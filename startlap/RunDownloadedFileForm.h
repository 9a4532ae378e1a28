#pragma once
#include <QDialog>

class QPushButton;

// "Korimbo - Letöltött fájl futtatása": asks whether the checked installer is to be run now.
// Accepted means "Igen".
class TRunDownloadedFile : public QDialog
{
    Q_OBJECT
public:
    explicit TRunDownloadedFile(QWidget *parent = nullptr);
    QPushButton *YesButton;
    QPushButton *NoButton;
};
