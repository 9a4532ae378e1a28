#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A web server of the test's own on 127.0.0.1: one folder served over HTTP and over HTTPS. The
// HTTPS certificate is signed by a certificate authority made for this server alone (caFile());
// nothing trusts it unless the test says so.
//
//     TestWebServer web;
//     ASSERT_TRUE(web.start()) << web.error();
//     web.put("korimbo/changes.txt", "...");
//     QUrl page = web.httpUrl("korimbo/");
//
// Paths containing /slow/ send a large body slowly; paths containing /cut/ close the connection
// before the promised body is sent; paths containing /broken/ answer 500.
class TestWebServer
{
public:
    TestWebServer();
    ~TestWebServer();
    TestWebServer(const TestWebServer &) = delete;
    TestWebServer &operator=(const TestWebServer &) = delete;

    bool start();
    QString error() const { return m_error; }

    // "http://127.0.0.1:<port>/<path>" and the same over HTTPS.
    QString httpUrl(const QString &path = QString()) const;
    QString httpsUrl(const QString &path = QString()) const;
    QString caFile() const;
    // Places a file under the served folder (its folders made as needed).
    bool put(const QString &path, const QByteArray &bytes) const;
    bool remove(const QString &path) const;

    // A port on 127.0.0.1 where nothing listens.
    static int closedPort();

private:
    bool run(const QStringList &args);

    QTemporaryDir m_dir;
    QProcess m_server;
    int m_httpPort = 0;
    int m_httpsPort = 0;
    QString m_error;
};
