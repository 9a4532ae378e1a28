#include "records/RecordModel.h"

#include "app/Cp1250.h"
#include "app/Settings.h"
#include "core/Encrypt.h"
#include "records/ScoreKey.h"

namespace {

bool allDigits(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString withoutLeadingZeros(QString s)
{
    while (s.size() > 1 && s.front() == QLatin1Char('0'))
        s.remove(0, 1);
    return s;
}

// Compares two times: digit texts by value whatever their width, anything else by characters.
int compareTimes(const QString &a, const QString &b)
{
    if (allDigits(a) && allDigits(b)) {
        const QString x = withoutLeadingZeros(a), y = withoutLeadingZeros(b);
        if (x.size() != y.size())
            return x.size() < y.size() ? -1 : 1;
        return x.compare(y);
    }
    return a.compare(b);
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
    return compareTimes(newScore, current) < 0;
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
