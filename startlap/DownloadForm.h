#pragma once
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// "Korimbo - Letöltés": the progress of the installer download, with its rate and sizes. Closing
// it in any way ("Megszakítás", the close box, Esc) asks the updater to abort the transfer.
class TDownload : public QDialog
{
    Q_OBJECT
public:
    explicit TDownload(QWidget *parent = nullptr);

    // Shows one progress report; elapsedMs counts from the start of the transfer.
    void showProgress(qint64 received, qint64 total, qint64 elapsedMs);
    // Back to the initial figures, for the next download.
    void resetFigures();

    QProgressBar *ProgressBar;
    QLabel *RateLabel;
    QLabel *TotalLabel;
    QLabel *ReceivedLabel;
    QPushButton *AbortButton;

signals:
    void closing();

protected:
    void done(int result) override;
};
