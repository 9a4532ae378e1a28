/*
 * Runs the update dialog: each show fetches the change list from the chosen server into the memo,
 * and the download button fetches the installer. That path goes through the save dialog, a SHA-256
 * digest fetched over HTTPS, the installer reply with progress in the modal TDownload window, an
 * atomic save in installerFinished, and the hash check. It ends with the offer to run, which
 * closes the dialog and emits installerStarted. m_installerReply, m_target, m_saved and m_received
 * carry one download across these calls. m_busy and BusyScope lock the window while the digest is
 * awaited, and transferEnded marks the end of each transfer.
 */
#include "UpdateMainForm.h"

#include "DownloadForm.h"
#include "OptionsForm.h"
#include "RunDownloadedFileForm.h"

#include "app/Cp1250.h"
#include "app/Settings.h"
#include "app/UpdateServers.h"
#include "app/WindowLook.h"
#include "dialogs/MessageBoxes.h"

#include <QCryptographicHash>
#include <algorithm>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

namespace {
const QString kNoConnection = QStringLiteral("Nincs aktív internetkapcsolat!");
const QString kNotFound = QStringLiteral("A dokumentum nem található a szerveren, próbálkozz másik szerverrel!");
const QString kUnreachable = QStringLiteral("A kiszolgáló nem érhető el, próbálkozz másik szerverrel!");
const QString kConnectionLost = QStringLiteral("A kapcsolat megszakadt a kiszolgálóval!");
const QString kCheckFailed = QStringLiteral(
    "A letöltött fájl nem egyezik a kiszolgálón közzétett ellenőrző összeggel (vagy az nem volt elérhető), ezért "
    "nem futtatható, és a program törölte. Próbálkozz újra később vagy másik szerverrel!");
const QString kNoDigest = QStringLiteral(
    "A telepítő ellenőrző összege nem tölthető le biztonságos (HTTPS) kapcsolaton, ezért a telepítő letöltése "
    "elmaradt. Próbálkozz újra később vagy másik szerverrel!");
const QString kCannotRun = QStringLiteral("A letöltött fájl nem indítható el: %1");
const QString kBadServerUrl = QStringLiteral("A kiválasztott szerver címe hibás a beállítások között: %1");
// Length of a SHA-256 digest written as hexadecimal: 32 bytes, two characters each.
constexpr int kDigestLength = 64;
// A digest file holds a line or two; anything much longer is not one.
constexpr qint64 kDigestFileLimit = 4096;

// The navy title strip with white 16-pixel text that heads the window.
QLabel *titlePanel(const QString &text, QWidget *parent)
{
    auto *panel = new QLabel(text, parent);
    QFont f = korimboFont();
    f.setPixelSize(16);
    panel->setFont(f);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    pal.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(pal);
    return panel;
}

// Every document of the update server is asked for in the same way.
QNetworkRequest updateRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Korimbo"));
    request.setRawHeader("Accept", "*/*");
    return request;
}

// The face of the small "fetch again" button: a green arrow turning round.
QIcon refreshIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x00, 0x80, 0x00), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Qt angles are in sixteenths of a degree: the arc starts at the top and runs 270 degrees
    // anticlockwise to the right, leaving the upper-right quarter open; the head drawn below sits
    // at the arc's top end, pointing right.
    p.drawArc(QRectF(3, 3, 10, 10), 90 * 16, 270 * 16);
    QPainterPath head;
    head.moveTo(8, 0.5);
    head.lineTo(12.5, 3);
    head.lineTo(8, 5.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0x80, 0x00));
    p.drawPath(head);
    return QIcon(pixmap);
}
} // namespace

TUpdateMain::TUpdateMain(Settings &settings, OnlineDetector *detector, QWidget *parent)
    : QDialog(parent), m_settings(settings)
{
    setWindowTitle(QStringLiteral("Korimbo - Frissítés"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    titlePanel(QStringLiteral("Korimbo - Frissítés"), this)->setGeometry(7, 7, 473, 33);
    (new QLabel(QStringLiteral("A program legújabb verziójának letöltése az internetről:"), this))
        ->setGeometry(7, 46, 473, 16);
    DownloadButton = new QPushButton(QStringLiteral("Letöltés"), this);
    DownloadButton->setAutoDefault(false);
    DownloadButton->setGeometry(7, 64, 473, 25);
    connect(DownloadButton, &QPushButton::clicked, this, &TUpdateMain::downloadInstaller);

    (new QLabel(QStringLiteral("Változtatások a programban:"), this))->setGeometry(7, 100, 300, 16);
    RefreshButton = new QPushButton(this);
    RefreshButton->setIcon(refreshIcon());
    RefreshButton->setAutoDefault(false);
    RefreshButton->setToolTip(QStringLiteral("A változások listájának újbóli letöltése"));
    RefreshButton->setGeometry(456, 96, 24, 22);
    connect(RefreshButton, &QPushButton::clicked, this, &TUpdateMain::refreshChanges);

    HistoryMemo = new QPlainTextEdit(this);
    HistoryMemo->setObjectName(QStringLiteral("HistoryMemo"));
    HistoryMemo->setReadOnly(true);
    HistoryMemo->setFont(korimboFont(false));
    HistoryMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HistoryMemo->setGeometry(7, 121, 473, 185);

    BackButton = new QPushButton(QStringLiteral("Vissza a főmenübe"), this);
    BackButton->setDefault(true);
    BackButton->setGeometry(7, 312, 473, 25);
    connect(BackButton, &QPushButton::clicked, this, &QDialog::accept);

    OnlineLabel = new QLabel(this);
    OnlineLabel->setObjectName(QStringLiteral("OnlineLabel"));
    OnlineLabel->hide();
    // The label stays hidden, but its text is what isOnline reads, so it is set to the detector's
    // current state before the connection keeps it in step.
    showState(detector->state());
    connect(detector, &OnlineDetector::stateChanged, this, &TUpdateMain::showState);

    SaveDialog = new QFileDialog(this, QStringLiteral("Korimbo - Letöltés..."));
    SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog->setFileMode(QFileDialog::AnyFile);
    SaveDialog->setDefaultSuffix(QStringLiteral("exe"));
    SaveDialog->setNameFilter(QStringLiteral("Futtatható fájlok (*.exe)"));
    SaveDialog->setOption(QFileDialog::ReadOnly, false);
    SaveDialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    // The pack's own dialog, the same on every desktop, and one a test can fill in.
    SaveDialog->setOption(QFileDialog::DontUseNativeDialog, true);

    Download = new TDownload(this);
    // TDownload's closing signal cancels the installer transfer.
    connect(Download, &TDownload::closing, this, &TUpdateMain::abortInstaller);

    m_changesNet = new QNetworkAccessManager(this);
    // Separate managers serve the change list and the digest with the installer.
    m_installerNet = new QNetworkAccessManager(this);
    // The default opener hands the saved file to the desktop; offerToRun calls whatever m_opener
    // holds.
    m_opener = [](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    trustExtraCertificateAuthorities();
    setupFixedWindow(this, 486, 344);
}

TUpdateMain::~TUpdateMain()
{
    // Any reply still outstanding is aborted as the dialog goes.
    for (QNetworkReply *reply : {m_changesReply.data(), m_installerReply.data()})
        if (reply)
            reply->abort();
}

void TUpdateMain::trustExtraCertificateAuthorities()
{
    // done is static, so the extra authorities are added at most once per process; outside the
    // test build the file name is empty and nothing is added. An unreadable or empty file still
    // sets done, so it is not tried again.
    static bool done = false;
#ifdef KORIMBO_TEST_BUILD
    const QString file = extraCertificateAuthorityFile(true);
#else
    const QString file = extraCertificateAuthorityFile(false);
#endif
    if (done || file.isEmpty())
        return;
    done = true;
    const QList<QSslCertificate> extra = QSslCertificate::fromPath(file, QSsl::Pem);
    if (extra.isEmpty())
        return;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    // Naming the list turns off the system's lazy loading, so the system's authorities are named too.
    QList<QSslCertificate> all = QSslConfiguration::systemCaCertificates();
    all += config.caCertificates();
    all += extra;
    config.setCaCertificates(all);
    QSslConfiguration::setDefaultConfiguration(config);
}

QString TUpdateMain::extraCertificateAuthorityFile(bool testBuild)
{
    return testBuild ? qEnvironmentVariable("KORIMBO_EXTRA_CA_FILE") : QString();
}

void TUpdateMain::showState(OnlineDetector::State state)
{
    switch (state) {
    case OnlineDetector::State::Online:
        OnlineLabel->setText(QStringLiteral("Online"));
        break;
    case OnlineDetector::State::Offline:
        OnlineLabel->setText(QStringLiteral("Offline"));
        break;
    case OnlineDetector::State::Unknown:
        // Unknown clears the text, so isOnline treats it like Offline.
        OnlineLabel->clear();
        break;
    }
}

bool TUpdateMain::isOnline() const
{
    return OnlineLabel->text() == QLatin1String("Online");
}

void TUpdateMain::showEvent(QShowEvent *event)
{
    centreOnDesktop(this);
    QDialog::showEvent(event);
    // Once the window is up, so that a message stands over it.
    QTimer::singleShot(0, this, &TUpdateMain::refreshChanges);
}

// Maps a finished reply to one outcome, checked in order. No error is Done unless the status is
// 400 or more; a cancel is Aborted; 404 or ContentNotFound is NotFound. Other error statuses or
// server-side errors, except ProtocolFailure, are HttpError. After that, a status, received bytes
// or a closed remote host mean ConnectionLost, such as a drop after 200 bytes. A failure with no
// answer at all, such as an unknown host, is Unreachable.
TUpdateMain::Outcome TUpdateMain::outcomeOf(QNetworkReply *reply, qint64 bytesReceived)
{
    const QNetworkReply::NetworkError error = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (error == QNetworkReply::NoError)
        return status >= 400 ? Outcome::HttpError : Outcome::Done;
    if (error == QNetworkReply::OperationCanceledError)
        return Outcome::Aborted;
    if (status == 404 || error == QNetworkReply::ContentNotFoundError)
        return Outcome::NotFound;
    if (status >= 400 || (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownServerError
                          && error != QNetworkReply::ProtocolFailure))
        return Outcome::HttpError;
    // The server had answered, or sent part of the body, before the connection went.
    if (status > 0 || bytesReceived > 0 || error == QNetworkReply::RemoteHostClosedError)
        return Outcome::ConnectionLost;
    return Outcome::Unreachable;
}

void TUpdateMain::refreshChanges()
{
    if (!isOnline()) {
        Msg::information(this, kNoConnection);
        return;
    }
    const int server = UpdateServers::chosenServer(m_settings);
    if (server < 0 || server >= UpdateServers::kCount)
        return; // no server chosen: nothing to fetch
    const QUrl url = UpdateServers::documentUrl(m_settings, server, QString::fromLatin1(UpdateServers::kChangeList));
    if (!url.isValid()) {
        Msg::information(this, kBadServerUrl.arg(UpdateServers::storedUrl(m_settings, server)));
        return;
    }
    // A fetch still running is dropped; its reply reaches changesFinished as Aborted and leaves
    // the memo as it is.
    if (m_changesReply)
        m_changesReply->abort();
    m_changesReply = m_changesNet->get(updateRequest(url));
    connect(m_changesReply, &QNetworkReply::finished, this, &TUpdateMain::changesFinished);
}

void TUpdateMain::changesFinished()
{
    // The reply comes from sender(); it is deleted later whatever the outcome, and m_changesReply
    // is cleared only when this is the latest fetch.
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    if (reply == m_changesReply)
        m_changesReply = nullptr;
    // Unread bytes count as received bytes for outcomeOf.
    switch (outcomeOf(reply, reply->bytesAvailable())) {
    case Outcome::Done:
        HistoryMemo->setPlainText(Cp1250::decode(reply->readAll()));
        break;
    case Outcome::NotFound:
        Msg::information(this, kNotFound);
        break;
    case Outcome::Unreachable:
        Msg::information(this, kUnreachable);
        break;
    default:
        break; // the memo keeps what it had
    }
    emit transferEnded();
}

void TUpdateMain::downloadInstaller()
{
    if (!isOnline()) {
        Msg::information(this, kNoConnection);
        return;
    }
    const QString folder = m_settings.readString(UpdateServers::kSection, QStringLiteral("DefaultDir"),
                                                 defaultDownloadFolder());
    // A stored download folder that no longer exists falls back to the default folder.
    SaveDialog->setDirectory(QDir(folder).exists() ? folder : defaultDownloadFolder());
    // With the default suffix "exe", the name korimbo_install is saved as korimbo_install.exe
    // unless the player types another.
    SaveDialog->selectFile(QStringLiteral("korimbo_install"));
    // Cancelling the save dialog ends the download before anything is fetched.
    if (SaveDialog->exec() != QDialog::Accepted || SaveDialog->selectedFiles().isEmpty())
        return;
    const QString target = SaveDialog->selectedFiles().constFirst();

    const int server = UpdateServers::chosenServer(m_settings);
    if (server < 0 || server >= UpdateServers::kCount)
        return;
    const QUrl installerUrl = UpdateServers::documentUrl(m_settings, server, QString::fromLatin1(UpdateServers::kInstaller));
    if (!installerUrl.isValid()) {
        Msg::information(this, kBadServerUrl.arg(UpdateServers::storedUrl(m_settings, server)));
        return;
    }

    // The digest comes first: a server that cannot give it over HTTPS costs no download.
    const std::optional<QByteArray> digest = fetchPublishedDigest(installerUrl);
    if (!digest) {
        Msg::information(this, kNoDigest);
        emit transferEnded();
        return;
    }

    // Per-download state is reset before the request: installerFinished saves to m_target, m_saved
    // tells this method whether it did, and m_received feeds outcomeOf.
    m_target = target;
    m_saved = false;
    m_received = 0;
    m_installerReply = m_installerNet->get(updateRequest(installerUrl));
    m_transferClock.start();
    connect(m_installerReply, &QNetworkReply::downloadProgress, this, &TUpdateMain::installerProgress);
    connect(m_installerReply, &QNetworkReply::finished, this, &TUpdateMain::installerFinished);
    Download->resetFigures();
    // exec() blocks until installerFinished accepts the progress window or closing it aborts the
    // transfer.
    Download->exec();

    // The saved file is hashed against the digest fetched before the download; a mismatch deletes
    // it and nothing is offered.
    if (m_saved && installerMatches(target, *digest))
        offerToRun(target);
}

void TUpdateMain::installerProgress(qint64 received, qint64 total)
{
    m_received = received;
    Download->showProgress(received, total, m_transferClock.elapsed());
}

void TUpdateMain::installerFinished()
{
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    // A reply that is no longer m_installerReply, such as one abortInstaller already gave up, is
    // only deleted here.
    if (reply != m_installerReply)
        return;
    m_installerReply = nullptr;
    const Outcome outcome = outcomeOf(reply, m_received);
    QString message;
    switch (outcome) {
    case Outcome::Done: {
        const QByteArray content = reply->readAll();
        // A connection closed early is not always reported as an error: a body shorter than the
        // length the server announced is a lost connection all the same.
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        // Encoded bodies are left out because their size need not match the announced length;
        // otherwise, say, 600 bytes against an announced 1000 is reported as a lost connection and
        // nothing is saved.
        if (!reply->hasRawHeader("Content-Encoding") && announced.isValid() && content.size() < announced.toLongLong()) {
            message = kConnectionLost;
            break;
        }
        // Written whole or not at all: a half-written installer never lies where the player chose.
        QSaveFile file(m_target);
        if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit())
            m_saved = true;
        else
            message = QStringLiteral("A letöltött fájl nem menthető ide: %1").arg(QDir::toNativeSeparators(m_target));
        break;
    }
    case Outcome::NotFound:
        message = kNotFound;
        break;
    case Outcome::Unreachable:
        message = kUnreachable;
        break;
    case Outcome::ConnectionLost:
        message = kConnectionLost;
        break;
    case Outcome::HttpError:
    case Outcome::Aborted:
        // HTTP errors and aborts close the progress window without a message.
        break;
    }
    if (!message.isEmpty())
        Msg::information(Download->isVisible() ? static_cast<QWidget *>(Download) : this, message);
    if (Download->isVisible())
        Download->accept();
    // transferEnded follows every current reply that finishes, whether or not a file was saved.
    emit transferEnded();
}

void TUpdateMain::abortInstaller()
{
    if (QNetworkReply *reply = m_installerReply.data()) {
        // The member is cleared before abort(), so any finished signal of this reply is ignored by
        // installerFinished and transferEnded is emitted here once.
        m_installerReply = nullptr;
        reply->abort();
        emit transferEnded();
    }
}

std::optional<QByteArray> TUpdateMain::fetchPublishedDigest(const QUrl &installerUrl)
{
    // The digest lies beside the installer and always comes over HTTPS with the certificate
    // checked, whatever the installer itself comes over.
    QUrl digestUrl = installerUrl;
    // A path ending in setup.exe gives setup.exe.sha256 beside it; an http address on port 8080
    // becomes https on the default port, with host and path kept.
    digestUrl.setPath(installerUrl.path() + QStringLiteral(".sha256"));
    if (digestUrl.scheme() != QLatin1String("https")) {
        digestUrl.setScheme(QStringLiteral("https"));
        digestUrl.setPort(-1);
    }
    QNetworkRequest request = updateRequest(digestUrl);
    // The digest request gives up after 30 seconds without data.
    request.setTransferTimeout(30000);
    QNetworkReply *reply = m_installerNet->get(request);
    {
        // The wait lets events through: nothing in the window may start a second download or
        // close it meanwhile.
        const BusyScope busy(this);
        QEventLoop wait;
        connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
        // Checking isFinished first avoids waiting for a finished signal that has already been
        // sent.
        if (!reply->isFinished())
            wait.exec();
    }
    reply->deleteLater();
    // Any outcome but Done, an HTTP error status included, yields no digest.
    if (outcomeOf(reply, 0) != Outcome::Done)
        return std::nullopt;
    // At most 4096 bytes are read, trimmed, cut to 64 characters and lowered, so a line of 64 hex
    // digits followed by a file name keeps only the digest; anything shorter than 64 or with a
    // non-hex character is rejected.
    const QByteArray published = reply->read(kDigestFileLimit).trimmed().left(kDigestLength).toLower();
    const bool wellFormed = published.size() == kDigestLength && std::all_of(published.begin(), published.end(), [](char c) {
                                return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                            });
    return wellFormed ? std::optional(published) : std::nullopt;
}

bool TUpdateMain::installerMatches(QString path, const QByteArray &digest)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A file that cannot be opened or read fails the check; toHex gives lowercase, matching the
    // lowered published digest.
    const bool sound = file.open(QIODevice::ReadOnly) && hash.addData(&file) && hash.result().toHex() == digest;
    file.close();
    if (!sound) {
        // A file that fails is removed from where the player saved it before the message appears.
        QFile::remove(path);
        Msg::information(this, kCheckFailed);
    }
    // transferEnded follows the check whichever way it goes.
    emit transferEnded();
    return sound;
}

// Disables the three buttons and sets m_busy for its lifetime; the destructor enables them and
// clears the flag again on every way out of the scope.
TUpdateMain::BusyScope::BusyScope(TUpdateMain *updater) : m_updater(updater)
{
    m_updater->m_busy = true;
    for (QPushButton *button : {m_updater->DownloadButton, m_updater->RefreshButton, m_updater->BackButton})
        button->setEnabled(false);
}

TUpdateMain::BusyScope::~BusyScope()
{
    for (QPushButton *button : {m_updater->DownloadButton, m_updater->RefreshButton, m_updater->BackButton})
        button->setEnabled(true);
    m_updater->m_busy = false;
}

void TUpdateMain::reject()
{
    // Esc and the close box wait for the digest check to end.
    if (!m_busy)
        QDialog::reject();
}

void TUpdateMain::offerToRun(QString path)
{
    TRunDownloadedFile question(this);
    if (question.exec() != QDialog::Accepted)
        return;
    // An empty opener or one reporting failure leaves the dialog open, with a message naming the
    // file.
    if (!m_opener || !m_opener(path)) {
        Msg::information(this, kCannotRun.arg(QDir::toNativeSeparators(path)));
        return;
    }
    // Accepting first closes the updater; installerStarted then reaches the main menu, whose
    // queued connection closes it afterwards.
    accept();
    emit installerStarted();
}
