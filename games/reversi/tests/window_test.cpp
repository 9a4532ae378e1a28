// The reversi window played as a player plays it: clicks on the board, the computer's answers,
// the ends with their messages, saved games, the options read at the start and written at the
// close.
#include "FileSizeLimit.h"
#include "ModalDriver.h"
#include "ProgramFolder.h"
#include "ReversiBoard.h"
#include "ReversiMainForm.h"
#include "ReversiOptionsForm.h"
#include "ReversiSettings.h"
#include "widgets/StatusBar.h"

#include <QAction>
#include <QButtonGroup>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using reversi::TOptions;

using namespace ReversiSettings;

namespace {

// The start board as toText gives it: X player 1, O player 2, rows top to bottom.
const QString kStartText = QStringLiteral("........\n"
                                          "........\n"
                                          "........\n"
                                          "...XO...\n"
                                          "...OX...\n"
                                          "........\n"
                                          "........\n"
                                          "........\n");

// A ".kbr" file of a board given as eight rows top to bottom ('.', 'X' player 1, 'O' player 2).
QByteArray kbr(const QStringList &rows, bool firstToMove)
{
    // Cells are gathered with the column outer, the column-by-column order of the saved file, and
    // Red and Blue are counted from the same rows so they match the board.
    QByteArray cells;
    int ones = 0, twos = 0;
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r) {
            const QChar ch = rows[r][c];
            cells += ch == 'X' ? '1' : ch == 'O' ? '2' : '0';
            ones += ch == 'X';
            twos += ch == 'O';
        }
    return "[ReversiBoard]\r\n" + cells + "\r\n[WhiteToMove]\r\n" + (firstToMove ? "True" : "False")
           + "\r\n[Scores]\r\nRed: " + QByteArray::number(ones) + "\r\nBlue: " + QByteArray::number(twos) + "\r\n";
}

class ReversiWindow : public ::testing::Test
{
protected:
    ProgramFolder folder;
    std::unique_ptr<TReversiMain> window;

    void start()
    {
        // A startlap program in the folder, so leaving to the main menu has one to start; the
        // options test checks its arguments.
        folder.placeStandIn(QStringLiteral("startlap"));
        window = std::make_unique<TReversiMain>();
        // A fixed seed so the computer's answers repeat from run to run.
        window->Random.setSeed(7);
        window->show();
        // Clicks sent before the window is exposed could miss the board.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void click(int column, int row)
    {
        // The board's own cell centre, so the click lands on the cell whatever the board's size.
        QTest::mouseClick(window->Board, Qt::LeftButton, {}, window->Board->cellCentre(column, row));
    }
    QString boardText() const { return QString::fromStdString(window->game().toText()); }
    QString panel(int i) const { return window->StatusBar1->panelText(i); }
    // Opens a board through the file the player would pick.
    void open(const QStringList &rows, bool firstToMove)
    {
        const QString file = folder.filePath(QStringLiteral("position.kbr"));
        ASSERT_TRUE(writeWholeFile(file, kbr(rows, firstToMove)));
        // Every open rewrites the same position.kbr, so a loop can reuse it.
        ASSERT_TRUE(window->openGameFile(file));
    }
    static void typeFileName(ModalDriver &driver, const QString &path)
    {
        // Answers the next file dialog by picking the path and accepting, as a player typing a
        // name would.
        driver.when<QFileDialog>([path](QFileDialog *dialog) {
            dialog->selectFile(path);
            static_cast<QDialog *>(dialog)->accept();
        });
    }
};

TEST_F(ReversiWindow, MenusPanelsAndTheBoardAsItStarts)
{
    start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Korimbo - Reversi"));
    QStringList items;
    for (QAction *a : window->menuBar()->actions().first()->menu()->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text() + QLatin1Char('|') + a->shortcut().toString());
    EXPECT_EQ(items, (QStringList{"Új játék|Ctrl+N", "Megnyitás|Ctrl+O", "Mentés|Ctrl+S", "-",
                                  "Kilépés a főmenübe|Alt+X"}));
    QStringList bar;
    for (QAction *a : window->menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&Játék", "&Opciók", "&Névjegy"}));
    // The client area the board and status bar fill; the end-to-end test measures the menu bar
    // from its height.
    EXPECT_EQ(window->centralWidget()->size(), QSize(446, 464));
    // Saving is offered only once a move has been made.
    EXPECT_FALSE(window->SaveItem->isEnabled());
    EXPECT_EQ(boardText(), kStartText);
    EXPECT_EQ(panel(0), QStringLiteral("A(z) Első játékos következik"));
    EXPECT_EQ(panel(1), QStringLiteral("Játékállás: Első játékos 2 - 2 Második játékos"));
    EXPECT_EQ(window->Options->windowTitle(), QStringLiteral("Korimbo - Reversi - Opciók"));
    EXPECT_EQ(window->Options->ModeGroup->checkedId(), 0);
}

TEST_F(ReversiWindow, AClickThatFlipsNothingChangesNothingAndTheComputerWaits)
{
    start();
    // (0, 0) and (5, 5) are empty cells that flip nothing, (3, 3) and (4, 3) are occupied.
    for (auto [c, r] : {std::pair{0, 0}, {3, 3}, {4, 3}, {5, 5}}) {
        click(c, r);
        EXPECT_EQ(boardText(), kStartText);
        EXPECT_EQ(window->game().toMove(), 1);
        EXPECT_FALSE(window->SaveItem->isEnabled());
    }
}

TEST_F(ReversiWindow, TheComputerAnswersEveryMoveOfThePerson)
{
    start();
    click(3, 5);
    // The person flipped one disc and the computer one: six discs, the person to move again.
    EXPECT_EQ(window->game().count(1) + window->game().count(2), 6);
    EXPECT_EQ(window->game().toMove(), 1);
    // The person's move enabled saving.
    EXPECT_TRUE(window->SaveItem->isEnabled());
    EXPECT_EQ(panel(0), QStringLiteral("A(z) Első játékos következik"));
    EXPECT_EQ(panel(1), QStringLiteral("Játékállás: Első játékos %1 - %2 Második játékos")
                            .arg(window->game().count(1))
                            .arg(window->game().count(2)));
}

TEST_F(ReversiWindow, TwoPersonsTakeTurnsAndTheComputerStaysOut)
{
    // Written before start so the window reads mode 1 as it opens.
    folder.settings().writeInteger(kOptionsSection, kGameMode, 1);
    start();
    EXPECT_EQ(window->Options->ModeGroup->checkedId(), 1);
    click(3, 5);
    EXPECT_EQ(window->game().toMove(), 2);
    // Four discs plus the person's one, with no answer from the computer.
    EXPECT_EQ(window->game().count(1) + window->game().count(2), 5);
    EXPECT_EQ(panel(0), QStringLiteral("A(z) Második játékos következik"));
}

TEST_F(ReversiWindow, TheComputerMovesAgainWhenThePersonMustPass)
{
    start();
    // The person's only move is (1, 0); whatever the computer answers, the person then has no
    // move, so the computer moves again at once.
    open({"O.OX....", "O.......", "X..O....", "........", "........", "........", "........", "........"}, true);
    ModalDriver driver; // a message, should the game end
    click(1, 0);
    EXPECT_GE(window->game().count(1) + window->game().count(2), 6 + 1 + 2);
    EXPECT_TRUE(window->game().over() || window->game().toMove() == 1);
}

TEST_F(ReversiWindow, TakingTheLastDiscEndsTheGameAtOnce)
{
    start();
    // X beside O's only disc: (2, 0) flips it and O has none left.
    open({"XO......", "........", "........", "........", "........", "........", "........", "........"}, true);
    ModalDriver driver;
    driver.answer(QStringLiteral("OK"));
    click(2, 0);
    EXPECT_EQ(driver.messageTexts(), QStringList{QStringLiteral("Gratulálok, nyertél!")});
    EXPECT_EQ(driver.messages().value(0).title, QStringLiteral("Információ"));
    // A wiped-out end empties the turn panel, where the counted ends show the game-over text.
    EXPECT_EQ(panel(0), QString());
    EXPECT_EQ(panel(1), QStringLiteral("Játékállás: Első játékos 3 - 0 Második játékos"));
    EXPECT_FALSE(window->SaveItem->isEnabled());
    // Nothing moves any more until a new game.
    click(3, 0);
    EXPECT_EQ(window->game().count(1), 3);
    window->newGameItem()->trigger();
    EXPECT_EQ(boardText(), kStartText);
    EXPECT_EQ(panel(0), QStringLiteral("A(z) Első játékos következik"));
}

TEST_F(ReversiWindow, CountedEndsSayGameOverWithTheMessageOfTheMode)
{
    struct Case
    {
        int mode;
        QStringList rows;
        QString message;
    };
    const QStringList full = {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX",
                              "XXOOOOOO", "XXOOOOOO", "XXOOOOOO", ".OXXXXXX"};
    const QStringList stuck = {"XXXXXXXO", "XXXXXXXX", "XXXXXXXX", ".XXXXXXX",
                               ".XXXXXXX", ".OXXXXXX", "XXXXXXXX", "XXXXXXXX"};
    const QStringList level = {"XXOOOOOO", "XXOOOOOO", "XXOOOOOO", "XXOOOOOO",
                               "XXXXXOOO", "XXXXXOOO", "XXXXXXOO", ".OXXXXXX"};
    // full: X's (0, 7) makes it 46 to 18; stuck: X's (0, 5) leaves two cells neither side can use,
    // 61 to 1; level: 32 to 32. Mode 0 words the win for the person, mode 1 names the first
    // player.
    const Case cases[] = {
        {0, full, QStringLiteral("Gratulálok, nyertél!")},
        {1, full, QStringLiteral("Az első játékos nyert!")},
        {0, stuck, QStringLiteral("Gratulálok, nyertél!")},
        {1, level, QStringLiteral("Döntetlen!")},
    };
    start();
    for (const Case &c : cases) {
        // Each case picks its mode on the window's options form before opening its board.
        window->Options->ModeGroup->button(c.mode)->setChecked(true);
        open(c.rows, true);
        ModalDriver driver;
        driver.answer(QStringLiteral("OK"));
        // The one cell that ends each board: (0, 5) on stuck, (0, 7) otherwise.
        click(0, c.rows == stuck ? 5 : 7);
        EXPECT_EQ(driver.messageTexts(), QStringList{c.message}) << c.message.toStdString();
        EXPECT_EQ(panel(0), QStringLiteral("Játék vége!"));
        EXPECT_FALSE(window->SaveItem->isEnabled());
    }
}

TEST_F(ReversiWindow, SavedGameOpensAgainWithItsScore)
{
    start();
    click(3, 5);
    const QString before = boardText();
    const int toMove = window->game().toMove();

    ModalDriver driver;
    // The name is given without an extension and the file appears as mine.kbr.
    typeFileName(driver, folder.filePath(QStringLiteral("mine")));
    window->SaveItem->trigger();
    const QString file = folder.filePath(QStringLiteral("mine.kbr"));
    const QByteArray saved = readWholeFile(file);
    ASSERT_TRUE(saved.startsWith("[ReversiBoard]\r\n")) << saved.toStdString();
    // After the computer's answer the person moves next, so WhiteToMove is True.
    EXPECT_TRUE(saved.contains("\r\n[WhiteToMove]\r\nTrue\r\n[Scores]\r\nRed: "));

    window->newGameItem()->trigger();
    EXPECT_EQ(boardText(), kStartText);
    typeFileName(driver, file);
    window->OpenItem->trigger();
    EXPECT_EQ(boardText(), before);
    EXPECT_EQ(window->game().toMove(), toMove);

    // A game of 35 red and 29 blue discs shows that score; its board is full, so it is over.
    const QString full = folder.filePath(QStringLiteral("full.kbr"));
    // 35 + 29 fill all 64 cells, so opening this file ends the game at once.
    ASSERT_TRUE(writeWholeFile(full, "[ReversiBoard]\r\n" + QByteArray(35, '1') + QByteArray(29, '2')
                                         + "\r\n[WhiteToMove]\r\nFalse\r\n[Scores]\r\nRed: 35\r\nBlue: 29\r\n"));
    typeFileName(driver, full);
    // OK is queued before the open, since the end message appears inside it.
    driver.answer(QStringLiteral("OK"));
    window->OpenItem->trigger();
    EXPECT_EQ(panel(1), QStringLiteral("Játékállás: Első játékos 35 - 29 Második játékos"));
    EXPECT_EQ(panel(0), QStringLiteral("Játék vége!"));
    EXPECT_EQ(driver.messageTexts(), QStringList{QStringLiteral("Gratulálok, nyertél!")});
}

TEST_F(ReversiWindow, AnOpenedPositionIsJudgedAsAfterAMove)
{
    struct Case
    {
        const char *what;
        int mode;
        QStringList rows;
        bool firstToMove;
        QString message; // empty: the game goes on
        QString turnPanel;
        int discs;       // on the board afterwards
    };
    const QStringList rest(7, QStringLiteral("........"));
    // OX with X to move: X bounds nothing, O can take (2, 0). With two persons the turn passes to
    // O, 2 discs; against the computer it moves at once and wipes X out, 3 discs, turn panel
    // empty. X.O over X: no cell bounds a run for either side, so the counts end it 2 to 1. The
    // computer's turn in the file: it plays on opening, 5 discs.
    const Case cases[] = {
        // Player 1 cannot move, player 2 can.
        {"the second person moves", 1, QStringList{"OX......"} + rest, true, {},
         QStringLiteral("A(z) Második játékos következik"), 2},
        {"the computer moves at once and takes the last disc", 0, QStringList{"OX......"} + rest, true,
         QStringLiteral("Sajnos vesztettél!"), QString(), 3},
        // Neither side can move: the counts decide.
        {"nobody can move", 0, QStringList{"X.O....."} + QStringList{"X......."} + QStringList(6, "........"), true,
         QStringLiteral("Gratulálok, nyertél!"), QStringLiteral("Játék vége!"), 3},
        // The computer is to move in the file.
        {"the computer's turn", 0,
         QStringList{"........", "........", "........", "...XO...", "...OX...", "........", "........", "........"}, false,
         {}, QStringLiteral("A(z) Első játékos következik"), 5},
    };
    start();
    for (const Case &c : cases) {
        window->Options->ModeGroup->button(c.mode)->setChecked(true);
        ModalDriver driver;
        // OK is queued only where an end message is expected.
        if (!c.message.isEmpty())
            driver.answer(QStringLiteral("OK"));
        open(c.rows, c.firstToMove);
        EXPECT_EQ(driver.messageTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.what;
        EXPECT_EQ(panel(0), c.turnPanel) << c.what;
        EXPECT_EQ(window->game().count(1) + window->game().count(2), c.discs) << c.what;
        EXPECT_EQ(window->game().over(), !c.message.isEmpty()) << c.what;
    }
}

TEST_F(ReversiWindow, AFailedSaveKeepsTheOldSavedGame)
{
    start();
    click(3, 5);
    const QString file = folder.filePath(QStringLiteral("kept.kbr"));
    // A full board of X that must survive the failed save byte for byte.
    const QByteArray old = kbr(QStringList(8, QStringLiteral("XXXXXXXX")), true);
    ASSERT_TRUE(writeWholeFile(file, old));
    ModalDriver driver;
    driver.answer(QStringLiteral("OK"));
    {
        // While this limit is in scope the save fails; the block ends it before the second save.
        FileSizeLimit fullDisk(8);
        EXPECT_FALSE(window->saveGameFile(file));
    }
    EXPECT_EQ(readWholeFile(file), old);
    ASSERT_EQ(driver.messages().size(), 1);
    EXPECT_TRUE(driver.messages()[0].text.startsWith(QStringLiteral("A játék nem menthető ide: ")));
    EXPECT_TRUE(window->saveGameFile(file)) << "with room on the disk";
    // With the limit gone the file holds exactly the game's toFile text.
    EXPECT_EQ(readWholeFile(file), QByteArray::fromStdString(window->game().toFile()));
}

TEST_F(ReversiWindow, DamagedFilesAreRefusedWithAMessageAndChangeNothing)
{
    start();
    click(3, 5);
    const QString before = boardText();
    const QString panelsBefore = panel(0) + panel(1);
    // A board of four cells, a file cut off after WhiteToMove, 64 cells of digit 7, and bytes that
    // are no saved game at all.
    const QByteArray files[] = {
        "[ReversiBoard]\r\n0000\r\n[WhiteToMove]\r\nTrue\r\n[Scores]\r\nRed: 2\r\nBlue: 2\r\n",
        "[ReversiBoard]\r\n" + QByteArray(64, '0') + "\r\n[WhiteToMove]\r\n",
        "[ReversiBoard]\r\n" + QByteArray(64, '7') + "\r\n[WhiteToMove]\r\nTrue\r\n[Scores]\r\nRed: 0\r\nBlue: 0\r\n",
        "\xff\xfe garbage",
    };
    for (const QByteArray &bytes : files) {
        const QString file = folder.filePath(QStringLiteral("bad.kbr"));
        ASSERT_TRUE(writeWholeFile(file, bytes));
        ModalDriver driver;
        driver.answer(QStringLiteral("OK"));
        EXPECT_FALSE(window->openGameFile(file));
        ASSERT_EQ(driver.messages().size(), 1);
        EXPECT_EQ(driver.messages()[0].title, QStringLiteral("Hiba"));
        EXPECT_TRUE(driver.messages()[0].text.startsWith(QStringLiteral("A mentett játék nem nyitható meg")));
        EXPECT_EQ(boardText(), before);
        EXPECT_EQ(panel(0) + panel(1), panelsBefore);
        // Saving stays enabled since the move made before still stands.
        EXPECT_TRUE(window->SaveItem->isEnabled());
    }
}

TEST_F(ReversiWindow, OptionsReadAtStartAndWrittenAtTheClose)
{
    Settings cfg = folder.settings();
    // Colours are 0x00BBGGRR: 65535 has red and green full, yellow; 16777215 is white.
    cfg.writeInteger(kOptionsSection, kFirstPlayerColor, 65535);
    cfg.writeInteger(kOptionsSection, kSecondPlayerColor, 16777215);
    cfg.writeString(kOptionsSection, kGameMode, QStringLiteral("yes")); // damaged: the default
    start();
    EXPECT_EQ(window->Options->ModeGroup->checkedId(), 0);
    EXPECT_EQ(window->Board->playerColor(1), QColor(Qt::yellow));
    EXPECT_EQ(window->Board->playerColor(2), QColor(Qt::white));
    // 8421504 and 32768 are the defaults, 0x808080 grey and 0x008000 green.
    EXPECT_EQ(window->Board->backgroundColor(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(window->Board->fieldColor(), QColor(0, 128, 0)) << "the game's green circles";

    // The field colour chosen in the options: the colour dialog starts at the current colour.
    ModalDriver driver;
    QColor offered;
    // The colour dialog's answer is registered inside the options form's, so it is waiting when
    // FieldColorButton opens it from within that modal form.
    driver.when<TOptions>([&driver, &offered](TOptions *options) {
        driver.when<QColorDialog>([&offered](QColorDialog *dialog) {
            offered = dialog->currentColor();
            // Stored as 128 << 16 = 8388608.
            dialog->setCurrentColor(QColor(0, 0, 128));
            dialog->accept();
        });
        options->ModeGroup->button(1)->click();
        options->FieldColorButton->click();
        options->OkButton->click();
    });
    window->optionsItem()->trigger();
    EXPECT_TRUE(driver.waitUntilDone());
    EXPECT_EQ(offered, QColor(0, 128, 0));
    EXPECT_EQ(window->Board->fieldColor(), QColor(0, 0, 128));
    EXPECT_EQ(window->mode(), reversi::Mode::PersonVsPerson);
    EXPECT_FALSE(folder.settings().valueExists(kOptionsSection, kFieldColor)) << "written at the close only";

    window->leaveItem()->trigger();
    Settings after = folder.settings();
    // The three keys written before start keep their places; the close adds BackGroundColor and
    // FieldColor after them.
    EXPECT_EQ(after.readSection(kOptionsSection),
              (QStringList{"FirstPlayerColor", "SecondPlayerColor", "GameMode", "BackGroundColor", "FieldColor"}));
    EXPECT_EQ(after.readString(kOptionsSection, kGameMode, "?"), "1");
    EXPECT_EQ(after.readString(kOptionsSection, kFieldColor, "?"), "8388608");
    EXPECT_EQ(after.readString(kOptionsSection, kBackGroundColor, "?"), "8421504");
    EXPECT_EQ(after.readString(kOptionsSection, kFirstPlayerColor, "?"), "65535");
    const auto started = folder.started(QStringLiteral("startlap"));
    ASSERT_TRUE(started.has_value());
    // Leaving starts the main menu program with novercheck.
    EXPECT_EQ(started->args, QStringList{QStringLiteral("novercheck")});
}

// The board for a person to look at: written only when KORIMBO_SCREENSHOTS names a folder.
TEST_F(ReversiWindow, Screenshot)
{
    const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS"));
    if (shots.isEmpty())
        GTEST_SKIP() << "KORIMBO_SCREENSHOTS is not set";
    Settings cfg = folder.settings();
    cfg.writeInteger(kOptionsSection, kFirstPlayerColor, 255);
    cfg.writeInteger(kOptionsSection, kSecondPlayerColor, 16711680);
    // Written out so the picture shows red and blue discs on green.
    cfg.writeInteger(kOptionsSection, kFieldColor, 32768);
    start();
    click(3, 5);
    click(2, 2);
    // Lets the window paint the two moves before it is grabbed.
    QApplication::processEvents();
    window->grab().save(shots + QStringLiteral("/reversi.png"));
    window->Options->grab().save(shots + QStringLiteral("/reversi-options.png"));
}

} // namespace
