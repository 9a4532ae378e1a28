#pragma once
#include <QMainWindow>
#include <QStringList>
#include <QUrl>

class QAction;
class QLabel;

// "Korimbo - Potyola Rekordlista": the falling-block game's on-line record list, a page of the
// chosen update server shown in an embedded browser. It goes back to where it was started from:
// the main menu, or the game (any command-line word), or nowhere when it has handed over to
// another game's record list.
class TPotyolaRecordMain : public QMainWindow
{
    Q_OBJECT
public:
    enum class Origin { MainMenu = 1, Game = 2, HandedOver = 3 };

    // `arguments` are the command-line words after the program's name.
    explicit TPotyolaRecordMain(const QStringList &arguments, QWidget *parent = nullptr);

    Origin origin() const { return m_origin; }
    // The page asked for (empty when the chosen server has none).
    QUrl pageUrl() const { return m_pageUrl; }
    // The browser (a QWebEngineView from the module korimbo_webview beside the program), made
    // when the window is first shown; a message in its place when the module cannot be loaded.
    QWidget *RecordWebBrowser = nullptr;
    QAction *QuitMenuItem;
    QAction *AboutMenuItem;

    struct Viewer
    {
        const char *title;
        const char *program;
    };
    static const QList<Viewer> &otherViewers();
    // Starts another game's record list and closes this window.
    void openOtherViewer(const QString &program);

signals:
    // The window has been shown and the page asked for.
    void started();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void startUp();

    Origin m_origin;
    QUrl m_pageUrl;
    QString m_folder;
    bool m_shown = false;
    bool m_handedBack = false;
    QWidget *m_browserPlace;
};
