#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

// The full path of korimbo.cfg: the program folder followed by the file name.
QString SettingsFilePath();

// Access to one INI file in the manner of the private-profile functions: every read and every
// write goes to the file itself, nothing is cached between calls. Section and key names compare
// case-insensitively; values are Windows-1250 bytes on disk. A write is a read-modify-write under
// a lock file, and the new contents replace the old file atomically (written beside it, then
// renamed over it), so a crash or a second program writing at the same moment never leaves a
// torn file and never loses the other program's keys.
class Settings
{
public:
    explicit Settings(QString path = SettingsFilePath());

    const QString &path() const { return m_path; }

    // Booleans are read as integers: 0 is false, any other integer true, anything else the default.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    // Decimal, or hexadecimal with a leading "$" or "0x"; anything else gives the default.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // Colours are integers 0x00BBGGRR (negative values name system colours).
    int readColor(const QString &section, const QString &key, int defaultValue) const
    {
        return readInteger(section, key, defaultValue);
    }
    // A list or radio index: the stored value when it names one of `count` choices (0 .. count-1),
    // otherwise the default, so a missing or damaged choice reads as what the game plays.
    int readChoice(const QString &section, const QString &key, int count, int defaultValue) const;
    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    // The value's bytes as they stand in the file (for texts that are not Windows-1250 words,
    // such as cipher texts).
    QByteArray readRaw(const QString &section, const QString &key, const QByteArray &defaultValue) const;

    bool valueExists(const QString &section, const QString &key) const;
    bool sectionExists(const QString &section) const;
    QStringList readSection(const QString &section) const; // key names in file order

    // Each write returns false, after reporting the failure, when the file cannot be written.
    bool writeBool(const QString &section, const QString &key, bool value);
    bool writeInteger(const QString &section, const QString &key, int value);
    bool writeColor(const QString &section, const QString &key, int value)
    {
        return writeInteger(section, key, value);
    }
    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeRaw(const QString &section, const QString &key, const QByteArray &value);
    // Several keys of one section in one replacement of the file: a reader, or a program killed
    // half-way, sees either all of them written or none (a record's name and its score).
    bool writeRawValues(const QString &section, const QList<std::pair<QString, QByteArray>> &values);
    bool deleteKey(const QString &section, const QString &key);
    // Removes the section, every copy of it where a hand-edited file has more than one.
    bool eraseSection(const QString &section);
    // The section erased and written again with these keys, in one replacement of the file: a
    // program killed half-way leaves the old section or the new one, never a part of it.
    bool replaceSection(const QString &section, const QList<std::pair<QString, QByteArray>> &values);

    // The one place a refused write is reported. Programs install a message box; the default
    // prints a warning. A write is refused, the file left exactly as it was, when the file exists
    // but cannot be read (only a missing file counts as empty), when the lock cannot be taken in
    // time (a lock left by a program that has ended is taken over), and when the new contents
    // cannot be written.
    using ErrorReporter = std::function<void(const QString &message)>;
    static void setErrorReporter(ErrorReporter reporter);

    // How many times this process has replaced a settings file: each write that changed something
    // costs one (lock, read, rewrite, sync, rename), so a window that writes its options in one
    // go adds one per section.
    static int replacements();

    // Parses the integer forms accepted in the file; false when the text is not one of them.
    static bool parseInteger(const QByteArray &text, int &value);

private:
    bool refuse(const QString &message);
    bool update(const std::function<bool(QList<QByteArray> &lines)> &change);

    QString m_path;
};

// The keys of one section gathered in the order they are given, then written in one replacement
// of the file: a window or an options page that stores all its options rewrites the file once,
// and a reader never sees half of them. Keys already in the file keep their place; new ones are
// appended in this order.
class SectionWriter
{
public:
    explicit SectionWriter(QString section) : m_section(std::move(section)) {}

    SectionWriter &writeBool(const QString &key, bool value);
    SectionWriter &writeInteger(const QString &key, int value);
    SectionWriter &writeColor(const QString &key, int value) { return writeInteger(key, value); }
    SectionWriter &writeString(const QString &key, const QString &value);
    SectionWriter &writeRaw(const QString &key, const QByteArray &value);

    // False, after the settings reported it, when the file refused the write.
    bool commit(Settings &settings) const;

private:
    QString m_section;
    QList<std::pair<QString, QByteArray>> m_values;
};

// While one of these lives, refused writes are collected and reported once, when the
// outermost one ends (one message per action, however many keys it writes).
class SettingsReportScope
{
public:
    SettingsReportScope();
    ~SettingsReportScope();
    SettingsReportScope(const SettingsReportScope &) = delete;
    SettingsReportScope &operator=(const SettingsReportScope &) = delete;
};
