#pragma once
#include "app/Settings.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The real programs of the pack in a temporary program folder of their own, on a virtual X
// display (Xvfb, which picks a free display number itself), driven with xdotool as a player
// would drive them. Everything the test started, and the display, end with the object.
//
//     E2eDesktop desk;
//     if (const QString why = desk.start(); !why.isEmpty())
//         GTEST_SKIP() << why.toStdString();
//     ASSERT_TRUE(desk.install({"korimbo", "startlap"}));
//     desk.launch("korimbo");
//     const QString splash = desk.waitWindow("Korimbo - Indító képernyő");
//     desk.click(splash, 250, 120);
//     EXPECT_TRUE(desk.waitRunning("startlap"));
class E2eDesktop
{
public:
    E2eDesktop();
    ~E2eDesktop();
    E2eDesktop(const E2eDesktop &) = delete;
    E2eDesktop &operator=(const E2eDesktop &) = delete;

    // Starts the virtual display. Returns why the test cannot run (Xvfb or xdotool missing, the
    // display did not start, with Xvfb's own words), or an empty text when all is ready.
    QString start();
    const QString &display() const { return m_display; }

    // --- the program folder
    QString path() const { return m_folder.path(); }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }
    // Copies built programs (and modules such as korimbo_music.so, and data folders such as
    // Cardsets) from the build's program folder (KORIMBO_TEST_BIN_DIR); false when one is missing.
    bool install(const QStringList &files);
    // The stand-in that records how it was started (see ProgramFolder::placeStandIn).
    bool installStandIn(const QString &program);
    bool has(const QString &program) const;
    QString cfgPath() const { return filePath(QStringLiteral("korimbo.cfg")); }
    Settings settings() const { return Settings(cfgPath()); }
    bool writeCfg(const QByteArray &bytes) const;
    QByteArray readCfg() const;
    // The stand-in's record: its working folder and arguments, one per line ("" until started).
    QByteArray standInRecord(const QString &program, int waitMs = 5000) const;

    // --- processes
    // Starts a program of the folder on the display, in the folder; returns its process id (0
    // when it did not start).
    qint64 launch(const QString &program, const QStringList &args = {});
    // Waits until the process launched with this id has ended; its exit code goes to *exitCode.
    bool waitExit(qint64 pid, int waitMs = 20000, int *exitCode = nullptr);
    // Whether a program of the folder runs, by whomever it was started.
    bool running(const QString &program) const;
    bool waitRunning(const QString &program, int waitMs = 20000) const;
    bool waitNotRunning(const QString &program, int waitMs = 20000) const;
    // Ends a program of the folder and waits until it is gone.
    void stop(const QString &program);

    // --- windows, keys, mouse
    // The id of the visible window whose title is exactly `title`; empty when none came in time.
    QString waitWindow(const QString &title, int waitMs = 30000) const;
    bool windowShown(const QString &title) const { return !waitWindow(title, 0).isEmpty(); }
    QSize windowSize(const QString &window) const;
    void focus(const QString &window) const;
    void key(const QString &window, const QString &keys) const;   // "ctrl+n", "alt+x"
    void type(const QString &window, const QString &text) const;  // typed one character at a time
    void click(const QString &window, int x, int y) const;
    // Clicks the middle of the main menu's game button in this row (0 at the top) and column (0
    // on the left); the window's height above the 495-pixel client area is the menu bar's.
    void clickMainMenuButton(const QString &menu, int row, int column) const;
    // The window's picture as the display shows it; a null image when it cannot be taken.
    QImage grab(const QString &window) const;
    // Takes the window's picture every 100 ms until `done` holds for it or `waitMs` have passed;
    // returns the last picture (a null image when one could not be taken).
    QImage grabUntil(const QString &window, const std::function<bool(const QImage &)> &done, int waitMs) const;
    QString xdotool(const QStringList &args) const;
    // How many pixels of the square reaching `half` pixels around `middle` differ from the plain
    // colour at `middle + plainAt`: a piece or stone drawn on a square shows as many.
    static int inkAround(const QImage &shot, QPoint middle, int half, QPoint plainAt);

    // --- the main menu
    // The main menu's window title.
    static QString mainMenuTitle();
    // Starts startlap (the folder needs it and a configuration that shows no first-run page nor
    // splash), clicks the game button in this row and column, and waits until startlap has ended
    // and the game's window `gameTitle` is shown. Returns that window's id, or an empty text when
    // a step failed (failure() says which).
    QString openFromMainMenu(int row, int column, const QString &gameTitle);
    // Leaves the game with alt+x and waits until its program is gone, the main menu's window is
    // back and startlap runs. False when a step failed (failure() says which).
    bool leaveToMainMenu(const QString &gameWindow, const QString &program);
    // What the last failed step of openFromMainMenu or leaveToMainMenu was; empty when none failed.
    const std::string &failure() const { return m_failure; }

private:
    QProcessEnvironment programEnvironment() const;
    std::vector<qint64> pidsOf(const QString &program) const;

    QTemporaryDir m_folder;
    QTemporaryDir m_runtime; // a private XDG_RUNTIME_DIR for the programs
    QString m_canonicalFolder;
    QProcess m_xvfb;
    QString m_display;
    std::vector<std::unique_ptr<QProcess>> m_launched;
    std::string m_failure;
};
