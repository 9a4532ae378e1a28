#include "TestWebServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>

TestWebServer::TestWebServer() = default;

TestWebServer::~TestWebServer()
{
    // Only a script that is still running is killed, and the wait limits how long destruction can
    // take.
    if (m_server.state() != QProcess::NotRunning) {
        m_server.kill();
        m_server.waitForFinished(3000);
    }
}

bool TestWebServer::run(const QStringList &args)
{
    QProcess p;
    // openssl runs in the temporary folder, so the relative key and certificate names passed to it
    // land there.
    p.setWorkingDirectory(m_dir.path());
    p.start(QStringLiteral("openssl"), args);
    // A crash, a 30 s timeout or a non-zero exit keeps the command and openssl's error text in
    // m_error.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_error = QStringLiteral("openssl %1: %2").arg(args.join(' '), QString::fromLocal8Bit(p.readAllStandardError()));
        return false;
    }
    return true;
}

bool TestWebServer::start()
{
    if (!m_dir.isValid() || !QDir(m_dir.path()).mkdir(QStringLiteral("www"))) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    QFile ext(m_dir.filePath(QStringLiteral("server.ext")));
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    ext.write("basicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1\nkeyUsage=digitalSignature,keyEncipherment\n"
              "extendedKeyUsage=serverAuth\n");
    ext.close();
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // Three steps in order: a self-signed authority, then a key and request for the server, then
    // the request signed by the authority. -nodes leaves the keys unencrypted so the script can
    // load them without a passphrase, and the first failure stops the chain.
    if (!run(QStringList{"req", "-x509"} + ec
             + QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj", "/CN=Korimbo test authority"})
        || !run(QStringList{"req"} + ec + QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"})
        || !run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-out",
                 "server.pem", "-days", "2", "-extfile", "server.ext"}))
        return false;

    // Separate channels keep the script's error output apart, so it can be shown when startup
    // fails.
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.start(QStringLiteral("python3"), {QStringLiteral(KORIMBO_TEST_WEB_SERVER), m_dir.filePath("www"),
                                              m_dir.filePath("server.pem"), m_dir.filePath("server.key")});
    QByteArray out;
    // Output is gathered until it holds an "https " line and ends on a newline, so a port line
    // split across reads is never parsed half-written; 15 s without output ends the wait with the
    // script's error text.
    while (!out.contains("https ") || !out.endsWith('\n')) {
        if (!m_server.waitForReadyRead(15000)) {
            m_error = QStringLiteral("the web server did not start: ") + QString::fromLocal8Bit(m_server.readAllStandardError());
            return false;
        }
        out += m_server.readAllStandardOutput();
    }
    // Each line of exactly two words, "http <port>" or "https <port>", sets that port and other
    // lines are ignored; start succeeds only when both ports are positive.
    for (const QByteArray &line : out.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 2 && words[0] == "http")
            m_httpPort = words[1].toInt();
        if (words.size() == 2 && words[0] == "https")
            m_httpsPort = words[1].toInt();
    }
    return m_httpPort > 0 && m_httpsPort > 0;
}

QString TestWebServer::httpUrl(const QString &path) const
{
    // The path is appended after a slash, so it should not start with one; an empty path gives the
    // root URL.
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_httpPort).arg(path);
}

QString TestWebServer::httpsUrl(const QString &path) const
{
    return QStringLiteral("https://127.0.0.1:%1/%2").arg(m_httpsPort).arg(path);
}

QString TestWebServer::caFile() const
{
    return m_dir.filePath(QStringLiteral("ca.pem"));
}

bool TestWebServer::put(const QString &path, const QByteArray &bytes) const
{
    const QString full = m_dir.filePath(QStringLiteral("www/") + path);
    // mkpath makes every missing folder of a nested path such as korimbo/changes.txt.
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool TestWebServer::remove(const QString &path) const
{
    return QFile::remove(m_dir.filePath(QStringLiteral("www/") + path));
}

int TestWebServer::closedPort()
{
    QTcpServer probe;
    // Port 0 lets the system pick a free port, and the probe is closed right away so nothing
    // listens on that port.
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}
