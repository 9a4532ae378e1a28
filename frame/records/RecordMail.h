#pragma once
#include <QString>
#include <QStringList>
#include <chrono>

class Settings;

// Record mail: the record with a picture of the record dialog, sent over SMTP to the record
// mailbox, which is both sender and only recipient. No account name or password is stored or
// sent. The record dialog (TShowRecord::sendRecord) is the usual caller.

// The record mail server, kept in korimbo.cfg:
//   [RecordMail]
//   Host=mail.example.com
//   Port=25
//   Mailbox=rekord@example.com
// A missing or unusable value gives its default.
struct RecordMailServer
{
    static inline const QString kSection = QStringLiteral("RecordMail");
    static inline const QString kDefaultHost = QStringLiteral("mail.example.com");
    static inline const int kDefaultPort = 25;
    static inline const QString kDefaultMailbox = QStringLiteral("rekord@example.com");

    QString host = kDefaultHost;
    int port = kDefaultPort;
    QString mailbox = kDefaultMailbox;

    static RecordMailServer fromSettings(const Settings &settings);
};

struct RecordMailMessage
{
    QString subject;         // "Korimbo Rekord - Potyola"
    QStringList bodyLines;   // plain text; each line is HTML-escaped and the lines joined by CR LF
    QString attachmentPath;  // the picture file to attach
    QString attachmentName;  // its name in the mail ("potyolarecord.jpg")
};

// The longest a send may take, connecting included.
inline constexpr std::chrono::milliseconds kRecordMailTimeout{20000};

// Sends the message and blocks the calling thread until it has gone or failed, at most for
// `timeout`. On failure returns false and, when `error` is given, the technical reason.
bool sendRecordMailBlocking(const RecordMailServer &server, const RecordMailMessage &message,
                            std::chrono::milliseconds timeout = kRecordMailTimeout, QString *error = nullptr);

// The sending itself lives in the module korimbo_mail beside the program, loaded on the first send;
// without it (or with a file that is not it) every send fails. Tests point the loader at another
// file with setRecordMailModule; an empty path restores the one beside the program.
void setRecordMailModule(const QString &path);

// The same send on a worker thread while the calling (GUI) thread waits in a local event loop,
// so windows keep repainting. The caller blocks its own input for the duration.
bool sendRecordMail(const RecordMailServer &server, const RecordMailMessage &message,
                    std::chrono::milliseconds timeout = kRecordMailTimeout, QString *error = nullptr);

// The body lines of a record mail: the subject, "Név: " + name, "Pont: " + score, for games
// with levels "Nehézségi szint: " + level, an empty line and the closing sentence.
QStringList recordMailBodyLines(const QString &subject, const QString &name, const QString &score,
                                const QString &levelName, const QString &closingLine);
