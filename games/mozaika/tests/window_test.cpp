/*
 * Widget-level tests of TMozaikaMain and its dialogs, run in a temporary program folder with its
 * own settings file. They cover the board's geometry and presses, the end-of-game message,
 * starting built-in and player pictures, the working copy and its folder, and keeping and checking
 * the picture list. The options module's defaults and key orders are also tested. ModalDriver is
 * given answers or handlers by button text, title or type before the step that opens a dialog, and
 * it collects the message texts, so each test drives the window straight through.
 */
#include "Mozaika.h"
#include "MozaikaForms.h"
#include "MozaikaMainForm.h"
#include "MozaikaSettings.h"
#include "app/Settings.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "ProgramFolder.h"
#include <functional>
#include <memory>

using mozaika::TOptions;

namespace {
const QString kNewGameTitle = QStringLiteral("Korimbo - Képkirakó - Új játék");
const QString kBoardSizeTitle = QStringLiteral("Korimbo - Képkirakó - Tábla mérete");

// A picture whose pieces can be told apart: every 10 x 10 block a colour of its own.
QImage testPicture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 5) % 256, (y * 5) % 256, ((x / 10 + y / 10) * 40) % 256));
    return image;
}

class MozaikaWindow : public ::testing::Test
{
protected:
    ProgramFolder folder;
    QString temp;
    std::unique_ptr<TMozaikaMain> win;

    void SetUp() override
    {
        // The main menu's program is placed in the folder; the close test later expects it to have
        // been started.
        ASSERT_TRUE(folder.placeStandIn("startlap"));
        // Working copies go to this redirected temporary folder, so tests can check where they
        // land and that they are gone afterwards.
        temp = folder.redirectTempFolder();
        // Built-in pictures are looked for in images/ under the program folder.
        QDir(folder.path()).mkpath(QStringLiteral("images"));
    }
    void TearDown() override { win.reset(); }

    QString writePicture(const QString &name, int w, int h)
    {
        const QString file = folder.filePath(name);
        EXPECT_TRUE(testPicture(w, h).save(file, "BMP"));
        return file;
    }
    void open()
    {
        win = std::make_unique<TMozaikaMain>();
        win->show();
        QCoreApplication::processEvents();
    }
    TMozaika *board() { return win->MozaikaGame; }
    // A press in the middle of a cell.
    void pressCell(int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        // This is the middle of a cell: with 50 x 37 pieces, cell (1, 0) is pressed at (75, 18).
        const QPoint at(col * board()->PieceWidth() + board()->PieceWidth() / 2,
                        row * board()->PieceHeight() + board()->PieceHeight() / 2);
        QTest::mouseClick(board(), button, Qt::NoModifier, at);
    }
    void tick(int times)
    {
        // Emitting timeout directly advances the seconds without waiting: 42 calls make the time
        // read 0042.
        for (int i = 0; i < times; ++i)
            QMetaObject::invokeMethod(win->Timer, "timeout", Qt::DirectConnection);
    }
};
} // namespace

TEST_F(MozaikaWindow, APictureOf200x150On4x4GivesPiecesOf50x37)
{
    const QString file = writePicture(QStringLiteral("kep.bmp"), 200, 150);
    open();
    EXPECT_EQ(win->windowTitle(), QStringLiteral("Korimbo - Képkirakó"));
    ASSERT_TRUE(win->startGame(file, 4));
    EXPECT_EQ(board()->PieceWidth(), 50);
    EXPECT_EQ(board()->PieceHeight(), 37);
    // 200 / 4 = 50 and 150 / 4 = 37, so the board is 200 x 148 at an 8-pixel margin. The central
    // widget adds 16 to each side: 216 x 164.
    EXPECT_EQ(board()->size(), QSize(200, 148));
    EXPECT_EQ(board()->pos(), QPoint(8, 8));
    EXPECT_EQ(win->centralWidget()->size(), QSize(216, 164));
    EXPECT_TRUE(win->Timer->isActive());
    EXPECT_TRUE(win->TimeForm->isVisible());
    EXPECT_EQ(win->timeText(), QStringLiteral("0000"));
    // startGame has shuffled the board, so it cannot start solved.
    EXPECT_FALSE(board()->board().isSolved());
}

TEST_F(MozaikaWindow, RightButtonFarPiecesAndTheGapMoveNothing)
{
    const QString file = writePicture(QStringLiteral("kep.bmp"), 200, 150);
    open();
    ASSERT_TRUE(win->startGame(file, 4));
    // The gap (piece 15) in the second cell of the top row.
    ASSERT_TRUE(board()->board().fromText("0 15 2 3\n4 5 6 7\n8 9 10 11\n12 13 14 1\n"));
    const std::string start = board()->board().toText();
    pressCell(0, 0, Qt::RightButton); // a neighbour, but the right button
    pressCell(3, 3);                  // far from the gap
    pressCell(2, 1);                  // diagonal
    pressCell(1, 0);                  // the gap itself
    EXPECT_EQ(board()->board().toText(), start);
    // The piece below the gap slides up into it, and the gap moves down to (1, 1).
    pressCell(1, 1);
    EXPECT_EQ(board()->board().toText(), "0 5 2 3\n4 15 6 7\n8 9 10 11\n12 13 14 1\n");
}

TEST_F(MozaikaWindow, TheWholePictureIsAnnouncedAndThenTheBoardIgnoresPresses)
{
    const QString file = writePicture(QStringLiteral("kep.bmp"), 180, 180);
    open();
    ASSERT_TRUE(win->startGame(file, 3));
    // This board is one move from solved; the press on (2, 2) finishes it.
    ASSERT_TRUE(board()->board().fromText("0 1 2\n3 4 5\n6 8 7\n"));
    tick(42);
    ModalDriver player;
    // The answer is queued before the press that brings up the congratulation box.
    player.answer(QStringLiteral("OK"));
    pressCell(2, 2);
    // The message shows the count at the moment of solving in four digits; afterwards the timer
    // stops and the count goes back to 0.
    EXPECT_EQ(player.messageTexts(), QStringList{QStringLiteral("Gratulálok, a képet kiraktad 0042 másodperc alatt!")});
    EXPECT_FALSE(win->Timer->isActive());
    EXPECT_EQ(win->timeText(), QStringLiteral("0000"));
    EXPECT_EQ(win->seconds(), 0);
    // (2, 1) is a neighbour of the gap at (2, 2), so it would move if the finished board still
    // took presses.
    pressCell(2, 1);
    EXPECT_TRUE(board()->board().isSolved());
}

TEST_F(MozaikaWindow, BuiltInPicturesStartAtOnceThreeByThreeFirstThenFourByFour)
{
    writePicture(QStringLiteral("images/puzzle01.bmp"), 360, 300);
    writePicture(QStringLiteral("images/puzzle02.bmp"), 360, 300);
    // The two entries map to puzzle01.bmp and puzzle02.bmp by their list positions.
    folder.settings().writeString("MozaikaImages", "0", QStringLiteral("Kép 1"));
    folder.settings().writeString("MozaikaImages", "1", QStringLiteral("Kép 2"));
    open();
    ASSERT_EQ(win->NewGame->images(), (QStringList{QStringLiteral("Kép 1"), QStringLiteral("Kép 2")}));
    for (int row : {0, 1}) {
        ModalDriver player;
        player.whenTitle(kNewGameTitle, [row](QWidget *w) {
            auto *dialog = qobject_cast<TNewGame *>(w);
            dialog->selectEntry(row, true);
            dialog->OkButton->click();
        });
        win->NewGameItem->trigger();
        EXPECT_EQ(player.unexpected, 0);
        // No handler is given for the size dialog: the first built-in picture starts 3 x 3 and the
        // second 4 x 4 directly from the new-game dialog.
        EXPECT_EQ(board()->PuzzleSize(), row == 0 ? 3 : 4);
        EXPECT_EQ(QFileInfo(board()->FileName()).fileName(), row == 0 ? "puzzle01.bmp" : "puzzle02.bmp");
        EXPECT_TRUE(win->Timer->isActive());
    }
}

TEST_F(MozaikaWindow, APlayersPictureGetsItsSizeAndFillColourInAWorkingCopyDeletedAtClose)
{
    const QString mine = writePicture(QStringLiteral("sajat.bmp"), 200, 150);
    open();
    // chooseFiles is replaced, so Add takes this file without a file dialog.
    win->NewGame->chooseFiles = [mine](QWidget *) { return QStringList{mine}; };
    ModalDriver player;
    player.whenTitle(kNewGameTitle, [](QWidget *w) {
        auto *dialog = qobject_cast<TNewGame *>(w);
        dialog->AddButton->click();
        dialog->OkButton->click();
    });
    player.whenTitle(kBoardSizeTitle, [](QWidget *w) {
        auto *dialog = qobject_cast<TBoardSize *>(w);
        // Row 2 of the size list is 5 x 5.
        dialog->SizeList->setCurrentRow(2);
        dialog->setFillColor(QColor(255, 0, 0));
        dialog->OkButton->click();
    });
    win->NewGameItem->trigger();
    EXPECT_EQ(player.unexpected, 0);
    EXPECT_EQ(board()->PuzzleSize(), 5);
    const QString working = win->workingPictureFile();
    EXPECT_EQ(board()->FileName(), working);
    ASSERT_TRUE(working.startsWith(temp));
    const QString workFolder = QFileInfo(working).path();
    const QImage copy(working);
    // The bottom-right piece area, from 200 - 40 and 150 - 30 on, is red; the rest is the picture.
    EXPECT_EQ(copy.pixelColor(160, 120), QColor(255, 0, 0));
    EXPECT_EQ(copy.pixelColor(199, 149), QColor(255, 0, 0));
    // A pixel just above and left of the filled area keeps the original picture.
    EXPECT_EQ(copy.pixel(159, 119), testPicture(200, 150).pixel(159, 119));

    win->close();
    // Closing removes both the copy and the folder made for it.
    EXPECT_FALSE(QFile::exists(working));
    EXPECT_FALSE(QFileInfo::exists(workFolder));
    Settings s = folder.settings();
    // The list keeps the original path, in native separators, not the working copy.
    EXPECT_EQ(s.readString("MozaikaImages", "0", "?"), QDir::toNativeSeparators(mine));
    EXPECT_EQ(s.readInteger("MozaikaOptions", "LastUsedSize", -9), 2);
    EXPECT_EQ(s.readInteger("MozaikaOptions", "LastUsedImage", -9), 0);
    // Red, QColor(255, 0, 0), is stored as 0x0000FF because the colours are kept as 0x00BBGGRR.
    EXPECT_EQ(s.readInteger("MozaikaOptions", "FillColor", -9), 0x0000FF);
    EXPECT_TRUE(folder.started("startlap"));
}

TEST_F(MozaikaWindow, TheListIsWrittenBackAtCloseAndAMissingSectionStartsEmpty)
{
    open();
    // With no MozaikaImages section the list is empty and there is no preview.
    EXPECT_EQ(win->NewGame->ListBox->count(), 0);
    EXPECT_TRUE(win->NewGame->previewImage().isNull());
    const QString a = writePicture(QStringLiteral("a.bmp"), 90, 90);
    const QString b = writePicture(QStringLiteral("b.bmp"), 90, 90);
    win->NewGame->chooseFiles = [a, b](QWidget *) { return QStringList{a, b}; };
    win->NewGame->addPictures();
    // After two pictures are added, the last one added is current.
    EXPECT_EQ(win->NewGame->ListBox->currentRow(), 1);
    win->close();
    Settings s = folder.settings();
    EXPECT_EQ(s.readSection("MozaikaImages"), (QStringList{"0", "1"}));
    EXPECT_EQ(s.readString("MozaikaImages", "1", "?"), QDir::toNativeSeparators(b));
    for (const char *key : {"ShowImage", "ShowGrid", "GridColor", "FillColor", "LastUsedSize", "LastUsedImage"})
        EXPECT_TRUE(s.valueExists("MozaikaOptions", key)) << key;
    EXPECT_EQ(s.readString("MozaikaOptions", "ShowGrid", "?"), "0");
    // These are the defaults written at close: the grid off and white, 16777215.
    EXPECT_EQ(s.readString("MozaikaOptions", "GridColor", "?"), "16777215");

    // The list comes back, with a gap in the numbering ending it; a stale entry is erased.
    s.writeString("MozaikaImages", "3", QStringLiteral("after the gap"));
    s.deleteKey("MozaikaImages", "1");
    TMozaikaMain again;
    again.show();
    EXPECT_EQ(again.NewGame->images(), QStringList{QDir::toNativeSeparators(a)});
    again.close();
    EXPECT_EQ(folder.settings().readSection("MozaikaImages"), QStringList{"0"});
}

TEST_F(MozaikaWindow, AnUnreadablePictureIsNotListedAndAMissingOneCannotStart)
{
    const QString good = writePicture(QStringLiteral("jo.bmp"), 90, 90);
    const QString broken = folder.filePath(QStringLiteral("rossz.bmp"));
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file begins with "BM" but holds no bitmap, so it cannot be read as a picture.
        f.write("BM this is no bitmap");
    }
    open();
    ModalDriver player;
    player.answer(QStringLiteral("OK"));
    win->NewGame->chooseFiles = [&](QWidget *) { return QStringList{broken, good}; };
    win->NewGame->addPictures();
    EXPECT_EQ(win->NewGame->images(), QStringList{QDir::toNativeSeparators(good)});
    ASSERT_EQ(player.messageTexts().size(), 1);
    EXPECT_TRUE(player.messageTexts()[0].startsWith(QStringLiteral("Ez a kép nem olvasható be, ezért nem került a listába:")));
    EXPECT_TRUE(player.messageTexts()[0].contains(QStringLiteral("rossz.bmp")));

    // The listed picture goes away: choosing it says so, and OK starts nothing.
    ASSERT_TRUE(QFile::remove(good));
    // Two answers are queued, one for the message from selectEntry and one for the same message
    // from okClicked.
    player.answer(QStringLiteral("OK"));
    player.answer(QStringLiteral("OK"));
    EXPECT_FALSE(win->NewGame->selectEntry(0, true));
    win->NewGame->okClicked();
    ASSERT_EQ(player.messageTexts().size(), 3);
    EXPECT_TRUE(player.messageTexts()[1].startsWith(QStringLiteral("A kép nem tölthető be, mert a fájl hiányzik vagy sérült:")));
    EXPECT_EQ(player.messageTexts()[2], player.messageTexts()[1]);
    EXPECT_FALSE(board()->Loaded());
    EXPECT_FALSE(win->Timer->isActive());

    // A running game stays when the next picture turns out to be damaged.
    const QString other = writePicture(QStringLiteral("masik.bmp"), 90, 90);
    ASSERT_TRUE(win->startGame(other, 3));
    const std::string running = board()->board().toText();
    player.answer(QStringLiteral("OK"));
    // A start on an unreadable file is refused before the running game, its board or its timer is
    // touched.
    EXPECT_FALSE(win->startGame(broken, 4));
    EXPECT_EQ(player.messageTexts().size(), 4);
    EXPECT_EQ(board()->PuzzleSize(), 3);
    EXPECT_EQ(board()->board().toText(), running);
    EXPECT_TRUE(win->Timer->isActive());
}

TEST_F(MozaikaWindow, ListButtonsKeepBuiltInPicturesAndAskFirst)
{
    writePicture(QStringLiteral("images/puzzle01.bmp"), 90, 90);
    const QString mine = writePicture(QStringLiteral("sajat.bmp"), 90, 90);
    folder.settings().writeString("MozaikaImages", "0", QStringLiteral("Kép 1"));
    folder.settings().writeString("MozaikaImages", "1", mine);
    folder.settings().writeString("MozaikaImages", "2", mine);
    open();
    TNewGame *dialog = win->NewGame;
    ModalDriver player;
    // The first deletion is answered "&Nem", so the list keeps all three entries.
    player.answer(QStringLiteral("&Nem"));
    dialog->selectEntry(1, true);
    dialog->DeleteButton->click();
    EXPECT_EQ(dialog->ListBox->count(), 3);
    // The built-in entry is asked about first and only then refused, which is why a "&Igen" and an
    // "OK" are both queued.
    player.answer(QStringLiteral("&Igen"));
    player.answer(QStringLiteral("OK"));
    dialog->selectEntry(0, true);
    dialog->DeleteButton->click();
    EXPECT_EQ(player.messageTexts().last(),
              QStringLiteral("A kiválasztott képet nem lehet törölni a listából, mert nem egyéni kép!"));
    player.answer(QStringLiteral("&Igen"));
    dialog->selectEntry(2, true);
    dialog->DeleteButton->click();
    EXPECT_EQ(dialog->ListBox->count(), 2);
    // After row 2 is deleted the expected current row is 0.
    EXPECT_EQ(dialog->ListBox->currentRow(), 0);
    player.answer(QStringLiteral("&Igen"));
    dialog->selectEntry(1, true);
    // Deleting all entries removes every player's picture and keeps the built-in one, which
    // becomes current and is previewed.
    dialog->DeleteAllButton->click();
    EXPECT_EQ(dialog->images(), QStringList{QStringLiteral("Kép 1")});
    EXPECT_EQ(dialog->ListBox->currentRow(), 0);
    EXPECT_FALSE(dialog->previewImage().isNull());
    EXPECT_EQ(player.messageTexts(),
              (QStringList{QStringLiteral("Biztosan törölni szeretnéd a kijelölt egyéni képet a listából?"),
                           QStringLiteral("Biztosan törölni szeretnéd a kijelölt egyéni képet a listából?"),
                           QStringLiteral("A kiválasztott képet nem lehet törölni a listából, mert nem egyéni kép!"),
                           QStringLiteral("Biztosan törölni szeretnéd a kijelölt egyéni képet a listából?"),
                           QStringLiteral("Biztosan törölni szeretnéd az összes egyéni képet a listából?")}));

    // OK with nothing chosen.
    dialog->selectEntry(-1, false);
    player.answer(QStringLiteral("OK"));
    dialog->okClicked();
    EXPECT_EQ(player.messageTexts().last(), QStringLiteral("Előbb válassz ki, vagy tallózz egy képet!"));
}

TEST_F(MozaikaWindow, OptionsShowThePictureAtOnceAndAreWrittenWhenTheyClose)
{
    const QString file = writePicture(QStringLiteral("kep.bmp"), 180, 180);
    // The grid is stored as on before opening, so the board starts with the grid shown.
    folder.settings().writeBool("MozaikaOptions", "ShowGrid", true);
    open();
    EXPECT_TRUE(board()->ShowGrid());
    ASSERT_TRUE(win->startGame(file, 3));
    ModalDriver player;
    bool shownAtOnce = false;
    player.when<TOptions>([&](TOptions *o) {
        // The picture window appears while the dialog is still open, but the grid changes only on
        // OK.
        o->ShowImageCheckBox->click();
        shownAtOnce = win->ShowImage->isVisible();
        o->ShowGridCheckBox->click();
        EXPECT_TRUE(board()->ShowGrid()); // the grid changes when the dialog closes
        o->OkButton->click();
    });
    win->OptionsItem->trigger();
    EXPECT_TRUE(shownAtOnce);
    EXPECT_FALSE(board()->ShowGrid());
    // The picture window holds the whole picture, 180 x 180, not only the cut part.
    EXPECT_EQ(win->ShowImage->picture().size(), QSize(180, 180));
    Settings s = folder.settings();
    // OK wrote these keys at once, while the window is still open.
    EXPECT_EQ(s.readString("MozaikaOptions", "ShowImage", "?"), "1");
    EXPECT_EQ(s.readString("MozaikaOptions", "ShowGrid", "?"), "0");
    // The picture window follows the main window: left of it, at its top.
    const QRect main = win->frameGeometry();
    EXPECT_EQ(win->ShowImage->pos().y(), main.top());
    EXPECT_LT(win->ShowImage->pos().x(), main.left());
    EXPECT_GT(win->TimeForm->pos().x(), main.right());
}

// The preview follows the current entry however it became current, and OK (Enter) starts the
// picture the preview shows: a built-in one at once, a player's one through the size dialog.
TEST_F(MozaikaWindow, ThePreviewFollowsTheKeyboardAndEnterStartsThePictureChosenWithIt)
{
    const QString builtIn1 = writePicture(QStringLiteral("images/puzzle01.bmp"), 90, 90);
    const QString builtIn2 = writePicture(QStringLiteral("images/puzzle02.bmp"), 120, 100);
    const QString mineA = writePicture(QStringLiteral("a.bmp"), 150, 150);
    const QString mineB = writePicture(QStringLiteral("b.bmp"), 200, 160);
    const QStringList files{builtIn1, builtIn2, mineA, mineB};
    {
        Settings s = folder.settings();
        s.writeString("MozaikaImages", "0", QStringLiteral("Kép 1"));
        s.writeString("MozaikaImages", "1", QStringLiteral("Kép 2"));
        s.writeString("MozaikaImages", "2", QDir::toNativeSeparators(mineA));
        s.writeString("MozaikaImages", "3", QDir::toNativeSeparators(mineB));
    }
    struct Case
    {
        const char *name;
        int storedRow; // LastUsedImage
        QList<Qt::Key> keys;
        int row;       // the entry chosen with the keys
        int size;      // the board it starts on (the size dialog answers 4x4)
        QSize board;
    };
    const Case cases[] = {
        {"nothing chosen before, Home takes the first", -1, {Qt::Key_Home}, 0, 3, QSize(90, 90)},
        {"down to the second built-in", 0, {Qt::Key_Down}, 1, 4, QSize(120, 100)},
        {"down to the last player's picture", 0, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, 3, 4, QSize(200, 160)},
        {"back up to the other one", 3, {Qt::Key_Up}, 2, 4, QSize(148, 148)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The stored row decides which entry is current when the dialog opens, and the keys move
        // from there.
        folder.settings().writeInteger("MozaikaOptions", "LastUsedImage", c.storedRow);
        open();
        ModalDriver player;
        QImage previewBeforeEnter;
        player.whenTitle(kNewGameTitle, [&](QWidget *w) {
            auto *dialog = qobject_cast<TNewGame *>(w);
            for (Qt::Key key : c.keys)
                QTest::keyClick(dialog->ListBox, key);
            previewBeforeEnter = dialog->previewImage();
            QTest::keyClick(dialog->ListBox, Qt::Key_Return);
        });
        player.whenTitle(kBoardSizeTitle, [](QWidget *w) {
            auto *dialog = qobject_cast<TBoardSize *>(w);
            // Row 1 is 4 x 4. For the built-in picture this handler is not used, and that case
            // plays 3 x 3.
            dialog->SizeList->setCurrentRow(1);
            dialog->setFillColor(QColor(0, 0, 255));
            dialog->OkButton->click();
        });
        win->NewGameItem->trigger();
        EXPECT_EQ(player.unexpected, 0);
        EXPECT_EQ(player.messageTexts(), QStringList());
        EXPECT_EQ(win->NewGame->ListBox->currentRow(), c.row);
        // The preview is taken before Enter and must equal the file of the row that was reached.
        EXPECT_EQ(previewBeforeEnter, QImage(files[c.row]));
        ASSERT_TRUE(win->Timer->isActive());
        EXPECT_EQ(board()->PuzzleSize(), c.size);
        EXPECT_EQ(board()->size(), c.board);
        // The board's picture is the chosen one: for a player's picture, its working copy.
        const QImage chosen(files[c.row]);
        const QImage played(board()->FileName());
        EXPECT_EQ(played.size(), chosen.size());
        // (5, 5) and the top-right corner lie outside the bottom-right piece, so the working copy
        // keeps the original pixels there.
        EXPECT_EQ(played.pixel(5, 5), chosen.pixel(5, 5));
        EXPECT_EQ(played.pixel(chosen.width() - 1, 0), chosen.pixel(chosen.width() - 1, 0));
        EXPECT_EQ(win->ShowImage->picture().size(), chosen.size());
        win->close();
        // Each case opens a fresh window, so the stored row is read again.
        win.reset();
    }
}

// A name taken in the shared temporary folder by someone else's file, folder or link changes
// nothing: the working copy lives in a folder of the program's own.
TEST_F(MozaikaWindow, TheWorkingPictureCannotBeTakenOverInTheSharedTemporaryFolder)
{
    const QString mine = writePicture(QStringLiteral("sajat.bmp"), 90, 90);
    const QString victim = folder.filePath(QStringLiteral("masvalakie.txt"));
    // This is the plain working-copy name directly in the shared temporary folder.
    const QString taken = QDir(temp).filePath(QStringLiteral("kbmozaika.bmp"));
    struct Case
    {
        const char *name;
        std::function<bool()> plant;
    };
    const Case cases[] = {
        {"a folder in the way", [&] { return QDir(temp).mkdir(QStringLiteral("kbmozaika.bmp")); }},
        {"a link to another file", [&] { return QFile::link(victim, taken); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile f(victim);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("not for the game");
        }
        // Whatever the earlier case left there is removed first, so each case plants into an empty
        // name.
        QFile::remove(taken);
        QDir(taken).removeRecursively();
        ASSERT_TRUE(c.plant());
        open();
        win->NewGame->setImages({QDir::toNativeSeparators(mine)});
        ModalDriver player;
        player.whenTitle(kNewGameTitle, [](QWidget *w) {
            auto *dialog = qobject_cast<TNewGame *>(w);
            dialog->selectEntry(0, true);
            dialog->OkButton->click();
        });
        player.whenTitle(kBoardSizeTitle, [](QWidget *w) { qobject_cast<TBoardSize *>(w)->OkButton->click(); });
        win->NewGameItem->trigger();
        EXPECT_EQ(player.unexpected, 0);
        EXPECT_EQ(player.messageTexts(), QStringList());
        EXPECT_TRUE(board()->Loaded());
        EXPECT_TRUE(win->Timer->isActive());
        // The file the link points to keeps its content.
        EXPECT_EQ(readWholeFile(victim), QByteArray("not for the game"));
        const QFileInfo working(board()->FileName());
        EXPECT_EQ(working.fileName(), QStringLiteral("kbmozaika.bmp"));
        // The copy lives in a folder of its own, not directly in the temporary folder.
        EXPECT_NE(working.absolutePath(), QFileInfo(temp).absoluteFilePath());
        // That folder grants no permissions to the group or to others.
        EXPECT_EQ(QFileInfo(working.absolutePath()).permissions() &
                      (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                       QFile::WriteOther | QFile::ExeOther),
                  QFile::Permissions());
        win->close();
        win.reset();
    }
}

// The list is kept as Windows-1250 text: a path with a character outside it would come back
// damaged at the next start, so it is refused when it is added, with the reason.
TEST_F(MozaikaWindow, APathTheSettingsCannotKeepIsRefusedWhenAdded)
{
    // These accented letters are in Windows-1250, so this path can be kept; the second name's
    // letters are outside that set.
    const QString keepable = writePicture(QStringLiteral("őszi kép.bmp"), 90, 90);
    const QString foreign = writePicture(QStringLiteral("\u0436\u0438\u0442\u043E.bmp"), 90, 90);
    open();
    ModalDriver player;
    player.answer(QStringLiteral("OK"));
    win->NewGame->chooseFiles = [&](QWidget *) { return QStringList{keepable, foreign}; };
    win->NewGame->addPictures();
    EXPECT_EQ(win->NewGame->images(), QStringList{QDir::toNativeSeparators(keepable)});
    // Only the keepable path is listed, so it is current and previewed.
    EXPECT_EQ(win->NewGame->ListBox->currentRow(), 0);
    EXPECT_FALSE(win->NewGame->previewImage().isNull());
    ASSERT_EQ(player.messageTexts().size(), 1);
    EXPECT_TRUE(player.messageTexts()[0].startsWith(
        QStringLiteral("Ennek a képnek az elérési útjában olyan betű van, amelyet a beállítások nem tudnak megőrizni")));
    EXPECT_TRUE(player.messageTexts()[0].contains(QDir::toNativeSeparators(foreign)));

    // What was listed comes back whole at the next start.
    win->close();
    win.reset();
    open();
    // After a restart the kept path comes back unchanged.
    EXPECT_EQ(win->NewGame->images(), QStringList{QDir::toNativeSeparators(keepable)});
}

// The options module on its own: what missing or damaged keys read as, and the order of the keys
// each write puts in a fresh file.
TEST(MozaikaSettingsModule, DefaultsForMissingOrDamagedValuesAndTheWriteOrders)
{
    using MozaikaSettings::Options;
    const Options defaults;
    EXPECT_FALSE(defaults.showImage);
    EXPECT_FALSE(defaults.showGrid);
    EXPECT_EQ(defaults.gridColor, 0xFFFFFF);
    EXPECT_EQ(defaults.fillColor, 0);
    EXPECT_EQ(defaults.lastUsedSize, 0);
    EXPECT_EQ(defaults.lastUsedImage, -1);

    // The stored values are the grid on, colours 255 and 65280, the 5 x 5 size and entry 4.
    const Options stored{true, true, 255, 65280, 2, 4};
    struct Case
    {
        const char *name;
        const char *cfg;
        Options expected;
    };
    const Case cases[] = {
        {"no section", "", defaults},
        {"every key", "[MozaikaOptions]\r\nShowImage=1\r\nShowGrid=1\r\nGridColor=255\r\nFillColor=65280\r\n"
                      "LastUsedSize=2\r\nLastUsedImage=4\r\n",
         stored},
        {"out of range", "[MozaikaOptions]\r\nLastUsedSize=3\r\nLastUsedImage=-5\r\n", defaults},
        {"no numbers", "[MozaikaOptions]\r\nShowImage=igen\r\nShowGrid=\r\nGridColor=fehér\r\nFillColor=x\r\n"
                       "LastUsedSize=5x5\r\nLastUsedImage=első\r\n",
         defaults},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        ASSERT_TRUE(folder.writeCfgText(QString::fromUtf8(c.cfg)));
        EXPECT_EQ(MozaikaSettings::readOptions(folder.settings()), c.expected);
    }

    struct Write
    {
        const char *name;
        void (*write)(Settings &, const Options &);
        QStringList order;
    };
    const Write writes[] = {
        {"window", MozaikaSettings::writeWindowOptions,
         {"ShowImage", "ShowGrid", "GridColor", "FillColor", "LastUsedSize", "LastUsedImage"}},
        {"options dialog", MozaikaSettings::writeDialogOptions, {"ShowImage", "ShowGrid", "GridColor", "LastUsedSize"}},
        {"page", MozaikaSettings::writePageOptions, {"ShowImage", "ShowGrid", "GridColor"}},
    };
    for (const Write &w : writes) {
        SCOPED_TRACE(w.name);
        ProgramFolder folder;
        Settings cfg = folder.settings();
        w.write(cfg, stored);
        // readSection gives the keys in file order, which in a fresh file is the order each writer
        // used.
        EXPECT_EQ(cfg.readSection(MozaikaSettings::kOptionsSection), w.order);
        const Options back = MozaikaSettings::readOptions(cfg);
        EXPECT_EQ(back.showImage, stored.showImage);
        EXPECT_EQ(back.gridColor, stored.gridColor);
    }
    // The page leaves the game's own keys as they are.
    ProgramFolder folder;
    Settings cfg = folder.settings();
    MozaikaSettings::writeWindowOptions(cfg, stored);
    // The page writes defaults over its three keys; FillColor, LastUsedSize and LastUsedImage keep
    // the window's stored values.
    MozaikaSettings::writePageOptions(cfg, defaults);
    Options expected = defaults;
    expected.fillColor = stored.fillColor;
    expected.lastUsedSize = stored.lastUsedSize;
    expected.lastUsedImage = stored.lastUsedImage;
    EXPECT_EQ(MozaikaSettings::readOptions(cfg), expected);
}

// Pictures of the windows for a person to look at: written only when KORIMBO_SCREENSHOTS names a
// folder (the built-in pictures come from the build's program folder).
TEST_F(MozaikaWindow, Screenshots)
{
    const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS"));
    const QString images = QString::fromLocal8Bit(qgetenv("KORIMBO_TEST_BIN_DIR")) + QStringLiteral("/images");
    // Without the environment variable or the built pictures, nothing is written.
    if (shots.isEmpty() || !QFile::exists(images + QStringLiteral("/puzzle01.bmp")))
        GTEST_SKIP() << "KORIMBO_SCREENSHOTS is not set or the program folder has no pictures";
    for (int i = 1; i <= 6; ++i) {
        const QString name = QStringLiteral("puzzle%1.bmp").arg(i, 2, 10, QLatin1Char('0'));
        // Six built-in pictures are copied and listed as "Kép 1" to "Kép 6", so their positions
        // map to the copied files.
        QFile::copy(images + QLatin1Char('/') + name, folder.filePath(QStringLiteral("images/") + name));
        folder.settings().writeString("MozaikaImages", QString::number(i - 1), QStringLiteral("Kép %1").arg(i));
        QImage(images + QLatin1Char('/') + name).save(shots + QStringLiteral("/mozaika-picture%1.png").arg(i));
    }
    folder.settings().writeBool("MozaikaOptions", "ShowGrid", true);
    // The third entry is current when the new-game dialog is grabbed.
    folder.settings().writeInteger("MozaikaOptions", "LastUsedImage", 2);
    open();
    win->NewGame->grab().save(shots + QStringLiteral("/mozaika-newgame.png"));
    win->BoardSize->grab().save(shots + QStringLiteral("/mozaika-boardsize.png"));
    win->Options->grab().save(shots + QStringLiteral("/mozaika-options.png"));
    ASSERT_TRUE(win->startGame(folder.filePath(QStringLiteral("images/puzzle02.bmp")), 4));
    // 17 ticks make the time window read 0017 in the shot.
    tick(17);
    win->grab().save(shots + QStringLiteral("/mozaika-game.png"));
    win->TimeForm->grab().save(shots + QStringLiteral("/mozaika-time.png"));
    // Checking the box shows the picture window at once, so it can be grabbed right away.
    win->Options->ShowImageCheckBox->setChecked(true);
    win->ShowImage->grab().save(shots + QStringLiteral("/mozaika-showimage.png"));
}
