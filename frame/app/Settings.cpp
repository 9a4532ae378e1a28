#include "app/Settings.h"

#include "app/Cp1250.h"
#include "app/Program.h"

#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <atomic>
#include <filesystem>
#include <optional>
#include <system_error>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

QString SettingsFilePath()
{
    return programFolder() + QStringLiteral("korimbo.cfg");
}

namespace {

Settings::ErrorReporter &reporter()
{
    static Settings::ErrorReporter r = [](const QString &message) { qWarning().noquote() << message; };
    return r;
}

// The report scopes open on this thread, and what they have collected so far.
struct PendingReports
{
    int depth = 0;
    QStringList messages;
};

PendingReports &pending()
{
    thread_local PendingReports p;
    return p;
}

void report(const QString &message)
{
    PendingReports &p = pending();
    if (p.depth > 0) {
        if (!p.messages.contains(message))
            p.messages << message;
        return;
    }
    reporter()(message);
}

QByteArray trimmed(const QByteArray &s)
{
    return s.trimmed();
}

bool sameName(const QByteArray &a, const QString &b)
{
    return Cp1250::decode(a).compare(b, Qt::CaseInsensitive) == 0;
}

// The name of a section header line "[name]", or nothing for any other line.
std::optional<QByteArray> sectionName(const QByteArray &line)
{
    const QByteArray t = trimmed(line);
    if (t.size() >= 2 && t.startsWith('[')) {
        const int close = t.indexOf(']');
        if (close > 0)
            return trimmed(t.mid(1, close - 1));
    }
    return std::nullopt;
}

bool isComment(const QByteArray &t)
{
    return t.startsWith(';') || t.startsWith('#');
}

// Splits "key=value"; false for lines that hold no key.
bool splitKey(const QByteArray &line, QByteArray &key, QByteArray &value)
{
    const QByteArray t = trimmed(line);
    if (t.isEmpty() || isComment(t) || t.startsWith('['))
        return false;
    const int eq = t.indexOf('=');
    if (eq <= 0)
        return false;
    key = trimmed(t.left(eq));
    value = trimmed(t.mid(eq + 1));
    // Like the private-profile reader, a value wrapped in matching quotes loses them.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return true;
}

// The file's lines; a missing file has none. Nothing when the file is there but cannot be read:
// a reader then falls back to its defaults, and a writer must not take it for an empty file.
std::optional<QList<QByteArray>> readFileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(path))
            return QList<QByteArray>();
        return std::nullopt;
    }
    QByteArray all = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    if (all.startsWith("\xEF\xBB\xBF"))
        all.remove(0, 3);
    QList<QByteArray> lines = all.split('\n');
    for (QByteArray &l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

QList<QByteArray> readLines(const QString &path)
{
    return readFileLines(path).value_or(QList<QByteArray>());
}

struct SectionRange
{
    qsizetype header = -1; // line of "[name]"
    qsizetype end = -1;    // one past the section's last line
};

SectionRange findSection(const QList<QByteArray> &lines, const QString &section)
{
    SectionRange r;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (!name)
            continue;
        if (r.header >= 0) {
            r.end = i;
            return r;
        }
        if (sameName(*name, section))
            r.header = i;
    }
    if (r.header >= 0)
        r.end = lines.size();
    return r;
}

qsizetype findKey(const QList<QByteArray> &lines, const SectionRange &r, const QString &key, QByteArray *value)
{
    for (qsizetype i = r.header + 1; i < r.end; ++i) {
        QByteArray k, v;
        if (splitKey(lines[i], k, v) && sameName(k, key)) {
            if (value)
                *value = v;
            return i;
        }
    }
    return -1;
}

std::optional<QByteArray> lookup(const QString &path, const QString &section, const QString &key)
{
    const QList<QByteArray> lines = readLines(path);
    const SectionRange r = findSection(lines, section);
    if (r.header < 0)
        return std::nullopt;
    QByteArray value;
    if (findKey(lines, r, key, &value) < 0)
        return std::nullopt;
    return value;
}

// A writer killed between creating the lock file and writing its name into it leaves an empty
// lock file, which QLockFile would take for a live lock until the stale time has passed, holding
// up (and after the wait refusing) the next program's writes. A live writer holds an advisory
// lock on its lock file from the moment it has created it, and writes its name at once; so an
// empty lock file that nobody holds and that has stood for a moment is a dead writer's and is
// removed. QLockFile removes stale locks under the ".rmlock" lock; so does this.
void removeDeadEmptyLock(const QString &lockPath)
{
    const QFileInfo info(lockPath);
    if (!info.exists() || info.size() != 0 || info.lastModified().msecsTo(QDateTime::currentDateTime()) < 250)
        return;
    QLockFile removal(lockPath + QStringLiteral(".rmlock"));
    if (!removal.tryLock(0))
        return;
#if defined(Q_OS_UNIX)
    const QByteArray name = QFile::encodeName(lockPath);
    const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened{}, named{};
    // Only the very file that was looked at, when nobody holds it and it is still empty.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && opened.st_size == 0
        && ::stat(name.constData(), &named) == 0 && named.st_ino == opened.st_ino && named.st_dev == opened.st_dev)
        ::unlink(name.constData());
    ::close(fd);
#else
    // Elsewhere a held lock file cannot be removed: the removal fails while its writer lives.
    QFile::remove(lockPath);
#endif
}

// Replaces the file's contents at once: they go to "<file>.new" beside it, which is then renamed
// over it, so a reader sees the old file or the new one. The name is fixed, not a fresh temporary
// name per write: only the holder of the lock writes it, and a writer killed half-way leaves that
// one file behind for the next write to reuse, where fresh names would pile up, one per crash.
bool replaceFile(const QString &path, const QByteArray &contents)
{
    // A file the user made read-only stays as it is.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isWritable())
        return false;
    const QString temporary = path + QStringLiteral(".new");
    QFile file(temporary);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size()
              && file.flush();
#if defined(Q_OS_UNIX)
    // On the disk before the rename, so that a power cut cannot leave an empty file either.
    ok = ok && ::fsync(file.handle()) == 0;
#endif
    file.close();
    if (ok) {
#if defined(Q_OS_WIN)
        const std::filesystem::path from(temporary.toStdWString()), to(path.toStdWString());
#else
        const std::filesystem::path from(QFile::encodeName(temporary).toStdString()),
            to(QFile::encodeName(path).toStdString());
#endif
        std::error_code error;
        std::filesystem::rename(from, to, error);
        ok = !error;
    }
    if (!ok)
        QFile::remove(temporary);
    return ok;
}

} // namespace

Settings::Settings(QString path) : m_path(std::move(path)) {}

void Settings::setErrorReporter(ErrorReporter r)
{
    reporter() = std::move(r);
}

bool Settings::parseInteger(const QByteArray &text, int &value)
{
    QByteArray t = text.trimmed();
    bool negative = false;
    if (t.startsWith('-') || t.startsWith('+')) {
        negative = t.startsWith('-');
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith('$')) {
        base = 16;
        t.remove(0, 1);
    } else if (t.startsWith("0x") || t.startsWith("0X")) {
        base = 16;
        t.remove(0, 2);
    }
    if (t.isEmpty())
        return false;
    for (char c : t) {
        const bool ok = base == 10 ? (c >= '0' && c <= '9') : std::isxdigit(static_cast<unsigned char>(c)) != 0;
        if (!ok)
            return false;
    }
    bool ok = false;
    const qulonglong magnitude = t.toULongLong(&ok, base);
    if (!ok)
        return false;
    if (base == 16) {
        // Hexadecimal spells the 32 bits of the value: $FFFFFFFF is -1.
        if (magnitude > 0xFFFFFFFFull)
            return false;
        const auto bits = static_cast<quint32>(magnitude);
        value = static_cast<int>(negative ? quint32(0) - bits : bits);
        return true;
    }
    const long long signedValue = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    if (magnitude > 0x80000000ull || signedValue > INT_MAX || signedValue < INT_MIN)
        return false;
    value = static_cast<int>(signedValue);
    return true;
}

bool Settings::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

int Settings::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const auto raw = lookup(m_path, section, key);
    int value = 0;
    if (raw && parseInteger(*raw, value))
        return value;
    return defaultValue;
}

int Settings::readChoice(const QString &section, const QString &key, int count, int defaultValue) const
{
    const int value = readInteger(section, key, defaultValue);
    return value >= 0 && value < count ? value : defaultValue;
}

QString Settings::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const auto raw = lookup(m_path, section, key);
    return raw ? Cp1250::decode(*raw) : defaultValue;
}

QByteArray Settings::readRaw(const QString &section, const QString &key, const QByteArray &defaultValue) const
{
    const auto raw = lookup(m_path, section, key);
    return raw ? *raw : defaultValue;
}

bool Settings::valueExists(const QString &section, const QString &key) const
{
    return lookup(m_path, section, key).has_value();
}

bool Settings::sectionExists(const QString &section) const
{
    return findSection(readLines(m_path), section).header >= 0;
}

QStringList Settings::readSection(const QString &section) const
{
    const QList<QByteArray> lines = readLines(m_path);
    const SectionRange r = findSection(lines, section);
    QStringList keys;
    if (r.header < 0)
        return keys;
    for (qsizetype i = r.header + 1; i < r.end; ++i) {
        QByteArray k, v;
        if (splitKey(lines[i], k, v))
            keys << Cp1250::decode(k);
    }
    return keys;
}

bool Settings::writeBool(const QString &section, const QString &key, bool value)
{
    return writeRaw(section, key, value ? "1" : "0");
}

bool Settings::writeInteger(const QString &section, const QString &key, int value)
{
    return writeRaw(section, key, QByteArray::number(value));
}

bool Settings::writeString(const QString &section, const QString &key, const QString &value)
{
    return writeRaw(section, key, Cp1250::encode(value));
}

namespace {

// Puts "key=value" into the section, creating the section at the end of the file when it is
// missing. False when the line stood there already.
bool setValue(QList<QByteArray> &lines, const QString &section, const QString &key, const QByteArray &value)
{
    QByteArray clean = value;
    clean.replace('\r', ' ').replace('\n', ' ');
    const QByteArray line = Cp1250::encode(key) + '=' + clean;
    SectionRange r = findSection(lines, section);
    if (r.header < 0) {
        if (!lines.isEmpty() && !trimmed(lines.back()).isEmpty())
            lines.append(QByteArray());
        lines.append('[' + Cp1250::encode(section) + ']');
        lines.append(line);
        return true;
    }
    const qsizetype at = findKey(lines, r, key, nullptr);
    if (at >= 0) {
        if (lines[at] == line)
            return false;
        lines[at] = line;
        return true;
    }
    // A new key goes after the section's last non-empty line.
    qsizetype insertAt = r.end;
    while (insertAt > r.header + 1 && trimmed(lines[insertAt - 1]).isEmpty())
        --insertAt;
    lines.insert(insertAt, line);
    return true;
}

} // namespace

bool Settings::writeRaw(const QString &section, const QString &key, const QByteArray &value)
{
    return update([&](QList<QByteArray> &lines) { return setValue(lines, section, key, value); });
}

bool Settings::writeRawValues(const QString &section, const QList<std::pair<QString, QByteArray>> &values)
{
    return update([&](QList<QByteArray> &lines) {
        bool changed = false;
        for (const auto &[key, value] : values)
            changed = setValue(lines, section, key, value) || changed;
        return changed;
    });
}

bool Settings::deleteKey(const QString &section, const QString &key)
{
    return update([&](QList<QByteArray> &lines) {
        const SectionRange r = findSection(lines, section);
        if (r.header < 0)
            return false;
        const qsizetype at = findKey(lines, r, key, nullptr);
        if (at < 0)
            return false;
        lines.removeAt(at);
        return true;
    });
}

namespace {

// Removes every section of that name; false when there was none.
bool removeSection(QList<QByteArray> &lines, const QString &section)
{
    bool removed = false;
    for (SectionRange r = findSection(lines, section); r.header >= 0; r = findSection(lines, section)) {
        lines.remove(r.header, r.end - r.header);
        removed = true;
    }
    return removed;
}

} // namespace

bool Settings::eraseSection(const QString &section)
{
    return update([&](QList<QByteArray> &lines) { return removeSection(lines, section); });
}

bool Settings::replaceSection(const QString &section, const QList<std::pair<QString, QByteArray>> &values)
{
    return update([&](QList<QByteArray> &lines) {
        const QList<QByteArray> before = lines;
        removeSection(lines, section);
        for (const auto &[key, value] : values)
            setValue(lines, section, key, value);
        return lines != before;
    });
}

bool Settings::refuse(const QString &message)
{
    report(message.arg(m_path));
    return false;
}

namespace {
std::atomic<int> g_replacements{0};
} // namespace

int Settings::replacements()
{
    return g_replacements;
}

bool Settings::update(const std::function<bool(QList<QByteArray> &lines)> &change)
{
    // Serialise read-modify-write cycles between processes. A lock left by a program that has
    // ended (killed, crashed) is taken over at once; a lock older than the stale time is taken
    // over too, since no write holds it that long. A lock still held after the wait refuses the
    // write: writing without it could lose the other program's keys.
    const QString lockPath = m_path + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    lock.setStaleLockTime(5000);
    QElapsedTimer waited;
    waited.start();
    bool locked = false;
    do {
        removeDeadEmptyLock(lockPath);
        locked = lock.tryLock(100);
    } while (!locked && lock.error() == QLockFile::LockFailedError && waited.elapsed() < 3000);
    if (!locked) {
        if (lock.error() == QLockFile::LockFailedError)
            return refuse(QStringLiteral("Nem sikerült írni a beállításokat tartalmazó fájlt, mert egy másik "
                                         "program éppen használja: %1"));
        return refuse(QStringLiteral("Nem sikerült írni a beállításokat tartalmazó fájlt: %1"));
    }

    // An existing file that cannot be read is never taken for an empty one: writing then would
    // replace every record and option in it with the one key.
    std::optional<QList<QByteArray>> lines = readFileLines(m_path);
    if (!lines)
        return refuse(QStringLiteral("Nem sikerült olvasni a beállításokat tartalmazó fájlt, ezért nem "
                                     "írható: %1"));
    if (!change(*lines))
        return true; // nothing to change: the file stays as it is

    QByteArray out;
    for (const QByteArray &l : *lines) {
        out += l;
        out += "\r\n";
    }
    const bool ok = replaceFile(m_path, out);
    lock.unlock();
    ++g_replacements;
    if (!ok)
        return refuse(QStringLiteral("Nem sikerült írni a beállításokat tartalmazó fájlt: %1"));
    return true;
}

SettingsReportScope::SettingsReportScope()
{
    ++pending().depth;
}

SettingsReportScope::~SettingsReportScope()
{
    PendingReports &p = pending();
    if (--p.depth > 0 || p.messages.isEmpty())
        return;
    const QString message = p.messages.join(QLatin1Char('\n'));
    p.messages.clear();
    reporter()(message);
}

SectionWriter &SectionWriter::writeBool(const QString &key, bool value)
{
    return writeRaw(key, value ? QByteArrayLiteral("1") : QByteArrayLiteral("0"));
}

SectionWriter &SectionWriter::writeInteger(const QString &key, int value)
{
    return writeRaw(key, QByteArray::number(value));
}

SectionWriter &SectionWriter::writeString(const QString &key, const QString &value)
{
    return writeRaw(key, Cp1250::encode(value));
}

SectionWriter &SectionWriter::writeRaw(const QString &key, const QByteArray &value)
{
    m_values.append({key, value});
    return *this;
}

bool SectionWriter::commit(Settings &settings) const
{
    return settings.writeRawValues(m_section, m_values);
}
