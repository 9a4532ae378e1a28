/*
 * Google Test checks of the main menu window and its options dialog, each run against the
 * fixture's own program folder. Most tests build a TStartlapMain, let its start-up run with
 * showAndStart, then click buttons, trigger menu items or change option pages, and finally read
 * the settings file back through a new Settings. ModalDriver answers modal dialogs with a handler
 * for each dialog type. Many tests then build a second window to check what the next start reads
 * back. Any question about where the card decks are fails the test.
 */
#include "widgets/ColorButton.h"
#include "OptionsForm.h"
#include "app/Program.h"
#include "app/Settings.h"
#include "MozaikaPage.h"
#include "PuzzlePage.h"
#include "StartlapMainForm.h"
#include "BlockPage.h"
#include "BrikettPage.h"
#include "ChessPage.h"
#include "SolitairePage.h"
#include "CheckersPage.h"
#include "GomokuPage.h"
#include "SnakePage.h"
#include "PotyolaPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "CardBackForm.h"
#include "CardTable.h"
#include "DeckFixture.h"
#include "ModalDriver.h"
#include "ProgramFolder.h"
#include "SudokuPage.h"
#include "ReversiPage.h"
#include "HaromsorPage.h"
#include <QColorDialog>

#include <QLabel>
#include <QPushButton>

namespace {
// Each test gets its own ProgramFolder. settings() opens a new Settings on it at every call, so a
// read sees what the window has written by then.
class StartlapTest : public ::testing::Test
{
protected:
    ProgramFolder folder;

    // No test folder has card decks unless it makes them, and the main menu never asks for them:
    // a question would fail the test.
    StartlapTest()
    {
        // The deck path question is static state of TCardDeck: it is set here and cleared in the
        // destructor, so no other test inherits it.
        TCardDeck::setPathQuestion([] {
            ADD_FAILURE() << "the main menu asked where the card decks are";
            return std::optional<QString>();
        });
    }
    ~StartlapTest() override { TCardDeck::setPathQuestion({}); }

    Settings settings() { return folder.settings(); }
    static QString bare(QString program) { return ProgramFolder::bare(program); }
    // ASSERT_TRUE inside a void helper returns only from the helper; the calling test goes on
    // after the failure is recorded.
    void installStandIn(const QString &program) { ASSERT_TRUE(folder.placeStandIn(program)); }
    // True when the folder reports that the program started within waitMs; the value the optional
    // holds is not used.
    bool started(const QString &program, int waitMs = 5000) { return folder.started(program, waitMs).has_value(); }
    // Shows the window and lets its start-up steps run.
    static void showAndStart(TStartlapMain &w)
    {
        // The spy exists before show(), so a started signal sent during show() is still caught;
        // wait fails the test after 5 seconds without it.
        QSignalSpy spy(&w, &TStartlapMain::started);
        w.show();
        ASSERT_TRUE(spy.wait(5000));
    }
    // Matches the raw action texts, mnemonic ampersands included, so callers pass "&Játék".
    // Returns null when no top-level menu with that text holds the item.
    static QAction *menuItem(TStartlapMain &w, const QString &menu, const QString &item)
    {
        for (QAction *top : w.menuBar()->actions())
            if (top->text() == menu && top->menu())
                for (QAction *a : top->menu()->actions())
                    if (a->text() == item)
                        return a;
        return nullptr;
    }
};
} // namespace

// Each game gets a fresh window, because a click hides the menu.
TEST_F(StartlapTest, EveryButtonStartsItsGameAndTheMainMenuCloses)
{
    const auto &games = TStartlapMain::games();
    // The layout check below assumes exactly 14 games in two columns.
    ASSERT_EQ(games.size(), 14);
    for (int i = 0; i < games.size(); ++i) {
        const QString program = QString::fromUtf8(games[i].program);
        installStandIn(program);
        TStartlapMain w;
        w.show();
        TjanColorButton *button = w.gameButtons()[i];
        // Buttons are 287 x 69: even indexes sit at x 8 and odd ones at x 295, with row i / 2 at y
        // 8 + 69 * row. For example, i = 5 gives x 295 and y 8 + 2 * 69 = 146.
        EXPECT_EQ(button->geometry(), QRect(i % 2 ? 295 : 8, 8 + (i / 2) * 69, 287, 69));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(w.isVisible()) << program.toStdString();
        EXPECT_TRUE(started(program)) << program.toStdString();
        // Clears the record of this program's start, so a later check does not rest on it.
        folder.forgetStart(program);
    }
}

// Games come first, then record lists; the running index decides which menu holds the item.
TEST_F(StartlapTest, EveryMenuItemStartsItsProgramEvenWhenMissing)
{
    QVector<TStartlapMain::Entry> entries;
    for (const auto &e : TStartlapMain::games())
        entries.push_back({e.title, e.program});
    for (const auto &e : TStartlapMain::recordLists())
        entries.push_back({e.title, e.program});
    int index = 0;
    for (const auto &e : entries) {
        // With 14 games, index 14 is the first record list and is looked up under "&Rekordlisták".
        const bool record = index++ >= TStartlapMain::games().size();
        const QString program = QString::fromUtf8(e.program);
        // This one program is never placed. Its item must still hide the menu, but no start is
        // checked for it.
        const bool present = program != "fallista.exe"; // one missing program: nothing is reported
        if (present)
            installStandIn(program);
        TStartlapMain w;
        w.show();
        QAction *item = menuItem(w, record ? "&Rekordlisták" : "&Játék", QString::fromUtf8(e.title));
        ASSERT_NE(item, nullptr) << e.title;
        item->trigger();
        EXPECT_FALSE(w.isVisible()) << e.title;
        if (present) {
            EXPECT_TRUE(started(program)) << program.toStdString();
        }
        folder.forgetStart(program);
    }
}

// Checks the menu bar's order, the update item's state and the shortcuts: F for update and Alt+X
// for exit.
TEST_F(StartlapTest, MenusAndExit)
{
    TStartlapMain w;
    showAndStart(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Korimbo - Főmenü"));
    QStringList tops;
    for (QAction *a : w.menuBar()->actions())
        tops << a->text();
    EXPECT_EQ(tops, (QStringList{"&Játék", "&Opciók", "&Frissítés", "&Rekordlisták", "&Névjegy"}));
    EXPECT_TRUE(w.updateAction()->isEnabled());
    EXPECT_EQ(w.updateAction()->shortcut(), QKeySequence(Qt::Key_F));
    EXPECT_EQ(w.exitAction()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
    w.exitAction()->trigger();
    EXPECT_FALSE(w.isVisible());
}

// A stored FirstRun is already visible to the window before it is shown. Start-up opens the
// options dialog once, and the flag is written as "0".
TEST_F(StartlapTest, FirstRunOpensTheOptionsOnceAndClearsTheFlag)
{
    settings().writeBool("MainOptions", "FirstRun", true);
    {
        TStartlapMain w;
        EXPECT_TRUE(w.firstRun());
        // The driver must exist before showAndStart, because the options dialog opens during
        // start-up; Escape closes it.
        ModalDriver player;
        player.when<TOptions>(ModalDriver::pressKey(Qt::Key_Escape));
        showAndStart(w);
        EXPECT_TRUE(player.waitUntilDone());
        EXPECT_EQ(player.unexpected, 0);
        EXPECT_EQ(settings().readString("MainOptions", "FirstRun", "?"), "0");
    }
    // The second window is built after the first one is destroyed, so it reads the "0" that was
    // written.
    TStartlapMain again;
    EXPECT_FALSE(again.firstRun());
    showAndStart(again);
    EXPECT_FALSE(again.options()->isVisible());
}

// Music=true alone is not enough: while music.dat is missing, the box is disabled and unchecked.
// An empty file enables it, so only the file's presence counts.
TEST_F(StartlapTest, WithoutMusicFileTheMusicBoxIsGreyedOut)
{
    settings().writeBool("MainOptions", "Music", true);
    TStartlapMain w;
    showAndStart(w);
    EXPECT_FALSE(w.options()->altCheckBoxMusic->isEnabled());
    EXPECT_FALSE(w.options()->altCheckBoxMusic->isChecked());

    QFile music(folder.filePath("music.dat"));
    ASSERT_TRUE(music.open(QIODevice::WriteOnly));
    music.close();
    // The box's state is set when the window is built; this window is never shown.
    TStartlapMain withFile;
    EXPECT_TRUE(withFile.options()->altCheckBoxMusic->isEnabled());
    EXPECT_TRUE(withFile.options()->altCheckBoxMusic->isChecked());
}

// The list has 16 rows for the pages: row 2 is a heading with no page, and every row after it maps
// to its own number minus one.
TEST_F(StartlapTest, OptionsListChoosesPagesAndTheHeadingDoesNothing)
{
    Settings s = settings();
    TOptions options(s);
    options.load(false);
    ASSERT_EQ(options.PageControl->count(), TOptions::kPageCount);
    ASSERT_EQ(options.Select->count(), 16);
    // -1 marks the heading. For example, row 4 maps to page 3 and row 13 maps to page 12.
    const int pageOfItem[] = {0, 1, -1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    for (int item = 0; item < 16; ++item)
        EXPECT_EQ(TOptions::pageOfItem(item), pageOfItem[item]) << item;

    options.show();
    QListWidget *list = options.Select;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(4)).center());
    EXPECT_EQ(options.currentPage(), 3);
    // A click on the heading leaves both the page and the selected row as they were.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(options.currentPage(), 3);
    EXPECT_EQ(list->currentRow(), 4);

    // The arrow keys step over the heading both ways.
    list->setFocus();
    // Down from row 1 skips the heading to row 3 (page 2). The next Down gives row 4 (page 3). Up
    // twice goes back through row 3 to row 1 (page 1).
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 3);
    EXPECT_EQ(options.currentPage(), 2);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(options.currentPage(), 3);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(options.currentPage(), 1);
}

// Checks which keys a close writes, what happens to an unknown server number, and that the last
// page comes back at the next start.
TEST_F(StartlapTest, ClosingWritesEveryKeyAndTheLastPageComesBack)
{
    {
        // Server 7 matches no item in the combo box, so it shows no choice (index -1), and -1 is
        // written back.
        settings().writeInteger("UpdateOptions", "Server", 7);
        // A server address of the player's own is written back byte for byte.
        settings().writeRaw("UpdateOptions", "Server1Url", "http://frissites.example.hu:8080/k\xF5rimbo/");
        TStartlapMain w;
        showAndStart(w);
        TOptions *options = w.options();
        EXPECT_EQ(options->friServerComboBox->currentIndex(), -1);
        // The folder field is filled even though the file holds no DefaultDir.
        EXPECT_FALSE(options->friDirEdit->text().isEmpty());
        options->open();
        options->setCurrentPage(12);
        options->close(); // the close box
        EXPECT_FALSE(options->isVisible());
    }
    Settings s = settings();
    // MainOptions is written with its keys in this order.
    EXPECT_EQ(s.readSection("MainOptions"), (QStringList{"FirstRun", "Splash", "Music", "LastPage"}));
    EXPECT_EQ(s.readString("MainOptions", "FirstRun", "?"), "0");
    EXPECT_EQ(s.readString("MainOptions", "Splash", "?"), "0");
    EXPECT_EQ(s.readString("MainOptions", "LastPage", "?"), "12");
    // The addresses the file did not hold stay out of it: the built-in ones keep applying.
    EXPECT_EQ(s.readSection("UpdateOptions"), (QStringList{"Server", "Server1Url", "AutoVersionCheck", "DefaultDir"}));
    // The out-of-range server number is not kept: the empty choice is written back as -1.
    EXPECT_EQ(s.readString("UpdateOptions", "Server", "?"), "-1");
    EXPECT_EQ(s.readRaw("UpdateOptions", "Server1Url", "?"), "http://frissites.example.hu:8080/k\xF5rimbo/");

    TStartlapMain again;
    showAndStart(again);
    again.options()->open();
    // Page 12 comes back as row 13, one past the heading.
    EXPECT_EQ(again.options()->currentPage(), 12);
    EXPECT_EQ(again.options()->Select->currentRow(), 13);
    again.options()->accept();
}

// An untouched accept writes every page, section by section, in the order the options list shows
// the pages.
TEST_F(StartlapTest, ClosingUntouchedWritesEveryKeyOfEveryPageInTheListsOrder)
{
    // With decks at hand, so the solitaire's page has its deck and back to write too.
    CardsetsProgramFolder decks;
    // Starts from an empty settings file, so every section header appears in the order it was
    // first written.
    ASSERT_TRUE(decks.writeCfg(QByteArray()));
    int rewrites = 0;
    {
        TStartlapMain w;
        showAndStart(w);
        w.options()->open();
        // replacements() counts rewrites of the file; the difference isolates the rewrites done by
        // this accept.
        const int before = Settings::replacements();
        w.options()->accept();
        rewrites = Settings::replacements() - before;
    }
    // Sections stand in the file in the order they were first written.
    QStringList sections;
    // A header line "[Name]" becomes Name: mid(1) drops the opening bracket and chopped(1) drops
    // the closing one.
    for (const QString &line : decks.readCfgText().split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1Char('[')))
            sections << line.trimmed().mid(1).chopped(1);
    struct Page
    {
        const char *section;
        QStringList keys;
    };
    // UpdateOptions has no Server1Url here, because the file never held one.
    const Page pages[] = {
        {"MainOptions", {"FirstRun", "Splash", "Music", "LastPage"}},
        {"UpdateOptions", {"AutoVersionCheck", "DefaultDir", "Server"}},
        {"GoMokuOptions", {"FirstPlayer", "SecondPlayer", "Skill", "BoardLines", "Pieces", "BorderColor",
                           "BackGroundColor", "FiveInARowColor"}},
        {"BlockOptions", {"NextPiece", "Controls"}},
        {"CheckersOptions", {"GameMode", "Coordinates", "BoardLines", "ViewMoves", "PieceSet", "BorderColor",
                             "BorderFontColor", "LightColor", "DarkColor", "LinesColor", "SelectedColor"}},
        {"BrikettOptions", {"Controls", "Cursor"}},
        {"MozaikaOptions", {"ShowImage", "ShowGrid", "GridColor"}},
        {"SnakeOptions", {"Speed"}},
        {"SolitaireOptions", {"Deck", "Back"}},
        {"PuzzleOptions", {"Size"}},
        {"ReversiOptions", {"GameMode", "BackGroundColor", "FieldColor", "FirstPlayerColor", "SecondPlayerColor"}},
        {"ChessOptions", {"WhitePlayer", "BlackPlayer", "Skill", "BoardLines", "Coordinates", "WhiteOnTop",
                          "ViewMoves", "PieceSet", "BorderColor", "BorderFontColor", "LightColor", "DarkColor",
                          "LinesColor"}},
        {"SudokuOptions", {"Skill", "AutoCheck", "Colorize", "UseGraphics", "LinesColor", "Graphics"}},
        {"PotyolaOptions", {"NextPiece", "Controls"}},
        {"HaromsorOptions", {"GameMode", "Skill", "CpuFirst"}},
    };
    QStringList order;
    const Settings s = decks.settings();
    for (const Page &page : pages) {
        order << QString::fromLatin1(page.section);
        EXPECT_EQ(s.readSection(page.section), page.keys) << page.section;
    }
    EXPECT_EQ(sections, order);
    // A section is one rewrite of the file, however many keys it has.
    EXPECT_EQ(rewrites, int(std::size(pages)));
    EXPECT_EQ(s.readString("MainOptions", "FirstRun", "?"), "0");
}

TEST_F(StartlapTest, ClosingTheOptionsOnAFileThatRefusesWritesReportsOnce)
{
    TStartlapMain w;
    showAndStart(w);
    // A folder where the settings file should be: no key can be written to it.
    ASSERT_TRUE(QDir(folder.path()).mkdir("korimbo.cfg"));
    QStringList reported;
    Settings::setErrorReporter([&](const QString &m) { reported << m; });
    TOptions *options = w.options();
    options->open();
    options->close(); // the close box writes all seven keys
    // The reporter is static and captures the local list by reference, so it is reset to a no-op
    // before that list goes out of scope.
    Settings::setErrorReporter([](const QString &) {});
    EXPECT_FALSE(options->isVisible());
    ASSERT_EQ(reported.size(), 1);
    // The single message names the settings file's path.
    EXPECT_TRUE(reported[0].contains(folder.filePath("korimbo.cfg")));
}

// With no decks, the page has no card table and its deck and back buttons are off. Its message is
// shown, and accepting keeps the stored deck rather than writing a new one.
TEST_F(StartlapTest, SolitairePageWithoutDecksOffersNoChoiceButStillWorks)
{
    settings().writeString("SolitaireOptions", "Deck", "Mine");
    TStartlapMain w;
    showAndStart(w);
    TOptions *options = w.options();
    auto *page = qobject_cast<SolitairePage *>(options->gamePage(QStringLiteral("Pasziánsz")));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->pasCardTable, nullptr);
    EXPECT_FALSE(page->pasDeckButton->isEnabled());
    EXPECT_FALSE(page->pasBackButton->isEnabled());
    EXPECT_TRUE(page->pasMessage->text().startsWith(QStringLiteral("A kártyapaklik nem találhatók")));
    // Page 8 brings the solitaire page forward in the dialog.
    options->setCurrentPage(8);
    options->open();
    EXPECT_FALSE(page->pasMessage->isHidden());
    options->accept();
    EXPECT_EQ(settings().readString("SolitaireOptions", "Deck", "?"), "Mine") << "the stored deck is kept";
}

// With one extra deck named "Other" stored as the choice, the page builds a hidden card table with
// that deck and the stored back.
TEST_F(StartlapTest, SolitairePageChoosesOnAHiddenTableAndWritesDeckAndBack)
{
    CardsetsProgramFolder decks({QStringLiteral("Other")});
    decks.settings().writeString("SolitaireOptions", "Deck", "Other");
    decks.settings().writeInteger("SolitaireOptions", "Back", 3);
    TStartlapMain w;
    showAndStart(w);
    TOptions *options = w.options();
    auto *page = qobject_cast<SolitairePage *>(options->gamePage(QStringLiteral("Pasziánsz")));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->pasCardTable, nullptr);
    EXPECT_FALSE(page->pasCardTable->isVisible());
    EXPECT_EQ(page->pasCardTable->CardDeck().DeckName(), QStringLiteral("Other"));
    EXPECT_EQ(page->pasCardTable->CardDeck().CardBack(), 3);

    // The back chooser, from the page's button: the second back.
    ModalDriver player;
    // The chooser's second card stands for back 2. Clicking 5 pixels inside its corner lands on
    // the card itself; "2" is then written.
    player.when<QDialog>([](QDialog *chooser) {
        auto *table = chooser->findChild<TCardTable *>();
        ASSERT_NE(table, nullptr);
        const TCard *second = table->Stack().at(1);
        const QPoint at(second->X + 5, second->Y + 5);
        QTest::mouseClick(table, Qt::LeftButton, Qt::NoModifier, at);
    });
    options->setCurrentPage(8);
    options->open();
    page->pasBackButton->click();
    options->accept();
    EXPECT_EQ(decks.settings().readString("SolitaireOptions", "Deck", "?"), "Other");
    EXPECT_EQ(decks.settings().readString("SolitaireOptions", "Back", "?"), "2");
}

// A stored back whose picture cannot be read: the main menu starts without a word, the page
// keeps back 1 in use and writes the stored back until the player chooses; the back chooser
// leaves the damaged back out.
TEST_F(StartlapTest, SolitairePageWithADamagedStoredBackStartsAndKeepsTheChoice)
{
    CardsetsProgramFolder decks;
    // Back2.bmp is made unreadable, while back 2 stays the stored choice.
    spoilPicture(decks.deck(QStringLiteral("Standard")) + QStringLiteral("/Back2.bmp"));
    decks.settings().writeInteger("SolitaireOptions", "Back", 2);
    // The driver is created before the window, so any dialog during start-up would show up in
    // seen.
    ModalDriver player;
    TStartlapMain w;
    showAndStart(w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(player.seen.isEmpty()) << "nothing to say at start";
    TOptions *options = w.options();
    auto *page = qobject_cast<SolitairePage *>(options->gamePage(QStringLiteral("Pasziánsz")));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->pasCardTable, nullptr);
    // The unreadable back is replaced by back 1 on the page's table.
    EXPECT_EQ(page->pasCardTable->CardDeck().CardBack(), 1);
    EXPECT_TRUE(page->pasBackButton->isEnabled());

    // Closed untouched, and after the chooser was left without a click: the stored back stays.
    options->setCurrentPage(8);
    options->open();
    // The chooser has no card for back 2 and lists it as unusable. Rejecting it leaves the stored
    // choice alone.
    player.when<TCardBackForm>([](TCardBackForm *chooser) {
        EXPECT_EQ(chooser->cardOfBack(2), nullptr);
        EXPECT_EQ(chooser->unusableBacks(), QList<int>{2});
        chooser->reject();
    });
    page->pasBackButton->click();
    options->accept();
    // Back 1 is in use, yet the stored 2 is written back, because the player chose nothing.
    EXPECT_EQ(decks.settings().readString("SolitaireOptions", "Back", "?"), "2");

    // The player chooses back 3: that is written.
    options->open();
    player.when<TCardBackForm>([](TCardBackForm *chooser) {
        const TCard *third = chooser->cardOfBack(3);
        // A click inside the card of back 3 chooses it; the table and the file then both hold 3.
        QTest::mouseClick(chooser->table(), Qt::LeftButton, Qt::NoModifier, QPoint(third->X + 5, third->Y + 5));
    });
    page->pasBackButton->click();
    options->accept();
    EXPECT_EQ(page->pasCardTable->CardDeck().CardBack(), 3);
    EXPECT_EQ(decks.settings().readString("SolitaireOptions", "Back", "?"), "3");
    EXPECT_EQ(player.unexpected, 0);
}

// The chess page starts with what the game uses when it has no settings, and it writes all 13 keys
// in this order.
TEST_F(StartlapTest, ChessPageShowsTheGamesDefaultsAndWritesEveryKey)
{
    TStartlapMain w;
    showAndStart(w);
    TOptions *options = w.options();
    auto *page = qobject_cast<ChessPage *>(options->gamePage(QStringLiteral("Sakk")));
    ASSERT_NE(page, nullptr);
    // A person on each side, as the game plays them; no level and no piece set are the game's own
    // states (the built-in engine and pieces stay).
    EXPECT_EQ(page->sakWhiteGroup->checkedId(), 0);
    EXPECT_EQ(page->sakBlackGroup->checkedId(), 0);
    // No level is checked, and -1 is later written for Skill.
    EXPECT_EQ(page->sakSkillGroup->checkedId(), -1);
    EXPECT_FALSE(page->sakCoordinatesCheckBox->isChecked());
    EXPECT_EQ(page->sakCustomPieceCheckBox->currentRow(), -1);
    EXPECT_EQ(page->sakCustomPieceCheckBox->count(), 7);
    // The coordinates stay readable on the black border: white, as the game has it.
    EXPECT_EQ(page->sakBorderFontColor->colour(), QColor(Qt::white));
    EXPECT_EQ(page->sakLightColor->colour(), QColor(0xC0, 0xC0, 0xC0));

    page->sakBlackGroup->button(1)->click();
    page->sakCoordinatesCheckBox->click();
    // Row 2 of this list is written as PieceSet 2 and comes back as row 2.
    page->sakCustomPieceCheckBox->setCurrentRow(2);
    options->open();
    options->accept();
    Settings s = settings();
    EXPECT_EQ(s.readSection("ChessOptions"),
              (QStringList{"WhitePlayer", "BlackPlayer", "Skill", "BoardLines", "Coordinates", "WhiteOnTop", "ViewMoves",
                           "PieceSet", "BorderColor", "BorderFontColor", "LightColor", "DarkColor", "LinesColor"}));
    EXPECT_EQ(s.readString("ChessOptions", "BlackPlayer", "?"), "1");
    EXPECT_EQ(s.readString("ChessOptions", "WhitePlayer", "?"), "0");
    EXPECT_EQ(s.readString("ChessOptions", "Skill", "?"), "-1");
    EXPECT_EQ(s.readString("ChessOptions", "Coordinates", "?"), "1");
    EXPECT_EQ(s.readString("ChessOptions", "PieceSet", "?"), "2");
    // Colours are stored as integers with red in the lowest byte: white is 0xFFFFFF = 16777215.
    EXPECT_EQ(s.readString("ChessOptions", "BorderFontColor", "?"), "16777215");

    TStartlapMain again;
    showAndStart(again);
    EXPECT_EQ(qobject_cast<ChessPage *>(again.options()->gamePage(QStringLiteral("Sakk")))->sakBlackGroup->checkedId(), 1);
    EXPECT_EQ(qobject_cast<ChessPage *>(again.options()->gamePage(QStringLiteral("Sakk")))->sakCustomPieceCheckBox->currentRow(), 2);
}

// The draughts page shows the game's defaults and writes 11 keys in this order.
TEST_F(StartlapTest, CheckersPageShowsTheGamesDefaultsAndWritesEveryKey)
{
    TStartlapMain w;
    showAndStart(w);
    auto *page = qobject_cast<CheckersPage *>(w.options()->gamePage(QStringLiteral("Dáma")));
    ASSERT_TRUE(page);
    // What the game shows with no settings: closing the dialog untouched changes nothing there.
    EXPECT_EQ(page->damModeGroup->checkedId(), 0);
    EXPECT_TRUE(page->damCoordinatesCheckBox->isChecked());
    EXPECT_TRUE(page->damMovesCheckBox->isChecked());
    EXPECT_FALSE(page->damBoardLinesCheckBox->isChecked());
    EXPECT_EQ(page->damComboBoxPieces->count(), 4);
    // Index 1 of the four sets is the default; a damaged value later brings back this same index.
    EXPECT_EQ(page->damComboBoxPieces->currentText(), QStringLiteral("Készlet 2"));
    EXPECT_EQ(page->damBorderFontColor->colour(), QColor(Qt::white));

    page->damModeGroup->button(1)->click();
    page->damMovesCheckBox->click();
    page->damComboBoxPieces->setCurrentIndex(3);
    page->damLightColor->setColour(QColor(0x11, 0x22, 0x33));
    w.options()->open();
    w.options()->accept();
    Settings s = settings();
    EXPECT_EQ(s.readSection("CheckersOptions"),
              (QStringList{"GameMode", "Coordinates", "BoardLines", "ViewMoves", "PieceSet", "BorderColor",
                           "BorderFontColor", "LightColor", "DarkColor", "LinesColor", "SelectedColor"}));
    EXPECT_EQ(s.readString("CheckersOptions", "GameMode", "?"), "1");
    EXPECT_EQ(s.readString("CheckersOptions", "ViewMoves", "?"), "0");
    EXPECT_EQ(s.readString("CheckersOptions", "Coordinates", "?"), "1");
    EXPECT_EQ(s.readString("CheckersOptions", "PieceSet", "?"), "3");
    // Red 0x11, green 0x22 and blue 0x33 are stored as 0x332211, with the red byte lowest.
    EXPECT_EQ(s.readInteger("CheckersOptions", "LightColor", 0), 0x332211);

    // Read back by the next start; a damaged value shows the default.
    settings().writeString("CheckersOptions", "PieceSet", "négy");
    TStartlapMain again;
    showAndStart(again);
    auto *next = qobject_cast<CheckersPage *>(again.options()->gamePage(QStringLiteral("Dáma")));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->damModeGroup->checkedId(), 1);
    EXPECT_FALSE(next->damMovesCheckBox->isChecked());
    EXPECT_EQ(next->damComboBoxPieces->currentIndex(), 1);
    EXPECT_EQ(next->damLightColor->colour(), QColor(0x11, 0x22, 0x33));
}

// The two picture puzzle pages each write only their own keys.
TEST_F(StartlapTest, PuzzlePagesShowTheGamesDefaultsAndWriteTheirKeys)
{
    TStartlapMain w;
    showAndStart(w);
    auto *puzzle = qobject_cast<PuzzlePage *>(w.options()->gamePage(QStringLiteral("Puzzle")));
    auto *mozaika = qobject_cast<MozaikaPage *>(w.options()->gamePage(QStringLiteral("Képkirakó")));
    ASSERT_TRUE(puzzle);
    ASSERT_TRUE(mozaika);
    EXPECT_EQ(puzzle->puzSkillGroup->checkedId(), 1);
    EXPECT_FALSE(mozaika->kepCheckBoxShowImage->isChecked());
    EXPECT_FALSE(mozaika->kepCheckBoxShowGrid->isChecked());
    EXPECT_EQ(mozaika->kepGridColor->colour(), QColor(Qt::white));

    puzzle->puzSkillGroup->button(3)->click();
    mozaika->kepCheckBoxShowGrid->click();
    mozaika->kepGridColor->setColour(QColor(0, 0, 255));
    w.options()->open();
    w.options()->accept();
    Settings s = settings();
    EXPECT_EQ(s.readString("PuzzleOptions", "Size", "?"), "3");
    EXPECT_EQ(s.readString("MozaikaOptions", "ShowImage", "?"), "0");
    EXPECT_EQ(s.readString("MozaikaOptions", "ShowGrid", "?"), "1");
    // Pure blue (0, 0, 255) is stored as 0xFF0000 = 16711680, because blue is the highest byte.
    EXPECT_EQ(s.readString("MozaikaOptions", "GridColor", "?"), "16711680");
    // The page writes only its own keys: the game's picture list and working keys stay.
    EXPECT_FALSE(s.valueExists("MozaikaOptions", "LastUsedImage"));

    // A level the file names wrongly shows the level the game plays, and is written as it is shown.
    s.writeString("PuzzleOptions", "Size", "7");
    TStartlapMain again;
    showAndStart(again);
    auto *puzzleAgain = qobject_cast<PuzzlePage *>(again.options()->gamePage(QStringLiteral("Puzzle")));
    EXPECT_EQ(puzzleAgain->puzSkillGroup->checkedId(), 1);
    auto *mozaikaAgain = qobject_cast<MozaikaPage *>(again.options()->gamePage(QStringLiteral("Képkirakó")));
    EXPECT_TRUE(mozaikaAgain->kepCheckBoxShowGrid->isChecked());
    EXPECT_EQ(mozaikaAgain->kepGridColor->colour(), QColor(0, 0, 255));
    again.options()->open();
    again.options()->accept();
    // Size 7 shows level 1, and the untouched accept writes that 1 over the 7.
    EXPECT_EQ(s.readString("PuzzleOptions", "Size", "?"), "1");
}

// The gomoku page shows the game's defaults, falls back on a damaged level, and writes all eight
// keys.
TEST_F(StartlapTest, GomokuPageShowsTheGamesDefaultsAndWritesEveryKey)
{
    {
        // Missing keys show what the game plays; a damaged level shows its default.
        settings().writeRaw("GoMokuOptions", "Skill", "7");
        TStartlapMain w;
        showAndStart(w);
        auto *page = qobject_cast<GomokuPage *>(w.options()->gamePage(QStringLiteral("Amőba")));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->ambFirstPlayerGroup->checkedId(), 0);
        EXPECT_EQ(page->ambSecondPlayerGroup->checkedId(), 1);
        // The unreadable level 7 shows level 1.
        EXPECT_EQ(page->ambSkillGroup->checkedId(), 1);
        EXPECT_EQ(page->ambSkillGroup->button(2)->text(), QStringLiteral("Nehéz"));
        EXPECT_FALSE(page->ambBoardLinesCheckBox->isChecked());
        // No piece set is chosen by default.
        EXPECT_EQ(page->ambPiecesComboBox->currentIndex(), -1);
        EXPECT_EQ(page->ambPiecesComboBox->itemText(3), QStringLiteral("Készlet 4"));
        EXPECT_EQ(page->ambBorderColor->colour(), QColor(Qt::black));
        EXPECT_EQ(page->ambBackGroundColor->colour(), QColor(128, 128, 128));
        EXPECT_EQ(page->ambFiveInARowColor->colour(), QColor(255, 128, 0));
        // The page for a person to look at, when KORIMBO_SCREENSHOTS names a folder.
        if (const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS")); !shots.isEmpty()) {
            // Row 3 is page 2, the gomoku page, one row past the heading.
            w.options()->Select->setCurrentRow(3);
            w.options()->grab().save(shots + QStringLiteral("/startlap-amoba.png"));
        }

        page->ambFirstPlayerGroup->button(1)->click();
        page->ambSkillGroup->button(2)->click();
        page->ambBoardLinesCheckBox->click();
        page->ambPiecesComboBox->setCurrentIndex(2);
        page->ambBorderColor->setColour(QColor(0, 0, 255));
        w.options()->open();
        w.options()->accept();
    }
    Settings s = settings();
    // Skill is listed first because it was in the file before the window started; each key keeps
    // the place where it was first written.
    EXPECT_EQ(s.readSection("GoMokuOptions"),
              (QStringList{"Skill", "FirstPlayer", "SecondPlayer", "BoardLines", "Pieces", "BorderColor",
                           "BackGroundColor", "FiveInARowColor"}));
    EXPECT_EQ(s.readString("GoMokuOptions", "FirstPlayer", "?"), "1");
    EXPECT_EQ(s.readString("GoMokuOptions", "SecondPlayer", "?"), "1");
    EXPECT_EQ(s.readString("GoMokuOptions", "Skill", "?"), "2");
    EXPECT_EQ(s.readString("GoMokuOptions", "BoardLines", "?"), "1");
    EXPECT_EQ(s.readString("GoMokuOptions", "Pieces", "?"), "2");
    EXPECT_EQ(s.readString("GoMokuOptions", "BorderColor", "?"), "16711680");
    // Grey 128, 128, 128 is 0x808080 = 8421504. Below, orange (255, 128, 0) has blue 0 as the
    // highest byte, giving 0x0080FF = 33023.
    EXPECT_EQ(s.readString("GoMokuOptions", "BackGroundColor", "?"), "8421504");
    EXPECT_EQ(s.readString("GoMokuOptions", "FiveInARowColor", "?"), "33023");

    TStartlapMain again;
    showAndStart(again);
    auto *page = qobject_cast<GomokuPage *>(again.options()->gamePage(QStringLiteral("Amőba")));
    EXPECT_EQ(page->ambFirstPlayerGroup->checkedId(), 1);
    EXPECT_TRUE(page->ambBoardLinesCheckBox->isChecked());
    EXPECT_EQ(page->ambPiecesComboBox->currentIndex(), 2);
    EXPECT_EQ(page->ambBorderColor->colour(), QColor(0, 0, 255));
}

// The missing, out-of-range and non-numeric speeds all show button 2. A stored 0 shows button 0,
// and a click on button 3 writes 3.
TEST_F(StartlapTest, SnakePageShowsTheSpeedAndWritesIt)
{
    // Missing and damaged values show "Közepes", as the game plays them.
    for (const QByteArray &value : {QByteArray(), QByteArray("9"), QByteArray("gyors")}) {
        // The empty value writes nothing, so the first round runs with no key. Later rounds
        // replace the value left by the one before.
        if (!value.isEmpty())
            settings().writeRaw("SnakeOptions", "Speed", value);
        TStartlapMain w;
        showAndStart(w);
        auto *page = qobject_cast<SnakePage *>(w.options()->gamePage(QStringLiteral("Kígyó")));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->KigSpeedGroup->checkedId(), 2) << value.toStdString();
        EXPECT_EQ(page->KigSpeedGroup->button(4)->text(), QStringLiteral("Nagyon gyors"));
    }
    settings().writeInteger("SnakeOptions", "Speed", 0);
    {
        TStartlapMain w;
        showAndStart(w);
        auto *page = qobject_cast<SnakePage *>(w.options()->gamePage(QStringLiteral("Kígyó")));
        EXPECT_EQ(page->KigSpeedGroup->checkedId(), 0);
        page->KigSpeedGroup->button(3)->click();
        w.options()->open();
        w.options()->accept();
    }
    EXPECT_EQ(settings().readString("SnakeOptions", "Speed", "?"), "3");
}

// A Controls value of 7 shows the first scheme. Checking the preview and choosing scheme 1 writes
// both keys, and they come back at the next start.
TEST_F(StartlapTest, BlockPageShowsAndWritesThePreviewAndTheKeys)
{
    settings().writeRaw("BlockOptions", "Controls", "7");
    {
        TStartlapMain w;
        showAndStart(w);
        auto *page = qobject_cast<BlockPage *>(w.options()->gamePage(QStringLiteral("Block")));
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->bloCheckBoxNextPiece->isChecked());
        EXPECT_EQ(page->bloControlsComboBox->currentIndex(), 0); // a damaged scheme: arrow keys
        page->bloCheckBoxNextPiece->click();
        page->bloControlsComboBox->setCurrentIndex(1);
        w.options()->open();
        w.options()->accept();
    }
    Settings s = settings();
    EXPECT_EQ(s.readString("BlockOptions", "NextPiece", "?"), "1");
    EXPECT_EQ(s.readString("BlockOptions", "Controls", "?"), "1");
    TStartlapMain again;
    showAndStart(again);
    auto *page = qobject_cast<BlockPage *>(again.options()->gamePage(QStringLiteral("Block")));
    EXPECT_TRUE(page->bloCheckBoxNextPiece->isChecked());
    EXPECT_EQ(page->bloControlsComboBox->currentIndex(), 1);
}

TEST_F(StartlapTest, BrikettPageShowsAndWritesTheControlsAndTheCursor)
{
    // Missing and damaged values show "Egér" and a clear box; after loading the box is enabled
    // whatever the stored choice.
    for (const QByteArray &value : {QByteArray(), QByteArray("5"), QByteArray("egér"), QByteArray("1")}) {
        if (!value.isEmpty())
            settings().writeRaw("BrikettOptions", "Controls", value);
        TStartlapMain w;
        showAndStart(w);
        auto *page = qobject_cast<BrikettPage *>(w.options()->gamePage(QStringLiteral("Fallabda")));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->falControlsComboBox->currentIndex(), value == "1" ? 1 : 0) << value.toStdString();
        EXPECT_EQ(page->falControlsComboBox->itemText(1), QStringLiteral("Billentyűzet"));
        EXPECT_FALSE(page->falCheckBoxCursor->isChecked());
        EXPECT_TRUE(page->falCheckBoxCursor->isEnabled()) << value.toStdString();
    }
    {
        TStartlapMain w;
        showAndStart(w);
        auto *page = qobject_cast<BrikettPage *>(w.options()->gamePage(QStringLiteral("Fallabda")));
        // The player's choice switches the box.
        page->falControlsComboBox->activated(1);
        EXPECT_FALSE(page->falCheckBoxCursor->isEnabled());
        page->falControlsComboBox->setCurrentIndex(0);
        page->falControlsComboBox->activated(0);
        EXPECT_TRUE(page->falCheckBoxCursor->isEnabled());
        page->falCheckBoxCursor->click();
        w.options()->open();
        w.options()->accept();
    }
    // The last choice was 0, and the cursor box was ticked after it was enabled again.
    EXPECT_EQ(settings().readString("BrikettOptions", "Controls", "?"), "0");
    EXPECT_EQ(settings().readString("BrikettOptions", "Cursor", "?"), "1");
    TStartlapMain again;
    showAndStart(again);
    auto *page = qobject_cast<BrikettPage *>(again.options()->gamePage(QStringLiteral("Fallabda")));
    EXPECT_TRUE(page->falCheckBoxCursor->isChecked());
}

// The sudoku page shows the stored level, graphics and line colour, falling back on a damaged
// level, and writes all six keys.
TEST_F(StartlapTest, SudokuPageReadsAndWritesTheGamesKeys)
{
    {
        Settings s = settings();
        s.writeString("SudokuOptions", "Skill", "9");    // damaged: the default
        s.writeString("SudokuOptions", "Graphics", "4");
        // 255 in the lowest byte is pure red, as the colour check below expects.
        s.writeString("SudokuOptions", "LinesColor", "255");
    }
    TStartlapMain w;
    showAndStart(w);
    auto *page = qobject_cast<SudokuPage *>(w.options()->gamePage(QStringLiteral("Sudoku")));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->sudSkillComboBox->currentIndex(), 0);
    EXPECT_EQ(page->sudComboBoxNumbers->currentIndex(), 4);
    EXPECT_EQ(page->sudLinesColor->colour(), QColor(255, 0, 0));
    EXPECT_FALSE(page->sudchkCheck->isChecked());

    // Once graphics are switched on, the colouring box is cleared and disabled, so the tick set
    // just before it is lost and "0" is written.
    page->sudchkColorir->setChecked(true);
    page->sudchkUseGraphics->setChecked(true);
    EXPECT_FALSE(page->sudchkColorir->isChecked());
    EXPECT_FALSE(page->sudchkColorir->isEnabled());
    page->sudSkillComboBox->setCurrentIndex(2);
    page->sudchkCheck->setChecked(true);
    w.options()->open();
    w.options()->accept();
    Settings s = settings();
    EXPECT_EQ(s.readSection("SudokuOptions").size(), 6);
    EXPECT_EQ(s.readString("SudokuOptions", "Skill", "?"), "2");
    EXPECT_EQ(s.readString("SudokuOptions", "AutoCheck", "?"), "1");
    EXPECT_EQ(s.readString("SudokuOptions", "Colorize", "?"), "0");
    EXPECT_EQ(s.readString("SudokuOptions", "UseGraphics", "?"), "1");
    EXPECT_EQ(s.readString("SudokuOptions", "LinesColor", "?"), "255");
    EXPECT_EQ(s.readString("SudokuOptions", "Graphics", "?"), "4");
}

// Four values that are missing, out of range, negative or not a number all show the arrow keys
// with the preview off.
TEST_F(StartlapTest, PotyolaPageShowsAndWritesTheNextPieceAndTheKeys)
{
    // Missing and damaged schemes show the arrow keys, as the game plays them.
    for (const QByteArray &value : {QByteArray(), QByteArray("5"), QByteArray("-1"), QByteArray("numerikus")}) {
        if (!value.isEmpty())
            settings().writeRaw("PotyolaOptions", "Controls", value);
        TStartlapMain w;
        showAndStart(w);
        auto *page = qobject_cast<PotyolaPage *>(w.options()->gamePage(QStringLiteral("Potyola")));
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->potCheckBoxNextPiece->isChecked());
        EXPECT_EQ(page->potControlsComboBox->currentIndex(), 0) << value.toStdString();
        EXPECT_EQ(page->potControlsComboBox->itemText(1), QStringLiteral("Numerikus billentyűk"));
    }
    {
        TStartlapMain w;
        showAndStart(w);
        auto *page = qobject_cast<PotyolaPage *>(w.options()->gamePage(QStringLiteral("Potyola")));
        page->potCheckBoxNextPiece->click();
        page->potControlsComboBox->setCurrentIndex(1);
        // Page 13 is the Potyola page, as its visibility shows below; it is also stored as
        // LastPage.
        w.options()->setCurrentPage(13);
        w.options()->open();
        EXPECT_TRUE(page->isVisible());
        w.options()->accept();
    }
    Settings s = settings();
    // Controls comes first because the loop above wrote it before the page wrote NextPiece.
    EXPECT_EQ(s.readSection("PotyolaOptions"), (QStringList{"Controls", "NextPiece"}));
    EXPECT_EQ(s.readString("PotyolaOptions", "NextPiece", "?"), "1");
    EXPECT_EQ(s.readString("PotyolaOptions", "Controls", "?"), "1");
    EXPECT_EQ(s.readString("MainOptions", "LastPage", "?"), "13");
    TStartlapMain again;
    showAndStart(again);
    auto *page = qobject_cast<PotyolaPage *>(again.options()->gamePage(QStringLiteral("Potyola")));
    EXPECT_TRUE(page->potCheckBoxNextPiece->isChecked());
    EXPECT_EQ(page->potControlsComboBox->currentIndex(), 1);
}

// With no stored server, the first one is chosen. Each item names its server's host in brackets,
// and an unusable address is named "hibás cím".
TEST_F(StartlapTest, GeneralAndUpdatePagesShowTheirDefaultsAndNameTheServers)
{
    settings().writeString("UpdateOptions", "Server2Url", "nem cím");
    TStartlapMain w;
    showAndStart(w);
    TOptions *options = w.options();
    EXPECT_FALSE(options->altSplashScreen->isChecked());
    EXPECT_FALSE(options->friCheckBoxVersionChecker->isChecked());
    EXPECT_TRUE(options->friDirEdit->isReadOnly());
    EXPECT_EQ(options->friServerComboBox->currentIndex(), 0);
    ASSERT_EQ(options->friServerComboBox->count(), 3);
    EXPECT_EQ(options->friServerComboBox->itemText(0), QStringLiteral("1. szerver (tagok.example.net)"));
    EXPECT_EQ(options->friServerComboBox->itemText(1), QStringLiteral("2. szerver (oldalak.example.org)"));
    EXPECT_EQ(options->friServerComboBox->itemText(2), QStringLiteral("3. szerver (hibás cím)"));
    options->altSplashScreen->click();
    options->friCheckBoxVersionChecker->click();
    options->friServerComboBox->setCurrentIndex(2);
    options->open();
    options->accept();
    Settings s = settings();
    EXPECT_EQ(s.readString("MainOptions", "Splash", "?"), "1");
    // No music file exists in this folder, so Music is written as 0.
    EXPECT_EQ(s.readString("MainOptions", "Music", "?"), "0");
    EXPECT_EQ(s.readString("UpdateOptions", "AutoVersionCheck", "?"), "1");
    EXPECT_EQ(s.readString("UpdateOptions", "Server", "?"), "2");
    // Choosing the server with the unusable address writes only its number; its address text is
    // left as it was.
    EXPECT_EQ(s.readString("UpdateOptions", "Server2Url", "?"), QStringLiteral("nem cím")) << "kept as it was";
}

// The reversi page falls back on a damaged mode and keeps a stored colour. Its colour buttons open
// a colour dialog that starts at the current colour.
TEST_F(StartlapTest, ReversiPageShowsTheGamesDefaultsAndWritesEveryKey)
{
    settings().writeRaw("ReversiOptions", "GameMode", "5"); // damaged: the game's default
    // 65535 is 0x00FFFF: red and green are 255 and blue is 0, which is yellow.
    settings().writeRaw("ReversiOptions", "FirstPlayerColor", "65535");
    {
        TStartlapMain w;
        showAndStart(w);
        auto *page = qobject_cast<ReversiPage *>(w.options()->gamePage(QStringLiteral("Reversi")));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->revModeGroup->checkedId(), 0);
        EXPECT_EQ(page->backGroundColor(), QColor(0x80, 0x80, 0x80));
        EXPECT_EQ(page->firstPlayerColor(), QColor(Qt::yellow));
        EXPECT_EQ(page->fieldColor(), QColor(0, 128, 0));

        // A colour chosen in the colour dialog, which starts at the current colour.
        ModalDriver driver;
        QColor offered;
        // Records the colour the dialog was opened with, then answers white.
        driver.when<QColorDialog>([&offered](QColorDialog *dialog) {
            offered = dialog->currentColor();
            dialog->setCurrentColor(QColor(Qt::white));
            dialog->accept();
        });
        page->revSecondPlayerColor->click();
        // Blue is the colour the second player shows when no colour is stored.
        EXPECT_EQ(offered, QColor(Qt::blue));
        page->revModeGroup->button(1)->click();
        w.options()->open();
        w.options()->accept();
    }
    Settings s = settings();
    EXPECT_EQ(s.readString("ReversiOptions", "GameMode", "?"), "1");
    EXPECT_EQ(s.readString("ReversiOptions", "BackGroundColor", "?"), "8421504");
    // Green (0, 128, 0) is 0x008000 = 32768.
    EXPECT_EQ(s.readString("ReversiOptions", "FieldColor", "?"), "32768");
    EXPECT_EQ(s.readString("ReversiOptions", "FirstPlayerColor", "?"), "65535");
    EXPECT_EQ(s.readString("ReversiOptions", "SecondPlayerColor", "?"), "16777215");
    TStartlapMain again;
    showAndStart(again);
    auto *page = qobject_cast<ReversiPage *>(again.options()->gamePage(QStringLiteral("Reversi")));
    EXPECT_EQ(page->revModeGroup->checkedId(), 1);
    EXPECT_EQ(page->secondPlayerColor(), QColor(Qt::white));
}

// A damaged level of -3 shows level 1. Skill is listed first in the section because it was in the
// file before the window wrote the other keys.
TEST_F(StartlapTest, TicTacToePageShowsTheGamesDefaultsAndWritesItsKeys)
{
    settings().writeRaw("HaromsorOptions", "Skill", "-3"); // damaged: "Könnyű"
    {
        TStartlapMain w;
        showAndStart(w);
        auto *page = qobject_cast<HaromsorPage *>(w.options()->gamePage(QStringLiteral("Tic Tac Toe")));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->ticModeGroup->checkedId(), 0);
        EXPECT_EQ(page->ticSkillGroup->checkedId(), 1);
        EXPECT_EQ(page->ticSkillGroup->button(0)->text(), QStringLiteral("Nagyon könnyű"));
        EXPECT_FALSE(page->ticCpuFirst->isChecked());
        page->ticSkillGroup->button(3)->click();
        page->ticCpuFirst->click();
        w.options()->open();
        w.options()->accept();
    }
    Settings s = settings();
    EXPECT_EQ(s.readSection("HaromsorOptions"), (QStringList{"Skill", "GameMode", "CpuFirst"}));
    EXPECT_EQ(s.readString("HaromsorOptions", "GameMode", "?"), "0");
    EXPECT_EQ(s.readString("HaromsorOptions", "Skill", "?"), "3");
    EXPECT_EQ(s.readString("HaromsorOptions", "CpuFirst", "?"), "1");
    TStartlapMain again;
    showAndStart(again);
    auto *page = qobject_cast<HaromsorPage *>(again.options()->gamePage(QStringLiteral("Tic Tac Toe")));
    EXPECT_EQ(page->ticSkillGroup->checkedId(), 3);
    EXPECT_TRUE(page->ticCpuFirst->isChecked());
}

// The Reversi and Tic Tac Toe pages for a person to look at: written only when
// KORIMBO_SCREENSHOTS names a folder.
TEST_F(StartlapTest, ReversiAndTicTacToePagesScreenshots)
{
    const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS"));
    if (shots.isEmpty())
        GTEST_SKIP() << "KORIMBO_SCREENSHOTS is not set";
    TStartlapMain w;
    showAndStart(w);
    // Pages 10 and 14 are the reversi and tic-tac-toe pages; each is saved under its own file
    // name.
    for (auto [page, name] : {std::pair{10, "reversi"}, {14, "tictactoe"}}) {
        w.options()->setCurrentPage(page);
        w.options()->grab().save(shots + QStringLiteral("/startlap-%1.png").arg(QLatin1String(name)));
    }
}
