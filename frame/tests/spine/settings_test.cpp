#include "app/Cp1250.h"
#include "app/Settings.h"
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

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
    // A present but empty value is empty, not the default; quotes around a value are dropped.
    writeFile("[S]\r\nEmpty=\r\nQuoted=\" x \"\r\n");
    EXPECT_EQ(s.readString("S", "Empty", "def"), QString());
    EXPECT_EQ(s.readString("S", "Quoted", "def"), QStringLiteral(" x "));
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
