#include "DigitPictures.h"
#include "SudokuGrid.h"
#include "SudokuMainForm.h"
#include "SudokuOptionsForm.h"
#include "SudokuSettings.h"
#include "app/Settings.h"
#include "records/ShowRecordForm.h"
#include "widgets/StatusBar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "ProgramFolder.h"
#include <memory>

namespace {

using namespace SudokuSettings;

const QString kWrongPrefix = QStringLiteral("A tábla nem a játékszabályoknak megfelelően van kitöltve a következő cellában: [");

class SudokuWindow : public ::testing::Test
{
protected:
    ProgramFolder folder;
    std::unique_ptr<TSudokuMain> win;

    void SetUp() override { ASSERT_TRUE(folder.placeStandIn("startlap")); }
    void TearDown() override { win.reset(); }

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
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r)
                if (grid()->cell(c, r) == QLatin1String(" "))
                    return {c, r};
        return {-1, -1};
    }
    void type(const QPoint &cell, char key)
    {
        grid()->setCurrent(cell.x(), cell.y());
        QTest::keyClick(grid(), key);
    }
};

TEST_F(SudokuWindow, NewGameFillsTheGridAndThePanels)
{
    open(false);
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
            EXPECT_EQ(grid()->cell(cell.x(), cell.y()), QStringLiteral(" "));
        } else {
            type(cell, c.key);
            EXPECT_EQ(grid()->cell(cell.x(), cell.y()), QString(QLatin1Char(c.key)));
        }
        EXPECT_EQ(win->checks(), c.checks);
        EXPECT_EQ(panel(1), QString::number(c.checks) + QStringLiteral(" ellenőrzés"));
        if (c.wrongShown) {
            EXPECT_EQ(win->LblStatus->text(),
                      kWrongPrefix + QString::number(cell.y() + 1) + ", " + QString::number(cell.x() + 1) + "]");
        } else {
            EXPECT_TRUE(win->LblStatus->text().isEmpty());
        }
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
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.record.toStdString() + " " + std::to_string(c.seconds));
        open(false, 1);
        win->recordDialog()->setRecord(1, QStringLiteral("Anna"), c.record);
        newGame();
        QPoint last;
        for (int col = 0; col < 9; ++col)
            for (int r = 0; r < 9; ++r)
                if (grid()->cell(col, r) == QLatin1String(" ")) {
                    grid()->setCell(col, r, win->solution(col, r));
                    last = {col, r};
                }
        grid()->setCell(last.x(), last.y(), QStringLiteral(" "));
        win->setElapsedSeconds(c.seconds);
        const QString time = TSudokuMain::formatTime(c.seconds);
        const QString won = QStringLiteral("Gratulálok! A táblát sikeresen kitöltötted ") + time + QStringLiteral(" idő alatt!");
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
        player.whenTitle(QStringLiteral("Korimbo - Sudoku - Opciók"), [&](QWidget *) {
            if (change)
                win->Options->SkillComboBox->setCurrentIndex(2);
            win->Options->btnOK->click();
        });
        win->optionsItem()->trigger();
        EXPECT_EQ(player.unexpected, 0);
        EXPECT_EQ(win->gameLevel(), change ? 2 : 0);
        EXPECT_EQ(grid()->cell(cell.x(), cell.y()) == QLatin1String("5"), !change);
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
    s.writeString(kOptionsSection, kSkill, QStringLiteral("7"));
    s.writeString(kOptionsSection, kGraphics, QStringLiteral("99"));
    s.writeString(kOptionsSection, kAutoCheck, QStringLiteral("igen"));
    s.writeString(kOptionsSection, kLinesColor, QStringLiteral("zöld"));
    win = std::make_unique<TSudokuMain>();
    win->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(win->Options->SkillComboBox->currentIndex(), 0);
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
    EXPECT_FALSE(win->Options->chkColorize->isChecked());
    EXPECT_FALSE(win->Options->chkColorize->isEnabled());
    EXPECT_TRUE(folder.settings().readBool(kOptionsSection, kUseGraphics, false));
    win->Options->ComboBoxNumbers->setCurrentIndex(1);
    emit win->Options->ComboBoxNumbers->activated(1);
    EXPECT_EQ(grid()->background(), QColor(Qt::black));
    EXPECT_TRUE(grid()->hasPictures());
    win->Options->chkUseGraphics->click();
    EXPECT_TRUE(win->Options->chkColorize->isEnabled());
    EXPECT_EQ(grid()->background(), QColor(Qt::white));
    EXPECT_FALSE(grid()->hasPictures());
    EXPECT_FALSE(folder.settings().readBool(kOptionsSection, kUseGraphics, true));
}

// KORIMBO_SCREENSHOTS names a folder.
TEST_F(SudokuWindow, Screenshots)
{
    const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS"));
    if (shots.isEmpty())
        GTEST_SKIP() << "KORIMBO_SCREENSHOTS is not set";
    open(true);
    newGame();
    type(firstEmpty(), '0');
    win->grab().save(shots + QStringLiteral("/sudoku-text.png"));
    win->Options->chkColorize->setChecked(true);
    grid()->setCurrent(4, 4);
    grid()->repaintGrid();
    grid()->highlight();
    win->grab().save(shots + QStringLiteral("/sudoku-colour.png"));
    win->Options->chkUseGraphics->setChecked(true);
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
