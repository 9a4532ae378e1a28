/*
 * Lays out the download-progress dialog at fixed pixel positions, turns each progress report into
 * a percentage and kilobyte figures, and emits closing on every way out before the dialog ends.
 * resetFigures puts the placeholder figures back for the next download.
 */
#include "DownloadForm.h"

#include "app/WindowLook.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TDownload::TDownload(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Korimbo - Letöltés"));
    // These flags keep a title and a close box but no other title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto *panel = new QLabel(QStringLiteral("A letöltés folyamatban..."), this);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(7, 7, 385, 25);

    ProgressBar = new QProgressBar(this);
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setGeometry(7, 38, 385, 17);

    auto *rateText = new QLabel(QStringLiteral("Adatátviteli sebesség: "), this);
    rateText->setGeometry(7, 62, 160, 16);
    RateLabel = new QLabel(this);
    RateLabel->setObjectName(QStringLiteral("RateLabel"));
    RateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    RateLabel->setGeometry(167, 62, 60, 16);
    (new QLabel(QStringLiteral("Kbájt/másodperc"), this))->setGeometry(233, 62, 150, 16);

    TotalLabel = new QLabel(this);
    TotalLabel->setObjectName(QStringLiteral("TotalLabel"));
    TotalLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TotalLabel->setGeometry(7, 82, 60, 16);
    (new QLabel(QStringLiteral("/"), this))->setGeometry(71, 82, 8, 16);
    ReceivedLabel = new QLabel(this);
    ReceivedLabel->setObjectName(QStringLiteral("ReceivedLabel"));
    ReceivedLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ReceivedLabel->setGeometry(79, 82, 60, 16);
    (new QLabel(QStringLiteral("Kbájt letöltve"), this))->setGeometry(145, 82, 150, 16);

    AbortButton = new QPushButton(QStringLiteral("Megszakítás"), this);
    // As the default button, it is also triggered by Enter.
    AbortButton->setDefault(true);
    AbortButton->setGeometry(146, 104, 107, 25);
    // QDialog::reject ends through done, so a click here emits closing as well.
    connect(AbortButton, &QPushButton::clicked, this, &QDialog::reject);

    resetFigures();
    // 399 pixels fits the widest row, which ends at x 392.
    setupFixedWindow(this, 399, 135);
}

void TDownload::resetFigures()
{
    ProgressBar->setValue(0);
    RateLabel->setText(QStringLiteral("00000"));
    TotalLabel->setText(QStringLiteral("00000"));
    ReceivedLabel->setText(QStringLiteral("0000"));
}

void TDownload::showProgress(qint64 received, qint64 total, qint64 elapsedMs)
{
    // With a total of 0 or less the bar stays where it was. For example, 512 of 2048 bytes gives
    // 25, and the clamp holds a count past the total at 100.
    if (total > 0)
        ProgressBar->setValue(int(qBound(qint64(0), received * 100 / total, qint64(100))));
    // The rate is taken over the whole seconds since the transfer began; within the first second
    // there is no whole second yet, so it counts as one rather than dividing by nothing.
    const qint64 seconds = qMax<qint64>(1, elapsedMs / 1000);
    // Example: 3 MiB after 2500 ms is 3072 KB over 2 whole seconds, shown as 1536.
    RateLabel->setText(QString::number(received / 1024 / seconds));
    // A negative total shows as 0.
    TotalLabel->setText(QString::number(qMax<qint64>(0, total) / 1024));
    ReceivedLabel->setText(QString::number(received / 1024));
}

void TDownload::done(int result)
{
    // Every way out aborts what is still running and leaves the bar at the start.
    emit closing();
    // Only the bar is reset here; the labels keep their last figures until resetFigures is called.
    ProgressBar->setValue(0);
    QDialog::done(result);
}
