// The chess window played as a player plays it: options read at the start and written when their
// dialog closes, games saved and opened, the messages at the end of a game, the "Könnyű" level.
#include "ChessBrd.h"
#include "ChessMainForm.h"
#include "ChessMovesForm.h"
#include "ChessOptionsForm.h"
#include "ChessSettings.h"
#include "FileSizeLimit.h"
#include "ModalDriver.h"
#include "ProgramFolder.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using chess::TOptions;

using namespace ChessSettings;

namespace {

// The board string a new game reports: rank 8 first, one character per square.
constexpr const char *kInitial = "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";

// Each test gets a fresh program folder. Settings must be written before start(), since the window
// reads its options when it is built.
class ChessWindow : public ::testing::Test
{
protected:
    ProgramFolder folder;
    std::unique_ptr<TChessMain> window;

    void start()
    {
        // Puts a "startlap" program in the folder, which the leave test checks was started.
        folder.placeStandIn(QStringLiteral("startlap"));
        window = std::make_unique<TChessMain>();
        // With animation off, UserMove finishes the move before returning, so checks can follow at
        // once.
        window->ChessBoard->SetAnimateMoves(false);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    TChessBrd *board() { return window->ChessBoard; }
    // Reads the moves list widget row by row, in display order.
    QStringList movesShown()
    {
        QStringList lines;
        for (int i = 0; i < window->Moves->ListBox1->count(); ++i)
            lines << window->Moves->ListBox1->item(i)->text();
        return lines;
    }
    // Answers the next file dialog with a file name typed into it.
    static void typeFileName(ModalDriver &driver, const QString &path)
    {
        // The handler runs when the next QFileDialog opens. It fills in the name and accepts
        // without showing the dialog to anyone.
        driver.when<QFileDialog>([path](QFileDialog *dialog) {
            dialog->selectFile(path);
            // QFileDialog declares accept() protected. Calling it through QDialog's public
            // accept() still dispatches to the file dialog's override, which takes the selected
            // file.
            static_cast<QDialog *>(dialog)->accept();
        });
    }
};

TEST_F(ChessWindow, MenusAndTheBoardAsItStarts)
{
    start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Korimbo - Sakk"));
    QStringList items;
    // The first menu of the menu bar, separators written as "-".
    for (QAction *a : window->menuBar()->actions().first()->menu()->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, (QStringList{"Új játék", "Megnyitás", "Mentés", "-", "Kilépés a főmenübe"}));
    // With no move played there is nothing to save.
    EXPECT_FALSE(window->SaveItem->isEnabled());
    // 418 = 8 squares of 46 plus two borders of 25, placed 8 pixels into the client area.
    EXPECT_EQ(board()->geometry(), QRect(8, 8, 418, 418));
    // The window sets depth 5, while a bare board starts at 1.
    EXPECT_EQ(board()->SearchDepth(), 5);
    EXPECT_EQ(board()->Position(), QString::fromLatin1(kInitial));
    EXPECT_FALSE(board()->CustomEngine());
}

TEST_F(ChessWindow, OptionsReadAtStartAndWrittenWhenTheDialogCloses)
{
    Settings cfg = folder.settings();
    cfg.writeInteger(kOptionsSection, kBlackPlayer, 1);
    cfg.writeInteger(kOptionsSection, kSkill, 0);
    cfg.writeBool(kOptionsSection, kBoardLines, true);
    cfg.writeBool(kOptionsSection, kCoordinates, true);
    cfg.writeBool(kOptionsSection, kWhiteOnTop, true);
    // Stored as 0x00BBGGRR: the low byte DD becomes red, so this reads back as QColor(DD, EE, FF).
    cfg.writeInteger(kOptionsSection, kLightColor, 0x00FFEEDD);
    start();
    EXPECT_TRUE(board()->ComputerPlaysBlack());
    EXPECT_FALSE(board()->ComputerPlaysWhite());
    // Skill 0 selects the custom engine.
    EXPECT_TRUE(board()->CustomEngine()) << "Könnyű";
    EXPECT_TRUE(board()->BoardLines());
    EXPECT_EQ(board()->DisplayCoords(), kAllCoords);
    EXPECT_TRUE(board()->WhiteOnTop());
    EXPECT_EQ(board()->SquareColorLight(), QColor(0xDD, 0xEE, 0xFF));
    // With no border font colour in the file, the default 16777215 (0xFFFFFF) gives white.
    EXPECT_EQ(board()->CoordColor(), QColor(Qt::white));

    // "Koordináták" off takes them from all four sides; closing the dialog writes every key.
    ModalDriver driver;
    // When the options dialog opens, the handler turns the coordinates check box off and presses
    // OK.
    driver.when<TOptions>([](TOptions *options) {
        options->CoordinatesCheckBox->click();
        options->OkButton->click();
    });
    window->optionsItem()->trigger();
    EXPECT_EQ(board()->DisplayCoords(), CoordSet(0));
    Settings after = folder.settings();
    // All 13 option keys are written, not just the changed one.
    EXPECT_EQ(after.readSection(kOptionsSection).size(), 13);
    EXPECT_EQ(after.readString(kOptionsSection, kCoordinates, "?"), "0");
    EXPECT_EQ(after.readString(kOptionsSection, kWhitePlayer, "?"), "0") << "a person, as the game plays it";
    EXPECT_EQ(after.readString(kOptionsSection, kBlackPlayer, "?"), "1");
    EXPECT_EQ(after.readString(kOptionsSection, kPieceSet, "?"), "-1");
    // 16777215 is 0xFFFFFF, white, written in decimal.
    EXPECT_EQ(after.readInteger(kOptionsSection, kBorderFontColor, 0), 16777215);
}

// The options module on its own: what missing or damaged keys read as, and the order of the keys
// each write puts in a fresh file.
TEST(ChessSettingsModule, DefaultsForMissingOrDamagedValuesAndTheWriteOrders)
{
    const Options defaults;
    EXPECT_EQ(defaults.whitePlayer, 0);
    EXPECT_EQ(defaults.blackPlayer, 0);
    EXPECT_EQ(defaults.pieceSet, -1) << "the built-in pieces";
    EXPECT_EQ(defaults.skill, -1) << "the built-in engine";
    EXPECT_EQ(defaults.borderFontColor, 16777215);

    Options stored;
    stored.whitePlayer = 1;
    stored.blackPlayer = 1;
    stored.boardLines = true;
    stored.coordinates = true;
    stored.whiteOnTop = true;
    stored.viewMoves = true;
    stored.pieceSet = 6;
    stored.skill = 0;
    // These colours appear in decimal in the "every key" text: 0x112233 = 1122867, 0x445566 =
    // 4478310, 0x778899 = 7833753.
    stored.lightColor = 0x112233;
    stored.darkColor = 0x445566;
    stored.borderColor = 0x778899;
    stored.borderFontColor = 0x0A0B0C;
    stored.linesColor = 0x0D0E0F;
    struct Case
    {
        const char *name;
        const char *cfg;
        Options expected;
    };
    // A value out of range or not a number falls back to its default instead of failing the read.
    // PieceSet 7 and Skill 2 are both refused, and -1 written explicitly reads the same as a
    // missing key.
    const Case cases[] = {
        {"no section", "", defaults},
        {"every key", "[ChessOptions]\r\nWhitePlayer=1\r\nBlackPlayer=1\r\nBoardLines=1\r\nCoordinates=1\r\n"
                      "WhiteOnTop=1\r\nViewMoves=1\r\nPieceSet=6\r\nSkill=0\r\nLightColor=1122867\r\n"
                      "DarkColor=4478310\r\nBorderColor=7833753\r\nBorderFontColor=658188\r\nLinesColor=855567\r\n",
         stored},
        {"out of range", "[ChessOptions]\r\nWhitePlayer=2\r\nBlackPlayer=-1\r\nPieceSet=7\r\nSkill=2\r\n", defaults},
        {"no numbers", "[ChessOptions]\r\nWhitePlayer=gép\r\nBoardLines=igen\r\nPieceSet=\r\nSkill=nehéz\r\n"
                       "LightColor=ezüst\r\nBorderFontColor=fehér\r\n",
         defaults},
        {"written none", "[ChessOptions]\r\nPieceSet=-1\r\nSkill=-1\r\n", defaults},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder per case, so keys from an earlier case cannot leak into the next read.
        ProgramFolder folder;
        ASSERT_TRUE(folder.writeCfgText(QString::fromUtf8(c.cfg)));
        EXPECT_EQ(readOptions(folder.settings()), c.expected);
    }

    struct Write
    {
        const char *name;
        void (*write)(Settings &, const Options &);
        QStringList order;
    };
    // Both writers put the same 13 keys, but in different orders; the order readSection returns
    // from a fresh file is what is compared.
    const Write writes[] = {
        {"window", writeWindowOptions,
         {"WhitePlayer", "BlackPlayer", "BoardLines", "Coordinates", "WhiteOnTop", "ViewMoves", "PieceSet", "Skill",
          "LightColor", "DarkColor", "BorderColor", "BorderFontColor", "LinesColor"}},
        {"page", writePageOptions,
         {"WhitePlayer", "BlackPlayer", "Skill", "BoardLines", "Coordinates", "WhiteOnTop", "ViewMoves", "PieceSet",
          "BorderColor", "BorderFontColor", "LightColor", "DarkColor", "LinesColor"}},
    };
    for (const Write &w : writes) {
        SCOPED_TRACE(w.name);
        // Defaults and the fully set options must both survive a write followed by a read.
        for (const Options &o : {defaults, stored}) {
            ProgramFolder folder;
            Settings cfg = folder.settings();
            w.write(cfg, o);
            EXPECT_EQ(cfg.readSection(kOptionsSection), w.order);
            EXPECT_EQ(readOptions(cfg), o) << "read back as written";
        }
    }
}

TEST_F(ChessWindow, SavedWithoutExtensionGetsKbcAndOpensAgain)
{
    start();
    // Squares are numbered a8 = 1 across to h1 = 64: e2 = (8 − 2) × 8 + 5 = 53 and e4 = 37.
    ASSERT_TRUE(board()->UserMove(53, 37));   // e2-e4
    ASSERT_TRUE(board()->UserMove(13, 29));   // e7-e5
    EXPECT_TRUE(window->SaveItem->isEnabled());
    // Black's move is its own line, pushed right by 14 spaces.
    EXPECT_EQ(movesShown(), (QStringList{"1. E2-E4", "              E7-E5"}));
    const QString saved = board()->Position();

    ModalDriver driver;
    // The name has no extension; saving appends ".kbc", which the next line expects.
    typeFileName(driver, folder.filePath(QStringLiteral("mygame")));
    window->SaveItem->trigger();
    const QString file = folder.filePath(QStringLiteral("mygame.kbc"));
    ASSERT_TRUE(QFile::exists(file));
    // A successful save disables Save until the game changes again.
    EXPECT_FALSE(window->SaveItem->isEnabled());
    EXPECT_TRUE(readWholeFile(file).startsWith("[ChessBoard]\r\n"));

    window->newGameItem()->trigger();
    EXPECT_EQ(board()->Position(), QString::fromLatin1(kInitial));
    EXPECT_TRUE(movesShown().isEmpty());
    typeFileName(driver, file);
    window->OpenItem->trigger();
    EXPECT_EQ(board()->Position(), saved);
    // After two moves white is to move again, read from the file.
    EXPECT_TRUE(board()->WhiteToMove());
    EXPECT_EQ(movesShown(), (QStringList{"1. E2-E4", "              E7-E5"}));
}

TEST_F(ChessWindow, DamagedFilesAreRefusedAndChangeNothing)
{
    start();
    ASSERT_TRUE(board()->UserMove(53, 37));
    const QString before = board()->Position();
    const QStringList movesBefore = movesShown();
    // Names that already have an extension are used as given.
    const QString shortFile = folder.filePath(QStringLiteral("short.kbs"));
    const QString junkFile = folder.filePath(QStringLiteral("junk.kbs"));
    // The short file stops before the side-to-move lines. The junk file has the right headers, but
    // its board line holds letters that are not pieces.
    ASSERT_TRUE(writeWholeFile(shortFile, "[ChessBoard]\r\nrnbqkbnr\r\n"));
    ASSERT_TRUE(writeWholeFile(junkFile, "[ChessBoard]\r\nthis is not a chess board at all\r\n[WhiteToMove]\r\nTrue\r\n"));
    for (const QString &file : {shortFile, junkFile}) {
        ModalDriver driver;
        // Answers the error box with OK; each refusal must show exactly one box, titled "Hiba".
        driver.answer(QStringLiteral("OK"));
        EXPECT_FALSE(window->openGameFile(file));
        EXPECT_EQ(driver.titles(), QStringList{QStringLiteral("Hiba")});
        EXPECT_EQ(board()->Position(), before);
        // The board is still as it was after e2-e4, with black to move.
        EXPECT_FALSE(board()->WhiteToMove());
        EXPECT_EQ(movesShown(), movesBefore);
    }
}

TEST_F(ChessWindow, AFailedSaveKeepsTheOldSavedGame)
{
    start();
    ASSERT_TRUE(board()->UserMove(53, 37)); // e2-e4
    const QString file = folder.filePath(QStringLiteral("kept.kbs"));
    ASSERT_TRUE(window->saveGameFile(file));
    const QByteArray saved = readWholeFile(file);
    ASSERT_TRUE(saved.contains("1. E2-E4"));

    ASSERT_TRUE(board()->UserMove(13, 29)); // e7-e5
    {
        // For this scope, writes are limited to 8 bytes, so the second save cannot complete.
        FileSizeLimit full(8);
        ModalDriver driver;
        driver.answer(QStringLiteral("OK"));
        EXPECT_FALSE(window->saveGameFile(file));
        EXPECT_EQ(driver.titles(), QStringList{QStringLiteral("Hiba")});
    }
    // The earlier save is still byte for byte on disk after the failed write.
    EXPECT_EQ(readWholeFile(file), saved);
    EXPECT_TRUE(window->SaveItem->isEnabled()) << "the game is still unsaved";
}

TEST_F(ChessWindow, AFileFarLargerThanAnySavedGameIsRefused)
{
    start();
    ASSERT_TRUE(board()->UserMove(53, 37));
    const QString before = board()->Position();
    // A well-formed game followed by a flood of move lines.
    QByteArray huge = "[ChessBoard]\r\n" + QByteArray(kInitial) + "\r\n[WhiteToMove]\r\nTrue\r\n[Moves]\r\n";
    // A well-formed game grown past 1 MiB, refused for its size alone.
    while (huge.size() < 1024 * 1024)
        huge += "1. E2-E4\r\n";
    const QString file = folder.filePath(QStringLiteral("huge.kbs"));
    ASSERT_TRUE(writeWholeFile(file, huge));
    ModalDriver driver;
    driver.answer(QStringLiteral("OK"));
    EXPECT_FALSE(window->openGameFile(file));
    EXPECT_EQ(driver.titles(), QStringList{QStringLiteral("Hiba")});
    EXPECT_EQ(board()->Position(), before);
    // The moves list also keeps only the one move played before.
    EXPECT_EQ(movesShown(), QStringList{QStringLiteral("1. E2-E4")});
}

TEST_F(ChessWindow, OpeningAGameLiftsADrawByRepetition)
{
    start();
    const QString file = folder.filePath(QStringLiteral("start.kbs"));
    // The saved file holds the initial position with white to move.
    ASSERT_TRUE(window->saveGameFile(file)); // the initial position, white to move

    // The knights out and back twice: the initial placement for the third time.
    const std::pair<int, int> shuffle[] = {{G1, F3}, {G8, F6}, {F3, G1}, {F6, G8}};
    {
        ModalDriver driver;
        driver.answer(QStringLiteral("OK"));
        // The initial placement is seen at the start and after each round, the third time
        // completing the repetition and showing one draw message.
        for (int round = 0; round < 2; ++round)
            for (auto [from, to] : shuffle)
                ASSERT_TRUE(board()->UserMove(from, to));
        EXPECT_EQ(driver.messageTexts(), QStringList{QStringLiteral("Döntetlen!")});
    }
    // After the draw, even an opening move is no longer legal.
    EXPECT_FALSE(board()->IsLegalMove(E2, E4)) << "the repetition ended the game";
    const int moveNumber = board()->CurrentMove();

    // Opening the file restarts the position but keeps the move counter, and it clears the record
    // of earlier placements.
    ASSERT_TRUE(window->openGameFile(file));
    EXPECT_EQ(board()->CurrentMove(), moveNumber) << "the move number stays";
    // Earlier placements no longer count: the same shuffle once more is no repetition yet.
    ModalDriver driver;
    for (auto [from, to] : shuffle)
        ASSERT_TRUE(board()->UserMove(from, to));
    // After the reopen, the first repetition of the initial placement counts once, so no draw
    // message appears.
    EXPECT_TRUE(driver.messageTexts().isEmpty());

    // And a piece dragged on the board lands.
    const auto centre = [this](int square) {
        return board()->squareCorner(square) + QPoint(board()->SizeOfSquare() / 2, board()->SizeOfSquare() / 2);
    };
    // The drag passes over e3, as a pointer would, before dropping on e4.
    QTest::mousePress(board(), Qt::LeftButton, {}, centre(E2));
    QTest::mouseMove(board(), centre(E3));
    QTest::mouseMove(board(), centre(E4));
    QTest::mouseRelease(board(), Qt::LeftButton, {}, centre(E4));
    EXPECT_EQ(board()->model().pieceAt(E4), 'P');
    EXPECT_FALSE(board()->WhiteToMove());
}

TEST_F(ChessWindow, PointingHandOnlyWhileAPieceIsDragged)
{
    start();
    const auto centre = [this](int square) {
        return board()->squareCorner(square) + QPoint(board()->SizeOfSquare() / 2, board()->SizeOfSquare() / 2);
    };
    // Moving without a button pressed keeps the arrow cursor.
    QTest::mouseMove(board(), centre(D4));
    EXPECT_EQ(board()->cursor().shape(), Qt::ArrowCursor) << "over the board";
    QTest::mousePress(board(), Qt::LeftButton, {}, centre(D2));
    QTest::mouseMove(board(), centre(D3));
    EXPECT_EQ(board()->cursor().shape(), Qt::PointingHandCursor) << "a piece in the hand";
    QTest::mouseRelease(board(), Qt::LeftButton, {}, centre(D4));
    EXPECT_EQ(board()->model().pieceAt(D4), 'P');
    EXPECT_EQ(board()->cursor().shape(), Qt::ArrowCursor) << "after the drop";
}

TEST_F(ChessWindow, MessagesAtTheEndOfAGame)
{
    struct Case
    {
        const char *position;   // white to move; the move ends the game
        // With a8 = 1, the mate is h5 (32) to f7 (14), and the stalemate is c1 (59) to c7 (11).
        int from, to;
        QStringList messages;
    };
    // Mate: the queen from h5 takes on f7, the bishop on c4 behind it. Stalemate: the queen from c1
    // to c7 leaves the king on a8, beside the white king on b6, no move.
    const Case cases[] = {
        {"r bqkb rpppp ppp  n  n      p  Q  B P           PPPP PPPRNB K NR", 32, 14,
         {QStringLiteral("Sakk!"), QStringLiteral("Matt!")}},
        {"k                K                                        Q     ", 59, 11,
         {QStringLiteral("Patt!"), QStringLiteral("Döntetlen!")}},
    };
    start();
    for (const Case &c : cases) {
        window->newGameItem()->trigger();
        board()->SetPosition(QString::fromLatin1(c.position));
        board()->SetWhiteToMove(true);
        ModalDriver driver;
        // Two answers queued, one for each message box the move raises, in order.
        driver.answer(QStringLiteral("OK"));
        driver.answer(QStringLiteral("OK"));
        ASSERT_TRUE(board()->UserMove(c.from, c.to)) << c.position;
        EXPECT_EQ(driver.messageTexts(), c.messages);
        // A finished game disables Save.
        EXPECT_FALSE(window->SaveItem->isEnabled());
    }
}

TEST_F(ChessWindow, EasyLevelAnswersWithARandomLegalMove)
{
    Settings cfg = folder.settings();
    cfg.writeInteger(kOptionsSection, kBlackPlayer, 1);
    // Black is the computer at skill 0, the custom engine level.
    cfg.writeInteger(kOptionsSection, kSkill, 0);
    start();
    const QString before = board()->Position();
    ASSERT_TRUE(board()->UserMove(53, 37));
    // Waits at most 200 × 10 ms = 2 s for black's answer.
    for (int i = 0; i < 200 && board()->WhiteToMove() == false; ++i)
        QTest::qWait(10);
    EXPECT_TRUE(board()->WhiteToMove()) << "black answered";
    // CurrentMove counts half-moves here: e2-e4 and black's reply make 2.
    EXPECT_EQ(board()->CurrentMove(), 2);
    EXPECT_EQ(movesShown().size(), 2);
}

TEST_F(ChessWindow, MovesWindowShownBesideTheMainWindow)
{
    Settings cfg = folder.settings();
    cfg.writeBool(kOptionsSection, kViewMoves, true);
    start();
    EXPECT_TRUE(window->Moves->isVisible());
    EXPECT_EQ(window->Moves->windowTitle(), QStringLiteral("Lépések"));
    window->Moves->close();
    // Closing the moves window by itself does not hide it; only turning the option off does.
    EXPECT_TRUE(window->Moves->isVisible()) << "only the option hides it";
    ModalDriver driver;
    driver.when<TOptions>([](TOptions *options) {
        options->MovesCheckBox->click();
        options->OkButton->click();
    });
    window->optionsItem()->trigger();
    EXPECT_FALSE(window->Moves->isVisible());
}

TEST_F(ChessWindow, LeavingStartsTheMainMenu)
{
    start();
    window->leaveItem()->trigger();
    // Leaving starts "startlap" from the program folder.
    EXPECT_TRUE(folder.started(QStringLiteral("startlap")).has_value());
}

} // namespace

namespace {

// The board with the built-in set and each of the seven sets of the program folder, for a person
// to look at: written only when KORIMBO_SCREENSHOTS names a folder.
TEST(ChessScreenshots, EveryPieceSet)
{
    const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS"));
    const QString pieces = QString::fromLocal8Bit(qgetenv("KORIMBO_TEST_BIN_DIR")) + QStringLiteral("/Pieces");
    if (shots.isEmpty() || !QDir(pieces).exists())
        GTEST_SKIP() << "KORIMBO_SCREENSHOTS is not set or the program folder has no piece sets";
    ProgramFolder folder;
    // Links the program's Pieces folder into the test folder so that the window finds the sets.
    ASSERT_TRUE(QFile::link(pieces, folder.filePath(QStringLiteral("Pieces"))));
    folder.settings().writeBool(kOptionsSection, kCoordinates, true);
    folder.settings().writeBool(kOptionsSection, kBoardLines, true);
    TChessMain window;
    window.ChessBoard->SetAnimateMoves(false);
    window.show();
    ASSERT_TRUE(window.ChessBoard->UserMove(53, 37));
    ASSERT_TRUE(window.ChessBoard->UserMove(12, 28));
    window.grab().save(shots + QStringLiteral("/chess-builtin.png"));
    // Selecting a row in the options' piece set list switches the board's set at once; one picture
    // is saved per set, numbered from 1.
    for (int i = 0; i < kPieceSetCount; ++i) {
        window.Options->PieceSetList->setCurrentRow(i);
        window.grab().save(shots + QStringLiteral("/chess-set%1.png").arg(i + 1));
    }
    window.hide();
}

} // namespace
