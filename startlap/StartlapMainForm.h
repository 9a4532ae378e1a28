#pragma once
#include <QMainWindow>
#include <QVector>

#include "app/Settings.h"

class QAction;
class OnlineDetector;
class TOptions;
class TUpdateMain;
class TjanColorButton;

// The main menu "Korimbo - Főmenü": a picture button per game, the same games in the menu, the
// record lists, the options dialog and the About box. Starting anything ends the main menu.
class TStartlapMain : public QMainWindow
{
    Q_OBJECT
public:
    struct Entry
    {
        const char *title;
        const char *program;
    };
    // The games in the alphabetical order of their Hungarian names, row by row.
    static const QVector<Entry> &games();
    // The record lists of the "Rekordlisták" menu.
    static const QVector<Entry> &recordLists();

    explicit TStartlapMain(QWidget *parent = nullptr);
    ~TStartlapMain() override;

    const QVector<TjanColorButton *> &gameButtons() const { return m_buttons; }
    QAction *optionsAction() const { return m_optionsAction; }
    QAction *updateAction() const { return m_updateAction; }
    QAction *aboutAction() const { return m_aboutAction; }
    QAction *exitAction() const { return m_exitAction; }
    // The options dialog, created and loaded on first use.
    TOptions *options();
    bool firstRun() const { return m_firstRun; }
    // The on-line detector runs from the start; the updater window that reads it is made on
    // first use.
    TUpdateMain *updater();
    OnlineDetector *onlineDetector() const { return m_detector; }
    // The version checker's completion: the first line of the fetched text, when it is not empty
    // and differs from this program's version, brings the new-version question.
    void VersionCheckerCompleted(const QByteArray &document);
    static const QString &versionText();

    // Starts a program of the pack and closes the main menu.
    void launch(const QString &program);

signals:
    // The window has been shown and its start-up steps are done.
    void started();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildButtons();
    void buildMenus();
    void startUp();
    void showOptions();
    void showUpdater();

    Settings m_settings;
    bool m_firstRun = false;
    bool m_shown = false;
    TOptions *m_options = nullptr;
    OnlineDetector *m_detector = nullptr;
    TUpdateMain *m_updater = nullptr;
    QVector<TjanColorButton *> m_buttons;
    QAction *m_optionsAction = nullptr;
    QAction *m_updateAction = nullptr;
    QAction *m_aboutAction = nullptr;
    QAction *m_exitAction = nullptr;
};
