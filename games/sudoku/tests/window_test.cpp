/*
 * Drives the sudoku main window in-process against a ProgramFolder. Each test writes the option
 * keys it needs, builds TSudokuMain, and checks the grid, status panels, option controls and
 * stored keys after simulated clicks and keys. Modal boxes and dialogs are answered by a
 * ModalDriver that is primed before the action that opens them. FakeMailServer captures and
 * decodes record mails on the loopback interface. TearDown destroys the window while the folder
 * still exists.
 */
#include "DigitPictures.h"
#include "SudokuGrid.h"
#include "SudokuMainForm.h"
#include "SudokuOptionsForm.h"
#include "SudokuSettings.h"
#include "app/Cp1250.h"
#include "app/Settings.h"
#include "records/RecordMail.h"
#include "records/ShowRecordForm.h"
#include "widgets/StatusBar.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "ProgramFolder.h"
#include <memory>

namespace {

using namespace SudokuSettings;

// A record mailbox on the loopback interface: speaks just enough SMTP to take messages, and
// reads back what a test checks in one, the attachment's file name and the text part's lines.
class FakeMailServer : public QObject
{
public:
    // Holds only the parts a test compares. Both stay empty when no message, attachment name or
    // text part arrived.
    struct Mail
    {
        QString attachmentName;
        QStringList textLines;
    };

    // The handler is connected before listening so no early connection is missed. Port 0 lets the
    // system pick a free port, which port() then reports.
    bool listen()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &FakeMailServer::accept);
        return m_server.listen(QHostAddress::LocalHost, 0);
    }
    quint16 port() const { return m_server.serverPort(); }

    // The oldest message not yet taken, waiting a little for it; an empty Mail when none came.
    Mail take()
    {
        // Polls for up to 200 × 25 ms, about five seconds, while the event loop keeps delivering
        // socket data.
        for (int i = 0; i < 200 && m_messages.isEmpty(); ++i)
            QTest::qWait(25);
        if (m_messages.isEmpty())
            return {};
        const QByteArray message = m_messages.takeFirst();
        Mail mail;
        // The name is taken from the first filename= parameter, quoted or not, up to a quote, a
        // line break or a semicolon.
        static const QRegularExpression filename(QStringLiteral("filename=\"?([^\"\\r\\n;]+)"));
        const QRegularExpressionMatch name = filename.match(QString::fromLatin1(message));
        if (name.hasMatch())
            mail.attachmentName = name.captured(1);
        // The text part: quoted-printable in the file's code page, up to the next boundary.
        const qsizetype header = message.indexOf("quoted-printable");
        // The body starts after the blank line that ends the headers following "quoted-printable".
        // It stops at the next line beginning with "--", the boundary. If any of the three is
        // missing, textLines stays empty.
        const qsizetype start = header < 0 ? -1 : message.indexOf("\r\n\r\n", header);
        const qsizetype end = start < 0 ? -1 : message.indexOf("\r\n--", start + 4);
        if (end >= 0)
            mail.textLines = Cp1250::decode(fromQuotedPrintable(message.mid(start + 4, end - start - 4)))
                                 .split(QStringLiteral("\r\n"));
        return mail;
    }

private:
    // Drops soft line breaks first, then turns each =XX into the byte with that hex value, so =E9
    // becomes 0xE9. An = too close to the end to have two digits after it is copied as is.
    static QByteArray fromQuotedPrintable(QByteArray text)
    {
        text.replace("=\r\n", "");
        QByteArray out;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == '=' && i + 2 < text.size()) {
                out += char(text.mid(i + 1, 2).toInt(nullptr, 16));
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    }

    // Each connection gets its own buffer and DATA flag. These are shared with its readyRead
    // lambda through shared_ptr, so they live as long as that handler.
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            auto inData = std::make_shared<bool>(false);
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer, inData] {
                *buffer += socket->readAll();
                for (;;) {
                    // In DATA mode the handler waits for <CR><LF>.<CR><LF>. The stored message
                    // keeps its last CRLF, the five terminator bytes are dropped, and the loop
                    // goes on to any commands that follow in the buffer.
                    if (*inData) {
                        const qsizetype end = buffer->indexOf("\r\n.\r\n");
                        if (end < 0)
                            return;
                        m_messages << buffer->left(end + 2);
                        buffer->remove(0, end + 5);
                        *inData = false;
                        socket->write("250 OK\r\n");
                        continue;
                    }
                    const qsizetype eol = buffer->indexOf("\r\n");
                    if (eol < 0)
                        return;
                    // Outside DATA, each complete line is one command. Anything other than DATA or
                    // QUIT is acknowledged with 250.
                    const QByteArray command = buffer->left(eol).toUpper();
                    buffer->remove(0, eol + 2);
                    if (command.startsWith("DATA")) {
                        *inData = true;
                        socket->write("354 End data with <CR><LF>.<CR><LF>\r\n");
                    } else if (command.startsWith("QUIT")) {
                        socket->write("221 Bye\r\n");
                        socket->disconnectFromHost();
                        return;
                    } else {
                        socket->write("250 OK\r\n");
                    }
                }
            });
            // The greeting is written only after the readyRead handler is connected, so the
            // client's first command is already caught.
            socket->write("220 localhost ESMTP\r\n");
        }
    }

    QTcpServer m_server;
    QList<QByteArray> m_messages;
};

// The full wrong-cell message is this prefix followed by the one-based row, a comma, the one-based
// column and "]".
const QString kWrongPrefix = QStringLiteral("A tábla nem a játékszabályoknak megfelelően van kitöltve a következő cellában: [");

class SudokuWindow : public ::testing::Test
{
protected:
    ProgramFolder folder;
    std::unique_ptr<TSudokuMain> win;

    void SetUp() override { ASSERT_TRUE(folder.placeStandIn("startlap")); }
    void TearDown() override { win.reset(); }

    // Both keys are written before the window is built so that its start-up reads them. Fixing the
    // seed before any game starts keeps the puzzles repeatable.
    void open(bool autoCheck, int skill = 0)
    {
        Settings s = folder.settings();
        s.writeBool(kOptionsSection, kAutoCheck, autoCheck);
        s.writeInteger(kOptionsSection, kSkill, skill);
        win = std::make_unique<TSudokuMain>();
        win->random().setSeed(77);
        win->show();
        QCoreApplication::processEvents();
    }
    void newGame()
    {
        win->NewGameItem->trigger();
        QCoreApplication::processEvents();
    }
    TSudokuGrid *grid() { return win->StringGridData; }
    QString panel(int i) { return win->StatusBar1->panelText(i); }
    // The first empty cell, column by column.
    QPoint firstEmpty()
    {
        // Columns form the outer loop, so the cell returned is the topmost empty one in the
        // leftmost column that has any. {-1, -1} means no cell is empty.
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r)
                if (grid()->cell(c, r) == QLatin1String(" "))
                    return {c, r};
        return {-1, -1};
    }
    // The current cell is moved first, because the key goes to whichever cell is current.
    void type(const QPoint &cell, char key)
    {
        grid()->setCurrent(cell.x(), cell.y());
        QTest::keyClick(grid(), key);
    }
};

TEST_F(SudokuWindow, NewGameFillsTheGridAndThePanels)
{
    open(false);
    // Before any game, both the grid and the Check item are disabled.
    EXPECT_FALSE(grid()->isEnabled());
    EXPECT_FALSE(win->CheckItem->isEnabled());
    newGame();
    EXPECT_TRUE(win->gameOn());
    EXPECT_TRUE(grid()->isEnabled());
    EXPECT_FALSE(win->NewGameItem->isEnabled());
    EXPECT_TRUE(win->CheckItem->isEnabled());
    EXPECT_TRUE(win->EndGameItem->isEnabled());
    int givens = 0;
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) {
            const QString cell = grid()->cell(c, r);
            if (cell != QLatin1String(" ")) {
                ++givens;
                EXPECT_EQ(cell, win->solution(c, r));
            }
        }
    // Panel 0 counts the givens, panel 1 the checks and panel 2 the elapsed time.
    EXPECT_EQ(panel(0), QString::number(givens) + QStringLiteral(" szám"));
    EXPECT_EQ(panel(1), QStringLiteral("0 ellenőrzés"));
    EXPECT_EQ(panel(2), QStringLiteral("0:00:00"));
    EXPECT_TRUE(win->LblStatus->text().isEmpty());
    EXPECT_TRUE(win->Timer1->isActive());
}

TEST_F(SudokuWindow, KeystrokesCheckAsTheOptionsSay)
{
    struct Case
    {
        bool autoCheck;
        char key;
        int checks;      // after the keystroke
        bool wrongShown; // the wrong-cell message
    };
    const Case cases[] = {
        {true, '0', 1, true},        // a typed 0 is wrong
        {false, '0', 0, false},      // silent without AutoCheck
        {true, '\b', 0, false},      // Backspace never checks
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.autoCheck << " key " << int(c.key));
        open(c.autoCheck);
        newGame();
        const QPoint cell = firstEmpty();
        ASSERT_GE(cell.x(), 0);
        if (c.key == '\b') {
            grid()->setCurrent(cell.x(), cell.y());
            QTest::keyClick(grid(), Qt::Key_Backspace);
            // Backspace leaves the empty cell blank and, even with AutoCheck on, adds no check.
            EXPECT_EQ(grid()->cell(cell.x(), cell.y()), QStringLiteral(" "));
        } else {
            type(cell, c.key);
            EXPECT_EQ(grid()->cell(cell.x(), cell.y()), QString(QLatin1Char(c.key)));
        }
        EXPECT_EQ(win->checks(), c.checks);
        EXPECT_EQ(panel(1), QString::number(c.checks) + QStringLiteral(" ellenőrzés"));
        if (c.wrongShown) {
            // For column 2 and row 5 the message ends in "[6, 3]": the row comes first, both
            // one-based.
            EXPECT_EQ(win->LblStatus->text(),
                      kWrongPrefix + QString::number(cell.y() + 1) + ", " + QString::number(cell.x() + 1) + "]");
        } else {
            EXPECT_TRUE(win->LblStatus->text().isEmpty());
        }
        // The window is only closed here, and the next open replaces it through make_unique.
        win->close();
    }
}

TEST_F(SudokuWindow, AutoCheckCountsEveryKeystroke)
{
    open(true);
    newGame();
    // The release of a menu shortcut's keys (pressed elsewhere) is no keystroke in the grid.
    QTest::keyRelease(grid(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyRelease(grid(), Qt::Key_Control);
    EXPECT_EQ(win->checks(), 0);
    for (int n = 1; n <= 3; ++n) {
        const QPoint cell = firstEmpty();
        // Typing each cell's own solution digit keeps the board correct, so every check reports
        // success.
        type(cell, win->solution(cell.x(), cell.y()).at(0).toLatin1());
        EXPECT_EQ(win->checks(), n);
        EXPECT_EQ(panel(1), QString::number(n) + QStringLiteral(" ellenőrzés"));
        EXPECT_EQ(win->LblStatus->text(),
                  QStringLiteral("A tábla jelenleg a játékszabályoknak megfelelően van kitöltve!Folytasd a játékot!"));
    }
    // "Ellenőrzés" counts too.
    win->CheckItem->trigger();
    EXPECT_EQ(panel(1), QStringLiteral("4 ellenőrzés"));
}

TEST_F(SudokuWindow, FinishingTimeBeatsOnlyALowerRecord)
{
    struct Case
    {
        QString record;
        int seconds;
        bool offered;
    };
    const Case cases[] = {
        {"0:05:00", 300, false}, // equal: no record
        {"0:05:00", 299, true},
        {"0:05:00", 301, false},
        {"99:59:59", 4000, true},
        // The hours have no fixed width: a shorter time text is not a later one.
        {"99:59:59", 9 * 3600 + 5, true},
        {"12:00:00", 2 * 3600, true},
        {"2:00:00", 12 * 3600, false},
        // A damaged record time never blocks the level.
        {"!!:!!:!!", 4000, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.record.toStdString() + " " + std::to_string(c.seconds));
        open(false, 1);
        // Level 1's record is set before the game, so the finish is compared against it.
        win->recordDialog()->setRecord(1, QStringLiteral("Anna"), c.record);
        newGame();
        QPoint last;
        // Fills every empty cell with its solution and remembers the last one, then empties that
        // cell again so that a single keystroke finishes the game.
        for (int col = 0; col < 9; ++col)
            for (int r = 0; r < 9; ++r)
                if (grid()->cell(col, r) == QLatin1String(" ")) {
                    grid()->setCell(col, r, win->solution(col, r));
                    last = {col, r};
                }
        grid()->setCell(last.x(), last.y(), QStringLiteral(" "));
        // The elapsed time is forced, so the finish compares a known number of seconds, for
        // example 299 against the 0:05:00 record.
        win->setElapsedSeconds(c.seconds);
        const QString time = TSudokuMain::formatTime(c.seconds);
        const QString won = QStringLiteral("Gratulálok! A táblát sikeresen kitöltötted ") + time + QStringLiteral(" idő alatt!");
        // The driver is primed before the keystroke, because the congratulation box and the name
        // dialog open modally from it. The name dialog is expected only when the time is a record.
        ModalDriver player;
        player.answer(QStringLiteral("OK"));
        if (c.offered)
            player.whenTitle(QStringLiteral("Korimbo - Sudoku - Új Rekord"), ModalDriver::type(QStringLiteral("Bence")));
        type(last, win->solution(last.x(), last.y()).at(0).toLatin1());
        EXPECT_TRUE(player.waitUntilDone());
        EXPECT_EQ(player.unexpected, 0);
        EXPECT_EQ(player.messageTexts(), QStringList{won});
        EXPECT_EQ(win->LblStatus->text(), won);
        EXPECT_FALSE(win->gameOn());
        EXPECT_FALSE(grid()->isEnabled());
        EXPECT_TRUE(win->NewGameItem->isEnabled());
        EXPECT_FALSE(win->CheckItem->isEnabled());
        EXPECT_TRUE(panel(2).isEmpty());
        // Without an offer, the old holder and time stay.
        EXPECT_EQ(win->recordDialog()->name(1), c.offered ? QStringLiteral("Bence") : QStringLiteral("Anna"));
        EXPECT_EQ(win->recordDialog()->score(1), c.offered ? time : c.record);
        win->close();
    }
}

TEST_F(SudokuWindow, ClosingTheOptionsStartsANewGameOnlyWhenTheLevelChanged)
{
    for (const bool change : {false, true}) {
        SCOPED_TRACE(change);
        open(false);
        newGame();
        const QPoint cell = firstEmpty();
        type(cell, '5');
        ModalDriver player;
        // The handler runs while the options dialog is open. It changes the level only in the
        // second round, then presses OK.
        player.whenTitle(QStringLiteral("Korimbo - Sudoku - Opciók"), [&](QWidget *) {
            if (change)
                win->Options->SkillComboBox->setCurrentIndex(2);
            win->Options->btnOK->click();
        });
        win->optionsItem()->trigger();
        EXPECT_EQ(player.unexpected, 0);
        EXPECT_EQ(win->gameLevel(), change ? 2 : 0);
        // The typed 5 survives only when no new game was started.
        EXPECT_EQ(grid()->cell(cell.x(), cell.y()) == QLatin1String("5"), !change);
        // -9 as the fallback makes a missing key visible. In the first round the 0 may come from
        // open's own write.
        EXPECT_EQ(folder.settings().readInteger(kOptionsSection, kSkill, -9), change ? 2 : 0);
        EXPECT_TRUE(win->gameOn());
        win->close();
    }
}

TEST_F(SudokuWindow, GivingUpEmptiesTheGrid)
{
    open(false);
    newGame();
    win->EndGameItem->trigger();
    EXPECT_FALSE(win->gameOn());
    EXPECT_FALSE(win->Timer1->isActive());
    EXPECT_FALSE(grid()->isEnabled());
    EXPECT_TRUE(win->NewGameItem->isEnabled());
    EXPECT_FALSE(win->EndGameItem->isEnabled());
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r)
            EXPECT_TRUE(grid()->cell(c, r).isEmpty());
    EXPECT_TRUE(panel(0).isEmpty());
}

TEST_F(SudokuWindow, DamagedOptionValuesReadAsTheirDefaults)
{
    Settings s = folder.settings();
    // Written as strings, so the values are out of range (7, 99) or not numbers at all.
    s.writeString(kOptionsSection, kSkill, QStringLiteral("7"));
    s.writeString(kOptionsSection, kGraphics, QStringLiteral("99"));
    s.writeString(kOptionsSection, kAutoCheck, QStringLiteral("igen"));
    s.writeString(kOptionsSection, kLinesColor, QStringLiteral("zöld"));
    win = std::make_unique<TSudokuMain>();
    win->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(win->Options->SkillComboBox->currentIndex(), 0);
    // -1 is no picture set, which a damaged Graphics value also reads as.
    EXPECT_EQ(win->Options->ComboBoxNumbers->currentIndex(), -1);
    EXPECT_FALSE(win->Options->chkCheck->isChecked());
    EXPECT_EQ(grid()->linesColor(), QColor(Qt::black));
    newGame();
    EXPECT_TRUE(win->gameOn());
}

TEST_F(SudokuWindow, GraphicsBoxRulesTheColouringBoxAndIsWrittenAtOnce)
{
    open(false);
    win->Options->chkColorize->setChecked(true);
    win->Options->chkUseGraphics->click();
    // Colouring was ticked beforehand, so the click must both clear and disable it.
    EXPECT_FALSE(win->Options->chkColorize->isChecked());
    EXPECT_FALSE(win->Options->chkColorize->isEnabled());
    EXPECT_TRUE(folder.settings().readBool(kOptionsSection, kUseGraphics, false));
    win->Options->ComboBoxNumbers->setCurrentIndex(1);
    // setCurrentIndex emits no activated signal, so the test emits it as a user's choice would.
    emit win->Options->ComboBoxNumbers->activated(1);
    // With a picture set chosen the grid turns its background black. Unticking the graphics box
    // brings back white and text digits.
    EXPECT_EQ(grid()->background(), QColor(Qt::black));
    EXPECT_TRUE(grid()->hasPictures());
    win->Options->chkUseGraphics->click();
    EXPECT_TRUE(win->Options->chkColorize->isEnabled());
    EXPECT_EQ(grid()->background(), QColor(Qt::white));
    EXPECT_FALSE(grid()->hasPictures());
    EXPECT_FALSE(folder.settings().readBool(kOptionsSection, kUseGraphics, true));
}

TEST_F(SudokuWindow, LinesColourDialogOpensOnTheCurrentColour)
{
    // 255 is 0x000000FF, which is red in the 0x00BBGGRR layout.
    folder.settings().writeInteger(kOptionsSection, kLinesColor, 255); // red
    open(false);
    ASSERT_EQ(grid()->linesColor(), QColor(Qt::red));
    ModalDriver player;
    QColor offered;
    // The colour dialog handler is registered from inside the options handler, because that dialog
    // opens only after the options dialog is up.
    player.when<sudoku::TOptions>([&player, &offered](sudoku::TOptions *options) {
        player.when<QColorDialog>([&offered](QColorDialog *dialog) {
            offered = dialog->currentColor();
            dialog->setCurrentColor(QColor(0, 0, 255));
            dialog->accept();
        });
        options->btnLinesColor->click();
        options->btnOK->click();
    });
    win->optionsItem()->trigger();
    EXPECT_TRUE(player.waitUntilDone());
    EXPECT_EQ(player.unexpected, 0);
    EXPECT_EQ(offered, QColor(Qt::red));
    EXPECT_EQ(grid()->linesColor(), QColor(0, 0, 255));
    // QColor(0, 0, 255) is stored as 0x00FF0000 in the 0x00BBGGRR layout, which is 16711680.
    EXPECT_EQ(folder.settings().readString(kOptionsSection, kLinesColor, "?"), QStringLiteral("16711680"));
}

// The three levels' records: their keys in korimbo.cfg, the easy level's own rename message, and
// what each level's "Rekord beküldése" mails.
TEST_F(SudokuWindow, RecordsOfEveryLevelGoToTheirKeysAndCarryTheirLevel)
{
    open(false);
    TShowRecord *record = win->recordDialog();
    // Levels 0 and 1 hold records, while level 2 keeps its empty score for now.
    record->setRecord(0, QStringLiteral("Anna"), QStringLiteral("0:04:10"));
    record->setRecord(1, QStringLiteral("Béla"), QStringLiteral("10:00:00"));

    // Renaming to the present name: the easy level has always said "rég".
    {
        ModalDriver player;
        // For each of the first two levels: type the present name, acknowledge the refusal, then
        // cancel the name dialog when it opens again.
        for (int level = 0; level < 2; ++level) {
            player.whenTitle(QStringLiteral("Korimbo - Sudoku - Név Módosítása"), ModalDriver::type(record->name(level)));
            player.answer(QStringLiteral("OK"));
            player.whenTitle(QStringLiteral("Korimbo - Sudoku - Név Módosítása"), ModalDriver::reject());
            record->modifyNameButton(level)->click();
        }
        EXPECT_EQ(player.unexpected, 0);
        // Only level 0 gets its own message from recordConfig, so level 1 shows the general
        // wording.
        EXPECT_EQ(player.messageTexts(),
                  (QStringList{QStringLiteral("Nem lehet módosítani a nevet, mert megegyezik a rég névvel!"),
                               QStringLiteral("Nem lehet módosítani a nevet, mert megegyezik a régi névvel!")}));
    }

    // Each level's mail names its level and attaches its own picture.
    FakeMailServer server;
    ASSERT_TRUE(server.listen());
    Settings s = folder.settings();
    // Points the record mailer at the fake server on the loopback address.
    s.writeString(QStringLiteral("RecordMail"), QStringLiteral("Host"), QStringLiteral("127.0.0.1"));
    s.writeInteger(QStringLiteral("RecordMail"), QStringLiteral("Port"), server.port());
    setRecordMailModule(QStringLiteral(KORIMBO_MAIL_MODULE));
    folder.redirectTempFolder();
    record->setRecord(2, QStringLiteral("Cili"), QStringLiteral("1:00:00"));
    const struct
    {
        const char *level, *attachment, *name, *time;
    } mails[] = {
        {"Könnyű", "sudokurecordeasy.jpg", "Anna", "0:04:10"},
        {"Közepes", "sudokurecordnormal.jpg", "Béla", "10:00:00"},
        {"Nehéz", "sudokurecordhard.jpg", "Cili", "1:00:00"},
    };
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        ModalDriver player;
        record->sendButton(level)->click();
        // An empty message list means sending raised no message box.
        EXPECT_TRUE(player.messages().isEmpty()) << player.messageTexts().join(QLatin1Char('|')).toStdString();
        const FakeMailServer::Mail mail = server.take();
        EXPECT_EQ(mail.attachmentName, QString::fromUtf8(mails[level].attachment));
        EXPECT_EQ(mail.textLines,
                  (QStringList{QStringLiteral("Korimbo Rekord - Sudoku"),
                               QStringLiteral("Név: ") + QString::fromUtf8(mails[level].name),
                               QStringLiteral("Pont: ") + QString::fromUtf8(mails[level].time),
                               QStringLiteral("Nehézségi szint: ") + QString::fromUtf8(mails[level].level), QString(),
                               QStringLiteral("This e-mail was generated by Korimbo v3.0")}));
    }
    setRecordMailModule(QString());

    // Closing stores every level, the times enciphered, in the order of the levels.
    record->clearRecord(2);
    win->close();
    win.reset();
    Settings after = folder.settings();
    EXPECT_EQ(after.readSection(QStringLiteral("SudokuRecords")),
              (QStringList{"NameEasy", "ScoreEasy", "NameNormal", "ScoreNormal", "NameHard", "ScoreHard"}));
    EXPECT_EQ(after.readString("SudokuRecords", "NameNormal", "?"), QStringLiteral("Béla"));
    EXPECT_EQ(after.readString("SudokuRecords", "NameHard", "?"), QStringLiteral("Jelenleg nincs eredmény!"));
    for (const char *key : {"ScoreEasy", "ScoreNormal", "ScoreHard"}) {
        const QByteArray stored = after.readRaw("SudokuRecords", key, {});
        EXPECT_FALSE(stored.isEmpty()) << key;
        // A stored score without ':' shows that the time was not written as plain text.
        EXPECT_FALSE(stored.contains(':')) << key << " " << stored.toStdString();
    }
    // A fresh window reads the keys back, and the cleared hard level shows the empty score from
    // recordConfig.
    TSudokuMain again;
    again.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(again.recordDialog()->name(0), QStringLiteral("Anna"));
    EXPECT_EQ(again.recordDialog()->score(0), QStringLiteral("0:04:10"));
    EXPECT_EQ(again.recordDialog()->score(1), QStringLiteral("10:00:00"));
    EXPECT_EQ(again.recordDialog()->score(2), QStringLiteral("99:59:59"));
    // A finished easy game at 0:04:09 beats the stored record.
    EXPECT_TRUE(again.recordDialog()->isNewRecord(QStringLiteral("0:04:09"), 0));
    // An equal time is no new record, because a lower time wins.
    EXPECT_FALSE(again.recordDialog()->isNewRecord(QStringLiteral("0:04:10"), 0));
}

// KORIMBO_SCREENSHOTS names a folder.
TEST_F(SudokuWindow, Screenshots)
{
    const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS"));
    if (shots.isEmpty())
        GTEST_SKIP() << "KORIMBO_SCREENSHOTS is not set";
    open(true);
    newGame();
    // A wrong 0 puts the wrong-cell message into the first shot.
    type(firstEmpty(), '0');
    win->grab().save(shots + QStringLiteral("/sudoku-text.png"));
    win->Options->chkColorize->setChecked(true);
    grid()->setCurrent(4, 4);
    grid()->repaintGrid();
    grid()->highlight();
    win->grab().save(shots + QStringLiteral("/sudoku-colour.png"));
    win->Options->chkUseGraphics->setChecked(true);
    // Each set from 0 to 8 is chosen and painted in turn, then saved as sudoku-set1.png through
    // sudoku-set9.png.
    for (int set = 0; set < kGraphicsSets; ++set) {
        win->Options->ComboBoxNumbers->setCurrentIndex(set);
        emit win->Options->ComboBoxNumbers->activated(set);
        grid()->setUseGraphics(true);
        grid()->repaintGrid();
        win->grab().save(shots + QStringLiteral("/sudoku-set%1.png").arg(set + 1));
    }
    win->recordDialog()->show();
    QCoreApplication::processEvents();
    win->recordDialog()->grab().save(shots + QStringLiteral("/sudoku-record.png"));
    win->recordDialog()->hide();
    win->Options->show();
    QCoreApplication::processEvents();
    win->Options->grab().save(shots + QStringLiteral("/sudoku-options.png"));
    win->Options->hide();
}

} // namespace
