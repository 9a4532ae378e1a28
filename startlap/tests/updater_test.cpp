/*
 * Drives the updater window end to end against a local test web server: fetching and showing the
 * change list, reporting failures and the off-line state, downloading the installer with its
 * digest check, and the dialogs that follow. Each fixture test writes a server index and address
 * into the settings of its own program folder, fixes the online detector's probe, builds a
 * non-modal TUpdateMain whose opener records paths instead of launching them, and queues answers
 * for every dialog on a ModalDriver before pressing a button. One web server serves the whole
 * suite, and its certificate authority file is exported through an environment variable before any
 * updater is built. Standalone tests cover the certificate-file lookup, the download dialog's
 * figures, and the main window's menu item and version check.
 */
#include "DownloadForm.h"
#include "NewVersionForm.h"
#include "OnlineDetector.h"
#include "OptionsForm.h"
#include "RunDownloadedFileForm.h"
#include "StartlapMainForm.h"
#include "UpdateMainForm.h"

#include "app/Cp1250.h"
#include "app/Settings.h"
#include "app/UpdateServers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "ProgramFolder.h"
#include "TestWebServer.h"

namespace {
// Expected message texts, compared word for word with what the driver collected. Keep them in step
// with the updater's own wording.
const QString kNoConnection = QStringLiteral("Nincs aktív internetkapcsolat!");
const QString kNotFound = QStringLiteral("A dokumentum nem található a szerveren, próbálkozz másik szerverrel!");
const QString kUnreachable = QStringLiteral("A kiszolgáló nem érhető el, próbálkozz másik szerverrel!");
const QString kLost = QStringLiteral("A kapcsolat megszakadt a kiszolgálóval!");
// A body of 21 header bytes plus 70000 filler bytes, 70021 in all. That is a little over 68 KB,
// which the abort case below needs to pass its 64 KB mark.
const QByteArray kInstaller = QByteArray("MZ korimbo installer ") + QByteArray(70000, 'i');

// QByteArray::toHex gives lower-case hex, 64 characters for SHA-256. The digest files below are
// built from it, truncated to 40 for the too-short case and upper-cased in the cancel test.
QByteArray sha256Hex(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Stays on a dialog that closes by itself, so the driver does not close it first.
ModalDriver::Act waitWhileOpen()
{
    // Polls every 10 ms until the dialog hides or 15 seconds pass. It returns quietly on timeout,
    // so a dialog that never closes shows up only in the later expectations.
    return [](QWidget *w) {
        QElapsedTimer t;
        t.start();
        while (w->isVisible() && t.elapsed() < 15000)
            QTest::qWait(10);
    };
}

ModalDriver::Act saveAs(const QString &path)
{
    // The path is captured by value because the act runs later, when the driver meets the dialog.
    return [path](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept(); // as the dialog's own "Mentés" button does
    };
}

class UpdaterTest : public ::testing::Test
{
protected:
    // Shared by every fixture test; created once in SetUpTestSuite and deleted in
    // TearDownTestSuite.
    static TestWebServer *web;

    static void SetUpTestSuite()
    {
        web = new TestWebServer;
        // If the server cannot start, the message carries its error text and the suite's tests do
        // not run against it.
        ASSERT_TRUE(web->start()) << web->error().toStdString();
        // The test's own authority is added to those trusted; certificates are still checked.
        qputenv("KORIMBO_EXTRA_CA_FILE", web->caFile().toLocal8Bit());
    }
    static void TearDownTestSuite()
    {
        delete web;
        web = nullptr;
    }

    // Declared before settings so it is constructed first, since settings is initialised from it;
    // C++ initialises members in declaration order.
    ProgramFolder folder;
    Settings settings = folder.settings();
    // Passed by pointer into every updater. Each updater is a local of a test body and is
    // destroyed before this member.
    OnlineDetector detector;
    // Paths the fake opener was asked to launch. Tests clear it per case and check it afterwards.
    QStringList opened;

    // Selects the server by index and stores its base address under the key UpdateServers gives
    // for that index, so each case can point any slot at any prefix.
    void useServer(int server, const QString &baseUrl)
    {
        settings.writeInteger("UpdateOptions", "Server", server);
        settings.writeString("UpdateOptions", UpdateServers::urlKey(server), baseUrl);
    }
    void goOnline(bool online = true)
    {
        // The probe is replaced, then polled at once. Without a poll the state stays unreported,
        // as the test of the empty label relies on.
        detector.setProbe([online] { return online; });
        detector.poll();
    }
    std::unique_ptr<TUpdateMain> updater()
    {
        auto u = std::make_unique<TUpdateMain>(settings, &detector);
        // Returning true stands for a successful launch; one test swaps in an opener that returns
        // false.
        u->setOpener([this](const QString &path) {
            opened << path;
            return true;
        });
        // Shown as a plain window, so the driver answers only what the updater itself opens.
        u->setModal(false);
        return u;
    }
    // Opens the window and waits for the change list it asks for.
    void openAndWait(TUpdateMain &u)
    {
        // The spy is made before show, so a transfer that ends while the window opens is still
        // caught. EXPECT rather than ASSERT lets the later checks report too.
        QSignalSpy ended(&u, &TUpdateMain::transferEnded);
        u.show();
        EXPECT_TRUE(ended.wait(10000));
    }
    QString target() const { return folder.filePath("korimbo_install.exe"); }
    // Opens the window off line, so the change list (not on these servers) asks nothing; then
    // goes on line.
    std::unique_ptr<TUpdateMain> openOffLineThenGoOnline(ModalDriver &player)
    {
        // Off line, opening produces exactly one message; one "OK" is queued for it and the driver
        // waits until it is used. Clearing seen leaves titles() holding only what the download
        // brings.
        goOnline(false);
        auto u = updater();
        player.answer("OK");
        u->show();
        EXPECT_TRUE(player.waitUntilDone(10000));
        player.seen.clear();
        goOnline();
        return u;
    }
};
TestWebServer *UpdaterTest::web = nullptr;
} // namespace

TEST_F(UpdaterTest, TheChangeListIsShownAsWindows1250Text)
{
    const QString changes = QStringLiteral("Korimbo 3.1\r\n- Árvíztűrő tükörfúrógép: javítva\r\n- Új őszi színek");
    // The server holds Windows-1250 bytes, so the test passes only if the updater decodes that
    // code page.
    web->put("korimbo/changes.txt", Cp1250::encode(changes));
    useServer(1, web->httpUrl("korimbo"));
    goOnline();
    auto u = updater();
    ModalDriver player;
    openAndWait(*u);
    // CRLF line ends come out as single newlines in the memo, hence the removal of '\r'.
    EXPECT_EQ(u->HistoryMemo->toPlainText(), QString(changes).remove('\r'));
    EXPECT_EQ(player.unexpected, 0);
    EXPECT_EQ(u->OnlineLabel->text(), "Online");
    // The label still reads "Online" but is hidden while the connection is up.
    EXPECT_TRUE(u->OnlineLabel->isHidden());

    // The small button asks again; a server that has lost the list leaves the memo as it was.
    web->remove("korimbo/changes.txt");
    player.answer("OK");
    QSignalSpy ended(u.get(), &TUpdateMain::transferEnded);
    u->RefreshButton->click();
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_TRUE(player.waitUntilDone());
    EXPECT_EQ(player.messageTexts(), QStringList{kNotFound});
    EXPECT_EQ(u->HistoryMemo->toPlainText(), QString(changes).remove('\r'));
    u->BackButton->click();
}

TEST_F(UpdaterTest, ChangeListFailuresAndTheOffLineState)
{
    struct Case
    {
        const char *name;
        bool online;
        QString base;
        QStringList messages;
    };
    // Every case starts with "régi" in the memo to prove a failure never overwrites it. The
    // "server error" case expects no message at all, and the damaged address appears verbatim in
    // its message.
    const QList<Case> cases = {
        {"unreachable", true, QStringLiteral("http://127.0.0.1:%1/").arg(TestWebServer::closedPort()), {kUnreachable}},
        {"not found", true, web->httpUrl("nothing-here/"), {kNotFound}},
        {"server error", true, web->httpUrl("broken/"), {}},
        {"off line", false, web->httpUrl("korimbo/"), {kNoConnection}},
        {"damaged address", true, QStringLiteral("ftp:/korimbo"),
         {QStringLiteral("A kiválasztott szerver címe hibás a beállítások között: ftp:/korimbo")}},
    };
    for (const Case &c : cases) {
        useServer(2, c.base);
        goOnline(c.online);
        auto u = updater();
        u->HistoryMemo->setPlainText("régi");
        ModalDriver player;
        // One "OK" per expected message; an extra dialog would count as unexpected.
        for (int i = 0; i < c.messages.size(); ++i)
            player.answer("OK");
        QSignalSpy ended(u.get(), &TUpdateMain::transferEnded);
        u->show();
        EXPECT_TRUE(player.waitUntilDone(10000)) << c.name;
        // With no message to wait for, the end of the transfer is the only sign the updater has
        // finished.
        if (c.messages.isEmpty()) {
            EXPECT_TRUE(ended.wait(10000)) << c.name; // over, and silently
        }
        EXPECT_EQ(player.messageTexts(), c.messages) << c.name;
        EXPECT_EQ(u->HistoryMemo->toPlainText(), "régi") << c.name;
        // Closes this case's window before the next one builds a fresh updater.
        u->accept();
    }
}

TEST_F(UpdaterTest, BeforeTheFirstReportTheStateCountsAsOffLineAndLetoltesAsksNothing)
{
    // goOnline is never called, so the detector has no report yet.
    useServer(0, web->httpUrl("korimbo/"));
    auto u = updater();
    EXPECT_EQ(u->OnlineLabel->text(), "");
    ModalDriver player;
    player.answer("OK"); // on opening
    u->show();
    EXPECT_TRUE(player.waitUntilDone());
    player.answer("OK"); // on "Letöltés": no file dialog
    u->DownloadButton->click();
    // Both opening and the download button report no connection, and no file dialog appears in
    // between.
    EXPECT_EQ(player.messageTexts(), (QStringList{kNoConnection, kNoConnection}));
    EXPECT_EQ(player.unexpected, 0);
    u->accept();
}

// Every way an installer download can end, against the real servers.
TEST_F(UpdaterTest, InstallerDownloadEnds)
{
    // Each path prefix is a scenario. "secure" carries a digest followed by a file name, "wrong"
    // the digest of other bytes, "short" only 40 of the 64 hex characters, and "plain" a correct
    // digest served over HTTP.
    web->put("secure/download/korimbo_install.exe", kInstaller);
    web->put("secure/download/korimbo_install.exe.sha256", sha256Hex(kInstaller) + "  korimbo_install.exe\n");
    web->put("wrong/download/korimbo_install.exe", kInstaller);
    web->put("wrong/download/korimbo_install.exe.sha256", sha256Hex("something else") + "\n");
    web->put("short/download/korimbo_install.exe", kInstaller);
    web->put("short/download/korimbo_install.exe.sha256", sha256Hex(kInstaller).left(40) + "\n");
    web->put("plain/download/korimbo_install.exe", kInstaller);
    web->put("plain/download/korimbo_install.exe.sha256", sha256Hex(kInstaller) + "\n");
    // Installers that fail on the way, each with a sound digest beside it.
    for (const char *base : {"nothing", "broken", "cut", "slow"})
        web->put(QStringLiteral("%1/download/korimbo_install.exe.sha256").arg(QLatin1String(base)), sha256Hex(kInstaller) + "\n");
    const QString kCheckFailed = QStringLiteral(
        "A letöltött fájl nem egyezik a kiszolgálón közzétett ellenőrző összeggel (vagy az nem volt elérhető), ezért "
        "nem futtatható, és a program törölte. Próbálkozz újra később vagy másik szerverrel!");
    const QString kNoDigest = QStringLiteral(
        "A telepítő ellenőrző összege nem tölthető le biztonságos (HTTPS) kapcsolaton, ezért a telepítő letöltése "
        "elmaradt. Próbálkozz újra később vagy másik szerverrel!");

    // offered means the run-it question appears and gets "Igen". downloaded means the installer
    // itself was requested, which the download dialog's title in titles() shows.
    struct Case
    {
        const char *name;
        QString base;
        QStringList messages;
        bool offered;
        bool abort = false;
        bool downloaded = true; // the installer was asked for at all
    };
    // Cases with no usable digest leave downloaded false: the installer is never requested and
    // only the digest message appears.
    const QList<Case> cases = {
        {"right digest over https", web->httpsUrl("secure/"), {}, true},
        {"wrong digest", web->httpsUrl("wrong/"), {kCheckFailed}, false},
        // Without a usable digest the installer is not even fetched.
        {"digest too short", web->httpsUrl("short/"), {kNoDigest}, false, false, false},
        // Over plain HTTP the digest is still asked for over HTTPS (the standard port, where this
        // machine serves nothing).
        {"digest not over https", web->httpUrl("plain/"), {kNoDigest}, false, false, false},
        {"unreachable", QStringLiteral("https://127.0.0.1:%1/").arg(TestWebServer::closedPort()), {kNoDigest}, false, false, false},
        {"not found", web->httpsUrl("nothing/"), {kNotFound}, false},
        {"server error", web->httpsUrl("broken/"), {}, false},
        {"connection lost", web->httpsUrl("cut/"), {kLost}, false},
        {"aborted", web->httpsUrl("slow/"), {}, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file a previous case may have left, so the existence checks apply to this
        // case alone.
        QFile::remove(target());
        opened.clear();
        useServer(1, c.base);
        ModalDriver player(20000);
        auto u = openOffLineThenGoOnline(player);

        player.when<QFileDialog>(saveAs(target()));
        if (c.abort) {
            player.when<TDownload>([](TDownload *d) {
                QElapsedTimer t;
                t.start();
                // Waits until at least 64 KB (65536 of 70021 bytes) have arrived and the bar has
                // moved, up to 10 seconds. Only then does it abort, so the abort falls
                // mid-transfer.
                while ((d->ReceivedLabel->text().toInt() < 64 || d->ProgressBar->value() == 0) && t.elapsed() < 10000)
                    QTest::qWait(10);
                EXPECT_GT(d->ProgressBar->value(), 0);
                // The label has left its initial "00000" placeholder, so the total size was known.
                EXPECT_NE(d->TotalLabel->text(), "00000");
                d->AbortButton->click();
            });
        } else {
            // A download from this machine may be over before the driver sees its dialog.
            player.when<TDownload>(waitWhileOpen());
        }
        for (int i = 0; i < c.messages.size(); ++i)
            player.answer("OK");
        if (c.offered)
            player.when<TRunDownloadedFile>(ModalDriver::click("Igen"));
        QSignalSpy started(u.get(), &TUpdateMain::installerStarted);
        u->DownloadButton->click(); // returns when the download and what follows it are over
        // Some queued handlers may go unused. One is allowed when the installer was fetched, since
        // a fast download can close its dialog before the driver reaches it. Two are allowed when
        // it was not fetched, since the download dialog never appears.
        EXPECT_LE(player.pending(), c.downloaded ? 1 : 2) << player.titles().join(", ").toStdString();
        EXPECT_EQ(player.titles().contains(QStringLiteral("Korimbo - Letöltés")), c.downloaded);
        EXPECT_EQ(player.messageTexts(), c.messages);
        EXPECT_EQ(player.unexpected, 0);
        // After any ending the download dialog is hidden and its bar is back at zero, ready for
        // the next attempt.
        EXPECT_FALSE(u->Download->isVisible());
        EXPECT_EQ(u->Download->ProgressBar->value(), 0);
        if (c.offered) {
            EXPECT_EQ(readWholeFile(target()), kInstaller);
            EXPECT_EQ(opened, QStringList{target()});
            EXPECT_EQ(started.count(), 1);
            // A started installer closes the updater; on every other ending it stays open for
            // another try.
            EXPECT_FALSE(u->isVisible());
        } else {
            // A failed check or transfer deletes the partial or unverified file.
            EXPECT_FALSE(QFile::exists(target())) << "no file is left behind";
            EXPECT_TRUE(opened.isEmpty());
            EXPECT_TRUE(u->isVisible()) << "the updater stays open";
        }
        // Hidden rather than closed; the updater is destroyed when the iteration ends.
        u->hide();
    }
}

TEST_F(UpdaterTest, CancellingTheSaveDialogStartsNothingAndNemKeepsTheFile)
{
    web->put("secure/download/korimbo_install.exe", kInstaller);
    // The digest is upper-cased to show the comparison ignores hex letter case.
    web->put("secure/download/korimbo_install.exe.sha256", sha256Hex(kInstaller).toUpper() + "\n");
    useServer(0, web->httpsUrl("secure"));
    // The default directory setting is expected to become the file dialog's starting folder.
    settings.writeString("UpdateOptions", "DefaultDir", folder.path());
    goOnline();
    auto u = updater();
    u->show();
    ModalDriver player;
    player.answer("OK");
    ASSERT_TRUE(player.waitUntilDone(10000));
    player.seen.clear();

    // Rejecting the file dialog must end the action. Only the dialog's title is seen and no file
    // is written.
    player.when<QFileDialog>([this](QFileDialog *d) {
        EXPECT_EQ(d->windowTitle(), "Korimbo - Letöltés...");
        EXPECT_EQ(d->directory().absolutePath(), QDir(folder.path()).absolutePath());
        EXPECT_EQ(d->defaultSuffix(), "exe");
        d->reject();
    });
    u->DownloadButton->click();
    EXPECT_EQ(player.titles(), QStringList{"Korimbo - Letöltés..."});
    EXPECT_FALSE(QFile::exists(target()));

    player.when<QFileDialog>(saveAs(target()));
    // "Nem" keeps the verified file but launches nothing, and the updater stays open.
    player.when<TRunDownloadedFile>(ModalDriver::click("Nem"));
    player.when<TDownload>(waitWhileOpen());
    u->DownloadButton->click();
    EXPECT_LE(player.pending(), 1);
    EXPECT_EQ(player.unexpected, 0);
    EXPECT_EQ(readWholeFile(target()), kInstaller) << "an upper-case digest matches too";
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(u->isVisible());
    u->accept();
}

// The digest check waits on the network with the window's events running: meanwhile nothing
// starts a second download and nothing closes the window; after it the buttons work again.
TEST_F(UpdaterTest, WhileTheDigestIsCheckedTheWindowIsBusy)
{
    web->put("lagging/download/korimbo_install.exe", kInstaller);
    web->put("lagging/download/korimbo_install.exe.sha256", sha256Hex(kInstaller) + "\n");
    useServer(1, web->httpsUrl("lagging/"));
    ModalDriver player(20000);
    auto u = openOffLineThenGoOnline(player);

    bool busy = false, stayed = false;
    player.when<QFileDialog>([&](QWidget *w) {
        // The timer is scheduled before the save is accepted, so it fires 400 ms later while the
        // digest is being fetched. Using u.get() as context drops it if the window is gone.
        QTimer::singleShot(400, u.get(), [&] {
            // All three buttons must be disabled during the check. Esc and close() are then tried
            // and the window must remain visible.
            busy = !u->DownloadButton->isEnabled() && !u->RefreshButton->isEnabled() && !u->BackButton->isEnabled();
            QTest::keyClick(u.get(), Qt::Key_Escape);
            u->close();
            stayed = u->isVisible();
        });
        saveAs(target())(w);
    });
    player.when<TDownload>(waitWhileOpen());
    player.when<TRunDownloadedFile>(ModalDriver::click("Nem"));
    u->DownloadButton->click();
    EXPECT_TRUE(busy);
    EXPECT_TRUE(stayed) << "Esc and the close box wait for the check";
    EXPECT_EQ(player.unexpected, 0);
    EXPECT_EQ(readWholeFile(target()), kInstaller);
    EXPECT_TRUE(u->isVisible());
    EXPECT_TRUE(u->DownloadButton->isEnabled());
    EXPECT_TRUE(u->BackButton->isEnabled());
    u->accept();
}

TEST_F(UpdaterTest, AnInstallerThatCannotBeStartedIsReported)
{
    web->put("secure/download/korimbo_install.exe", kInstaller);
    web->put("secure/download/korimbo_install.exe.sha256", sha256Hex(kInstaller) + "\n");
    useServer(1, web->httpsUrl("secure/"));
    ModalDriver player(20000);
    auto u = openOffLineThenGoOnline(player);
    // Replaces the recording opener with one that reports failure, so "Igen" leads to one error
    // message naming the file.
    u->setOpener([](const QString &) { return false; });

    player.when<QFileDialog>(saveAs(target()));
    player.when<TDownload>(waitWhileOpen());
    player.when<TRunDownloadedFile>(ModalDriver::click("Igen"));
    player.answer("OK");
    QSignalSpy started(u.get(), &TUpdateMain::installerStarted);
    u->DownloadButton->click();
    // The path in the message uses the platform's native separators.
    EXPECT_EQ(player.messageTexts(), QStringList{QStringLiteral("A letöltött fájl nem indítható el: ") + QDir::toNativeSeparators(target())});
    EXPECT_EQ(started.count(), 0);
    EXPECT_TRUE(u->isVisible());
    u->accept();
}

TEST(UpdaterCertificates, OnlyABuildWithTheTestsTakesExtraAuthoritiesFromTheEnvironment)
{
    // The variable is saved and restored so this test leaves the value SetUpTestSuite exported.
    const QByteArray before = qgetenv("KORIMBO_EXTRA_CA_FILE");
    qputenv("KORIMBO_EXTRA_CA_FILE", "/tmp/authorities.pem");
    EXPECT_EQ(TUpdateMain::extraCertificateAuthorityFile(true), QStringLiteral("/tmp/authorities.pem"));
    // With false the environment is ignored and an empty string comes back.
    EXPECT_EQ(TUpdateMain::extraCertificateAuthorityFile(false), QString());
    qputenv("KORIMBO_EXTRA_CA_FILE", before);
}

TEST(DownloadDialog, FiguresFollowTheProgress)
{
    TDownload d;
    // The labels start as zero-padded placeholders until the first progress report.
    EXPECT_EQ(d.RateLabel->text(), "00000");
    EXPECT_EQ(d.TotalLabel->text(), "00000");
    EXPECT_EQ(d.ReceivedLabel->text(), "0000");
    struct Case
    {
        qint64 received, total, elapsedMs;
        int percent;
        QString rate, totalKb, receivedKb;
    };
    // The expected figures are in KB of 1024 bytes, and the rate divides by whole elapsed seconds,
    // at least one. For example, 204800 bytes over 2900 ms counts as 2 seconds: 200 KB / 2 = 100.
    // Likewise, 3000 bytes come to 2.93 KB, shown as "2". An unknown total (-1) gives 0 percent
    // and a total of "0".
    const Case cases[] = {
        {0, 10240, 0, 0, "0", "10", "0"},
        {5120, 10240, 400, 50, "5", "10", "5"}, // within the first second: over one second
        {204800, 409600, 2900, 50, "100", "400", "200"},
        {409600, 409600, 4000, 100, "100", "400", "400"},
        {3000, -1, 1000, 0, "2", "0", "2"}, // a size the server did not tell
    };
    for (const Case &c : cases) {
        // Reset so each case checks the value showProgress sets, not one left from the previous
        // case.
        d.ProgressBar->setValue(0);
        d.showProgress(c.received, c.total, c.elapsedMs);
        EXPECT_EQ(d.ProgressBar->value(), c.percent) << c.received;
        EXPECT_EQ(d.RateLabel->text(), c.rate) << c.received;
        EXPECT_EQ(d.TotalLabel->text(), c.totalKb) << c.received;
        EXPECT_EQ(d.ReceivedLabel->text(), c.receivedKb) << c.received;
    }
}

TEST(MainMenuUpdater, TheMenuItemOpensTheUpdaterAndANewVersionOffersIt)
{
    ProgramFolder folder;
    TStartlapMain w;
    w.show();
    // The probe reports off line, but the expected empty label shows the updater opens before any
    // report.
    w.onlineDetector()->setProbe([] { return false; });
    ModalDriver player;
    player.when<TUpdateMain>([](QWidget *u) {
        EXPECT_EQ(u->windowTitle(), "Korimbo - Frissítés");
        EXPECT_EQ(u->findChild<QLabel *>("OnlineLabel")->text(), "");
        QTest::qWait(300); // the message about the connection comes over it meanwhile
        qobject_cast<QDialog *>(u)->accept();
    });
    player.answer("OK");
    QAction *item = nullptr;
    // The menu item is found by its text, ampersand included.
    for (QAction *a : w.menuBar()->actions())
        if (a->text() == "&Frissítés")
            item = a;
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_TRUE(player.waitUntilDone());
    EXPECT_EQ(player.messageTexts(), QStringList{kNoConnection});
    EXPECT_EQ(player.unexpected, 0);
    // The count is taken now so that the version documents below can be shown to open nothing new.
    const auto seenBefore = player.seen.size();

    // The same version, an empty first line: no question. A different one: the question, and
    // "Igen" brings the updater.
    for (const QByteArray &document : {QByteArray("3.0\r\nmore"), QByteArray("\n3.1"), QByteArray()})
        w.VersionCheckerCompleted(document);
    // Gives any queued dialog a moment to appear before the count is compared.
    QTest::qWait(50);
    EXPECT_EQ(player.seen.size(), seenBefore);
    player.seen.clear();
    // This time the new-version question must come first, and "Igen" must open the updater. The
    // queued "OK" answers its no-connection message.
    player.when<TNewVersion>([](TNewVersion *q) {
        EXPECT_EQ(q->windowTitle(), "Korimbo - Új verzió");
        q->YesButton->click();
    });
    player.when<TUpdateMain>(ModalDriver::accept());
    player.answer("OK");
    w.VersionCheckerCompleted("3.1\r\n");
    EXPECT_TRUE(player.waitUntilDone());
    EXPECT_EQ(player.titles().first(), "Korimbo - Új verzió");
    EXPECT_TRUE(player.titles().contains("Korimbo - Frissítés"));
    w.close();
}

// KORIMBO_SCREENSHOTS names a folder: pictures of the updater's windows for looking at.
TEST_F(UpdaterTest, Screenshots)
{
    // The test is skipped unless the variable names a folder; otherwise each window is grabbed
    // into a PNG there.
    const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS"));
    if (shots.isEmpty())
        GTEST_SKIP() << "KORIMBO_SCREENSHOTS is not set";
    web->put("korimbo/changes.txt", Cp1250::encode(QStringLiteral(
                                        "Korimbo 3.1\r\n\r\n- Új játék: Potyola rekordlista a weben\r\n"
                                        "- Javítva: a Sudoku színezése\r\n- Gyorsabb indulás\r\n")));
    useServer(1, web->httpUrl("korimbo"));
    goOnline();
    auto u = updater();
    openAndWait(*u);
    u->grab().save(shots + "/updater.png");
    TDownload d;
    d.show();
    // Fixed figures, 300 KB of 800 KB after 2 seconds, so the download picture shows a filled bar
    // and labels.
    d.showProgress(300 * 1024, 800 * 1024, 2000);
    d.grab().save(shots + "/download.png");
    TRunDownloadedFile run;
    run.show();
    run.grab().save(shots + "/run.png");
    TNewVersion newVersion({});
    newVersion.show();
    newVersion.grab().save(shots + "/newversion.png");
    TOptions options(settings);
    options.load(false);
    options.setCurrentPage(1);
    options.show();
    options.grab().save(shots + "/options-update.png");
    // Page 13 is saved as options-potyola.png after page 1 as options-update.png.
    options.setCurrentPage(13);
    options.grab().save(shots + "/options-potyola.png");
    options.hide();
}
