#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class RecordModel;

// The rename dialog "Korimbo - <game> - Név Módosítása": "Új név:", the edit box EnterName,
// "OK" and "Mégse". OK (or Enter) refuses the no-result name, the current name and an empty
// name, each with its message, and otherwise renames the holder of the level in the record
// model. "Mégse", Esc and the close box change nothing. TShowRecord creates it and shows it for a
// level.
class TModifyName : public QDialog
{
    Q_OBJECT
public:
    TModifyName(RecordModel &record, QWidget *parent = nullptr);

    QLineEdit *enterName() const { return m_enterName; }
    QLabel *promptLabel() const { return m_prompt; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    // The level the dialog works on.
    void setLevel(int level) { m_level = level; }
    int level() const { return m_level; }

public slots:
    // Tests the entered text; stores it and closes, or shows why not and stays open.
    void okClick();

protected:
    TModifyName(RecordModel &record, const QString &dialogName, const QString &prompt, QWidget *parent);
    // True when the text was taken (the dialog then closes).
    virtual bool takeName(const QString &text);
    void showEvent(QShowEvent *event) override;

    RecordModel &m_record;
    int m_level = 0;

private:
    QLabel *m_prompt;
    QLineEdit *m_enterName;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

// The new-record dialog "Korimbo - <game> - Új Rekord": the rename dialog's layout with the
// label "Név:". OK refuses the no-result name (once or twice, as the game is configured) and an
// empty name; otherwise the name and the pending score become the level's record. The holder's
// current name is allowed. The edit box keeps the text typed last.
class TNewRecord : public TModifyName
{
    Q_OBJECT
public:
    TNewRecord(RecordModel &record, QWidget *parent = nullptr);

    // The finished game's score, recorded when the player confirms a name.
    void setPendingScore(const QString &score) { m_score = score; }
    const QString &pendingScore() const { return m_score; }

protected:
    bool takeName(const QString &text) override;

private:
    QString m_score;
};
