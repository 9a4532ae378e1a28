// The game killed at random moments of its start and of its close, while it writes its options
// and its record: a thousand times, each time korimbo.cfg must be whole (every key either as
// before or as the game meant to write it, no key of another game touched), the record's name
// and score must belong together, nothing may be left lying beside the file, and the lock of a
// killed writer must not hold up the next write.
//
// Each round forks this test process (Qt is set up once, not a thousand times) and kills the child
// with SIGKILL after a random delay. In one round of ten the child builds the real game window,
// shows it (reading the file), changes its options and record as a player would and closes it,
// and the kill falls anywhere in that life. In the others the window is the one this process
// built and showed once, with its options and record changed here, and the child only closes it:
// the kill falls into the close, where the writes are, and a round costs no start-up.
#include "PotyolaMainForm.h"
#include "PotyolaOptionsForm.h"
#include "PotyolaSettings.h"
#include "app/Cp1250.h"
#include "app/Settings.h"
#include "core/Encrypt.h"
#include "records/RecordModel.h"
#include "records/ScoreKey.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "ProgramFolder.h"

#include <algorithm>
#include <csignal>
#include <iostream>
#include <memory>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kKills = 1000;
constexpr int kCalibrationRounds = 5;

using namespace PotyolaSettings;

QString scoreOf(int round)
{
    return QString::number(round).rightJustified(8, QLatin1Char('0'));
}

// The record a round stores: the name tells which score belongs to it.
QString nameOf(int round)
{
    return QStringLiteral("Játékos ") + scoreOf(round);
}

QByteArray cipherOf(const QString &score)
{
    const QByteArray plain = Cp1250::encode(score);
    const std::string c = EncryptText(std::string_view(plain.constData(), plain.size()), scoreKey());
    return QByteArray(c.data(), qsizetype(c.size()));
}

// The other programs' keys, which no write of the game may change.
const QByteArray kOthers = QByteArrayLiteral(
    "[MainOptions]\r\nSplash=0\r\nMusic=0\r\nLastPage=2\r\n\r\n"
    "[SudokuOptions]\r\nLevel=2\r\nCheck=1\r\n\r\n"
    "[MozaikaImages]\r\n0=K\xE9p 1\r\n1=/home/j\xE1t\xE9kos/t\xF3.bmp\r\n\r\n");

struct State
{
    bool nextPiece = false;
    int controls = 0;
    int recordRound = 0;
};

// Everything the file must hold; a failure says what is wrong.
::testing::AssertionResult checkFile(const ProgramFolder &folder, const State &before, const State &meant,
                                     State &found)
{
    const Settings s = folder.settings();
    const Settings others(folder.filePath(QStringLiteral("others.cfg")));
    for (const QString &section : {QStringLiteral("MainOptions"), QStringLiteral("SudokuOptions"),
                                   QStringLiteral("MozaikaImages")}) {
        if (s.readSection(section) != others.readSection(section))
            return ::testing::AssertionFailure() << "the keys of [" << qPrintable(section) << "] changed";
        for (const QString &key : others.readSection(section))
            if (s.readRaw(section, key, "?") != others.readRaw(section, key, "!"))
                return ::testing::AssertionFailure() << "[" << qPrintable(section) << "] " << qPrintable(key)
                                                     << " changed";
    }
    if (s.readSection(kOptionsSection) != QStringList{kNextPiece, kControls})
        return ::testing::AssertionFailure() << "the options section lost a key: "
                                             << qPrintable(s.readSection(kOptionsSection).join(',')) << "";
    found.nextPiece = s.readBool(kOptionsSection, kNextPiece, false);
    found.controls = s.readInteger(kOptionsSection, kControls, -1);
    if (found.nextPiece != before.nextPiece && found.nextPiece != meant.nextPiece)
        return ::testing::AssertionFailure() << "NextPiece is neither old nor new";
    if (found.controls != before.controls && found.controls != meant.controls)
        return ::testing::AssertionFailure() << "Controls is neither old nor new: " << found.controls;

    const QString name = s.readString(QStringLiteral("PotyolaRecord"), QStringLiteral("Name"), QString());
    const QByteArray cipher = s.readRaw(QStringLiteral("PotyolaRecord"), QStringLiteral("Score"), {});
    const int round = name == nameOf(before.recordRound) ? before.recordRound
                      : name == nameOf(meant.recordRound) ? meant.recordRound
                                                          : -1;
    if (round < 0)
        return ::testing::AssertionFailure() << "the record's name is neither old nor new: " << qPrintable(name);
    if (cipher != cipherOf(scoreOf(round)))
        return ::testing::AssertionFailure() << "the record's score does not belong to its name "
                                             << qPrintable(name);
    found.recordRound = round;

    // Nothing else beside the file: temporary files of killed writers would pile up round by
    // round. The lock file and the one file of new contents may stay; the next write takes them
    // over.
    const QStringList entries = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries)
        if (entry != QLatin1String("korimbo.cfg") && entry != QLatin1String("korimbo.cfg.lock")
            && entry != QLatin1String("korimbo.cfg.new") && entry != QLatin1String("others.cfg"))
            return ::testing::AssertionFailure() << "left beside the file: " << qPrintable(entry);
    return ::testing::AssertionSuccess();
}

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// The player's changes: both options turned over, and the round's record.
void changeAsAPlayer(TPotyolaMain &win, const State &meant)
{
    win.Options->CheckBoxNextPiece->setChecked(meant.nextPiece);
    win.Options->ControlsComboBox->setCurrentIndex(meant.controls);
    win.record()->setRecord(0, nameOf(meant.recordRound), scoreOf(meant.recordRound));
}

// The child. With no window given, the game from its first show to its close; with one, only
// the close of that window. It writes one byte to `closing` when the close begins.
[[noreturn]] void runChild(TPotyolaMain *shown, const State &meant, int closing)
{
    std::unique_ptr<TPotyolaMain> own;
    if (!shown) {
        own = std::make_unique<TPotyolaMain>();
        own->show();
        QCoreApplication::processEvents();
        changeAsAPlayer(*own, meant);
        shown = own.get();
    }
    const char byte = 'c';
    (void)!::write(closing, &byte, 1);
    shown->close();
    ::_exit(0);
}

// Waits for the child's "closing" byte for up to `ms`; false when none came.
bool waitForByte(int fd, int ms)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0)
        return false;
    char byte = 0;
    return ::read(fd, &byte, 1) == 1;
}

} // namespace

TEST(PotyolaKill, SettingsAndRecordSurviveAKillAtAnyMoment)
{
    ProgramFolder folder;
    ASSERT_TRUE(folder.writeCfg(kOthers + "[PotyolaOptions]\r\nNextPiece=0\r\nControls=0\r\n\r\n[PotyolaRecord]\r\nName="
                                + Cp1250::encode(nameOf(0)) + "\r\nScore=" + cipherOf(scoreOf(0)) + "\r\n"));
    {
        QFile others(folder.filePath(QStringLiteral("others.cfg")));
        ASSERT_TRUE(others.open(QIODevice::WriteOnly) && others.write(kOthers) == kOthers.size());
    }
    QStringList reported;
    Settings::setErrorReporter([&reported](const QString &message) { reported << message; });

    // The offscreen platform's remarks about raising windows, a thousand times over, say nothing.
    const QtMessageHandler previousHandler =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // The window the close-only rounds close, built and shown (its options and record read) once.
    auto shown = std::make_unique<TPotyolaMain>();
    shown->show();
    QCoreApplication::processEvents();

    // The child must be the only thread there is to copy: a lock held by another thread at the
    // fork would stay locked in the child for ever.
    ASSERT_EQ(threadCount(), 1) << "this test forks; it needs a process of one thread";

    std::mt19937 random(20261215);
    State state;
    std::vector<qint64> lifetimes, closeTimes;
    int killedInClose = 0, killedAnywhere = 0, finished = 0;

    for (int round = 1; round <= 2 * kCalibrationRounds + kKills; ++round) {
        const State meant{!state.nextPiece, state.controls == 0 ? 1 : 0, round};
        const bool calibration = round <= 2 * kCalibrationRounds;
        // Whole lives in the first calibration rounds and in one round of ten.
        const bool wholeLife = calibration ? round <= kCalibrationRounds : round % 10 == 0;
        if (!wholeLife)
            changeAsAPlayer(*shown, meant);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        QElapsedTimer clock;
        clock.start();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            runChild(wholeLife ? nullptr : shown.get(), meant, pipeFds[1]);
        }
        ::close(pipeFds[1]);

        if (calibration) {
            // The child runs to its end; its timings set the range of the kills.
            ASSERT_TRUE(waitForByte(pipeFds[0], 20000)) << "the game never began to close";
            const qint64 closeStart = clock.nsecsElapsed();
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game did not end cleanly";
            if (wholeLife)
                lifetimes.push_back(clock.nsecsElapsed() / 1000);
            else
                closeTimes.push_back((clock.nsecsElapsed() - closeStart) / 1000);
        } else {
            std::sort(lifetimes.begin(), lifetimes.end());
            std::sort(closeTimes.begin(), closeTimes.end());
            if (wholeLife) {
                const qint64 span = lifetimes[lifetimes.size() / 2];
                ::usleep(useconds_t(std::uniform_int_distribution<qint64>(0, span)(random)));
                ++killedAnywhere;
            } else {
                const qint64 span = closeTimes[closeTimes.size() / 2];
                if (waitForByte(pipeFds[0], 20000))
                    ::usleep(useconds_t(std::uniform_int_distribution<qint64>(0, span)(random)));
                ++killedInClose;
            }
            ::kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            if (WIFEXITED(status))
                ++finished;
        }
        ::close(pipeFds[0]);

        State found;
        ASSERT_TRUE(checkFile(folder, state, meant, found)) << "round " << round;
        if (calibration) {
            EXPECT_EQ(found.nextPiece, meant.nextPiece);
            EXPECT_EQ(found.controls, meant.controls);
            EXPECT_EQ(found.recordRound, meant.recordRound);
        }
        state = found;

        // The next start's writes are not held up by the killed writer's lock: this one takes it
        // over at once (a lock taken for a live writer's makes a write wait 3 s and then refuse).
        QElapsedTimer lockClock;
        lockClock.start();
        Settings s = folder.settings();
        const QByteArray lockBefore = [&] {
            QFile f(folder.filePath(QStringLiteral("korimbo.cfg.lock")));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
        }();
        ASSERT_TRUE(s.writeString(QStringLiteral("PotyolaRecord"), QStringLiteral("Name"), nameOf(state.recordRound)))
            << "round " << round << ": " << qPrintable(reported.join('\n')) << "; lock file held: ["
            << lockBefore.toHex(' ').constData() << "]";
        EXPECT_LT(lockClock.elapsed(), 2000) << "round " << round << ": a stale lock held up the write";
    }
    std::cout << "kills: " << killedAnywhere << " anywhere, " << killedInClose << " in the close; "
              << finished << " children had finished; median life " << lifetimes[lifetimes.size() / 2]
              << " us, close " << closeTimes[closeTimes.size() / 2] << " us\n";
    Settings::setErrorReporter([](const QString &message) { qWarning().noquote() << message; });
    qInstallMessageHandler(previousHandler);
}
