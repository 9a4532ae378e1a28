// The checkers window played as a player plays it: clicks on the board, the moves window, the
// options read at the start and written at the close, games saved and opened, damaged files
// refused, the messages at the end of a game.
#include "CheckersGrid.h"
#include "CheckersMainForm.h"
#include "CheckersMovesForm.h"
#include "CheckersOptionsForm.h"
#include "CheckersPieces.h"
#include "CheckersSettings.h"
#include "FileSizeLimit.h"
#include "ModalDriver.h"
#include "ProgramFolder.h"
#include "app/WindowLook.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace CheckersSettings;

// PrintTo must sit in QString's own namespace for argument-dependent lookup to find it. Only then
// does gtest print a mismatched QString as readable text rather than raw bytes.
QT_BEGIN_NAMESPACE
// Texts in failure messages as text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Blue men fill the dark squares of rows 0 to 2 and red men those of rows 5 to 7. The start test
// checks that the window opens with exactly this board.
const QByteArray kInitialBoard = " o o o oo o o o  o o o o                x x x x  x x x xx x x x ";

// Cell i is read from row i/8, column i%8, so the text has the same index order as the board bytes
// in a saved file.
QString boardText(const TCheckersGrid *grid)
{
    QString s;
    for (int i = 0; i < 64; ++i)
        s += QChar::fromLatin1(grid->cell(i / 8, i % 8));
    return s;
}

// Eight rows of eight characters, "." for an empty square.
QByteArray rows(std::initializer_list<const char *> lines)
{
    QByteArray b;
    for (const char *l : lines)
        b += l;
    // rows() does not check lengths; eight rows of eight characters give the 64 a board needs.
    b.replace('.', ' ');
    return b;
}

// An empty side leaves out the True/False line, which is how a game saved after its end looks.
QByteArray savedGame(const QByteArray &board, const QByteArray &side, const QList<QByteArray> &moves = {})
{
    QByteArray bytes = "[CheckersBoard]\r\n" + board + "\r\n[WhiteToMove]\r\n";
    if (!side.isEmpty())
        bytes += side + "\r\n";
    bytes += "[Moves]\r\n";
    for (const QByteArray &m : moves)
        bytes += m + "\r\n";
    return bytes;
}

class CheckersWindow : public ::testing::Test
{
protected:
    // Each test gets its own folder. The window is built only by start(), so a test can write
    // settings before the window reads them.
    ProgramFolder folder;
    std::unique_ptr<TCheckersMain> window;

    void start()
    {
        // This puts a program named startlap in the folder. Leaving the game starts it, which the
        // options test checks.
        folder.placeStandIn(QStringLiteral("startlap"));
        window = std::make_unique<TCheckersMain>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void clickCell(int row, int column)
    {
        // The click lands in the middle of the cell: with c as the cell size, row 5, column 0 is
        // clicked at (c/2, 5c + c/2) within the grid.
        const int c = TCheckersGrid::kCell;
        QTest::mouseClick(window->Grid, Qt::LeftButton, Qt::NoModifier, QPoint(column * c + c / 2, row * c + c / 2));
    }
    void move(int r1, int c1, int r2, int c2)
    {
        clickCell(r1, c1);
        clickCell(r2, c2);
    }
    QString file(const QString &name) { return folder.filePath(name); }
    bool writeFile(const QString &name, const QByteArray &bytes) { return writeWholeFile(file(name), bytes); }
    // Mode 1 is checked: the capture and crown tests play both sides with clicks, and no computer
    // answer follows.
    void personPerson() { window->Options->ModeGroup->button(1)->setChecked(true); }
    static void typeFileName(ModalDriver &driver, const QString &path)
    {
        // This answers the next file dialog by choosing the given path and accepting it, as if it
        // had been typed.
        driver.when<QFileDialog>([path](QFileDialog *dialog) {
            dialog->selectFile(path);
            static_cast<QDialog *>(dialog)->accept();
        });
    }
};

} // namespace

TEST_F(CheckersWindow, StartsWithTheBoardMenusAndMovesWindow)
{
    start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Korimbo - Dáma"));
    QStringList items;
    for (QAction *a : window->menuBar()->actions().first()->menu()->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text() + QLatin1Char(' ') + a->shortcut().toString());
    EXPECT_EQ(items, (QStringList{"Új játék Ctrl+N", "Megnyitás Ctrl+O", "Mentés Ctrl+S", "-", "Főmenü Alt+X"}));
    EXPECT_FALSE(window->SaveItem->isEnabled());
    // The grid sits inside the panel with a 24-pixel border: 24 + 360 + 24 is 408, within the
    // panel's 417.
    EXPECT_EQ(window->Panel->geometry(), QRect(0, 0, 417, 417));
    EXPECT_EQ(window->Grid->geometry(), QRect(24, 24, 360, 360));
    EXPECT_EQ(boardText(window->Grid), QString::fromLatin1(kInitialBoard));
    EXPECT_EQ(window->statusText(), QStringLiteral("Válaszd ki a bábut amivel lépni kívánsz!"));
    ASSERT_EQ(window->Coordinates.size(), 32);
    for (QLabel *l : window->Coordinates)
        EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(window->Coordinates[0]->text(), "1");
    EXPECT_EQ(window->Coordinates[31]->text(), "8");
    EXPECT_TRUE(window->Moves->isVisible()) << "Lépések mutatása is on by default";
    EXPECT_EQ(window->Moves->windowTitle(), QStringLiteral("Lépések"));
    // The moves window stands 184 pixels to the left of the main window's frame.
    EXPECT_EQ(window->Moves->pos(), window->frameGeometry().topLeft() - QPoint(184, 0));
    // close() returns false because the window refuses to close; only the option can hide it.
    EXPECT_FALSE(window->Moves->close()) << "only the option hides it";
    EXPECT_TRUE(window->Moves->isVisible());
    // A missing colour setting still gives a board whose squares can be told apart.
    EXPECT_NE(window->Grid->lightColour(), window->Grid->darkColour());
    EXPECT_NE(window->BorderColor, window->BorderFontColor);
}

TEST_F(CheckersWindow, ClicksPlayAMoveAndTheComputerAnswers)
{
    start();
    // Row 4 is empty at the start, and (2,1) holds a blue man, which cannot be chosen while red is
    // to move.
    clickCell(4, 1); // an empty square: nothing
    EXPECT_EQ(window->statusText(), QStringLiteral("Válaszd ki a bábut amivel lépni kívánsz!"));
    clickCell(2, 1); // a blue piece while red is to move: nothing
    EXPECT_EQ(window->statusText(), QStringLiteral("Válaszd ki a bábut amivel lépni kívánsz!"));
    clickCell(5, 0);
    EXPECT_EQ(window->statusText(), QStringLiteral("Válaszd ki a mezőt ahova lépni kívánsz!"));
    EXPECT_TRUE(window->Play.highlight());
    clickCell(5, 0); // the same square again takes the choice back
    EXPECT_EQ(window->statusText(), QStringLiteral("Válaszd ki a bábut amivel lépni kívánsz!"));
    EXPECT_FALSE(window->Play.highlight());

    move(5, 0, 4, 1);
    // The red move (5,0) to (4,1) is written one-based as 6,1 - 5,2. The computer's answer, (2,7)
    // to (3,6), is indented by 18 spaces.
    EXPECT_EQ(window->movesShown(), (QStringList{"1. 6,1 - 5,2", "                  2. 3,8 - 4,7"}));
    EXPECT_EQ(window->Grid->cell(4, 1), 'x');
    EXPECT_EQ(window->Grid->cell(3, 6), 'o');
    EXPECT_TRUE(window->SaveItem->isEnabled());
    EXPECT_EQ(window->statusText(), QStringLiteral("Válaszd ki a bábut amivel lépni kívánsz!"));

    window->newGameItem()->trigger();
    // A new game clears the moves and disables saving until a move is made.
    EXPECT_TRUE(window->movesShown().isEmpty());
    EXPECT_FALSE(window->SaveItem->isEnabled());
    EXPECT_EQ(boardText(window->Grid), QString::fromLatin1(kInitialBoard));
}

TEST_F(CheckersWindow, ASimpleMoveWhileACaptureExistsIsRefused)
{
    start();
    personPerson();
    // The red man at (4,1) can take the blue man at (3,2). The simple step (6,5) to (5,6) must
    // therefore be refused with a message box, leaving the board, the moves and the save item as
    // they were.
    const QByteArray board = rows({"........", "........", "........", "..o.....", ".x......", "........", ".....x..", "o......."});
    ASSERT_TRUE(writeFile("capture.kbd", savedGame(board, "True")));
    ASSERT_TRUE(window->openGameFile(file("capture.kbd")));
    ModalDriver driver;
    driver.answer(QStringLiteral("OK"));
    move(6, 5, 5, 6);
    EXPECT_EQ(driver.messageTexts(), QStringList{"Hibás lépés!"});
    EXPECT_EQ(boardText(window->Grid), QString::fromLatin1(board));
    EXPECT_FALSE(window->SaveItem->isEnabled());
    EXPECT_TRUE(window->movesShown().isEmpty());
}

TEST_F(CheckersWindow, AMultipleCaptureByACrownedManAndTheVerdict)
{
    start();
    personPerson();
    // Red jumps to the top row, is crowned, jumps back down; blue is then left with one piece
    // that cannot move.
    const QByteArray board = rows({"........", "..o.o...", ".x......", "........", "........", "........", "........", "o......."});
    // The two move lines in the file make the next move number 3.
    ASSERT_TRUE(writeFile("crown.kbd", savedGame(board, "True", {"1. 6,1 - 5,2", "                  2. 3,2 - 4,1"})));
    ASSERT_TRUE(window->openGameFile(file("crown.kbd")));
    // Jumping over (1,2) lands on the top row, so the man is crowned as 'X'.
    move(2, 1, 0, 3);
    EXPECT_EQ(window->Grid->cell(0, 3), 'X');
    EXPECT_EQ(window->movesShown().last(), QStringLiteral("3. 3,2 - 1,4"));
    ModalDriver driver;
    driver.answer(QStringLiteral("OK"));
    // The king jumps (1,4) and lands on (2,5). Blue's only piece left, on (7,0), cannot move.
    move(0, 3, 2, 5);
    EXPECT_EQ(window->movesShown().last(), QStringLiteral("4. 1,4 - 3,6"));
    EXPECT_EQ(driver.messageTexts(), QStringList{"Döntetlen!"}) << "one piece each, blue cannot move";
    EXPECT_EQ(window->statusText(), QStringLiteral("Játék vége!"));
    EXPECT_FALSE(window->SaveItem->isEnabled());
    clickCell(2, 5);
    EXPECT_EQ(window->statusText(), QStringLiteral("Játék vége!")) << "no piece can be chosen after the end";
}

TEST_F(CheckersWindow, TheComputerStuckWithLessMaterialLoses)
{
    start();
    // Red (5,2) jumps blue (4,3). Blue, played by the computer, is left with only the man at
    // (7,0), which cannot move, against two red pieces. That counts as a win for the player.
    const QByteArray board = rows({"........", "........", "........", "........", "...o....", "..x.....", ".......x", "o......."});
    ASSERT_TRUE(writeFile("win.kbd", savedGame(board, "True")));
    ASSERT_TRUE(window->openGameFile(file("win.kbd")));
    ModalDriver driver;
    driver.answer(QStringLiteral("OK"));
    move(5, 2, 3, 4);
    EXPECT_EQ(driver.messageTexts(), QStringList{"Gratulálok, nyertél!"});
    EXPECT_EQ(window->statusText(), QStringLiteral("Játék vége!"));
}

// Red takes blue's last movable piece: blue, left with a man on the bottom row, cannot move.
const QByteArray kRedWinsInOne =
    rows({"........", "........", "........", "........", "...o....", "..x.....", ".......x", "o......."});

TEST_F(CheckersWindow, TheVerdictComesBeforeGameOverInTheStatus)
{
    start();
    ASSERT_TRUE(writeFile("win.kbd", savedGame(kRedWinsInOne, "True")));
    ASSERT_TRUE(window->openGameFile(file("win.kbd")));
    QString statusUnderTheBox;
    ModalDriver driver;
    // The status is read while the box is open: it still shows the piece prompt. The game-over
    // text appears only after the box is closed.
    driver.when<QMessageBox>([this, &statusUnderTheBox](QWidget *box) {
        statusUnderTheBox = window->statusText();
        ModalDriver::click(QStringLiteral("OK"))(box);
    });
    move(5, 2, 3, 4);
    EXPECT_EQ(driver.messageTexts(), QStringList{"Gratulálok, nyertél!"});
    EXPECT_EQ(statusUnderTheBox, QStringLiteral("Válaszd ki a bábut amivel lépni kívánsz!"));
    EXPECT_EQ(window->Grid->cell(3, 4), 'x') << "the box stands over the final position";
    EXPECT_EQ(window->statusText(), QStringLiteral("Játék vége!"));
}

TEST_F(CheckersWindow, AnEndedGameStaysOverWhenAFileGivesNoSideToMove)
{
    start();
    ASSERT_TRUE(writeFile("win.kbd", savedGame(kRedWinsInOne, "True")));
    ASSERT_TRUE(window->openGameFile(file("win.kbd")));
    {
        ModalDriver driver;
        driver.answer(QStringLiteral("OK"));
        move(5, 2, 3, 4);
        // The verdict puts the game in the blocked state.
        ASSERT_EQ(window->Play.game.state, checkers::TCheckers::OBlocked);
    }
    // The same final position, saved after its end: no "True"/"False" line. Red could still move
    // here, but the game is over and stays over.
    const QByteArray ended =
        rows({"........", "........", "........", "....x...", "........", "........", ".......x", "o......."});
    ASSERT_TRUE(writeFile("ended.kbd", savedGame(ended, QByteArray(), {"1. 6,3 - 4,5"})));
    // The driver is set up before opening, because opening the finished game shows the verdict
    // again.
    ModalDriver driver;
    driver.answer(QStringLiteral("OK"));
    ASSERT_TRUE(window->openGameFile(file("ended.kbd")));
    EXPECT_EQ(window->Play.game.state, checkers::TCheckers::OBlocked);
    EXPECT_EQ(driver.messageTexts(), QStringList{"Gratulálok, nyertél!"});
    EXPECT_EQ(window->statusText(), QStringLiteral("Játék vége!"));
    EXPECT_EQ(boardText(window->Grid), QString::fromLatin1(ended));
    clickCell(3, 4);
    EXPECT_EQ(window->statusText(), QStringLiteral("Játék vége!")) << "no piece can be chosen";
    EXPECT_FALSE(window->Play.highlight());
}

TEST_F(CheckersWindow, TheComputerKeepsItsRememberedSquareOverANewGameAndAnOpenedOne)
{
    start();
    move(5, 0, 4, 1);
    // After the computer's first answer the window has a remembered square. Neither a new game nor
    // an opened file resets it.
    const std::optional<checkers::Square> remembered = window->Play.rememberedSquare();
    ASSERT_TRUE(remembered.has_value()) << "the computer has answered";
    window->newGameItem()->trigger();
    EXPECT_EQ(window->Play.rememberedSquare(), remembered);
    ASSERT_TRUE(writeFile("blue.kbd", savedGame(kInitialBoard, "True")));
    ASSERT_TRUE(window->openGameFile(file("blue.kbd")));
    EXPECT_EQ(window->Play.rememberedSquare(), remembered);
}

TEST_F(CheckersWindow, MovesLinesKeepTheirBytesInTheEightBitCodePage)
{
    start();
    // All 128 high bytes go into one move line. Saving must write back the same bytes that were
    // read.
    QByteArray everyHighByte;
    for (int b = 0x80; b <= 0xFF; ++b)
        everyHighByte += char(b);
    const QByteArray bytes =
        savedGame(kInitialBoard, "True", {"1. 6,1 - 5,2 \xF5\xFB", "                  2. 3,2 - 4,1 " + everyHighByte});
    ASSERT_TRUE(writeFile("accents.kbd", bytes));
    ASSERT_TRUE(window->openGameFile(file("accents.kbd")));
    // The test expects bytes F5 and FB to be shown as the two accented letters in the expected
    // text.
    EXPECT_EQ(window->movesShown().value(0), QStringLiteral("1. 6,1 - 5,2 őű"));
    ASSERT_TRUE(window->saveGameFile(file("again.kbd")));
    EXPECT_EQ(readWholeFile(file("again.kbd")), bytes);
}

TEST_F(CheckersWindow, AFailedSaveKeepsTheOldSavedGame)
{
    start();
    move(5, 0, 4, 1);
    const QByteArray old = savedGame(kInitialBoard, "True");
    ASSERT_TRUE(writeFile("kept.kbd", old));
    ModalDriver driver;
    driver.answer(QStringLiteral("OK"));
    {
        // While fullDisk is in scope the save is expected to fail. The old file must stay byte for
        // byte and a single error box must appear.
        FileSizeLimit fullDisk(8);
        EXPECT_FALSE(window->saveGameFile(file("kept.kbd")));
    }
    EXPECT_EQ(readWholeFile(file("kept.kbd")), old);
    ASSERT_EQ(driver.messages().size(), 1);
    EXPECT_TRUE(driver.messageTexts().first().startsWith(QStringLiteral("A játszma nem menthető ide: ")));
    // With room on the disk the same save goes through.
    EXPECT_TRUE(window->saveGameFile(file("kept.kbd")));
    EXPECT_NE(readWholeFile(file("kept.kbd")), old);
}

TEST_F(CheckersWindow, SavedGameOpensWithBoardSideAndMovesAndNumbersOn)
{
    start();
    personPerson();
    move(5, 0, 4, 1);
    move(2, 1, 3, 0);
    // The path has no extension; the save adds .kbd, as the read below shows.
    const QString path = file("saved");
    {
        ModalDriver driver;
        typeFileName(driver, path);
        window->SaveItem->trigger();
        EXPECT_EQ(driver.titles(), QStringList{"Korimbo - Dáma - Mentés..."});
    }
    const QByteArray bytes = readWholeFile(path + QStringLiteral(".kbd"));
    QByteArray afterTwo = kInitialBoard;
    // Indexes are 8·row + column: red moved (5,0) to (4,1) and blue moved (2,1) to (3,0).
    afterTwo[5 * 8 + 0] = ' ';
    afterTwo[4 * 8 + 1] = 'x';
    afterTwo[2 * 8 + 1] = ' ';
    afterTwo[3 * 8 + 0] = 'o';
    // After one move each, red is to move again, so the file says True.
    EXPECT_EQ(bytes, savedGame(afterTwo, "True", {"1. 6,1 - 5,2", "                  2. 3,2 - 4,1"}));
    EXPECT_TRUE(window->SaveItem->isEnabled()) << "Mentés stays enabled";

    window->newGameItem()->trigger();
    {
        ModalDriver driver;
        typeFileName(driver, path + QStringLiteral(".kbd"));
        window->OpenItem->trigger();
        EXPECT_EQ(driver.titles(), QStringList{"Korimbo - Dáma - Megnyitás"});
    }
    EXPECT_EQ(boardText(window->Grid), QString::fromLatin1(afterTwo));
    EXPECT_EQ(window->movesShown(), (QStringList{"1. 6,1 - 5,2", "                  2. 3,2 - 4,1"}));
    EXPECT_EQ(window->Play.game.state, checkers::TCheckers::XToMove);

    // A file whose last line is move 12 goes on with 13.
    QList<QByteArray> twelve;
    // Odd-numbered lines start at the margin and even-numbered ones are indented by 18 spaces. The
    // move texts are never checked against the board; only the last number matters.
    for (int i = 1; i <= 12; ++i)
        twelve << (i % 2 ? QByteArray() : QByteArray(18, ' ')) + QByteArray::number(i) + ". 1,1 - 1,1";
    ASSERT_TRUE(writeFile("twelve.kbd", savedGame(kInitialBoard, "False", twelve)));
    ASSERT_TRUE(window->openGameFile(file("twelve.kbd")));
    EXPECT_EQ(window->Play.game.state, checkers::TCheckers::OToMove);
    move(2, 1, 3, 0);
    // Move 13 is odd but indented, because blue made it: the indent follows the side to move, not
    // the number.
    EXPECT_EQ(window->movesShown().last(), QStringLiteral("                  13. 3,2 - 4,1"));
    EXPECT_EQ(window->movesShown().size(), 13);
}

TEST_F(CheckersWindow, OpeningWithTheComputerToMoveLetsItMove)
{
    start();
    ASSERT_TRUE(writeFile("blue.kbd", savedGame(kInitialBoard, "False")));
    ASSERT_TRUE(window->openGameFile(file("blue.kbd")));
    // In the default mode the computer plays blue. Opening with blue to move makes it move at
    // once, numbered 1 because the file has no moves.
    EXPECT_EQ(window->movesShown(), QStringList{"                  1. 3,8 - 4,7"});
    EXPECT_EQ(window->Play.game.state, checkers::TCheckers::XToMove);
}

TEST_F(CheckersWindow, DamagedFilesAreRefusedAndTheGameStaysAsItWas)
{
    start();
    move(5, 0, 4, 1);
    const QString before = boardText(window->Grid);
    const QStringList movesBefore = window->movesShown();
    QByteArray kingOnLight = kInitialBoard;
    kingOnLight[0] = 'X';
    struct Case
    {
        const char *name;
        QByteArray bytes;
        const char *reason;
    };
    const Case cases[] = {
        {"short.kbd", "[CheckersBoard]\r\n" + kInitialBoard + "\r\n[WhiteToMove]\r\n", "túl kevés sora van"},
        {"board.kbd", savedGame(kInitialBoard.left(60), "True"), "rövidebb 64 mezőnél"},
        {"king.kbd", savedGame(kingOnLight, "True"), "király áll egy világos mezőn (1,1)"},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(writeFile(QString::fromLatin1(c.name), c.bytes));
        ModalDriver driver;
        driver.answer(QStringLiteral("OK"));
        EXPECT_FALSE(window->openGameFile(file(QString::fromLatin1(c.name))));
        ASSERT_EQ(driver.messages().size(), 1) << c.name;
        EXPECT_TRUE(driver.messageTexts().first().startsWith(QStringLiteral("A mentett játék hibás, nem nyitható meg: ")))
            << driver.messageTexts().first().toStdString();
        EXPECT_TRUE(driver.messageTexts().first().contains(QString::fromUtf8(c.reason))) << c.name;
        EXPECT_EQ(boardText(window->Grid), before) << c.name;
        EXPECT_EQ(window->movesShown(), movesBefore) << c.name;
        // Each refused file must leave the board, the moves and the side to move as they were
        // before opening it.
        EXPECT_EQ(window->Play.game.state, checkers::TCheckers::XToMove) << c.name;
    }
    // The game goes on as it was.
    move(5, 2, 4, 3);
    // The two earlier lines plus the new red move and the computer's answer make four.
    EXPECT_EQ(window->movesShown().size(), 4);
}

TEST_F(CheckersWindow, OptionsReadAtStartAndWrittenAtCloseInOrder)
{
    // The settings are written before start(), so the window reads them while it is being built.
    Settings cfg = folder.settings();
    cfg.writeInteger(kOptionsSection, kGameMode, 1);
    cfg.writeBool(kOptionsSection, kCoordinates, false);
    cfg.writeBool(kOptionsSection, kViewMoves, false);
    cfg.writeBool(kOptionsSection, kBoardLines, true);
    cfg.writeInteger(kOptionsSection, kLightColor, 0x00FFEEDD);
    cfg.writeInteger(kOptionsSection, kPieceSet, 3);
    cfg.writeString(kOptionsSection, kDarkColor, QStringLiteral("sötét"));
    start();
    EXPECT_EQ(window->Options->ModeGroup->checkedId(), 1);
    for (QLabel *l : window->Coordinates)
        EXPECT_FALSE(l->isVisible());
    EXPECT_FALSE(window->Moves->isVisible());
    EXPECT_EQ(window->Grid->lineWidth(), 3);
    // The stored integer 0x00FFEEDD reads as red DD, green EE, blue FF, with the low byte as red.
    EXPECT_EQ(window->Grid->lightColour(), QColor(0xDD, 0xEE, 0xFF));
    // The dark colour was stored as text, so the default is kept.
    EXPECT_EQ(colorToInt(window->Grid->darkColour()), Options().darkColor) << "a damaged value keeps the default";
    EXPECT_EQ(window->Options->PieceSetList->currentRow(), 3);

    // In the options dialog: coordinates back on, the moves window shown, another set.
    ModalDriver driver;
    // Each checkbox click toggles its option: coordinates back on, the moves window shown, board
    // lines off.
    driver.when<checkers::TOptions>([](checkers::TOptions *o) {
        o->CoordinatesCheckBox->click();
        o->MovesCheckBox->click();
        o->BoardLinesCheckBox->click();
        o->PieceSetList->setCurrentRow(0);
        o->OkButton->click();
    });
    window->optionsItem()->trigger();
    for (QLabel *l : window->Coordinates)
        EXPECT_TRUE(l->isVisible());
    EXPECT_TRUE(window->Moves->isVisible());
    EXPECT_EQ(window->Grid->lineWidth(), 0);
    EXPECT_EQ(window->PiecePictures[0], checkers::drawPiece(0, checkers::PieceKind::RedMan));

    // Leaving starts startlap with novercheck and writes all 11 keys, kept or changed.
    window->leaveItem()->trigger();
    EXPECT_TRUE(folder.started(QStringLiteral("startlap")).has_value());
    EXPECT_EQ(folder.started(QStringLiteral("startlap"))->args, QStringList{"novercheck"});
    Settings after = folder.settings();
    EXPECT_EQ(after.readString(kOptionsSection, kGameMode, "?"), "1");
    EXPECT_EQ(after.readString(kOptionsSection, kCoordinates, "?"), "1");
    EXPECT_EQ(after.readString(kOptionsSection, kViewMoves, "?"), "1");
    // Board lines were turned off in the dialog, so "0" is stored; the game mode stays "1" from
    // the file.
    EXPECT_EQ(after.readString(kOptionsSection, kBoardLines, "?"), "0");
    EXPECT_EQ(after.readInteger(kOptionsSection, kLightColor, 0), 0x00FFEEDD);
    EXPECT_EQ(after.readInteger(kOptionsSection, kDarkColor, 0), Options().darkColor);
    EXPECT_EQ(after.readString(kOptionsSection, kPieceSet, "?"), "0");
    EXPECT_EQ(after.readSection(kOptionsSection).size(), 11);
}

TEST_F(CheckersWindow, ColourButtonsChangeTheBoard)
{
    start();
    ModalDriver driver;
    // Two handlers are set up: the options dialog opens a colour dialog through its button, and
    // that dialog returns the colour.
    driver.when<checkers::TOptions>([](checkers::TOptions *o) {
        o->SelectedColorButton->click();
        o->OkButton->click();
    });
    driver.when<QColorDialog>([](QColorDialog *d) {
        d->setCurrentColor(QColor(10, 20, 30));
        d->accept();
    });
    window->optionsItem()->trigger();
    EXPECT_EQ(window->Grid->selectedColour(), QColor(10, 20, 30));
}

// KORIMBO_SCREENSHOTS names a folder: the window with each piece set, a chosen piece, and the
// options dialog.
TEST_F(CheckersWindow, Screenshots)
{
    // Without the variable this test is skipped, so ordinary runs write no images.
    const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS"));
    if (shots.isEmpty())
        GTEST_SKIP() << "KORIMBO_SCREENSHOTS is not set";
    start();
    personPerson();
    const QByteArray board = rows({".o.o...o", "o.o.o...", ".o...o.o", "..X.....", ".x.o....", "x...x.O.", "...x.x.x", "x.x.x.x."});
    ASSERT_TRUE(writeFile("shot.kbd", savedGame(board, "True")));
    ASSERT_TRUE(window->openGameFile(file("shot.kbd")));
    clickCell(6, 5); // its capture lights up too
    // The window is captured once for each of the four piece sets.
    for (int set = 0; set < 4; ++set) {
        window->Options->PieceSetList->setCurrentRow(set);
        QApplication::processEvents();
        window->grab().save(shots + QStringLiteral("/checkers-set%1.png").arg(set + 1));
    }
    window->Options->BoardLinesCheckBox->setChecked(true);
    QApplication::processEvents();
    window->grab().save(shots + QStringLiteral("/checkers-lines.png"));
    window->Moves->grab().save(shots + QStringLiteral("/checkers-moves.png"));
    window->Options->show();
    QApplication::processEvents();
    window->Options->grab().save(shots + QStringLiteral("/checkers-options.png"));
    window->Options->hide();
}
