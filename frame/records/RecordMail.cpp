/*
 * Turns a record into an SMTP request and hands it to a sending module loaded at run time.
 * sendRecordMail runs sendRecordMailBlocking on a worker thread while a local event loop keeps
 * windows painting. The blocking send checks the server, reads the picture, loads the module, and
 * builds the body, headers and URL as byte strings. It then fills a KorimboMailRequest whose
 * pointers refer to those locals. The module is loaded under a mutex and cached in a static until
 * setRecordMailModule clears it; fromSettings keeps the default for each value its checks reject.
 */
#include "records/RecordMail.h"

#include "app/Cp1250.h"
#include "app/Settings.h"

#include "records/mail/MailSender.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QLibrary>
#include <QMetaObject>
#include <QMutex>
#include <QRegularExpression>
#include <QSysInfo>

#include <thread>
#include <vector>

namespace {

bool validHost(const QString &host)
{
    // A host name is 1 to 253 characters that begin and end with a letter or digit: "a" and
    // "mail.host" match, "-mail" does not. The second pattern takes a bracketed IPv6 literal.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]{0,251}[A-Za-z0-9])?$"));
    static const QRegularExpression ipv6(QStringLiteral("^\\[[0-9A-Fa-f:.]{2,45}\\]$"));
    return name.match(host).hasMatch() || ipv6.match(host).hasMatch();
}

bool validMailbox(const QString &mailbox)
{
    // The local part is 1 to 64 allowed characters and the domain follows the host-name rule; a
    // bracketed address literal is not accepted here.
    static const QRegularExpression address(
        QStringLiteral("^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]{1,64}@[A-Za-z0-9]([A-Za-z0-9.-]{0,251}[A-Za-z0-9])?$"));
    return address.match(mailbox).hasMatch();
}

QByteArray htmlEscaped(const QString &line)
{
    // Escaping happens before encoding, so the entities added are plain ASCII in the encoded
    // bytes.
    return Cp1250::encode(line.toHtmlEscaped());
}

// A header word outside ASCII, as RFC 2047 wants it.
QByteArray encodedWord(const QString &text)
{
    // Any character outside printable ASCII, a tab included, switches the whole subject to one
    // base64 encoded word.
    bool ascii = true;
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            ascii = false;
    if (ascii)
        return text.toLatin1();
    return "=?windows-1250?B?" + Cp1250::encode(text).toBase64() + "?=";
}

void fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The sending module beside the program, loaded when a record is first mailed and kept loaded
// from then on. A module that is missing or lacks its functions makes every send fail; a later
// send tries again, in case it has been put back.
struct MailModule
{
    KorimboMailInit init = nullptr;
    KorimboMailSend send = nullptr;
};

QMutex &moduleMutex()
{
    static QMutex mutex;
    return mutex;
}

QString &modulePathOverride()
{
    static QString path;
    return path;
}

MailModule &loadedModule()
{
    static MailModule module;
    return module;
}

MailModule mailModule(QString *error)
{
    QMutexLocker locker(&moduleMutex());
    MailModule &module = loadedModule();
    // Only a resolved send marks the module as loaded, so a failed load leaves it empty and the
    // next call tries again.
    if (module.send)
        return module;
    const QString path = modulePathOverride().isEmpty()
                             ? QCoreApplication::applicationDirPath() + QStringLiteral("/korimbo_mail")
                             : modulePathOverride();
    // QLibrary adds the platform's library suffix to the bare name.
    QLibrary lib(path);
    if (!lib.load()) {
        fail(error, lib.errorString());
        return {};
    }
    const auto init = reinterpret_cast<KorimboMailInit>(lib.resolve(kKorimboMailInitSymbol));
    const auto send = reinterpret_cast<KorimboMailSend>(lib.resolve(kKorimboMailSendSymbol));
    if (!init || !send) {
        fail(error, QStringLiteral("%1 is not the record mail module").arg(path));
        // On success lib is never unloaded, and QLibrary's destructor does not unload, so the
        // cached pointers stay valid after lib goes out of scope.
        lib.unload();
        return {};
    }
    // init runs once per successful load, still under the mutex.
    init();
    module = MailModule{init, send};
    return module;
}

// The local name given in EHLO.
QByteArray greetingName()
{
    QByteArray host = QSysInfo::machineHostName().toLatin1();
    // Any host name outside this set, or longer than 200 characters, is replaced by "localhost".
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
    // A port outside 1..65535 keeps kDefaultPort.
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
    // The server is checked again because a caller can fill RecordMailServer by hand rather than
    // through fromSettings.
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

    const MailModule module = mailModule(error);
    if (!module.send)
        return false;

    QByteArray body;
    for (qsizetype i = 0; i < message.bodyLines.size(); ++i) {
        if (i > 0)
            body += "\r\n";
        body += htmlEscaped(message.bodyLines[i]);
    }

    const QByteArray url = "smtp://" + server.host.toLatin1() + ':' + QByteArray::number(server.port) + '/'
                           + greetingName();
    const QByteArray from = '<' + server.mailbox.toLatin1() + '>';
    const QByteArray headerLines[] = {
        QByteArray("Date: ") + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1(),
        QByteArray("From: ") + from, QByteArray("To: ") + from,
        QByteArray("Subject: ") + encodedWord(message.subject), QByteArray("X-Priority: 3 (Normal)")};
    // headers holds pointers into headerLines, which must outlive the send call below.
    std::vector<const char *> headers;
    for (const QByteArray &line : headerLines)
        headers.push_back(line.constData());
    const QByteArray fileName = message.attachmentName.toLatin1();

    KorimboMailRequest request{};
    request.url = url.constData();
    request.mailbox = from.constData();
    request.headers = headers.data();
    request.headerCount = headers.size();
    request.body = body.constData();
    request.bodySize = std::size_t(body.size());
    request.attachment = pictureBytes.constData();
    request.attachmentSize = std::size_t(pictureBytes.size());
    request.attachmentName = fileName.constData();
    request.timeoutMs = long(timeout.count());

    // The buffer starts zero-filled, so the reason is terminated even if the module writes
    // nothing.
    char reason[512] = {};
    if (module.send(&request, reason, sizeof reason) != 0) {
        fail(error, QString::fromLatin1(reason));
        return false;
    }
    return true;
}

void setRecordMailModule(const QString &path)
{
    QMutexLocker locker(&moduleMutex());
    modulePathOverride() = path;
    // Clearing the cache makes the next send load from the new path; the previous library is not
    // unloaded.
    loadedModule() = MailModule();
}

bool sendRecordMail(const RecordMailServer &server, const RecordMailMessage &message,
                    std::chrono::milliseconds timeout, QString *error)
{
    // The module is loaded (and the client set up) here, before the worker thread exists.
    if (!mailModule(error).send)
        return false;
    QEventLoop loop;
    bool sent = false;
    QString reason;
    // The lambda captures locals by reference; the join below keeps them alive until the thread
    // ends.
    std::thread worker([&] {
        sent = sendRecordMailBlocking(server, message, timeout, &reason);
        // The queued call runs quit on the GUI thread. If the worker finishes before exec starts,
        // the event waits and still ends the loop.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    // Windows repaint and timers run while the mail goes; the player's input waits.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    // reason is copied only on failure, so a successful send leaves *error untouched.
    if (!sent && error)
        *error = reason;
    return sent;
}
