#pragma once
#include "records/RecordConfig.h"
#include "records/RecordModel.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <chrono>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class Settings;
class TModifyName;
class TNewRecord;

// The record dialog "Korimbo - <game> - Rekord": per level the holder's name and score, and
// "Név módosítása", "Rekord törlése", "Rekord beküldése"; then "Internetes rekordlista" and
// "Bezárás". It shows a RecordModel: the game window owns the model (TGameWindow does this for
// every game that keeps a record), this dialog and its rename and new-record dialogs are views
// that change it. "Internetes rekordlista" starts the viewer with "jatekbol" and ends the process
// at once: the game's close steps do not run and nothing is saved.
class TShowRecord : public QDialog
{
    Q_OBJECT
public:
    // A view of a model the caller owns and keeps alive as long as the dialog.
    explicit TShowRecord(RecordModel &model, QWidget *parent = nullptr);
    // A dialog with a model of its own.
    explicit TShowRecord(const RecordConfig &config, QWidget *parent = nullptr);
    ~TShowRecord() override;

    RecordModel &model() { return *m_model; }
    const RecordConfig &config() const { return m_model->config(); }
    int levelCount() const { return m_model->levelCount(); }

    // The model's record of a level, as its NameLabel and ScoreLabel show it.
    QString name(int level = 0) const { return m_model->name(level); }
    QString score(int level = 0) const { return m_model->score(level); }
    void setRecord(int level, const QString &name, const QString &score) { m_model->setRecord(level, name, score); }
    void clearRecord(int level = 0) { m_model->clear(level); }
    bool hasResult(int level = 0) const { return m_model->hasResult(level); }
    bool isNewRecord(const QString &score, int level = 0) const { return m_model->isBeatenBy(score, level); }

    // Game end: shows the new-record dialog when `score` beats the level's record. True when the
    // player entered a name and the score became the record; false otherwise (also on "Mégse").
    bool offerNewRecord(const QString &score, int level = 0);

    // Loads the model from the game's record section; a score that cannot be deciphered is
    // reported in an error box and the level shows the empty score.
    void loadRecord(const Settings &settings);
    // Stores the model: the names as they stand, the scores enciphered.
    bool saveRecord(Settings &settings) const { return m_model->store(settings); }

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
    void build();
    void buildSingleLevel();
    void buildLevels();
    void makeLevelButtons(int level, LevelWidgets &w);
    void showLevel(int level);

    std::unique_ptr<RecordModel> m_ownModel;
    RecordModel *m_model;
    QList<LevelWidgets> m_levels;
    QPushButton *m_webList = nullptr;
    QPushButton *m_close = nullptr;
    TModifyName *m_modifyName = nullptr;
    TNewRecord *m_newRecord = nullptr;
    std::chrono::milliseconds m_mailTimeout;
    bool m_sending = false;
};
