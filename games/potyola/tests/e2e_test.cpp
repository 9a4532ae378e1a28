// The real program in a program folder of its own, on a virtual X display, driven by keys:
// a game runs, and leaving it stores the options and the record and starts the main menu.
#include "app/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {
QString binDir()
{
    const QByteArray dir = qgetenv("KORIMBO_TEST_BIN_DIR");
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() + "/../bin" : QString::fromLocal8Bit(dir);
}

class VirtualDisplay
{
public:
    bool start()
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty())
            return false;
        // Xvfb picks a free display and tells its number on the given descriptor (stdout here).
        m_server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
        if (!m_server.waitForStarted(5000))
            return false;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000 && !m_server.canReadLine())
            m_server.waitForReadyRead(200);
        const QByteArray number = m_server.readLine().trimmed();
        if (number.isEmpty())
            return false;
        m_display = ":" + QString::fromLatin1(number);
        return true;
    }
    ~VirtualDisplay()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(3000);
        }
    }
    const QString &display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

// Runs xdotool on the display; returns its standard output.
QString xdotool(const QString &display, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    p.setProcessEnvironment(env);
    p.start("xdotool", args);
    p.waitForFinished(15000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}
} // namespace

TEST(PotyolaProgram, PlaysAndReturnsToTheMainMenu)
{
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    VirtualDisplay x;
    if (!x.start())
        GTEST_SKIP() << "no virtual X display";

    QTemporaryDir folder;
    const QString bin = binDir();
    ASSERT_TRUE(QFile::copy(bin + "/potyola", folder.filePath("potyola")));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/echo_args", folder.filePath("startlap")));
    Settings cfg(folder.filePath("korimbo.cfg"));
    cfg.writeBool("PotyolaOptions", "NextPiece", true);
    cfg.writeInteger("PotyolaOptions", "Controls", 1);

    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x.display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(folder.path());
    game.start(folder.filePath("potyola"), {});
    ASSERT_TRUE(game.waitForStarted(10000));

    const QString window = xdotool(x.display(), {"search", "--sync", "--name", "^Korimbo - Potyola$"}).section('\n', 0, 0);
    ASSERT_FALSE(window.isEmpty());
    EXPECT_FALSE(xdotool(x.display(), {"search", "--name", "^Következő elem$"}).isEmpty());
    xdotool(x.display(), {"windowfocus", "--sync", window});
    xdotool(x.display(), {"key", "ctrl+n"});
    xdotool(x.display(), {"type", "--delay", "30", "44440666602222"});
    xdotool(x.display(), {"key", "alt+x"});
    ASSERT_TRUE(game.waitForFinished(15000));
    EXPECT_EQ(game.exitCode(), 0);

    QElapsedTimer t;
    t.start();
    QByteArray started;
    while (t.elapsed() < 5000) {
        QFile f(folder.filePath("started-startlap.txt"));
        if (f.open(QIODevice::ReadOnly) && (started = f.readAll()).count('\n') >= 2)
            break;
        QThread::msleep(50);
    }
    EXPECT_EQ(started, QDir(folder.path()).absolutePath().toUtf8() + "\nnovercheck\n");
    EXPECT_EQ(cfg.readString("PotyolaOptions", "NextPiece", "?"), "1");
    EXPECT_EQ(cfg.readString("PotyolaOptions", "Controls", "?"), "1");
    EXPECT_EQ(cfg.readRaw("PotyolaRecord", "Score", {}).size(), 32);
}
