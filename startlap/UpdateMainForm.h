#pragma once
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <optional>

#include "OnlineDetector.h"

class QFileDialog;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPlainTextEdit;
class QPushButton;
class Settings;
class TDownload;

// "Korimbo - Frissítés": the change list of the newest version from the chosen update server,
// and the download of its installer. The installer is offered for running only when its SHA-256
// digest equals the one the server publishes beside it over HTTPS; any other file is removed.
class TUpdateMain : public QDialog
{
    Q_OBJECT
public:
    TUpdateMain(Settings &settings, OnlineDetector *detector, QWidget *parent = nullptr);
    ~TUpdateMain() override;

    // Fetches the change list again (the small button beside its label).
    void refreshChanges();
    // "Letöltés".
    void downloadInstaller();

    // How a finished transfer ended, as the messages tell it apart.
    enum class Outcome { Done, NotFound, HttpError, Unreachable, ConnectionLost, Aborted };
    static Outcome outcomeOf(QNetworkReply *reply, qint64 bytesReceived);

    // Opens the checked installer; true when it started. The platform shell by default; tests
    // record the call instead.
    using Opener = std::function<bool(const QString &path)>;
    void setOpener(Opener opener) { m_opener = std::move(opener); }

    // Adds the certificate authorities of the file named by KORIMBO_EXTRA_CA_FILE, if any, to
    // those trusted for HTTPS. Verification stays on; the file only adds to the system's list.
    static void trustExtraCertificateAuthorities();
    // The file of extra authorities named by KORIMBO_EXTRA_CA_FILE in a build with the tests;
    // always empty in a player's build.
    static QString extraCertificateAuthorityFile(bool testBuild);

    QLabel *OnlineLabel;       // hidden: "Online", "Offline" or nothing before the first report
    QPushButton *DownloadButton;
    QPushButton *RefreshButton;
    QPlainTextEdit *HistoryMemo;
    QPushButton *BackButton;
    QFileDialog *SaveDialog;
    TDownload *Download;

signals:
    // The installer was started: the main menu ends now.
    void installerStarted();
    // A change list or an installer transfer has ended, however (for those who wait on it).
    void transferEnded();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool isOnline() const;
    void showState(OnlineDetector::State state);
    void changesFinished();
    void installerProgress(qint64 received, qint64 total);
    void installerFinished();
    void abortInstaller();
    // The installer's SHA-256 digest as the server publishes it over HTTPS (64 lower-case hex
    // digits), or nothing when it cannot be had. The window is busy meanwhile.
    std::optional<QByteArray> fetchPublishedDigest(const QUrl &installerUrl);
    // Checks the saved file against the digest; removes it and tells the player when it fails.
    // Paths are taken by value: they must not change under a check or a run.
    bool installerMatches(QString path, const QByteArray &digest);
    void offerToRun(QString path);

    // While a network wait lets events through: the buttons are off and the window cannot be
    // closed, so the wait is never entered twice and no later question outlives the window.
    class BusyScope
    {
    public:
        explicit BusyScope(TUpdateMain *updater);
        ~BusyScope();
        BusyScope(const BusyScope &) = delete;
        BusyScope &operator=(const BusyScope &) = delete;

    private:
        TUpdateMain *m_updater;
    };

    Settings &m_settings;
    QNetworkAccessManager *m_changesNet;
    QNetworkAccessManager *m_installerNet;
    QPointer<QNetworkReply> m_changesReply;
    QPointer<QNetworkReply> m_installerReply;
    QElapsedTimer m_transferClock;
    qint64 m_received = 0;
    QString m_target; // where the installer being downloaded goes
    bool m_saved = false;
    bool m_busy = false;
    Opener m_opener;
};
