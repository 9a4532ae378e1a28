/*
 * Runs a private X desktop for end-to-end tests and drives the built programs on it. start()
 * brings up Xvfb and records its display, and it must succeed before anything is launched or any
 * window is searched, since every child gets that display. install() copies programs from the
 * build folder into a temporary folder, launch() starts them there, and pidsOf() finds them again
 * through /proc by the path they were started as, including programs that other programs started.
 * Windows are found and driven through xdotool, and the destructor ends every program from the
 * folder before it stops the display.
 */
#include "E2eDesktop.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <sys/types.h>

namespace {
QString binDir()
{
    // The environment variable, when set and non-empty, overrides the build-time folder.
    const QByteArray dir = qgetenv("KORIMBO_TEST_BIN_DIR");
    return dir.isEmpty() ? QStringLiteral(KORIMBO_BIN_DIR) : QString::fromLocal8Bit(dir);
}

// xdotool takes window names as extended regular expressions: escape what would not stand for
// itself, and anchor the pattern.
QString exactNamePattern(const QString &title)
{
    QString pattern = QStringLiteral("^");
    for (QChar c : title) {
        // Only ASCII metacharacters are escaped and other characters pass as they are: "a.b"
        // becomes "^a\.b$", while "Korimbo - Főmenü" only gains the anchors.
        if (c.unicode() < 0x80 && QStringLiteral("\\^$.|?*+()[]{}").contains(c))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return pattern + QLatin1Char('$');
}
} // namespace

E2eDesktop::E2eDesktop()
{
    // The canonical path is kept because a program may report its start path through the resolved
    // folder, so pidsOf() accepts both spellings.
    m_canonicalFolder = QDir(m_folder.path()).canonicalPath();
    // This folder becomes XDG_RUNTIME_DIR for the programs, and Qt warns unless it is owner-only.
    QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

E2eDesktop::~E2eDesktop()
{
    // Whatever still runs from the folder was started by this test, directly or by a program it
    // started.
    for (auto &p : m_launched)
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(3000)) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
    // Programs started by other programs are not in m_launched, so /proc is scanned for anything
    // run from the folder. The first round sends SIGTERM and waits 300 ms, and the second sends
    // SIGKILL to whatever is left.
    for (int round = 0; round < 2; ++round) {
        const QStringList names = QDir(path()).entryList(QDir::Files | QDir::Executable);
        for (const QString &name : names)
            for (qint64 pid : pidsOf(name))
                ::kill(pid_t(pid), round == 0 ? SIGTERM : SIGKILL);
        if (round == 0)
            QThread::msleep(300);
    }
    // The display is stopped last, so the programs end while their X connection still exists.
    if (m_xvfb.state() != QProcess::NotRunning) {
        m_xvfb.terminate();
        if (!m_xvfb.waitForFinished(3000)) {
            m_xvfb.kill();
            m_xvfb.waitForFinished(3000);
        }
    }
}

QString E2eDesktop::start()
{
    if (!m_folder.isValid() || !m_runtime.isValid())
        return QStringLiteral("no temporary folder");
    // Each failing check returns a reason, and the fixture turns that reason into a skipped test
    // rather than a failure.
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return QStringLiteral("Xvfb is not installed");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return QStringLiteral("xdotool is not installed");
    // Xvfb chooses a free display and writes its number to descriptor 1, our pipe.
    m_xvfb.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!m_xvfb.waitForStarted(5000))
        return QStringLiteral("Xvfb did not start: ") + m_xvfb.errorString();
    // This waits up to 15 s for a whole line, and stops early if Xvfb exits.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 15000 && !m_xvfb.canReadLine() && m_xvfb.state() == QProcess::Running)
        m_xvfb.waitForReadyRead(200);
    const QByteArray number = m_xvfb.readLine().trimmed();
    if (number.isEmpty())
        return QStringLiteral("the virtual display did not start: ") +
               QString::fromLocal8Bit(m_xvfb.readAllStandardError()).trimmed();
    // For example, a line "99" becomes the display ":99".
    m_display = QLatin1Char(':') + QString::fromLatin1(number);
    return QString();
}

// A data folder of the program folder (the card decks), with everything in it.
static bool copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    bool all = true;
    const QDir source(from);
    for (const QFileInfo &entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        // The copy comes before "&& all", so one failed copy does not stop the rest from being
        // tried.
        all = (entry.isDir() ? copyFolder(entry.filePath(), target) : QFile::copy(entry.filePath(), target)) && all;
    }
    return all;
}

bool E2eDesktop::install(const QStringList &files)
{
    bool all = true;
    for (const QString &name : files) {
        const QString from = binDir() + QLatin1Char('/') + name;
        if (QFileInfo(from).isDir()) {
            all = copyFolder(from, filePath(name)) && all;
            continue;
        }
        // QFile::copy does not overwrite an existing file, so the old copy is removed first.
        QFile::remove(filePath(name));
        all = QFile::copy(from, filePath(name)) && all;
    }
    return all;
}

bool E2eDesktop::installStandIn(const QString &program)
{
    // The program's name is taken over by the file that the KORIMBO_ECHO_ARGS macro names.
    QFile::remove(filePath(program));
    return QFile::copy(QStringLiteral(KORIMBO_ECHO_ARGS), filePath(program));
}

bool E2eDesktop::has(const QString &program) const
{
    // An optional program may have failed to install, so tests check the executable bit here
    // before they rely on it.
    return QFileInfo(filePath(program)).isExecutable();
}

bool E2eDesktop::writeCfg(const QByteArray &bytes) const
{
    QFile f(cfgPath());
    // This is true only if the file opened and every byte was written; the file is truncated
    // first.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray E2eDesktop::readCfg() const
{
    QFile f(cfgPath());
    // A missing or unreadable file gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray E2eDesktop::standInRecord(const QString &program, int waitMs) const
{
    const QString record = filePath(QStringLiteral("started-") + program + QStringLiteral(".txt"));
    QElapsedTimer t;
    t.start();
    // The file is read as soon as it can be opened, polling every 20 ms. The do-while makes at
    // least one attempt even when waitMs is 0.
    do {
        QFile f(record);
        if (f.open(QIODevice::ReadOnly))
            return f.readAll();
        QThread::msleep(20);
    } while (t.elapsed() < waitMs);
    return QByteArray();
}

QProcessEnvironment E2eDesktop::programEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    return env;
}

qint64 E2eDesktop::launch(const QString &program, const QStringList &args)
{
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(programEnvironment());
    p->setWorkingDirectory(path());
    // Forwarding puts the program's output into the test log, and no unread pipe can fill up and
    // block it.
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start(filePath(program), args);
    // 0 means the program did not start, which is why the tests compare the result against 0.
    if (!p->waitForStarted(10000))
        return 0;
    const qint64 pid = p->processId();
    // The process is kept so that waitExit() and the destructor can find it.
    m_launched.push_back(std::move(p));
    return pid;
}

bool E2eDesktop::waitExit(qint64 pid, int waitMs, int *exitCode)
{
    // Only processes started through launch() are known here, so any other pid gives false.
    for (auto &p : m_launched)
        if (p->processId() == pid) {
            // A process that has already ended counts at once; on a timeout the process is left
            // running.
            if (p->state() != QProcess::NotRunning && !p->waitForFinished(waitMs))
                return false;
            if (exitCode)
                *exitCode = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
            return true;
        }
    return false;
}

std::vector<qint64> E2eDesktop::pidsOf(const QString &program) const
{
    // A program of the folder is known by the file it was started as, its first argument.
    std::vector<qint64> pids;
    const QStringList wanted{m_folder.path() + QLatin1Char('/') + program,
                             m_canonicalFolder + QLatin1Char('/') + program};
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        QFile cmdline(QStringLiteral("/proc/") + entry + QStringLiteral("/cmdline"));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        // cmdline holds NUL-separated arguments, and the first one is the start path.
        const QString argv0 = QString::fromLocal8Bit(cmdline.readAll().split('\0').value(0));
        if (!wanted.contains(argv0))
            continue;
        QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        if (stat.open(QIODevice::ReadOnly)) {
            const QByteArray s = stat.readAll();
            // stat reads "pid (comm) state ..." and comm may contain ')', so the state is found
            // after the last one. For example, in "123 (potyola) Z 1" the state is 'Z'.
            const int close = s.lastIndexOf(')');
            if (close > 0 && s.size() > close + 2 && s[close + 2] == 'Z')
                continue; // ended, not yet reaped
        }
        pids.push_back(pid);
    }
    return pids;
}

bool E2eDesktop::running(const QString &program) const
{
    return !pidsOf(program).empty();
}

bool E2eDesktop::waitRunning(const QString &program, int waitMs) const
{
    QElapsedTimer t;
    t.start();
    // Polling every 50 ms; the check comes before the timer, so a program that is already running
    // returns at once.
    while (!running(program)) {
        if (t.elapsed() >= waitMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

bool E2eDesktop::waitNotRunning(const QString &program, int waitMs) const
{
    QElapsedTimer t;
    t.start();
    while (running(program)) {
        if (t.elapsed() >= waitMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

void E2eDesktop::stop(const QString &program)
{
    // The program gets SIGTERM with up to 5 s to end, then SIGKILL. Afterwards its QProcess
    // objects are reaped so that their state reads as ended.
    for (qint64 pid : pidsOf(program))
        ::kill(pid_t(pid), SIGTERM);
    if (!waitNotRunning(program, 5000))
        for (qint64 pid : pidsOf(program))
            ::kill(pid_t(pid), SIGKILL);
    waitNotRunning(program, 5000);
    for (auto &p : m_launched)
        if (p->state() != QProcess::NotRunning && QFileInfo(p->program()).fileName() == program)
            p->waitForFinished(3000);
}

QString E2eDesktop::xdotool(const QStringList &args) const
{
    QProcess p;
    p.setProcessEnvironment(programEnvironment());
    p.start(QStringLiteral("xdotool"), args);
    // A hung xdotool is killed after 15 s, and the caller then sees empty output.
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished(3000);
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString E2eDesktop::waitWindow(const QString &title, int waitMs) const
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        // The search is a regular expression and may match several windows. The exact title is
        // compared next, and the search is repeated every 100 ms until it succeeds; on timeout the
        // result is an empty string.
        const QStringList ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--name"), exactNamePattern(title)})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &id : ids)
            if (xdotool({QStringLiteral("getwindowname"), id}) == title)
                return id;
        if (t.elapsed() >= waitMs)
            return QString();
        QThread::msleep(100);
    }
}

QSize E2eDesktop::windowSize(const QString &window) const
{
    int w = 0, h = 0;
    // --shell prints KEY=VALUE lines, and a missing line leaves that size at 0.
    const QStringList lines = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window})
                                  .split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QStringLiteral("WIDTH=")))
            w = line.mid(6).toInt();
        else if (line.startsWith(QStringLiteral("HEIGHT=")))
            h = line.mid(7).toInt();
    }
    return QSize(w, h);
}

void E2eDesktop::focus(const QString &window) const
{
    // --sync returns only once the window has the focus, so the keys that follow reach it.
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
}

void E2eDesktop::key(const QString &window, const QString &keys) const
{
    // Keys sent to a window directly arrive marked as synthetic and Qt drops them: give the
    // window the focus and type on the display instead.
    focus(window);
    xdotool({QStringLiteral("key"), keys});
}

void E2eDesktop::type(const QString &window, const QString &text) const
{
    focus(window);
    // A 30 ms pause between characters gives the program time to handle each one.
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

void E2eDesktop::click(const QString &window, int x, int y) const
{
    // The coordinates are relative to the window, and button 1 is the left button.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
             QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
}

void E2eDesktop::clickMainMenuButton(const QString &menu, int row, int column) const
{
    // The buttons are 287 x 69, in two columns at x 8 and 295, rows 69 pixels apart from y 8.
    const int x = 8 + column * 287 + 143;
    // The grid is placed upward from the window's bottom edge, and 143 and 34 are half a button's
    // width and height. Column 1 gives x = 8 + 287 + 143 = 438, and row 0 gives y = height − 495 +
    // 42.
    const int y = windowSize(menu).height() - 495 + 8 + row * 69 + 34;
    click(menu, x, y);
}

QImage E2eDesktop::grab(const QString &window) const
{
    const QString file = filePath(QStringLiteral("grab.png"));
    // The old picture is removed first, so a failed grab cannot return a stale one.
    QFile::remove(file);
    QProcess p;
    p.setProcessEnvironment(programEnvironment());
    p.start(QStringLiteral(KORIMBO_GRAB_WINDOW), {window, file});
    // A timeout or a non-zero exit from the helper gives a null image.
    if (!p.waitForFinished(15000) || p.exitCode() != 0)
        return QImage();
    return QImage(file);
}

QImage E2eDesktop::grabUntil(const QString &window, const std::function<bool(const QImage &)> &done,
                             int waitMs) const
{
    QImage shot;
    QElapsedTimer t;
    t.start();
    do {
        // Grabbing repeats every 100 ms until done() accepts the shot, a grab fails, or time runs
        // out. The last shot is returned even if done() never accepted it.
        QThread::msleep(100);
        shot = grab(window);
    } while (!shot.isNull() && !done(shot) && t.elapsed() < waitMs);
    return shot;
}

int E2eDesktop::inkAround(const QImage &shot, QPoint middle, int half, QPoint plainAt)
{
    // The colour at middle + plainAt is the background. This counts the pixels in the (2·half+1)²
    // square that differ from it, so half = 2 gives a result from 0 to 25.
    const QColor plain = shot.pixelColor(middle + plainAt);
    int ink = 0;
    for (int dy = -half; dy <= half; ++dy)
        for (int dx = -half; dx <= half; ++dx)
            ink += shot.pixelColor(middle + QPoint(dx, dy)) != plain;
    return ink;
}

QString E2eDesktop::mainMenuTitle()
{
    return QStringLiteral("Korimbo - Főmenü");
}

QString E2eDesktop::openFromMainMenu(int row, int column, const QString &gameTitle)
{
    // Each call clears the failure text, so it always describes the latest call; the first failing
    // step sets it and returns an empty id.
    m_failure.clear();
    const qint64 startlap = launch(QStringLiteral("startlap"));
    if (startlap == 0) {
        m_failure = "startlap did not start";
        return QString();
    }
    const QString menu = waitWindow(mainMenuTitle());
    if (menu.isEmpty()) {
        m_failure = "the main menu did not show";
        return QString();
    }
    clickMainMenuButton(menu, row, column);
    // The main menu ends itself once a game button is clicked, so it must be gone before the
    // game's window is awaited.
    if (!waitExit(startlap)) {
        m_failure = "startlap did not end after the game button";
        return QString();
    }
    const QString game = waitWindow(gameTitle);
    if (game.isEmpty())
        m_failure = "the window \"" + gameTitle.toStdString() + "\" did not show";
    return game;
}

bool E2eDesktop::leaveToMainMenu(const QString &gameWindow, const QString &program)
{
    m_failure.clear();
    key(gameWindow, QStringLiteral("alt+x"));
    // The checks run in order, and the first one that fails sets the reason.
    if (!waitNotRunning(program))
        m_failure = program.toStdString() + " still runs";
    else if (waitWindow(mainMenuTitle()).isEmpty())
        m_failure = "the main menu did not come back";
    else if (!running(QStringLiteral("startlap")))
        m_failure = "startlap does not run";
    return m_failure.empty();
}
