#pragma once
#include "records/RecordConfig.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <chrono>
#include <functional>

class QLabel;
class QPushButton;
class Settings;
class TModifyName;
class TNewRecord;

// The record dialog "Korimbo - <game> - Rekord": per level the holder's name and score, and
// "Név módosítása", "Rekord törlése", "Rekord beküldése"; then "Internetes rekordlista" and
// "Bezárás". Its labels are the record: there is no other copy in the game.
//
// How a game window uses it (the falling-block game as the example):
//
//   // at start, with the other dialogs
//   m_record = new TShowRecord(potyolaRecordConfig(), this);
//
//   // when the window is first shown (after reading the options)
//   m_record->loadRecord(m_settings);     // an undecipherable score is reported, shows empty
//
//   // "&Rekord" menu item
//   m_record->exec();
//
//   // at the end of a game
//   m_record->offerNewRecord(scoreText);  // new-record dialog only when scoreText beats it
//
//   // when the window closes, before StartSibling("startlap.exe", "novercheck")
//   m_record->saveRecord(m_settings);
//
// Games with levels pass the level index (0 = the first level of the configuration) to
// offerNewRecord, score and name. "Internetes rekordlista" starts the viewer with "jatekbol" and
// ends the process at once: the game's close steps do not run and nothing is saved.
class TShowRecord : public QDialog
{
    Q_OBJECT
public:
    explicit TShowRecord(const RecordConfig &config, QWidget *parent = nullptr);
    ~TShowRecord() override;

    const RecordConfig &config() const { return m_config; }
    int levelCount() const { return int(m_config.levels.size()); }

    // The record of a level: the texts of its NameLabel and ScoreLabel.
    QString name(int level = 0) const;
    QString score(int level = 0) const;
    void setRecord(int level, const QString &name, const QString &score);
    // The name "Jelenleg nincs eredmény!" with the empty score.
    void clearRecord(int level = 0);
    // False while the level shows the empty score.
    bool hasResult(int level = 0) const;
    // True when a finished game's score replaces the level's record.
    bool isNewRecord(const QString &score, int level = 0) const;

    // Game end: shows the new-record dialog when `score` beats the level's record. True when the
    // player entered a name and the score became the record; false otherwise (also on "Mégse").
    bool offerNewRecord(const QString &score, int level = 0);

    // Reads every level from the game's record section. A missing name reads as "Jelenleg nincs
    // eredmény!", a missing or empty score as the empty score. A score that cannot be deciphered
    // is reported in an error box and the level shows the empty score.
    void loadRecord(const Settings &settings);
    // Writes every level: the name as it stands, the score enciphered (also for empty records).
    void saveRecord(Settings &settings) const;

    TModifyName *modifyNameDialog() const { return m_modifyName; }
    TNewRecord *newRecordDialog() const { return m_newRecord; }

    QLabel *nameLabel(int level = 0) const;
    QLabel *scoreLabel(int level = 0) const;
    QPushButton *modifyNameButton(int level = 0) const;
    QPushButton *deleteButton(int level = 0) const;
    QPushButton *sendButton(int level = 0) const;
    QPushButton *webListButton() const { return m_webList; }
    QPushButton *closeButton() const { return m_close; }

    // The picture mailed with a record: the dialog's window with its frame and caption, cut to the
    // game's picture size.
    QImage recordPicture();

    // The bound of one mail send (20 seconds unless a test shortens it).
    void setMailTimeout(std::chrono::milliseconds timeout) { m_mailTimeout = timeout; }

    // What "Internetes rekordlista" does after starting the viewer: end the process at once.
    // Tests put something harmless in its place.
    using ProcessEnd = std::function<void()>;
    static void setProcessEnd(ProcessEnd end);

public slots:
    void modifyName(int level = 0);   // "Név módosítása"
    void deleteRecord(int level = 0); // "Rekord törlése"
    void sendRecord(int level = 0);   // "Rekord beküldése"
    void openWebList();               // "Internetes rekordlista"

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    struct LevelWidgets
    {
        QLabel *name = nullptr;
        QLabel *score = nullptr;
        QPushButton *modify = nullptr;
        QPushButton *erase = nullptr;
        QPushButton *send = nullptr;
    };
    void buildSingleLevel();
    void buildLevels();
    void makeLevelButtons(int level, LevelWidgets &w);

    RecordConfig m_config;
    QList<LevelWidgets> m_levels;
    QPushButton *m_webList = nullptr;
    QPushButton *m_close = nullptr;
    TModifyName *m_modifyName = nullptr;
    TNewRecord *m_newRecord = nullptr;
    std::chrono::milliseconds m_mailTimeout;
    bool m_sending = false;
};
