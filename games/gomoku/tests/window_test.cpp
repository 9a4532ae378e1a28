// The gomoku window played as a player plays it: clicks on the board, the computer's answers, the
// end of a game, the options read at the start and written at the close, positions saved and
// opened (damaged ones refused).
#include "GoMokuMainForm.h"
#include "GoMokuOptionsForm.h"
#include "GoMokuSettings.h"
#include "FileSizeLimit.h"
#include "GsGoMoku.h"
#include "ModalDriver.h"
#include "ProgramFolder.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace GoMokuSettings;
using namespace gomoku;

namespace {

// Each test builds its own ProgramFolder and window; start() must run before board(), at() or
// click(), which all go through window.
class GoMokuWindow : public ::testing::Test
{
protected:
    ProgramFolder folder;
    std::unique_ptr<TGoMokuMain> window;

    void start()
    {
        // Puts a startlap program in the folder so that the start which closing the window
        // triggers can be found later through folder.started.
        folder.placeStandIn(QStringLiteral("startlap"));
        window = std::make_unique<TGoMokuMain>();
        window->show();
        // Clicks and grabs need the window on screen, so the test waits until it is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    TGsGoMoku *board() { return window->GoMokuBoard; }
    // The first four stones go down through PlaceStone, not clicks, so only the clicked fifth is a
    // move; afterwards exactly five stones stand, as a test below checks.
    void winWithFiveInRowFive()
    {
        for (int x = 1; x <= 4; ++x)
            board()->PlaceStone(x, 5, goPlayer1);
        click(5, 5);
    }
    TGsGoStone at(int x, int y) { return board()->game().board().at(x, y); }
    // Aims at the centre of squareRect, so clicks follow the square size instead of fixed pixels.
    void click(int x, int y) { QTest::mouseClick(board(), Qt::LeftButton, {}, board()->squareRect(x, y).center()); }
    static void typeFileName(ModalDriver &driver, const QString &path)
    {
        // Answers the next file dialog with the given path; accept is called through QDialog,
        // where it is public, and still reaches the file dialog's own accept.
        driver.when<QFileDialog>([path](QFileDialog *dialog) {
            dialog->selectFile(path);
            static_cast<QDialog *>(dialog)->accept();
        });
    }
};

TEST_F(GoMokuWindow, MenusAndTheBoardAsItStarts)
{
    start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Korimbo - Amőba"));
    QStringList bar, items;
    for (QAction *a : window->menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&Játék", "&Opciók", "&Névjegy"}));
    for (QAction *a : window->menuBar()->actions().first()->menu()->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text() + QLatin1Char(' ') + a->shortcut().toString());
    EXPECT_EQ(items, (QStringList{"Új játék Ctrl+N", "Megnyitás Ctrl+O", "Mentés Ctrl+S", "-", "Kilépés a főmenübe Alt+X"}));
    EXPECT_FALSE(window->SaveItem->isEnabled());
    // 354 pixels of squares and margin inside the sunken 2-pixel edge.
    EXPECT_EQ(board()->geometry(), QRect(7, 6, 358, 358));
    EXPECT_EQ(board()->squareSize(), 18);
    // Square (1, 1) starts past the 2-pixel edge and the 6-pixel margin, at 8; 19 squares of 18
    // pixels make 342, and 8 more on each side gives the 358 above.
    EXPECT_EQ(board()->squareRect(1, 1), QRect(8, 8, 18, 18));
    EXPECT_EQ(board()->Player1(), plHuman);
    EXPECT_EQ(board()->Player2(), plComputer);
    EXPECT_EQ(board()->ComputerSkill(), csMedium);
    EXPECT_EQ(board()->MarginColor(), QColor(Qt::black));
    // The 0x00BBGGRR defaults become these colours: 8421504 is 0x808080, grey (128, 128, 128), and
    // 33023 is 0x0080FF, red 255 and green 128.
    EXPECT_EQ(board()->Background(), QColor(128, 128, 128));
    EXPECT_EQ(board()->Backround5InARow(), QColor(255, 128, 0));
    EXPECT_EQ(board()->SquareBevel(), bvNone);
    EXPECT_EQ(board()->cursor().shape(), Qt::PointingHandCursor);
    // A click in the margin is no square.
    QTest::mouseClick(board(), Qt::LeftButton, {}, QPoint(5, 100));
    EXPECT_EQ(board()->game().board().stoneCount(), 0);
    EXPECT_FALSE(window->SaveItem->isEnabled());
}

TEST_F(GoMokuWindow, APersonPlaysTheComputerAnswersAndTheLoserOpensTheNextGame)
{
    start();
    click(10, 10);
    EXPECT_EQ(at(10, 10), goPlayer1);
    // At csMedium the computer answers a lone stone directly to its left, as the engine tests also
    // expect.
    EXPECT_EQ(at(9, 10), goPlayer2) << "the computer answers directly left";
    EXPECT_TRUE(window->SaveItem->isEnabled());

    // A four of the person's stands; the fifth stone wins.
    window->newGameItem()->trigger();
    EXPECT_FALSE(window->SaveItem->isEnabled());
    winWithFiveInRowFive();
    EXPECT_FALSE(window->SaveItem->isEnabled()) << "the end of a game";
    EXPECT_EQ(board()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(board()->game().board().stoneCount(), 5) << "no answer after a five";
    const QImage shot = board()->grab().toImage();
    // The colour is sampled one pixel inside the corner of square (2, 5), one of the five winning
    // stones in row 5.
    EXPECT_EQ(shot.pixelColor(board()->squareRect(2, 5).topLeft() + QPoint(1, 1)), QColor(255, 128, 0))
        << "the five lies on the winner's colour";
    click(10, 10);
    EXPECT_EQ(at(10, 10), goNone) << "a finished game takes no stones";

    // The computer lost, so it opens the next game, at random.
    window->newGameItem()->trigger();
    EXPECT_EQ(board()->game().board().stoneCount(), 1);
    // The computer, Player2, lost and placed the opening stone itself, so the turn has passed to
    // Player1, the person.
    EXPECT_EQ(board()->PlayerSequence(), psPlayer1);
    EXPECT_EQ(board()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(window->SaveItem->isEnabled());
}

TEST_F(GoMokuWindow, OptionsReadAtStartActAtOnceAndAreWrittenAtTheClose)
{
    {
        // Written in its own block so this Settings object is gone before the window reads the
        // same file.
        Settings cfg = folder.settings();
        cfg.writeInteger(kOptionsSection, kFirstPlayer, 1);
        cfg.writeInteger(kOptionsSection, kSecondPlayer, 0);
        cfg.writeInteger(kOptionsSection, kSkill, 2);
        cfg.writeBool(kOptionsSection, kBoardLines, true);
        cfg.writeInteger(kOptionsSection, kPieces, 1);
        // In 0x00BBGGRR these three are blue, green and red, which the colour checks below expect.
        cfg.writeInteger(kOptionsSection, kBorderColor, 0x00FF0000);
        cfg.writeInteger(kOptionsSection, kBackGroundColor, 0x0000FF00);
        cfg.writeInteger(kOptionsSection, kFiveInARowColor, 0x000000FF);
    }
    start();
    EXPECT_EQ(board()->Player1(), plComputer);
    EXPECT_EQ(board()->Player2(), plHuman);
    EXPECT_EQ(board()->ComputerSkill(), csHigh);
    // BoardLines true shows as raised squares, and Pieces 1 picks stone set 1.
    EXPECT_EQ(board()->SquareBevel(), bvRaised);
    EXPECT_EQ(board()->Player1Stone(), window->StoneSets[1][0]);
    EXPECT_EQ(board()->MarginColor(), QColor(0, 0, 255));
    EXPECT_EQ(board()->Background(), QColor(0, 255, 0));
    EXPECT_EQ(board()->Backround5InARow(), QColor(255, 0, 0));

    // The dialog acts on the board at once; a colour dialog starts at the board's colour.
    QColor offered;
    ModalDriver driver;
    // The handler works the options dialog as a person would and presses OK; each change must
    // already show on the board, checked after the dialog closes.
    driver.when<TOptions>([&](TOptions *options) {
        options->BoardLinesCheckBox->click();
        // Button 0 of the skill group is csLow, button 1 of the second player group the computer,
        // and row 3 of the list stone set 3.
        options->SkillGroup->button(0)->click();
        options->SecondPlayerGroup->button(1)->click();
        options->PiecesList->setCurrentRow(3);
        options->OkButton->click();
    });
    window->optionsItem()->trigger();
    // Registered after the options dialog has closed, for the colour dialog that the background
    // button on the same options window opens.
    driver.when<QColorDialog>([&](QColorDialog *d) {
        offered = d->currentColor();
        d->setCurrentColor(QColor(10, 20, 30));
        d->accept();
    });
    window->Options->BackgroundColorButton->click();
    EXPECT_EQ(offered, QColor(0, 255, 0));
    EXPECT_EQ(board()->Background(), QColor(10, 20, 30));
    EXPECT_EQ(board()->SquareBevel(), bvNone);
    EXPECT_EQ(board()->ComputerSkill(), csLow);
    EXPECT_EQ(board()->Player2(), plComputer);
    EXPECT_EQ(board()->Player2Stone(), window->StoneSets[3][1]);

    window->close();
    const auto handOver = folder.started(QStringLiteral("startlap"));
    ASSERT_TRUE(handOver.has_value()) << "leaving starts the main menu";
    EXPECT_EQ(handOver->args, QStringList{"novercheck"});
    Settings after = folder.settings();
    EXPECT_EQ(after.readSection(kOptionsSection),
              (QStringList{"FirstPlayer", "SecondPlayer", "Skill", "BoardLines", "Pieces", "BorderColor",
                           "BackGroundColor", "FiveInARowColor"}));
    // In order: FirstPlayer from the file, then the dialog's computer, csLow, lines off and set 3;
    // 16711680 is the file's blue kept, 1971210 is (10, 20, 30) as 30 × 65536 + 20 × 256 + 10, and
    // 255 is the file's red.
    const QStringList expected{"1", "1", "0", "0", "3", "16711680", "1971210", "255"};
    // Each value is read under the key at its place in the section, so a value under a key in the
    // wrong position fails too.
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(after.readString(kOptionsSection, after.readSection(kOptionsSection)[i], "?"), expected[i]) << i;
}

TEST_F(GoMokuWindow, DamagedOptionsGiveTheDefaults)
{
    {
        Settings cfg = folder.settings();
        // Text, out-of-range numbers and a colour name: each key must fall back to its Options
        // default.
        cfg.writeRaw(kOptionsSection, kFirstPlayer, "valaki");
        cfg.writeRaw(kOptionsSection, kSecondPlayer, "5");
        cfg.writeRaw(kOptionsSection, kSkill, "-3");
        cfg.writeRaw(kOptionsSection, kPieces, "9");
        cfg.writeRaw(kOptionsSection, kBackGroundColor, "szürke");
    }
    start();
    EXPECT_EQ(board()->Player1(), plHuman);
    EXPECT_EQ(board()->Player2(), plComputer);
    EXPECT_EQ(board()->ComputerSkill(), csMedium);
    EXPECT_EQ(board()->Background(), QColor(128, 128, 128));
    // Pieces 9 names no set, so no row of the list is selected, the -1 of the board's own stones.
    EXPECT_EQ(window->Options->PiecesList->currentRow(), -1);
    window->close();
    Settings after = folder.settings();
    EXPECT_EQ(after.readString(kOptionsSection, kFirstPlayer, "?"), "0");
    EXPECT_EQ(after.readString(kOptionsSection, kSecondPlayer, "?"), "1");
    EXPECT_EQ(after.readString(kOptionsSection, kSkill, "?"), "1");
    // Closing writes the defaults back over the damaged text.
    EXPECT_EQ(after.readString(kOptionsSection, kPieces, "?"), "-1");
    EXPECT_EQ(after.readString(kOptionsSection, kBackGroundColor, "?"), "8421504");
}

// Counts the paints a widget gets.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only counts; returning false lets every event, paints included, reach the board.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(GoMokuWindow, AfterAFiveTheBoardIsPaintedAndThenRests)
{
    start();
    PaintCounter counter;
    board()->installEventFilter(&counter);
    int endReports = 0;
    // The window's own end handler is kept and called from the wrapper, so the window still reacts
    // while the reports are counted.
    const auto windowsHandler = board()->OnEndGame;
    board()->OnEndGame = [&](TGsGoStone winner) {
        ++endReports;
        windowsHandler(winner);
    };
    winWithFiveInRowFive();
    QTest::qWait(300);
    EXPECT_GE(counter.paints, 1) << "the five is shown";
    EXPECT_GE(endReports, 2) << "the move and the paint after it both report the end";
    const int paintsSoFar = counter.paints;
    QTest::qWait(300);
    // A paint that asked for another paint would keep this count growing during the second wait.
    EXPECT_EQ(counter.paints, paintsSoFar) << "no paint asks for another";

    // The window acted on the end once: a cursor set afterwards stays until the next game.
    board()->setCursor(Qt::CrossCursor);
    // This paint reports the end once more; the cursor staying a cross shows the window does not
    // act on repeated reports.
    board()->repaint();
    EXPECT_EQ(board()->cursor().shape(), Qt::CrossCursor);
    EXPECT_FALSE(window->SaveItem->isEnabled());
}

TEST_F(GoMokuWindow, AFinishedGameOpenedFromAFileGetsTheArrowAtItsFirstPaint)
{
    start();
    winWithFiveInRowFive();
    const QString path = folder.filePath(QStringLiteral("five.kbg"));
    ASSERT_TRUE(board()->SaveToFile(path));
    window->newGameItem()->trigger();
    // The new game has reset the cursor, so any arrow after the open comes from the loaded
    // position.
    ASSERT_EQ(board()->cursor().shape(), Qt::PointingHandCursor);
    {
        ModalDriver driver;
        typeFileName(driver, path);
        window->OpenItem->trigger();
    }
    // The arrow is set from the end report of a paint, so the test paints before it checks.
    board()->repaint();
    EXPECT_EQ(board()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(GoMokuWindow, AFailedSaveKeepsTheOldPosition)
{
    start();
    click(10, 10);
    const QString path = folder.filePath(QStringLiteral("pos.kbg"));
    ASSERT_TRUE(board()->SaveToFile(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();

    // A second stone, so the position to save differs from the file on disk.
    click(12, 12);
    ModalDriver driver;
    typeFileName(driver, path);
    // The path exists, so saving first asks whether to replace it; Yes goes on to the write.
    driver.when<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); }); // replace it
    driver.answer(QStringLiteral("OK"));
    {
        // The size limit of 100 bytes, below the 746 of a record, makes the write fail only within
        // this block.
        FileSizeLimit fullDisk(100);
        window->SaveItem->trigger();
    }
    EXPECT_EQ(driver.unexpected, 0);
    // Two messages: the replace question and the error naming the path.
    ASSERT_EQ(driver.messages().size(), 2);
    EXPECT_EQ(driver.messages().last().text, QStringLiteral("Az állás nem menthető ide: ") + QDir::toNativeSeparators(path));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The failed save has left the earlier file byte for byte.
    EXPECT_EQ(saved.readAll(), before);
}

TEST_F(GoMokuWindow, SavedWithoutExtensionGetsKbgAndOpensKeepingTheTurnAndCount)
{
    start();
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("saves")));
    click(10, 10); // and the computer's answer at (9, 10)
    // The dialog gets a name with no extension; the file appears with .kbg added.
    const QString path = folder.filePath(QStringLiteral("saves/pos"));
    {
        ModalDriver driver;
        typeFileName(driver, path);
        window->SaveItem->trigger();
        EXPECT_EQ(driver.unexpected, 0);
    }
    QFile saved(path + QStringLiteral(".kbg"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // One record of kRecordSize bytes, opening with the record header text.
    ASSERT_EQ(bytes.size(), 746);
    EXPECT_EQ(bytes.left(13), QByteArray("GsGoMoku.File"));
    EXPECT_EQ(bytes.mid(18, 4), QByteArray("\1\0\2\0", 4)) << "a person and the computer";

    window->newGameItem()->trigger();
    click(1, 1);
    // The count and the side to move of the newer game are noted before the file is opened.
    const int placed = board()->game().placedCount();
    const TGsGoPlayerSequence side = board()->PlayerSequence();
    {
        ModalDriver driver;
        typeFileName(driver, path + QStringLiteral(".kbg"));
        window->OpenItem->trigger();
    }
    EXPECT_EQ(at(10, 10), goPlayer1);
    EXPECT_EQ(at(9, 10), goPlayer2);
    EXPECT_EQ(at(1, 1), goNone);
    // loadRecord yields only a Board, so opening changes the stones while the count and the turn
    // stay as they were.
    EXPECT_EQ(board()->game().placedCount(), placed);
    EXPECT_EQ(board()->PlayerSequence(), side);
}

TEST_F(GoMokuWindow, ADamagedPositionIsRefusedAndChangesNothing)
{
    start();
    click(10, 10);
    const std::string before = board()->game().board().toText();
    // A record of zero bytes except a 7 at offset 50 past byte 24, where the stone values begin;
    // 50 is even, so it is the low byte of a value.
    QByteArray wrongStone(746, '\0');
    wrongStone[24 + 50] = 7;
    const struct { const char *name; QByteArray bytes; const char *says; } cases[] = {
        {"empty.kba", QByteArray(), "rövidebb"},
        {"short.kba", QByteArray(745, '\0'), "rövidebb"},
        {"stone.kba", wrongStone, "érvénytelen"},
    };
    for (const auto &c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        ModalDriver driver;
        driver.answer(QStringLiteral("OK"));
        EXPECT_FALSE(window->openGameFile(path)) << c.name;
        ASSERT_EQ(driver.messages().size(), 1) << c.name;
        EXPECT_TRUE(driver.messages().first().text.contains(QString::fromUtf8(c.says))) << c.name;
        // The board text is compared with the one taken before, so a refused file must leave every
        // square as it was.
        EXPECT_EQ(board()->game().board().toText(), before) << c.name;
    }
    ModalDriver driver;
    driver.answer(QStringLiteral("OK"));
    // A file that does not exist is refused with one message as well.
    EXPECT_FALSE(window->openGameFile(folder.filePath(QStringLiteral("nincs.kba"))));
    EXPECT_EQ(driver.messages().size(), 1);
}

TEST(GoMokuBoardControl, SquaresFollowTheWidthAndTheCursorsTellWhereAStoneMayGo)
{
    QWidget holder;
    holder.resize(600, 600);
    holder.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
    // Created with holder as parent, so holder's destruction at the end of the test deletes it.
    TGsGoMoku &board = *new TGsGoMoku(&holder);
    board.show();
    board.resize(500, 500);
    // (500 - 2 * 2 edge - 2 * 6 margin) div 19 = 25; the board shrinks to fit whole squares.
    EXPECT_EQ(board.squareSize(), 25);
    // 25 × 19 = 475, plus 2 × 8 of edge and margin, gives 491.
    EXPECT_EQ(board.size(), QSize(491, 491));
    board.resize(100, 100);
    EXPECT_EQ(board.squareSize(), 18) << "never smaller than 18";
    // At 100 pixels the square stays 18 and the board grows back to 358.
    EXPECT_EQ(board.size(), QSize(358, 358));
    board.SetMargin(40);
    EXPECT_EQ(board.Margin(), 16);
    board.SetBevel(bvRaised);
    board.SetBevelWidth(9);
    board.SetMargin(2);
    EXPECT_EQ(board.BevelWidth(), 6);
    EXPECT_EQ(board.Margin(), 6) << "a bevel keeps the margin at least its width";

    EXPECT_EQ(board.squareAt(QPoint(2 + 6, 100)), QPoint()) << "the margin is no square";
    EXPECT_EQ(board.squareAt(board.squareRect(19, 1).center()), QPoint(19, 1));
    const QPoint free = board.squareRect(3, 3).center();
    QTest::mouseMove(&board, free);
    // A free square under the mouse gets a bitmap cursor, kept to compare against the occupied
    // square's.
    EXPECT_EQ(board.cursor().shape(), Qt::BitmapCursor);
    const QPixmap canClick = board.cursor().pixmap();
    QTest::mouseClick(&board, Qt::LeftButton, {}, free);
    EXPECT_EQ(board.game().board().at(3, 3), goPlayer1);
    QTest::mouseMove(&board, free + QPoint(1, 0));
    EXPECT_NE(board.cursor().pixmap().toImage(), canClick.toImage()) << "a stone: the other cursor";
    QTest::mouseMove(&board, QPoint(3, 3));
    // (3, 3) lies in the edge and margin, no square, so the plain arrow shows.
    EXPECT_EQ(board.cursor().shape(), Qt::ArrowCursor);
}

// The board with every stone set, for a person to look at: written only when
// KORIMBO_SCREENSHOTS names a folder.
TEST_F(GoMokuWindow, Screenshots)
{
    const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS"));
    // Without the variable the test is skipped, so ordinary runs write no images.
    if (shots.isEmpty())
        GTEST_SKIP() << "KORIMBO_SCREENSHOTS is not set";
    start();
    const int moves[][2] = {{10, 10}, {11, 10}, {9, 11}, {10, 12}, {12, 9}, {8, 12}, {11, 11}};
    for (const auto &m : moves) {
        // The computer's answers may already fill a listed square, and a click there would not
        // place a stone, so occupied ones are passed over.
        if (at(m[0], m[1]) == goNone)
            click(m[0], m[1]);
    }
    window->grab().save(shots + QStringLiteral("/gomoku-own.png"));
    // One picture per stone set, with the board lines switched on for every second one.
    for (int set = 0; set < 4; ++set) {
        window->Options->PiecesList->setCurrentRow(set);
        window->Options->BoardLinesCheckBox->setChecked(set % 2 == 1);
        window->grab().save(shots + QStringLiteral("/gomoku-set%1.png").arg(set + 1));
    }
    // Five stones of the first player in row 3, to show the five's colour.
    for (int x = 3; x <= 7; ++x)
        board()->PlaceStone(x, 3, goPlayer1);
    window->grab().save(shots + QStringLiteral("/gomoku-five.png"));
    // The options window is shown only for its picture and hidden again.
    window->Options->show();
    window->Options->grab().save(shots + QStringLiteral("/gomoku-options.png"));
    window->Options->hide();
}

} // namespace
