// The record dialogs driven as a player drives them: typing, Enter, Esc and the buttons.
#include "SampleRecord.h"
#include "app/Cp1250.h"
#include "records/ModifyNameForm.h"
#include "app/Program.h"
#include "records/RecordConfig.h"
#include "records/ScoreKey.h"
#include "app/Settings.h"
#include "records/ShowRecordForm.h"
#include "core/Encrypt.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "ProgramFolder.h"

namespace {

// A record with no result shows this name, and the rename and new-record dialogs refuse it as a
// player's name.
const QString kNoResult = QStringLiteral("Jelenleg nincs eredmény!");
// The rename refusals appear in message boxes with this title.
const QString kInformation = QStringLiteral("Információ");

QByteArray readFile(const QString &path)
{
    return readWholeFile(path);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // An ASSERT in a void helper returns only from the helper, so the calling test goes on after a
    // failed write, with the failure already reported.
    ASSERT_TRUE(writeWholeFile(path, bytes));
}

// The name dialogs are the modal windows with an edit box.
bool isNameDialog(QWidget *w)
{
    // Message boxes are ruled out first; any other modal window with a QLineEdit child counts as a
    // name dialog.
    return !qobject_cast<QMessageBox *>(w) && w->findChild<QLineEdit *>();
}

// The next name dialog: replace the edit box's text by `text`, typed, then press `key`.
void typeName(ModalDriver &player, const QString &text, Qt::Key key = Qt::Key_Return)
{
    player.when(isNameDialog, ModalDriver::type(text, key));
}

// The next name dialog: click the button with this text, typing nothing.
void clickInNameDialog(ModalDriver &player, const QString &buttonText)
{
    player.when(isNameDialog, ModalDriver::click(buttonText));
}

// Name dialogs closed for want of a prepared answer.
int unansweredNameDialogs(const ModalDriver &player)
{
    // A null editText marks a window that was not a name dialog, while an empty but non-null text
    // still counts; the bool adds 1 only when no prepared action served that dialog.
    int count = 0;
    for (const ModalDriver::Seen &s : player.seen)
        count += !s.editText.isNull() && !s.answered;
    return count;
}

QByteArray enciphered(const QString &score)
{
    // A score is stored as its Windows-1250 bytes enciphered with the build's key; the tests below
    // use this to plant a readable score in the settings file.
    const QByteArray plain = Cp1250::encode(score);
    const std::string cipher = EncryptText(plain.toStdString(), scoreKey());
    return QByteArray::fromStdString(cipher);
}

class RecordDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // redirectTempFolder's path is kept so the sending test can check that nothing was written
        // there.
        ASSERT_TRUE(m_folder.isValid());
        m_temp = m_folder.redirectTempFolder();
    }
    // The process-end hook is cleared after every test, so a hook that captures a test's local
    // counter is never called once that test has ended.
    void TearDown() override { TShowRecord::setProcessEnd({}); }

    QString cfgPath() const { return m_folder.cfgPath(); }

    ProgramFolder m_folder;
    QString m_temp;
    // Each test gets a fresh sample record: one level, eight digits, the greater score wins.
    TShowRecord record{sampleRecordConfig()};
};

TEST_F(RecordDialogs, CaptionsLabelsAndSizes)
{
    EXPECT_EQ(record.windowTitle(), QStringLiteral("Korimbo - Potyola - Rekord"));
    EXPECT_EQ(record.size(), QSize(411, 133));
    EXPECT_EQ(record.modifyNameDialog()->windowTitle(), QStringLiteral("Korimbo - Potyola - Név Módosítása"));
    EXPECT_EQ(record.modifyNameDialog()->promptLabel()->text(), QStringLiteral("Új név:"));
    EXPECT_EQ(record.modifyNameDialog()->size(), QSize(364, 87));
    EXPECT_EQ(record.newRecordDialog()->windowTitle(), QStringLiteral("Korimbo - Potyola - Új Rekord"));
    EXPECT_EQ(record.newRecordDialog()->promptLabel()->text(), QStringLiteral("Név:"));
    EXPECT_EQ(record.nameLabel()->text(), kNoResult);
    EXPECT_EQ(record.scoreLabel()->text(), QStringLiteral("00000000"));
    for (QPushButton *b : {record.modifyNameButton(), record.deleteButton(), record.sendButton(),
                           record.webListButton(), record.closeButton()})
        EXPECT_EQ(b->size(), QSize(145, 25)) << b->text().toStdString();
}

// Four names are queued for one click. The first three are refused in turn, for the reserved name,
// the current name and an empty name. The fourth is accepted, because the comparison is exact and
// "anna " differs from "Anna".
TEST_F(RecordDialogs, RenameRefusesInOrderThenRenames)
{
    record.setRecord(0, QStringLiteral("Anna"), QStringLiteral("00000150"));
    ModalDriver player;
    typeName(player, kNoResult);               // 1. the no-result name
    typeName(player, QStringLiteral("Anna"));  // 2. the current name
    typeName(player, QString());               // 3. nothing
    typeName(player, QStringLiteral("anna "));  // case and spaces count: a new name
    QTest::mouseClick(record.modifyNameButton(), Qt::LeftButton);

    // The first recorded edit text is the one before typing, so the rename dialog opens holding
    // the current name.
    EXPECT_EQ(player.editTexts().value(0), QStringLiteral("Anna")); // offered the current name
    EXPECT_EQ(player.messageTexts(),
              QStringList({QStringLiteral("Ezt nem adhatod meg névnek!"),
                           QStringLiteral("Nem lehet módosítani a nevet, mert megegyezik a régi névvel!"),
                           QStringLiteral("Nem adtál meg nevet!")}));
    for (const auto &m : player.messages()) {
        EXPECT_EQ(m.title, kInformation);
        EXPECT_EQ(m.icon, QMessageBox::Information);
    }
    EXPECT_EQ(record.name(), QStringLiteral("anna "));
    EXPECT_EQ(record.score(), QStringLiteral("00000150"));
    EXPECT_EQ(unansweredNameDialogs(player), 0);
}

// Two ways out of the rename dialog, Esc after typing and the Mégse button, each leave the name as
// it was and show no message.
TEST_F(RecordDialogs, RenameCancelledChangesNothing)
{
    record.setRecord(0, QStringLiteral("Anna"), QStringLiteral("00000150"));
    ModalDriver player;
    typeName(player, QStringLiteral("Zoli"), Qt::Key_Escape);
    QTest::mouseClick(record.modifyNameButton(), Qt::LeftButton);
    clickInNameDialog(player, QStringLiteral("Mégse"));
    QTest::mouseClick(record.modifyNameButton(), Qt::LeftButton);
    EXPECT_EQ(record.name(), QStringLiteral("Anna"));
    EXPECT_TRUE(player.messages().isEmpty());
    EXPECT_EQ(unansweredNameDialogs(player), 0);
}

// With no result the rename button shows only its refusal and never opens the name dialog, so no
// edit text is recorded.
TEST_F(RecordDialogs, RenameWithoutResultOnlyTellsWhy)
{
    ModalDriver player;
    QTest::mouseClick(record.modifyNameButton(), Qt::LeftButton);
    EXPECT_EQ(player.messageTexts(),
              QStringList{QStringLiteral("Nem lehet módosítani a nevet, mert jelenleg nincs eredmény!")});
    EXPECT_TRUE(player.editTexts().isEmpty());
    EXPECT_EQ(record.name(), kNoResult);
}

// Each round has its own driver, so its queued answer and recorded messages start empty.
TEST_F(RecordDialogs, DeleteAsksFirst)
{
    const QString ask = QStringLiteral("Valóban törölni szeretnéd a rekordot?");
    record.setRecord(0, QStringLiteral("Anna"), QStringLiteral("00000150"));
    {
        ModalDriver player;
        player.answer(QStringLiteral("&Nem"));
        QTest::mouseClick(record.deleteButton(), Qt::LeftButton);
        ASSERT_EQ(player.messages().size(), 1);
        EXPECT_EQ(player.messages()[0].text, ask);
        EXPECT_EQ(player.messages()[0].title, QStringLiteral("Megerősítés"));
        EXPECT_EQ(record.name(), QStringLiteral("Anna"));
        EXPECT_EQ(record.score(), QStringLiteral("00000150"));
    }
    {
        ModalDriver player;
        player.answer(QStringLiteral("&Igen"));
        QTest::mouseClick(record.deleteButton(), Qt::LeftButton);
        EXPECT_EQ(player.messageTexts(), QStringList{ask});
        EXPECT_EQ(record.name(), kNoResult);
        EXPECT_EQ(record.score(), QStringLiteral("00000000"));
    }
    {
        ModalDriver player;
        player.answer(QStringLiteral("&Igen"));
        QTest::mouseClick(record.deleteButton(), Qt::LeftButton);
        // On an empty record the confirmation is still asked first, and only after "&Igen" comes
        // the refusal for having no result.
        EXPECT_EQ(player.messageTexts(),
                  QStringList({ask, QStringLiteral("Nem lehet törölni a rekordot, mert jelenleg nincs eredmény!")}));
    }
}

// 00000151 beats 00000150 by one. The sample config's reservedNameMessages of 2 makes the reserved
// name cost two boxes, so three refusals give three messages before the third name is taken.
TEST_F(RecordDialogs, NewRecordRefusesThenTakesNameAndScore)
{
    record.setRecord(0, QStringLiteral("Anna"), QStringLiteral("00000150"));
    ModalDriver player;
    typeName(player, kNoResult);
    typeName(player, QString());
    typeName(player, QStringLiteral("Anna")); // the holder may beat her own record
    EXPECT_TRUE(record.offerNewRecord(QStringLiteral("00000151")));

    ASSERT_EQ(player.messages().size(), 3);
    // The falling-block game says it twice: an information box, then a plain one.
    EXPECT_EQ(player.messages()[0].text, QStringLiteral("Ezt nem adhatod meg névnek!"));
    EXPECT_EQ(player.messages()[0].icon, QMessageBox::Information);
    EXPECT_EQ(player.messages()[1].text, QStringLiteral("Ezt nem adhatod meg névnek!"));
    EXPECT_EQ(player.messages()[1].icon, QMessageBox::NoIcon);
    EXPECT_EQ(player.messages()[1].title, QStringLiteral("Korimbo"));
    EXPECT_EQ(player.messages()[2].text, QStringLiteral("Nem adtál meg nevet!"));
    // The new-record dialog opens with an empty box rather than the holder's name.
    EXPECT_EQ(player.editTexts().value(0), QString()); // empty the first time
    EXPECT_EQ(record.name(), QStringLiteral("Anna"));
    EXPECT_EQ(record.score(), QStringLiteral("00000151"));
}

TEST_F(RecordDialogs, NewRecordSaysItOnceWhereConfigured)
{
    RecordConfig config = sampleRecordConfig();
    // With reservedNameMessages set to 1, the reserved name draws a single information box.
    config.reservedNameMessages = 1;
    TShowRecord once(config);
    ModalDriver player;
    typeName(player, kNoResult);
    typeName(player, QStringLiteral("Bea"));
    EXPECT_TRUE(once.offerNewRecord(QStringLiteral("00000001")));
    EXPECT_EQ(player.messageTexts(), QStringList{QStringLiteral("Ezt nem adhatod meg névnek!")});
    EXPECT_EQ(once.name(), QStringLiteral("Bea"));
}

TEST_F(RecordDialogs, OnlyAGreaterScoreOffersTheDialogAndCancelKeepsTheOldRecord)
{
    record.setRecord(0, QStringLiteral("Anna"), QStringLiteral("00000150"));
    ModalDriver player;
    // The comparison is strict: a score equal to the record is not new and opens no dialog.
    EXPECT_FALSE(record.offerNewRecord(QStringLiteral("00000150"))); // equal
    EXPECT_FALSE(record.offerNewRecord(QStringLiteral("00000149")));
    EXPECT_TRUE(player.editTexts().isEmpty());

    typeName(player, QStringLiteral("Zoli"), Qt::Key_Escape);
    // A cancelled new-record dialog makes offerNewRecord return false, just like a score that is
    // not better.
    EXPECT_FALSE(record.offerNewRecord(QStringLiteral("00000900")));
    clickInNameDialog(player, QStringLiteral("Mégse"));
    EXPECT_FALSE(record.offerNewRecord(QStringLiteral("00000900")));
    EXPECT_EQ(record.name(), QStringLiteral("Anna"));
    EXPECT_EQ(record.score(), QStringLiteral("00000150"));
    // The edit box keeps what was typed last.
    EXPECT_EQ(player.editTexts(), QStringList({QString(), QStringLiteral("Zoli")}));
    EXPECT_EQ(unansweredNameDialogs(player), 0);
}

// Loading a file that lacks the record section gives the empty record without a message. Saving
// then writes the name in plain text and the score enciphered, and the other sections stay in the
// file.
TEST_F(RecordDialogs, MissingSectionShowsEmptyRecordAndIsWrittenBackEnciphered)
{
    writeFile(cfgPath(), "[PotyolaOptions]\r\nControls=1\r\n");
    Settings settings;
    // The record is filled first so the checks prove that loading overwrites it rather than
    // keeping it.
    record.setRecord(0, QStringLiteral("Régi"), QStringLiteral("00000777")); // replaced by loading
    ModalDriver player;
    record.loadRecord(settings);
    EXPECT_TRUE(player.messages().isEmpty());
    EXPECT_EQ(record.name(), kNoResult);
    EXPECT_EQ(record.score(), QStringLiteral("00000000"));

    record.saveRecord(settings);
    EXPECT_EQ(settings.readString(QStringLiteral("PotyolaRecord"), QStringLiteral("Name"), QString()), kNoResult);
    const QByteArray stored = settings.readRaw(QStringLiteral("PotyolaRecord"), QStringLiteral("Score"), {});
    // Each plain character becomes four cipher characters, so eight digits give 8 × 4 = 32.
    EXPECT_EQ(stored.size(), 32);
    EXPECT_FALSE(stored.contains("00000000"));
    EXPECT_EQ(DecryptText(stored.toStdString(), scoreKey()), "00000000");
    EXPECT_EQ(settings.readInteger(QStringLiteral("PotyolaOptions"), QStringLiteral("Controls"), 0), 1);
}

// Each name is saved and then loaded into a fresh dialog. Spaces at the ends, quotes, '=' and ';'
// test how the settings file quotes values.
TEST_F(RecordDialogs, LoadsWhatItSaved)
{
    Settings settings;
    // Spaces and quotes at the ends of a name survive the settings file too.
    for (const QString &name : {QStringLiteral("Kovács Ödön"), QStringLiteral(" Anna "), QStringLiteral("\"Bob\""),
                                QStringLiteral("'x'"), QStringLiteral("a=b;c")}) {
        record.setRecord(0, name, QStringLiteral("00012345"));
        record.saveRecord(settings);
        TShowRecord again(sampleRecordConfig());
        again.loadRecord(settings);
        EXPECT_EQ(again.name(), name);
        EXPECT_EQ(again.score(), QStringLiteral("00012345"));
        // The loaded score must compare by value: 00012346 beats it, and the equal 00012345 does
        // not.
        EXPECT_TRUE(again.isNewRecord(QStringLiteral("00012346")));
        EXPECT_FALSE(again.isNewRecord(QStringLiteral("00012345")));
    }
}

TEST_F(RecordDialogs, UndecipherableScoreIsReportedAndShowsTheEmptyScore)
{
    const QByteArray file = "[PotyolaRecord]\r\nName=Anna\r\nScore=####\r\n[PotyolaOptions]\r\nNextPiece=1\r\n";
    writeFile(cfgPath(), file);
    Settings settings;
    ModalDriver player;
    // "####" contains no pair of the key's characters, so it cannot be deciphered. The load shows
    // one critical box, falls back to the empty score, keeps the plain-text name and leaves the
    // file untouched.
    record.loadRecord(settings);
    ASSERT_EQ(player.messages().size(), 1);
    EXPECT_EQ(player.messages()[0].title, QStringLiteral("Hiba"));
    EXPECT_EQ(player.messages()[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(player.messages()[0].text.contains(QStringLiteral("sérült"))) << player.messages()[0].text.toStdString();
    EXPECT_EQ(record.score(), QStringLiteral("00000000"));
    EXPECT_EQ(record.name(), QStringLiteral("Anna"));
    EXPECT_EQ(readFile(cfgPath()), file); // loading writes nothing

    // A damaged but partly readable score is shown as it deciphers; the next record replaces it.
    const QByteArray good = enciphered(QStringLiteral("00000300"));
    // The first 20 of the 32 cipher characters are 20 / 4 = 5 groups, which decipher to "00000".
    writeFile(cfgPath(), "[PotyolaRecord]\r\nName=Anna\r\nScore=" + good.left(20) + "\r\n");
    record.loadRecord(settings);
    // Still one message: a partly readable score loads without a new report.
    EXPECT_EQ(player.messages().size(), 1);
    EXPECT_EQ(record.score(), QStringLiteral("00000"));
}

// Four levels, each with its own key suffix, attachment name and title. Lower times win, and level
// 3 has its own same-name message.
TEST_F(RecordDialogs, LevelsUseTheirOwnKeysMessagesAndOrder)
{
    RecordConfig c;
    c.gameCaption = QStringLiteral("Puzzle");
    c.section = QStringLiteral("PuzzleRecords");
    c.emptyScore = QStringLiteral("9999");
    c.scoreCaption = QStringLiteral("Idő:");
    c.order = ScoreOrder::LowerWins;
    c.pictureSize = QSize(356, 431);
    const QStringList suffixes{QStringLiteral("Easy"), QStringLiteral("Normal"), QStringLiteral("Hard"),
                               QStringLiteral("VeryHard")};
    for (const QString &s : suffixes) {
        RecordLevel level;
        level.title = s + QLatin1Char(':');
        level.name = s;
        level.keySuffix = s;
        level.attachmentName = QStringLiteral("puzzlerecord") + s.toLower() + QStringLiteral(".jpg");
        c.levels << level;
    }
    c.levels[3].sameNameMessage = QStringLiteral("Nem lehet módosítani a nevet mert megegyezik a régi névvel!");
    TShowRecord levels(c);
    ASSERT_EQ(levels.levelCount(), 4);
    // The mailed picture takes its size from the config, here 356 × 431 against the sample's 421 ×
    // 165.
    EXPECT_EQ(levels.recordPicture().size(), QSize(356, 431));
    EXPECT_EQ(record.recordPicture().size(), QSize(421, 165));

    // Lower times win; digit texts compare by value whatever their width.
    EXPECT_TRUE(levels.isNewRecord(QStringLiteral("0120"), 2));
    EXPECT_FALSE(levels.isNewRecord(QStringLiteral("10000"), 2));
    EXPECT_FALSE(levels.isNewRecord(QStringLiteral("9999"), 2));

    {
        ModalDriver player;
        typeName(player, QStringLiteral("Dani"));
        // Dani becomes level 3's holder. Renaming to Dani then draws that level's own same-name
        // message, and Dora is accepted.
        EXPECT_TRUE(levels.offerNewRecord(QStringLiteral("0095"), 3));
        typeName(player, QStringLiteral("Dani"));
        typeName(player, QStringLiteral("Dora"));
        QTest::mouseClick(levels.modifyNameButton(3), Qt::LeftButton);
        EXPECT_EQ(player.messageTexts(), QStringList{c.levels[3].sameNameMessage});
    }
    EXPECT_EQ(levels.name(3), QStringLiteral("Dora"));
    EXPECT_EQ(levels.score(3), QStringLiteral("0095"));
    EXPECT_EQ(levels.name(0), kNoResult);

    Settings settings;
    levels.saveRecord(settings);
    // Each level's keys are "Name" and "Score" followed by its suffix, all in the one section.
    EXPECT_EQ(settings.readString(c.section, QStringLiteral("NameVeryHard"), QString()), QStringLiteral("Dora"));
    EXPECT_EQ(settings.readString(c.section, QStringLiteral("NameEasy"), QString()), kNoResult);
    EXPECT_EQ(DecryptText(settings.readRaw(c.section, QStringLiteral("ScoreVeryHard"), {}).toStdString(), scoreKey()),
              "0095");
    TShowRecord again(c);
    again.loadRecord(settings);
    EXPECT_EQ(again.name(3), QStringLiteral("Dora"));
    EXPECT_EQ(again.score(3), QStringLiteral("0095"));
    // Level 1 was never set, so after loading it still shows the empty score 9999.
    EXPECT_EQ(again.score(1), QStringLiteral("9999"));
}

TEST_F(RecordDialogs, WebListStartsTheViewerWithTheWordAndEndsAtOnce)
{
    // A stand-in viewer that writes down its argument.
    const QString viewer = m_folder.filePath(QStringLiteral("potyolista"));
    const QString out = m_folder.filePath(QStringLiteral("viewer-args.txt"));
    writeFile(viewer, "#!/bin/sh\necho \"$@\" > \"" + out.toLocal8Bit() + "\"\n");
    QFile::setPermissions(viewer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    int ended = 0;
    TShowRecord::setProcessEnd([&] { ++ended; });
    Settings settings;
    record.setRecord(0, QStringLiteral("Anna"), QStringLiteral("00000150"));

    QTest::mouseClick(record.webListButton(), Qt::LeftButton);
    // The web-list button calls the process-end hook exactly once and saves no settings file.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(QFile::exists(cfgPath())); // nothing saved on this path
    // The viewer runs apart from the test, so its output is awaited for up to 500 × 10 ms = 5 s;
    // an empty read means it has not been written yet.
    for (int i = 0; i < 500 && readFile(out).isEmpty(); ++i)
        QTest::qWait(10);
    // The viewer gets the single word "jatekbol"; echo adds the newline.
    EXPECT_EQ(readFile(out), QByteArray("jatekbol\n"));
}

// With no result, the send button shows only its refusal and writes nothing into the redirected
// temp folder.
TEST_F(RecordDialogs, SendingWithoutResultOnlyTellsWhy)
{
    ModalDriver player;
    QTest::mouseClick(record.sendButton(), Qt::LeftButton);
    EXPECT_EQ(player.messageTexts(),
              QStringList{QStringLiteral("A rekordot nem lehet beküldeni, mert jelenleg nincs eredmény!")});
    EXPECT_TRUE(QDir(m_temp).isEmpty());
}

} // namespace
