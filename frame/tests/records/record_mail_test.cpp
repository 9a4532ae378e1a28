// Record mail against a real SMTP server started by the test, and the ways a send can fail.
#include "SampleRecord.h"
#include "app/Program.h"
#include "records/RecordConfig.h"
#include "records/RecordMail.h"
#include "app/Settings.h"
#include "records/ShowRecordForm.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "ProgramFolder.h"

namespace {

// A loopback port nobody listens on at the moment.
quint16 freePort()
{
    // Listening on port 0 lets the system choose a free loopback port. The probe closes when it
    // goes out of scope on return, so the number is free at that moment but not reserved.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Each test gets its own ProgramFolder and may start one SMTP server process in m_server. TearDown
// stops that process, so no server outlives its test.
class RecordMail : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test before its body runs. m_temp keeps the path that
        // redirectTempFolder returns, and tempFolderEmpty later inspects that path.
        ASSERT_TRUE(m_folder.isValid());
        m_temp = m_folder.redirectTempFolder();
        // The sending module lies in the program folder of the build, not beside the test.
        setRecordMailModule(QStringLiteral(KORIMBO_MAIL_MODULE));
    }
    void TearDown() override
    {
        // This only acts if startServer launched the process. It asks the process to terminate and
        // kills it if it is still alive after five seconds. The second wait lets the process be
        // collected before the QProcess member is destroyed.
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(5000))
                m_server.kill();
            m_server.waitForFinished(5000);
        }
    }

    // These three RecordMail keys are the ones RecordMailServer::fromSettings reads. The send that
    // follows talks to the local port and uses this one mailbox.
    void pointAt(quint16 port)
    {
        Settings settings;
        settings.writeString(QStringLiteral("RecordMail"), QStringLiteral("Host"), QStringLiteral("127.0.0.1"));
        settings.writeInteger(QStringLiteral("RecordMail"), QStringLiteral("Port"), port);
        settings.writeString(QStringLiteral("RecordMail"), QStringLiteral("Mailbox"),
                             QStringLiteral("rekord@example.com"));
    }

    // aiosmtpd storing what it receives in a maildir; true once it accepts connections.
    bool startServer(quint16 port, const QString &maildir)
    {
        // The server's error output goes straight into the test log, where a failed start can be
        // read. Its normal output stays in the QProcess buffer.
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(QStringLiteral(KORIMBO_SYSTEM_PYTHON),
                       {QStringLiteral("-m"), QStringLiteral("aiosmtpd"), QStringLiteral("-n"), QStringLiteral("-l"),
                        QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("-c"),
                        QStringLiteral("aiosmtpd.handlers.Mailbox"), maildir});
        // A started process does not yet accept connections. The loop polls up to 200 times, each
        // try waiting 100 ms to connect and then 50 ms, so it gives up after roughly 30 seconds.
        if (!m_server.waitForStarted(10000))
            return false;
        for (int i = 0; i < 200; ++i) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            if (probe.waitForConnected(100))
                return true;
            // qWait keeps the event loop turning between attempts instead of blocking it.
            QTest::qWait(50);
        }
        return false;
    }

    bool tempFolderEmpty() const
    {
        // Hidden entries count as well, so a leftover file from a send makes this false. The
        // entries "." and ".." are excluded, so an untouched folder is empty.
        return QDir(m_temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty();
    }

    ProgramFolder m_folder;
    QString m_temp;
    QProcess m_server;
};

TEST_F(RecordMail, ArrivesWithSubjectBodyAndPicture)
{
    const quint16 port = freePort();
    const QString maildir = m_folder.filePath(QStringLiteral("maildir"));
    ASSERT_TRUE(startServer(port, maildir));
    pointAt(port);

    TShowRecord record(sampleRecordConfig());
    // The name mixes HTML-special characters with accented letters. The expected body below shows
    // every one escaped (&lt;, &amp;, &quot;) and the accents kept as they are.
    record.setRecord(0, QStringLiteral("Kiss <b>Éva</b> & \"Ödön\""), QStringLiteral("00001234"));
    {
        // The inner block limits the driver's lifetime to the click. An empty message list means
        // no error box was raised during the send.
        ModalDriver player;
        QTest::mouseClick(record.sendButton(), Qt::LeftButton);
        EXPECT_TRUE(player.messages().isEmpty()) << player.messageTexts().join(QLatin1Char('|')).toStdString();
    }
    // The picture is written to the temp folder for the send, and after a successful send it must
    // be gone.
    EXPECT_TRUE(tempFolderEmpty());

    // Delivery can land after the click returns. This waits at most 200 × 25 ms = 5 s for a file
    // in maildir/new.
    for (int i = 0; i < 200 && QDir(maildir + QStringLiteral("/new")).isEmpty(); ++i)
        QTest::qWait(25);
    QProcess reader;
    // The script reads the maildir and prints one JSON object. Its attachment paths are later
    // opened as image files, and its arguments include the program folder.
    reader.start(QStringLiteral(KORIMBO_SYSTEM_PYTHON),
                 {QStringLiteral(KORIMBO_READ_MAIL_SCRIPT), maildir, m_folder.path()});
    ASSERT_TRUE(reader.waitForFinished(30000));
    // A nonzero exit fails here and shows the script's error output, instead of failing later on
    // an empty JSON object.
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QJsonObject mail = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();

    EXPECT_EQ(mail[QStringLiteral("count")].toInt(), 1);
    EXPECT_EQ(mail[QStringLiteral("subject")].toString(), QStringLiteral("Korimbo Rekord - Potyola"));
    EXPECT_TRUE(mail[QStringLiteral("from")].toString().contains(QStringLiteral("rekord@example.com")));
    EXPECT_TRUE(mail[QStringLiteral("to")].toString().contains(QStringLiteral("rekord@example.com")));

    const QJsonArray texts = mail[QStringLiteral("texts")].toArray();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0][QStringLiteral("type")].toString(), QStringLiteral("text/html"));
    QStringList lines;
    for (const auto &l : texts[0][QStringLiteral("lines")].toArray())
        lines << l.toString();
    // There must be exactly one HTML part. Its lines are the subject, the escaped name, the score,
    // one empty line and the generator line.
    EXPECT_EQ(lines, QStringList({QStringLiteral("Korimbo Rekord - Potyola"),
                                  QStringLiteral("Név: Kiss &lt;b&gt;Éva&lt;/b&gt; &amp; &quot;Ödön&quot;"),
                                  QStringLiteral("Pont: 00001234"), QString(),
                                  QStringLiteral("This e-mail was generated by Korimbo v3.0")}));

    const QJsonArray attachments = mail[QStringLiteral("attachments")].toArray();
    ASSERT_EQ(attachments.size(), 1);
    EXPECT_EQ(attachments[0][QStringLiteral("filename")].toString(), QStringLiteral("potyolarecord.jpg"));
    EXPECT_EQ(attachments[0][QStringLiteral("type")].toString(), QStringLiteral("image/jpeg"));
    QImageReader picture(attachments[0][QStringLiteral("path")].toString());
    EXPECT_EQ(picture.format(), QByteArray("jpeg"));
    const QImage image = picture.read();
    // The attachment must really decode as JPEG and must be 421 by 165 pixels, not just carry the
    // right name and type.
    EXPECT_EQ(image.size(), QSize(421, 165));
}

TEST_F(RecordMail, NoServerListeningIsReportedAndLeavesNoPicture)
{
    // Nothing listens on this port, so the connection is refused at once. The 20 s bound below
    // checks that the send reports this quickly and does not hang.
    pointAt(freePort());
    TShowRecord record(sampleRecordConfig());
    record.setRecord(0, QStringLiteral("Anna"), QStringLiteral("00000150"));
    ModalDriver player;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(record.sendButton(), Qt::LeftButton);
    EXPECT_LT(clock.elapsed(), 20000);
    ASSERT_EQ(player.messages().size(), 1);
    EXPECT_EQ(player.messages()[0].text, QStringLiteral("Hiba történt a levél elküldésekor!"));
    EXPECT_EQ(player.messages()[0].title, QStringLiteral("Hiba"));
    EXPECT_EQ(player.messages()[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(tempFolderEmpty());
    // The failed send leaves the shown record's name as it was set.
    EXPECT_EQ(record.name(), QStringLiteral("Anna"));
}

TEST_F(RecordMail, MissingOrWrongSendingModuleIsReported)
{
    // A server that would take the mail, so only the module can make the send fail.
    const quint16 port = freePort();
    const QString maildir = m_folder.filePath(QStringLiteral("maildir"));
    ASSERT_TRUE(startServer(port, maildir));
    pointAt(port);
    // No file at all, and a module that is not the mail sender (it lacks the functions).
    for (const QString &module :
         {m_folder.filePath(QStringLiteral("korimbo_mail")), QStringLiteral(KORIMBO_MUSIC_MODULE)}) {
        // The module is changed before each send. The first value names a file that does not exist
        // in the program folder, and the second is a real module without the mail functions.
        setRecordMailModule(module);
        TShowRecord record(sampleRecordConfig());
        record.setRecord(0, QStringLiteral("Anna"), QStringLiteral("00000150"));
        ModalDriver player;
        QTest::mouseClick(record.sendButton(), Qt::LeftButton);
        EXPECT_EQ(player.messageTexts(), QStringList{QStringLiteral("Hiba történt a levél elküldésekor!")})
            << module.toStdString();
        EXPECT_TRUE(tempFolderEmpty());
    }
    QTest::qWait(200);
    // A running server and an empty maildir after 200 ms together show that neither bad module
    // sent anything.
    EXPECT_TRUE(QDir(maildir + QStringLiteral("/new")).isEmpty());

    // Put back, the module is loaded by the next send.
    setRecordMailModule(QStringLiteral(KORIMBO_MAIL_MODULE));
    TShowRecord record(sampleRecordConfig());
    record.setRecord(0, QStringLiteral("Anna"), QStringLiteral("00000150"));
    ModalDriver player;
    // This send succeeds with the restored module, which shows that the failed loads left nothing
    // behind that blocks later sends.
    QTest::mouseClick(record.sendButton(), Qt::LeftButton);
    EXPECT_TRUE(player.messages().isEmpty()) << player.messageTexts().join(QLatin1Char('|')).toStdString();
}

TEST_F(RecordMail, SilentServerGivesUpAtTheBound)
{
    // Accepts the connection (the kernel does) but never says a word.
    QTcpServer silent;
    // The kernel completes the connection handshake, but this server never sends a greeting, so
    // only the mail timeout can end the send.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    pointAt(silent.serverPort());
    TShowRecord record(sampleRecordConfig());
    record.setRecord(0, QStringLiteral("Anna"), QStringLiteral("00000150"));
    // This sets the time limit to 1500 ms.
    record.setMailTimeout(std::chrono::milliseconds(1500));
    ModalDriver player;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(record.sendButton(), Qt::LeftButton);
    const qint64 took = clock.elapsed();
    EXPECT_GE(took, 1400);
    // The elapsed time must be at least 1400 ms, which allows 100 ms of timer slack, and under
    // 4500 ms, which allows 3 s for the rest of the send and the error box.
    EXPECT_LT(took, 1500 + 3000);
    EXPECT_EQ(player.messageTexts(), QStringList{QStringLiteral("Hiba történt a levél elküldésekor!")});
    EXPECT_TRUE(tempFolderEmpty());
}

TEST(RecordMailServer, UnusableSettingsFallBackToDefaults)
{
    ProgramFolder folder;
    Settings settings = folder.settings();
    // A fresh program folder has no RecordMail keys, so all three defaults come back.
    RecordMailServer s = RecordMailServer::fromSettings(settings);
    EXPECT_EQ(s.host, QStringLiteral("mail.example.com"));
    EXPECT_EQ(s.port, 25);
    EXPECT_EQ(s.mailbox, QStringLiteral("rekord@example.com"));
    // The port is kept as text and written with writeString, so that non-numeric and out-of-range
    // strings reach the parser.
    struct Case
    {
        QString host;
        QString port;
        QString mailbox;
    };
    // A host that would change the address curl talks to, a port out of range, a mailbox with
    // more than an address in it.
    for (const Case &c : {Case{QStringLiteral("evil.example.com/path"), QStringLiteral("0"),
                               QStringLiteral("a@example.com>\r\nRCPT TO:<b@example.com")},
                          Case{QStringLiteral("user@host"), QStringLiteral("70000"), QStringLiteral("no-at-sign")},
                          Case{QStringLiteral("smtp://x"), QStringLiteral("port"), QStringLiteral("a b@example.com")}}) {
        settings.writeString(QStringLiteral("RecordMail"), QStringLiteral("Host"), c.host);
        settings.writeString(QStringLiteral("RecordMail"), QStringLiteral("Port"), c.port);
        settings.writeString(QStringLiteral("RecordMail"), QStringLiteral("Mailbox"), c.mailbox);
        s = RecordMailServer::fromSettings(settings);
        EXPECT_EQ(s.host, QStringLiteral("mail.example.com")) << c.host.toStdString();
        EXPECT_EQ(s.port, 25);
        EXPECT_EQ(s.mailbox, QStringLiteral("rekord@example.com")) << c.mailbox.toStdString();
    }
    settings.writeString(QStringLiteral("RecordMail"), QStringLiteral("Host"), QStringLiteral("smtp.example.org"));
    settings.writeString(QStringLiteral("RecordMail"), QStringLiteral("Port"), QStringLiteral("2525"));
    settings.writeString(QStringLiteral("RecordMail"), QStringLiteral("Mailbox"), QStringLiteral("lista@example.org"));
    // Values that pass the checks are taken as given, and the port text "2525" is read as the
    // number 2525.
    s = RecordMailServer::fromSettings(settings);
    EXPECT_EQ(s.host, QStringLiteral("smtp.example.org"));
    EXPECT_EQ(s.port, 2525);
    EXPECT_EQ(s.mailbox, QStringLiteral("lista@example.org"));
}

} // namespace
