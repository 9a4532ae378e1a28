#pragma once
#include "records/RecordConfig.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class Settings;

// A game's best score, one name and one score text per level, without any widget. The record
// dialogs show it and change it; the game loads it when its window is first shown, offers it
// each finished score, and stores it when the window closes.
class RecordModel
{
public:
    explicit RecordModel(RecordConfig config);

    const RecordConfig &config() const { return m_config; }
    int levelCount() const { return int(m_levels.size()); }

    QString name(int level = 0) const { return m_levels.at(level).name; }
    QString score(int level = 0) const { return m_levels.at(level).score; }
    // An empty score stands for the game's empty score.
    void setRecord(int level, const QString &name, const QString &score);
    // The name "Jelenleg nincs eredmény!" with the empty score.
    void clear(int level = 0);
    // False while the level holds the empty score.
    bool hasResult(int level = 0) const;
    // True when a finished game's score replaces the level's record: for points the greater
    // text of equal width (compared character by character in the file's code page); for times
    // the lower time by value, whether written as seconds ("0120") or as "h:mm:ss", and a record
    // text that is no time at all is beaten by any time.
    bool isBeatenBy(const QString &score, int level = 0) const;

    // Reads every level from the game's record section. A missing name reads as "Jelenleg nincs
    // eredmény!", a missing or empty score as the empty score. A score that cannot be deciphered
    // leaves the level's empty score; the levels concerned are returned by name (an empty name
    // for a game without levels) so the caller can say so.
    QStringList load(const Settings &settings);
    // Writes every level: the name as it stands, the score enciphered (also for empty records).
    // False when the file refused a write.
    bool store(Settings &settings) const;

    // Called after every change of a level (views repaint from it).
    void setOnChanged(std::function<void(int level)> onChanged) { m_onChanged = std::move(onChanged); }

private:
    struct Entry
    {
        QString name;
        QString score;
    };
    RecordConfig m_config;
    QList<Entry> m_levels;
    std::function<void(int)> m_onChanged;
};
