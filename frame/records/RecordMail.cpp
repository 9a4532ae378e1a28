#include "records/RecordMail.h"

#include "app/Cp1250.h"
#include "app/Settings.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QMetaObject>
#include <QRegularExpression>
#include <QSysInfo>

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <thread>

namespace {

bool validHost(const QString &host)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]{0,251}[A-Za-z0-9])?$"));
    static const QRegularExpression ipv6(QStringLiteral("^\\[[0-9A-Fa-f:.]{2,45}\\]$"));
    return name.match(host).hasMatch() || ipv6.match(host).hasMatch();
}

bool validMailbox(const QString &mailbox)
{
    static const QRegularExpression address(
        QStringLiteral("^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]{1,64}@[A-Za-z0-9]([A-Za-z0-9.-]{0,251}[A-Za-z0-9])?$"));
    return address.match(mailbox).hasMatch();
}

QByteArray htmlEscaped(const QString &line)
{
    return Cp1250::encode(line.toHtmlEscaped());
}

// A header word outside ASCII, as RFC 2047 wants it.
QByteArray encodedWord(const QString &text)
{
    bool ascii = true;
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            ascii = false;
    if (ascii)
        return text.toLatin1();
    return "=?windows-1250?B?" + Cp1250::encode(text).toBase64() + "?=";
}

void initCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter
{
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
    void operator()(curl_mime *m) const { curl_mime_free(m); }
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};

void fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The local name given in EHLO.
QByteArray greetingName()
{
    QByteArray host = QSysInfo::machineHostName().toLatin1();
    static const QRegularExpression ok(QStringLiteral("^[A-Za-z0-9.-]{1,200}$"));
    if (!ok.match(QString::fromLatin1(host)).hasMatch())
        host = "localhost";
    return host;
}

} // namespace

RecordMailServer RecordMailServer::fromSettings(const Settings &settings)
{
    RecordMailServer s;
    const QString host = settings.readString(kSection, QStringLiteral("Host"), kDefaultHost).trimmed();
    if (validHost(host))
        s.host = host;
    const int port = settings.readInteger(kSection, QStringLiteral("Port"), kDefaultPort);
    if (port > 0 && port < 65536)
        s.port = port;
    const QString mailbox = settings.readString(kSection, QStringLiteral("Mailbox"), kDefaultMailbox).trimmed();
    if (validMailbox(mailbox))
        s.mailbox = mailbox;
    return s;
}

QStringList recordMailBodyLines(const QString &subject, const QString &name, const QString &score,
                                const QString &levelName, const QString &closingLine)
{
    QStringList lines{subject, QStringLiteral("Név: ") + name, QStringLiteral("Pont: ") + score};
    if (!levelName.isEmpty())
        lines << QStringLiteral("Nehézségi szint: ") + levelName;
    lines << QString() << closingLine;
    return lines;
}

bool sendRecordMailBlocking(const RecordMailServer &server, const RecordMailMessage &message,
                            std::chrono::milliseconds timeout, QString *error)
{
    if (!validHost(server.host) || server.port <= 0 || server.port > 65535 || !validMailbox(server.mailbox)) {
        fail(error, QStringLiteral("unusable record mail server settings"));
        return false;
    }
    QFile picture(message.attachmentPath);
    if (!picture.open(QIODevice::ReadOnly)) {
        fail(error, QStringLiteral("cannot read %1").arg(message.attachmentPath));
        return false;
    }
    const QByteArray pictureBytes = picture.readAll();
    picture.close();

    initCurl();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        fail(error, QStringLiteral("curl_easy_init failed"));
        return false;
    }
    CURL *c = curl.get();

    QByteArray body;
    for (qsizetype i = 0; i < message.bodyLines.size(); ++i) {
        if (i > 0)
            body += "\r\n";
        body += htmlEscaped(message.bodyLines[i]);
    }

    const QByteArray url = "smtp://" + server.host.toLatin1() + ':' + QByteArray::number(server.port) + '/'
                           + greetingName();
    const QByteArray from = '<' + server.mailbox.toLatin1() + '>';
    std::unique_ptr<curl_slist, CurlDeleter> recipients(curl_slist_append(nullptr, from.constData()));
    curl_slist *h = nullptr;
    for (const QByteArray &line :
         {QByteArray("Date: ") + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1(),
          QByteArray("From: ") + from, QByteArray("To: ") + from,
          QByteArray("Subject: ") + encodedWord(message.subject), QByteArray("X-Priority: 3 (Normal)")})
        h = curl_slist_append(h, line.constData());
    std::unique_ptr<curl_slist, CurlDeleter> headers(h);

    std::unique_ptr<curl_mime, CurlDeleter> mime(curl_mime_init(c));
    curl_mimepart *text = curl_mime_addpart(mime.get());
    curl_mime_data(text, body.constData(), size_t(body.size()));
    curl_mime_type(text, "text/html; charset=windows-1250");
    curl_mime_encoder(text, "quoted-printable");
    curl_mimepart *attachment = curl_mime_addpart(mime.get());
    curl_mime_data(attachment, pictureBytes.constData(), size_t(pictureBytes.size()));
    const QByteArray fileName = message.attachmentName.toLatin1();
    curl_mime_filename(attachment, fileName.constData());
    curl_mime_type(attachment, "image/jpeg");
    curl_mime_encoder(attachment, "base64");

    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(timeout.count()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(timeout.count()));
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    const CURLcode result = curl_easy_perform(c);
    if (result != CURLE_OK) {
        fail(error, QString::fromLatin1(errorBuffer[0] ? errorBuffer : curl_easy_strerror(result)));
        return false;
    }
    return true;
}

bool sendRecordMail(const RecordMailServer &server, const RecordMailMessage &message,
                    std::chrono::milliseconds timeout, QString *error)
{
    initCurl();
    QEventLoop loop;
    bool sent = false;
    QString reason;
    std::thread worker([&] {
        sent = sendRecordMailBlocking(server, message, timeout, &reason);
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    // Windows repaint and timers run while the mail goes; the player's input waits.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    if (!sent && error)
        *error = reason;
    return sent;
}
