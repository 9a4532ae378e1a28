#include "app/Cp1250.h"
#include "app/Settings.h"
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unistd.h>

namespace {
class SettingsTest : public ::testing::Test
{
protected:
    ProgramFolder dir;
    QString path() const { return dir.cfgPath(); }
    void writeFile(const QByteArray &bytes) { ASSERT_TRUE(dir.writeCfg(bytes)); }
    QByteArray readFile() const { return dir.readCfg(); }
};

struct IntegerCase
{
    const char *stored;
    int defaultValue;
    int expected;
};
} // namespace

TEST_F(SettingsTest, IntegerAndBooleanForms)
{
    const IntegerCase cases[] = {
        {"1", 0, 1},          {"0", 1, 0},          {"42", 7, 42},         {"-5", 7, -5},
        {"$1F", 0, 31},       {"0x1F", 0, 31},      {"0X1f", 0, 31},       {"$FFFFFFFF", 0, -1},
        {"  12  ", 0, 12},    {"yes", 7, 7},        {"", 7, 7},            {"12abc", 7, 7},
        {"1.5", 7, 7},        {"$", 7, 7},          {"0x", 7, 7},          {"99999999999", 7, 7},
        {"-2147483648", 7, INT_MIN}, {"2147483647", 7, INT_MAX}, {"$1G", 7, 7},
    };
    for (const IntegerCase &c : cases) {
        writeFile(QByteArray("[MainOptions]\r\nValue=") + c.stored + "\r\n");
        Settings s(path());
        EXPECT_EQ(s.readInteger("MainOptions", "Value", c.defaultValue), c.expected) << c.stored;
        EXPECT_EQ(s.readBool("MainOptions", "Value", c.defaultValue != 0), c.expected != 0) << c.stored;
    }
}

TEST_F(SettingsTest, BooleanTextReadsAsDefaultAndWrittenOneReadsTrue)
{
    writeFile("[MainOptions]\nMusic=yes\nSplash=1\n");
    Settings s(path());
    EXPECT_TRUE(s.readBool("MainOptions", "Music", true));
    EXPECT_FALSE(s.readBool("MainOptions", "Music", false));
    EXPECT_TRUE(s.readBool("MainOptions", "Splash", false));
    ASSERT_TRUE(s.writeBool("MainOptions", "Music", true));
    EXPECT_TRUE(Settings(path()).readBool("MainOptions", "Music", false));
    EXPECT_TRUE(readFile().contains("Music=1\r\n"));
}

TEST_F(SettingsTest, MissingFileGivesDefaultsAndFirstWriteCreatesIt)
{
    Settings s(path());
    EXPECT_EQ(s.readInteger("UpdateOptions", "Server", 0), 0);
    EXPECT_EQ(s.readString("UpdateOptions", "DefaultDir", "C:\\"), QStringLiteral("C:\\"));
    EXPECT_FALSE(QFile::exists(path()));
    ASSERT_TRUE(s.writeInteger("UpdateOptions", "Server", 2));
    EXPECT_EQ(readFile(), QByteArray("[UpdateOptions]\r\nServer=2\r\n"));
    EXPECT_EQ(s.readInteger("UpdateOptions", "Server", 0), 2);
}

TEST_F(SettingsTest, NamesCompareCaseInsensitivelyAndWritesKeepTheRest)
{
    writeFile("; comment stays\r\n[mainoptions]\r\nSPLASH=0\r\n\r\n[Other]\r\nKey=v\r\n");
    Settings s(path());
    EXPECT_FALSE(s.readBool("MainOptions", "Splash", true));
    ASSERT_TRUE(s.writeBool("MAINOPTIONS", "splash", true));
    ASSERT_TRUE(s.writeInteger("MainOptions", "LastPage", 3));
    EXPECT_EQ(readFile(), QByteArray("; comment stays\r\n[mainoptions]\r\nsplash=1\r\nLastPage=3\r\n\r\n"
                                     "[Other]\r\nKey=v\r\n"));
}

TEST_F(SettingsTest, StringsRoundTripThroughWindows1250)
{
    Settings s(path());
    const QString name = QStringLiteral("Árvíztűrő tükörfúrógép ŐŰőű");
    ASSERT_TRUE(s.writeString("PotyolaRecord", "Name", name));
    EXPECT_EQ(s.readString("PotyolaRecord", "Name", QString()), name);
    // On disk: one byte per letter, in the Central European code page.
    EXPECT_TRUE(readFile().contains("Name=\xC1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p \xD5\xDB\xF5\xFB"));
    EXPECT_EQ(Cp1250::decode(Cp1250::encode(name)), name);
    // Every byte survives a read and a write, the five the code page leaves unused among them.
    QByteArray everyByte;
    for (int b = 1; b < 256; ++b)
        everyByte += char(b);
    EXPECT_EQ(Cp1250::encode(Cp1250::decode(everyByte)), everyByte);
    // What the code page can hold is exactly what comes back unchanged.
    EXPECT_TRUE(Cp1250::canHold(name + Cp1250::decode(everyByte)));
    for (const QString &foreign : {QStringLiteral("C:\\Képek\\\u0436.bmp"), QStringLiteral("/home/\u00F1/a.bmp"),
                                   QStringLiteral("\u65E5"), QStringLiteral("x\U0001F600")}) {
        EXPECT_FALSE(Cp1250::canHold(foreign)) << foreign.toStdString();
        EXPECT_NE(Cp1250::decode(Cp1250::encode(foreign)), foreign);
    }
    // A present but empty value is empty, not the default; quotes around a value are dropped.
    writeFile("[S]\r\nEmpty=\r\nQuoted=\" x \"\r\n");
    EXPECT_EQ(s.readString("S", "Empty", "def"), QString());
    EXPECT_EQ(s.readString("S", "Quoted", "def"), QStringLiteral(" x "));
}

TEST_F(SettingsTest, ErasingOrReplacingASectionRemovesEveryCopyOfIt)
{
    // A hand-edited file with the section twice: reads see the first copy, so leaving the second
    // behind would bring its keys back once the first is gone.
    const QByteArray twice("[List]\r\n1=b\r\n[Other]\r\nKey=v\r\n[list]\r\n0=old\r\n");
    Settings s(path());
    writeFile(twice);
    ASSERT_TRUE(s.eraseSection("List"));
    EXPECT_FALSE(s.sectionExists("List"));
    EXPECT_EQ(readFile(), QByteArray("[Other]\r\nKey=v\r\n"));

    writeFile(twice);
    ASSERT_TRUE(s.replaceSection("List", {{"0", "a"}, {"1", "\xE1"}}));
    EXPECT_EQ(readFile(), QByteArray("[Other]\r\nKey=v\r\n\r\n[List]\r\n0=a\r\n1=\xE1\r\n"));
    ASSERT_TRUE(s.replaceSection("List", {}));
    EXPECT_FALSE(s.sectionExists("List"));
}

TEST_F(SettingsTest, LineBreaksInValuesCannotSplitTheFile)
{
    Settings s(path());
    ASSERT_TRUE(s.writeString("S", "Name", QStringLiteral("a\r\n[Evil]\r\nx=1")));
    EXPECT_FALSE(s.sectionExists("Evil"));
    EXPECT_EQ(s.readSection("S"), QStringList{"Name"});
}

TEST_F(SettingsTest, TwoProgramsWritingAtOnceLeaveACompleteFile)
{
    const QString writer = QCoreApplication::applicationDirPath() + QStringLiteral("/settings_writer");
    ASSERT_TRUE(QFile::exists(writer));
    constexpr int kCount = 60;
    QProcess a, b;
    a.start(writer, {path(), "Shared", "a", QString::number(kCount)});
    b.start(writer, {path(), "Shared", "b", QString::number(kCount)});
    ASSERT_TRUE(a.waitForFinished(60000));
    ASSERT_TRUE(b.waitForFinished(60000));
    EXPECT_EQ(a.exitCode(), 0);
    EXPECT_EQ(b.exitCode(), 0);
    Settings s(path());
    EXPECT_EQ(s.readSection("Shared").size(), 2 * kCount);
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(s.readString("Shared", QStringLiteral("a%1").arg(i), QString()), QStringLiteral("érték %1 ő").arg(i));
        EXPECT_EQ(s.readString("Shared", QStringLiteral("b%1").arg(i), QString()), QStringLiteral("érték %1 ő").arg(i));
    }
    EXPECT_FALSE(QFile::exists(path() + ".lock"));
}

TEST_F(SettingsTest, RefusedWriteIsReportedAndReturnsFalse)
{
    QString reported;
    Settings::setErrorReporter([&](const QString &m) { reported = m; });
    Settings s(dir.filePath("missing-folder/korimbo.cfg"));
    EXPECT_FALSE(s.writeInteger("MainOptions", "Splash", 1));
    EXPECT_TRUE(reported.contains("missing-folder"));
    Settings::setErrorReporter([](const QString &) {});
}

namespace {
const QByteArray kFullFile = "[MainOptions]\r\nSplash=1\r\nMusic=1\r\n\r\n[PotyolaRecord]\r\nName=Anna\r\nScore=xyz\r\n";

// Collects what the settings report while it lives.
struct Reports
{
    QStringList messages;
    Reports()
    {
        Settings::setErrorReporter([this](const QString &m) { messages << m; });
    }
    ~Reports() { Settings::setErrorReporter([](const QString &) {}); }
};

// Root reads and writes every file whatever its permission bits, so under root the writes of a
// test run as an ordinary user who owns the file, as a player would.
class AsFileOwner
{
public:
    AsFileOwner(const QString &folder, const QString &file)
    {
        if (geteuid() != 0)
            return;
        constexpr uid_t kNobody = 65534;
        ::chmod(QFile::encodeName(folder).constData(), 0777);
        if (::chown(QFile::encodeName(file).constData(), kNobody, kNobody) == 0 && ::seteuid(kNobody) == 0)
            m_switched = true;
    }
    ~AsFileOwner()
    {
        if (m_switched && ::seteuid(0) != 0)
            std::abort();
    }
    AsFileOwner(const AsFileOwner &) = delete;
    AsFileOwner &operator=(const AsFileOwner &) = delete;

private:
    bool m_switched = false;
};
} // namespace

TEST_F(SettingsTest, ExistingFileThatCannotBeReadIsLeftAsItWas)
{
    // Write-only and no access at all: in both the file's keys cannot be seen, so no write may
    // take it for an empty file and replace it.
    for (const mode_t mode : {mode_t(0200), mode_t(0000)}) {
        writeFile(kFullFile);
        ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), mode), 0);
        Reports reports;
        bool written = true;
        int splash = -1;
        {
            AsFileOwner owner(dir.path(), path());
            Settings s(path());
            splash = s.readInteger("MainOptions", "Splash", 7);
            written = s.writeInteger("MainOptions", "LastPage", 3);
        }
        EXPECT_EQ(splash, 7) << "mode " << mode; // what cannot be read gives the default
        EXPECT_FALSE(written) << "mode " << mode;
        ASSERT_EQ(reports.messages.size(), 1) << "mode " << mode;
        EXPECT_TRUE(reports.messages[0].contains(path()));
        ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0600), 0);
        EXPECT_EQ(readFile(), kFullFile) << "mode " << mode;
        EXPECT_FALSE(QFile::exists(path() + ".lock"));
    }
}

TEST_F(SettingsTest, LockHeldByARunningProgramRefusesTheWrite)
{
    writeFile(kFullFile);
    QLockFile other(path() + ".lock");
    ASSERT_TRUE(other.tryLock(0));
    Reports reports;
    EXPECT_FALSE(Settings(path()).writeInteger("MainOptions", "LastPage", 3));
    ASSERT_EQ(reports.messages.size(), 1);
    EXPECT_TRUE(reports.messages[0].contains(path()));
    EXPECT_EQ(readFile(), kFullFile);
    EXPECT_TRUE(QFile::exists(path() + ".lock")); // still the other program's
    other.unlock();
    EXPECT_TRUE(Settings(path()).writeInteger("MainOptions", "LastPage", 3));
}

TEST_F(SettingsTest, LockLeftByAProgramThatEndedIsTakenOver)
{
    // A lock file as a killed program leaves it: its process is gone, the file is fresh.
    QProcess ended;
    ended.start(QStringLiteral("/bin/true"));
    ASSERT_TRUE(ended.waitForStarted(5000));
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished(5000));
    {
        QFile lock(path() + ".lock");
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(pid) + "\nkorimbo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    writeFile(kFullFile);
    Reports reports;
    ASSERT_TRUE(Settings(path()).writeInteger("MainOptions", "LastPage", 3));
    EXPECT_TRUE(reports.messages.isEmpty());
    EXPECT_EQ(Settings(path()).readInteger("MainOptions", "LastPage", 0), 3);
    EXPECT_EQ(Settings(path()).readString("PotyolaRecord", "Name", QString()), "Anna");
    EXPECT_FALSE(QFile::exists(path() + ".lock"));
}

TEST_F(SettingsTest, EmptyLockOfAWriterKilledAsItCreatedItIsTakenOver)
{
    // Killed between creating the lock file and writing its name into it: an empty file that
    // nobody holds. The next write takes it over without waiting for the stale time.
    writeFile(kFullFile);
    {
        QFile lock(path() + ".lock");
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.close();
        ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
        ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addMSecs(-400), QFileDevice::FileModificationTime));
    }
    Reports reports;
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(Settings(path()).writeInteger("MainOptions", "LastPage", 3));
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_TRUE(reports.messages.isEmpty());
    EXPECT_EQ(Settings(path()).readInteger("MainOptions", "LastPage", 0), 3);
    EXPECT_FALSE(QFile::exists(path() + ".lock"));

    // An empty lock file that a live writer holds (it is about to write its name) is left alone.
    const int fd = ::open(QFile::encodeName(path() + ".lock").constData(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    {
        QFile lock(path() + ".lock");
        ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
        ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addMSecs(-400), QFileDevice::FileModificationTime));
    }
    EXPECT_FALSE(Settings(path()).writeInteger("MainOptions", "LastPage", 4));
    EXPECT_TRUE(QFile::exists(path() + ".lock"));
    ::close(fd);
    EXPECT_EQ(Settings(path()).readInteger("MainOptions", "LastPage", 0), 3);
}

TEST_F(SettingsTest, ReportScopeReportsOnceWhenTheOutermostEnds)
{
    Reports reports;
    Settings refused(dir.filePath("missing-folder/korimbo.cfg"));
    Settings fine(path());
    {
        SettingsReportScope action;
        EXPECT_FALSE(refused.writeInteger("MainOptions", "Splash", 1));
        {
            SettingsReportScope inner;
            EXPECT_FALSE(refused.writeInteger("MainOptions", "Music", 1));
            EXPECT_TRUE(fine.writeInteger("MainOptions", "Music", 1));
        }
        EXPECT_FALSE(refused.writeString("S", "K", "v"));
        EXPECT_TRUE(reports.messages.isEmpty()); // nothing yet: the action has not ended
    }
    ASSERT_EQ(reports.messages.size(), 1);
    EXPECT_TRUE(reports.messages[0].contains("missing-folder"));

    // Without a scope every refused write reports itself; a scope that saw no refusal reports nothing.
    {
        SettingsReportScope quiet;
        fine.writeInteger("MainOptions", "Splash", 0);
    }
    EXPECT_EQ(reports.messages.size(), 1);
    refused.writeInteger("MainOptions", "Splash", 1);
    refused.writeInteger("MainOptions", "Music", 1);
    EXPECT_EQ(reports.messages.size(), 3);
}
