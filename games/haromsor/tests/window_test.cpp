// The tic-tac-toe window played as a player plays it: the buttons, the computer's answers, the
// results in the status bar, the options dialog with its restart, and the close.
#include "HaromsorOptionsForm.h"
#include "HaromsorSettings.h"
#include "ModalDriver.h"
#include "ProgramFolder.h"
#include "HaromsorMainForm.h"
#include "widgets/StatusBar.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using haromsor::TOptions;

using namespace HaromsorSettings;

namespace {

// Each test gets its own program folder and window; start() runs after any settings the test
// writes, because the options in effect at start come from the stored keys.
class HaromsorWindow : public ::testing::Test
{
protected:
    ProgramFolder folder;
    std::unique_ptr<THaromsorMain> window;
    // Counts calls to the window's EndProgram, so a test can check whether the window ended
    // itself.
    int ended = 0;

    void start()
    {
        // Programs named startlap and haromsor are put in the folder so that folder.started can
        // report whether the window launched either one, and with which arguments.
        folder.placeStandIn(QStringLiteral("startlap"));
        folder.placeStandIn(QStringLiteral("haromsor"));
        window = std::make_unique<THaromsorMain>();
        // Replacing EndProgram keeps the test process running when the window ends itself after a
        // restart, and records that it did so.
        window->EndProgram = [this] { ++ended; };
        window->show();
        // Clicks need the window on screen, so the fixture fails here if the window is never
        // exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Cell names are row then column, 11 .. 33, which is the form window->cell takes.
    void click(int name) { QTest::mouseClick(window->cell(name), Qt::LeftButton); }
    void clickAll(std::initializer_list<int> names)
    {
        for (int name : names)
            click(name);
    }
    // The nine captions as three rows, '.' for an empty button.
    QString board() const
    {
        QString out;
        for (int i = 0; i < 9; ++i) {
            // Cells is in row order, so index i is row i / 3 and column i % 3; every row, the last
            // one too, ends in a newline, so a lone X in the centre reads as "...", ".X.", "..."
            // each followed by a newline.
            const QString t = window->Cells[std::size_t(i)]->text();
            out += t.isEmpty() ? QStringLiteral(".") : t;
            if (i % 3 == 2)
                out += QLatin1Char('\n');
        }
        return out;
    }
    QString redCells() const
    {
        // Names come out in index order, not in line order: the diagonal 31-22-13 reads "13 22
        // 31".
        QStringList names;
        for (int i = 0; i < 9; ++i)
            if (window->Cells[std::size_t(i)]->palette().color(QPalette::ButtonText) == QColor(Qt::red))
                names << QString::number(haromsor::cellName(i));
        return names.join(QLatin1Char(' '));
    }
    // The result text sits in the status bar's first panel and is empty while a game is running.
    QString result() const { return window->StatusBar1->panelText(0); }
};

TEST_F(HaromsorWindow, MenusAndButtonsAsItStarts)
{
    start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Korimbo - Tic Tac Toe"));
    QStringList items;
    // Lists only the first menu's items, with separators as "-" and every other item as
    // text|shortcut.
    for (QAction *a : window->menuBar()->actions().first()->menu()->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text() + QLatin1Char('|') + a->shortcut().toString());
    EXPECT_EQ(items, (QStringList{"Új játék|Ctrl+N", "-", "Kilépés a főmenübe|Alt+X"}));
    QStringList bar;
    for (QAction *a : window->menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&Játék", "&Opciók", "&Névjegy"}));
    EXPECT_EQ(window->centralWidget()->size(), QSize(393, 394));
    EXPECT_EQ(window->cell(11)->geometry(), QRect(8, 8, 121, 113));
    EXPECT_EQ(window->cell(33)->geometry(), QRect(264, 248, 121, 113));
    EXPECT_EQ(window->cell(22)->font().pixelSize(), 32);
    EXPECT_TRUE(window->cell(22)->font().bold());
    EXPECT_EQ(board(), "...\n...\n...\n");
    EXPECT_EQ(window->Options->windowTitle(), QStringLiteral("Korimbo - Tic Tac Toe - Opciók"));
    EXPECT_EQ(window->skill(), 1);
    EXPECT_EQ(window->mode(), haromsor::Mode::HumanVSCpu);
    EXPECT_FALSE(window->computerStarts());
}

TEST_F(HaromsorWindow, TheComputerAnswersAtOnceAndTakenCellsIgnoreClicks)
{
    start();
    click(22);
    EXPECT_EQ(board(), "O..\n.X.\n...\n") << "Könnyű takes the first free cell";
    // 11 is now the computer's, so this click changes nothing and brings no answer.
    click(11);
    EXPECT_EQ(board(), "O..\n.X.\n...\n");
    // The computer answers 33 with 12, the next free cell.
    click(33);
    EXPECT_EQ(board(), "OO.\n.X.\n..X\n");
}

TEST_F(HaromsorWindow, TheDiagonal31_22_13TurnsRedAndTheBoardStops)
{
    // GameMode 1 is two persons; it is stored before start() so the window plays it.
    folder.settings().writeInteger(kOptionsSection, kGameMode, 1);
    start();
    EXPECT_EQ(window->mode(), haromsor::Mode::HumanVSHuman);
    // X plays first and the marks alternate: X takes 31, 22 and 13, and O takes 11 and 12.
    clickAll({31, 11, 22, 12, 13});
    EXPECT_EQ(board(), "OOX\n.X.\nX..\n");
    EXPECT_EQ(result(), QStringLiteral("X nyert!"));
    EXPECT_EQ(redCells(), QStringLiteral("13 22 31"));
    click(33);
    EXPECT_EQ(board(), "OOX\n.X.\nX..\n") << "a shown result takes no clicks";

    // A new game clears the board, the colours and the result; O plays next, as it would have.
    window->newGameItem()->trigger();
    EXPECT_EQ(board(), "...\n...\n...\n");
    EXPECT_EQ(redCells(), QString());
    EXPECT_EQ(result(), QString());
    // Five marks were placed with X last, so the mark to play carries over as O.
    click(22);
    EXPECT_EQ(board(), "...\n.O.\n...\n");
}

TEST_F(HaromsorWindow, DrawInBothModes)
{
    folder.settings().writeInteger(kOptionsSection, kGameMode, 1);
    start();
    // Nine marks alternating from X end on X with no line, so the next mark to play is O.
    clickAll({11, 12, 13, 22, 21, 23, 32, 31, 33});
    EXPECT_EQ(result(), QStringLiteral("Döntetlen!"));
    EXPECT_EQ(redCells(), QString());

    // Against "Közepes", from a fresh game: X was last, so O is the person's mark now.
    ModalDriver driver;
    // Skill button 2 is Közepes and mode button 0 is against the computer; the handler is set
    // before the trigger that opens the dialog.
    driver.when<TOptions>([](TOptions *options) {
        options->SkillGroup->button(2)->click();
        options->ModeGroup->button(0)->click();
        options->OkButton->click();
    });
    window->optionsItem()->trigger();
    ASSERT_TRUE(driver.waitUntilDone());
    window->newGameItem()->trigger();
    // Közepes blocks each threat, so the person's O on 22, 12, 31, 23 and 33 ends in a full board
    // without a line.
    clickAll({22, 12, 31, 23, 33});
    EXPECT_EQ(board(), "XOX\nXOO\nOXO\n");
    EXPECT_EQ(result(), QStringLiteral("Döntetlen!"));
    EXPECT_EQ(ended, 0) << "the start box never changed: no restart";
}

TEST_F(HaromsorWindow, StoredOptionsApplyAtStartAndTheComputerOpens)
{
    Settings cfg = folder.settings();
    // Skill 3 and CpuFirst true, both different from the defaults, are stored before the window is
    // made.
    cfg.writeInteger(kOptionsSection, kSkill, 3);
    cfg.writeBool(kOptionsSection, kCpuFirst, true);
    start();
    EXPECT_EQ(window->skill(), 3);
    EXPECT_TRUE(window->computerStarts());
    EXPECT_EQ(board(), "...\n.X.\n...\n") << "the computer took the centre";
    EXPECT_TRUE(window->restartMarked()) << "the stored box changed the control";
    // The person, O here, takes 11; with the centre its own, the computer follows the corner plan
    // to 13.
    click(11);
    EXPECT_EQ(board(), "O.X\n.X.\n...\n") << "the corner plan: 13";

    // Closing the options writes the keys and, with the restart mark, starts a new program and
    // ends this one without the close steps.
    ModalDriver driver;
    // OK changes no option here; the restart follows from the mark that the stored box set at
    // start.
    driver.when<TOptions>([](TOptions *options) { options->OkButton->click(); });
    window->optionsItem()->trigger();
    ASSERT_TRUE(driver.waitUntilDone());
    EXPECT_EQ(ended, 1);
    // The new program gets no arguments, and startlap is not launched within 300 ms.
    const auto restarted = folder.started(QStringLiteral("haromsor"));
    ASSERT_TRUE(restarted.has_value());
    EXPECT_TRUE(restarted->args.isEmpty());
    EXPECT_FALSE(folder.started(QStringLiteral("startlap"), 300).has_value());
}

TEST_F(HaromsorWindow, OptionsWriteTheirKeysWhenTheDialogCloses)
{
    Settings cfg = folder.settings();
    // Skill 9 lies outside 0 .. 3 and "yes" is not a CpuFirst value the module accepts, so both
    // read as the defaults.
    cfg.writeString(kOptionsSection, kSkill, QStringLiteral("9")); // damaged: the game's "Könnyű"
    cfg.writeString(kOptionsSection, kCpuFirst, QStringLiteral("yes"));
    start();
    EXPECT_EQ(window->skill(), 1);
    // With CpuFirst read as false the box starts unticked, so no restart is marked.
    EXPECT_FALSE(window->restartMarked());
    ModalDriver driver;
    driver.when<TOptions>([](TOptions *options) {
        options->ModeGroup->button(1)->click();
        options->SkillGroup->button(0)->click();
        options->close(); // the close box writes as well
    });
    window->optionsItem()->trigger();
    ASSERT_TRUE(driver.waitUntilDone());
    // The two-persons mode and skill 0 chosen in the dialog are in effect once it has closed.
    EXPECT_EQ(window->mode(), haromsor::Mode::HumanVSHuman);
    EXPECT_EQ(window->skill(), 0);
    Settings after = folder.settings();
    EXPECT_EQ(after.readString(kOptionsSection, kGameMode, "?"), "1");
    EXPECT_EQ(after.readString(kOptionsSection, kSkill, "?"), "0");
    // CpuFirst is written back from the box as 0, which replaces the damaged "yes".
    EXPECT_EQ(after.readString(kOptionsSection, kCpuFirst, "?"), "0");
    EXPECT_EQ(ended, 0);

    // Ticking "Számítógép kezdjen?" takes effect through the restart.
    driver.when<TOptions>([](TOptions *options) {
        // Ticking the box that was unticked is a change, so closing with OK both writes 1 and
        // restarts the program.
        options->CpuFirstCheckBox->click();
        options->OkButton->click();
    });
    window->optionsItem()->trigger();
    ASSERT_TRUE(driver.waitUntilDone());
    EXPECT_EQ(folder.settings().readString(kOptionsSection, kCpuFirst, "?"), "1");
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(folder.started(QStringLiteral("haromsor")).has_value());
}

TEST_F(HaromsorWindow, ChoosingTwoPersonsClearsTheComputerStartAndStartsANewGame)
{
    // With CpuFirst stored, the computer opens the first game, and at Könnyű it opens on 11.
    folder.settings().writeBool(kOptionsSection, kCpuFirst, true);
    start();
    ASSERT_EQ(board(), "X..\n...\n...\n") << "Könnyű opens on 11";
    click(22);
    ModalDriver driver;
    // These checks run inside the handler, before OK, so they show that choosing two persons acts
    // at once.
    driver.when<TOptions>([this](TOptions *options) {
        options->ModeGroup->button(1)->click();
        EXPECT_FALSE(window->computerStarts());
        EXPECT_EQ(board(), "...\n...\n...\n") << "a new game";
        options->OkButton->click();
    });
    window->optionsItem()->trigger();
    ASSERT_TRUE(driver.waitUntilDone());
}

TEST_F(HaromsorWindow, LeavingStartsTheMainMenuAndWritesNothing)
{
    start();
    click(22);
    // Leaving after a move writes no options section at all, and it launches startlap with
    // novercheck.
    window->leaveItem()->trigger();
    const auto started = folder.started(QStringLiteral("startlap"));
    ASSERT_TRUE(started.has_value());
    EXPECT_EQ(started->args, QStringList{QStringLiteral("novercheck")});
    EXPECT_FALSE(folder.settings().sectionExists(kOptionsSection));
    EXPECT_EQ(ended, 0);
}

// The window for a person to look at: written only when KORIMBO_SCREENSHOTS names a folder.
TEST_F(HaromsorWindow, Screenshot)
{
    // With no folder named in KORIMBO_SCREENSHOTS, the test skips and saves nothing.
    const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS"));
    if (shots.isEmpty())
        GTEST_SKIP() << "KORIMBO_SCREENSHOTS is not set";
    folder.settings().writeInteger(kOptionsSection, kGameMode, 1);
    start();
    // This is the same diagonal win as above, so the picture shows red cells and a result.
    clickAll({31, 11, 22, 12, 13});
    // Lets the window handle the events left pending by the last clicks before it is grabbed.
    QApplication::processEvents();
    window->grab().save(shots + QStringLiteral("/haromsor.png"));
    // The options dialog is grabbed as it stands, without being opened.
    window->Options->grab().save(shots + QStringLiteral("/haromsor-options.png"));
}

} // namespace
