#pragma once
#include <QDialog>
#include <functional>

class QPushButton;

// "Korimbo - Új verzió": tells that a newer version has come out. "Igen" shows the updater
// window (through the given call) and then closes; "Nem" only closes.
class TNewVersion : public QDialog
{
    Q_OBJECT
public:
    explicit TNewVersion(std::function<void()> showUpdater, QWidget *parent = nullptr);
    QPushButton *YesButton;
    QPushButton *NoButton;

private:
    std::function<void()> m_showUpdater;
};
