#include "records/RecordModel.h"

#include "app/Cp1250.h"
#include "app/Settings.h"
#include "core/Encrypt.h"
#include "records/ScoreKey.h"

#include <limits>
#include <optional>

namespace {

// A time in seconds: a digit text is a number of seconds, "h:mm:ss" hours (any width),
// minutes and seconds (0 to 59). Nothing for a text of any other form. A value too large for the
// counter stands at its top: it is beaten by every real time.
std::optional<quint64> secondsOf(const QString &text)
{
    constexpr quint64 kTop = std::numeric_limits<quint64>::max();
    const auto number = [](QStringView digits) -> std::optional<quint64> {
        if (digits.isEmpty())
            return std::nullopt;
        quint64 value = 0;
        for (QChar c : digits) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
            const quint64 digit = quint64(c.unicode() - '0');
            value = value > (kTop - digit) / 10 ? kTop : value * 10 + digit;
        }
        return value;
    };
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() == 1)
        return number(text);
    if (parts.size() != 3)
        return std::nullopt;
    const auto h = number(parts[0]), m = number(parts[1]), s = number(parts[2]);
    if (!h || !m || !s || parts[1].size() > 2 || parts[2].size() > 2 || *m > 59 || *s > 59)
        return std::nullopt;
    if (*h > (kTop - 3599) / 3600)
        return kTop;
    return *h * 3600 + *m * 60 + *s;
}

// True when a finished game's time is lower than the record's. A record text that is no time
// (damaged in the file, or typed there by hand) is beaten by any time, so it never blocks the
// level for good; a finished "time" that is no time beats nothing.
bool isLowerTime(const QString &newTime, const QString &recordTime)
{
    const auto next = secondsOf(newTime);
    if (!next)
        return false;
    const auto record = secondsOf(recordTime);
    return !record || *next < *record;
}

// A name as it goes into the settings file. Values lose white space at their ends and a pair of
// quotes around them when read, so such a name is written inside quotes and comes back exactly.
QByteArray storedName(const QString &name)
{
    const QByteArray bytes = Cp1250::encode(name);
    const bool quoted = bytes.size() >= 2 && (bytes.front() == '"' || bytes.front() == '\'') && bytes.back() == bytes.front();
    if (bytes != bytes.trimmed() || quoted)
        return '"' + bytes + '"';
    return bytes;
}

QString nameKeyOf(const RecordLevel &level)
{
    return QStringLiteral("Name") + level.keySuffix;
}

QString scoreKeyOf(const RecordLevel &level)
{
    return QStringLiteral("Score") + level.keySuffix;
}

} // namespace

RecordModel::RecordModel(RecordConfig config) : m_config(std::move(config))
{
    Q_ASSERT(!m_config.levels.isEmpty() && m_config.levels.size() <= 4);
    if (m_config.levels.isEmpty())
        m_config.levels.append(RecordLevel{});
    m_levels.resize(m_config.levels.size());
    for (Entry &e : m_levels)
        e = {RecordText::kNoResultName, m_config.emptyScore};
}

void RecordModel::setRecord(int level, const QString &name, const QString &score)
{
    Entry &e = m_levels[level];
    e.name = name;
    e.score = score.isEmpty() ? m_config.emptyScore : score;
    if (m_onChanged)
        m_onChanged(level);
}

void RecordModel::clear(int level)
{
    setRecord(level, RecordText::kNoResultName, m_config.emptyScore);
}

bool RecordModel::hasResult(int level) const
{
    return score(level) != m_config.emptyScore;
}

bool RecordModel::isBeatenBy(const QString &newScore, int level) const
{
    const QString current = score(level);
    if (m_config.order == ScoreOrder::HigherWins)
        return Cp1250::encode(newScore).compare(Cp1250::encode(current)) > 0;
    return isLowerTime(newScore, current);
}

QStringList RecordModel::load(const Settings &settings)
{
    QStringList damaged;
    for (int i = 0; i < levelCount(); ++i) {
        const RecordLevel &level = m_config.levels[i];
        const QString name = settings.readString(m_config.section, nameKeyOf(level), RecordText::kNoResultName);
        QString plain = m_config.emptyScore;
        const QByteArray stored = settings.readRaw(m_config.section, scoreKeyOf(level), {});
        if (!stored.isEmpty()) {
            try {
                const std::string text = DecryptText(std::string_view(stored.constData(), stored.size()), scoreKey());
                plain = Cp1250::decode(QByteArray(text.data(), qsizetype(text.size())));
            } catch (const ECipherError &) {
                damaged << level.name;
            }
        }
        setRecord(i, name, plain);
    }
    return damaged;
}

bool RecordModel::store(Settings &settings) const
{
    // Every name and score in one write: a program killed while storing leaves the old record
    // or the new one, never a name beside another player's score.
    QList<std::pair<QString, QByteArray>> values;
    for (int i = 0; i < levelCount(); ++i) {
        const RecordLevel &level = m_config.levels[i];
        values.append({nameKeyOf(level), storedName(name(i))});
        const QByteArray plain = Cp1250::encode(score(i));
        const std::string cipher = EncryptText(std::string_view(plain.constData(), plain.size()), scoreKey());
        values.append({scoreKeyOf(level), QByteArray(cipher.data(), qsizetype(cipher.size()))});
    }
    return settings.writeRawValues(m_config.section, values);
}
