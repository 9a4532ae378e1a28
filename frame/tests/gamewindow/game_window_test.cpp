// A small game on the game-window base: what every game window shares, shown once here so that
// each game's own tests cover only that game.
#include "GameWindow.h"
#include "app/Program.h"
#include "app/Settings.h"
#include "records/RecordModel.h"
#include "records/ShowRecordForm.h"
#include "records/ModifyNameForm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "ProgramFolder.h"
#include <memory>

namespace {

RecordConfig pointsRecord()
{
    RecordConfig c;
    c.gameCaption = QStringLiteral("Próba");
    c.section = QStringLiteral("ProbaRecord");
    c.emptyScore = QStringLiteral("0000");
    c.viewerProgram = QStringLiteral("probalista.exe");
    c.mailSubject = QStringLiteral("Korimbo Rekord - Próba");
    c.levels = {RecordLevel{}};
    return c;
}

// The game: a tick timer that must resume always, a blink timer that resumes only if it ran,
// an option "Speed" written at close, and a score that a finished game offers as a record.
class TProbaMain : public TGameWindow
{
public:
    explicit TProbaMain(GameWindowConfig config) : TGameWindow(std::move(config))
    {
        registerTimer(&tick, TPause::Resume::Always);
        registerTimer(&blink, TPause::Resume::IfRunning);
        endItem = addGameItem(Menus::kEndGame);
        QObject::connect(endItem, &QAction::triggered, this, [this] { finish(QStringLiteral("0042")); });
        sizeMenu = addGameMenu(Menus::kBoardSize);
    }

    QTimer tick, blink;
    QAction *endItem;
    QMenu *sizeMenu;
    int newGames = 0, optionReads = 0, optionWrites = 0, closes = 0, optionShows = 0;
    int speed = 0;
    QList<bool> pauses;

    void finish(const QString &score)
    {
        tick.stop();
        setGameOn(false);
        offerNewRecord(score);
    }
    using TGameWindow::pause;

protected:
    void newGame() override
    {
        ++newGames;
        tick.start(1000);
        setGameOn(true);
    }
    void readOptions(const Settings &s) override
    {
        ++optionReads;
        speed = s.readInteger(QStringLiteral("ProbaOptions"), QStringLiteral("Speed"), 3);
    }
    void writeOptions(Settings &s) override
    {
        ++optionWrites;
        s.writeInteger(QStringLiteral("ProbaOptions"), QStringLiteral("Speed"), speed + 1);
    }
    void showOptions() override { ++optionShows; }
    void aboutToClose() override { ++closes; }
    void pauseChanged(bool paused) override { pauses << paused; }
};

GameWindowConfig probaConfig()
{
    GameWindowConfig c;
    c.caption = QStringLiteral("Próba");
    c.clientSize = QSize(200, 150);
    c.pause = true;
    c.optionsMenu = Menus::withKey(Menus::kOptions, Menus::kOptionsKey);
    c.recordMenu = Menus::withKey(Menus::kRecord, Menus::kRecordKey);
    c.aboutMenu = Menus::withKey(Menus::kAbout, Menus::kAboutKey);
    c.record = pointsRecord();
    return c;
}

class GameWindowBase : public ::testing::Test
{
protected:
    ProgramFolder folder;
    std::unique_ptr<TProbaMain> win;

    void SetUp() override { ASSERT_TRUE(folder.placeStandIn("startlap")); }
    void TearDown() override { win.reset(); }
    Settings settings() { return folder.settings(); }
    void open(GameWindowConfig config = probaConfig())
    {
        win = std::make_unique<TProbaMain>(std::move(config));
        win->show();
        QCoreApplication::processEvents();
    }
    static QStringList texts(const QList<QAction *> &actions)
    {
        QStringList out;
        for (QAction *a : actions)
            out << (a->isSeparator() ? QStringLiteral("-") : a->text() + '|' + a->shortcut().toString());
        return out;
    }
};

TEST_F(GameWindowBase, MenusComeFromTheTableInTheirOrder)
{
    open();
    EXPECT_EQ(win->windowTitle(), QStringLiteral("Korimbo - Próba"));
    EXPECT_EQ(win->centralWidget()->size(), QSize(200, 150));
    const QList<QAction *> bar = win->menuBar()->actions();
    EXPECT_EQ(texts(bar), (QStringList{"&Játék|", "&Tábla mérete|", "&Opciók|O", "&Rekord|R", "&Névjegy|N"}));
    EXPECT_EQ(texts(bar.first()->menu()->actions()),
              (QStringList{"Új játék|Ctrl+N", "Játék vége|Ctrl+E", "Megállítás|P", "Kilépés a főmenübe|Alt+X"}));

    GameWindowConfig plain = probaConfig();
    plain.gameMenu = Menus::kGamePlain;
    plain.leaveItem = Menus::kMainMenu;
    plain.pause = false;
    plain.optionsMenu.reset();
    plain.record.reset();
    plain.aboutMenu = GameWindowConfig().aboutMenu; // the bar's items carry no letter unless asked
    TProbaMain other(plain);
    EXPECT_EQ(texts(other.menuBar()->actions()), (QStringList{"Játék|", "&Tábla mérete|", "&Névjegy|"}));
    EXPECT_EQ(texts(other.menuBar()->actions().first()->menu()->actions()),
              (QStringList{"Új játék|Ctrl+N", "Játék vége|Ctrl+E", "Főmenü|Alt+X"}));
    EXPECT_EQ(other.pauseItem(), nullptr);
    EXPECT_EQ(other.recordDialog(), nullptr);
}

TEST_F(GameWindowBase, ShortcutsReachTheHooks)
{
    open();
    EXPECT_EQ(win->optionReads, 1);
    QTest::keyClick(win.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(win->newGames, 1);
    EXPECT_TRUE(win->gameOn());
    QTest::keyClick(win.get(), Qt::Key_O);
    EXPECT_EQ(win->optionShows, 1);
}

// "Megállítás" is enabled exactly while a game runs; the Pause dialog stops the registered timers
// and starts each again as it was registered; an unregistered timer is left alone.
TEST_F(GameWindowBase, PauseHoldsOnlyTheRegisteredTimers)
{
    open();
    EXPECT_FALSE(win->pauseItem()->isEnabled());
    win->newGameItem()->trigger();
    EXPECT_TRUE(win->pauseItem()->isEnabled());
    QTimer unregistered;
    unregistered.start(1000);
    bool checked = false;
    ModalDriver player;
    player.when<TPause>([&](TPause *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Korimbo - Próba - Megállítás"));
        EXPECT_FALSE(win->tick.isActive());
        EXPECT_FALSE(win->blink.isActive());
        EXPECT_TRUE(unregistered.isActive());
        checked = true;
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    win->pauseItem()->trigger();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(win->tick.isActive());
    EXPECT_FALSE(win->blink.isActive()); // it stood still when the dialog opened
    EXPECT_EQ(win->pauses, (QList<bool>{true, false}));

    win->finish(QStringLiteral("0000"));
    EXPECT_FALSE(win->pauseItem()->isEnabled());
    win->pause(); // the shortcut of a disabled item does nothing
    EXPECT_EQ(win->pauses.size(), 2);
}

// A game may give its Pause dialog a size of its own and only a close box; Esc still closes it.
TEST_F(GameWindowBase, PauseDialogWithItsOwnSizeAndOnlyACloseBox)
{
    open();
    win->pauseDialog()->setFixedClientSize(QSize(374, 112));
    win->pauseDialog()->setCloseBoxOnly();
    win->newGameItem()->trigger();
    bool checked = false;
    ModalDriver player;
    player.when<TPause>([&](TPause *dialog) {
        EXPECT_EQ(dialog->size(), QSize(374, 112));
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_TRUE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(win->tick.isActive());
        checked = true;
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    win->pauseItem()->trigger();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(win->tick.isActive());
}

// However often and however the window is told to close, the close steps run once: the hook,
// the timers stopped, the options and the record stored, the main menu started with "novercheck".
TEST_F(GameWindowBase, CloseSequenceRunsOnce)
{
    open();
    win->newGameItem()->trigger();
    win->leaveItem()->trigger();
    win->close();
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(win->closes, 1);
    EXPECT_EQ(win->optionWrites, 1);
    EXPECT_FALSE(win->tick.isActive());
    EXPECT_FALSE(win->gameOn());
    const auto start = folder.started("startlap");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->args, QStringList{"novercheck"});
    EXPECT_EQ(settings().readInteger("ProbaOptions", "Speed", 0), 4);
    EXPECT_EQ(settings().readString("ProbaRecord", "Name", ""), QStringLiteral("Jelenleg nincs eredmény!"));
    EXPECT_TRUE(settings().valueExists("ProbaRecord", "Score"));
}

// A settings file that refuses writes costs the player one message at the close, not one per
// key; the main menu is still started.
TEST_F(GameWindowBase, RefusedCloseWritesAreReportedOnce)
{
    open();
    ASSERT_TRUE(QFile::remove(folder.cfgPath()) || !QFile::exists(folder.cfgPath()));
    ASSERT_TRUE(QDir(folder.path()).mkdir("korimbo.cfg")); // a folder where the file should be
    QStringList reports;
    Settings::setErrorReporter([&](const QString &m) { reports << m; });
    win->close();
    Settings::setErrorReporter([](const QString &) {});
    EXPECT_EQ(reports.size(), 1);
    EXPECT_TRUE(folder.started("startlap"));
}

// A window closed before it was ever shown read nothing, so it writes nothing and starts nothing.
TEST_F(GameWindowBase, NeverShownWindowWritesNothing)
{
    win = std::make_unique<TProbaMain>(probaConfig());
    win->close();
    EXPECT_EQ(win->closes, 1);
    EXPECT_EQ(win->optionWrites, 0);
    EXPECT_FALSE(QFile::exists(folder.filePath("korimbo.cfg")));
    EXPECT_FALSE(folder.started("startlap", 200));
}

// The record is read at the first show, a better score is taken with the player's name, and the
// close stores it enciphered so that the next start shows it again.
TEST_F(GameWindowBase, RecordRoundTrip)
{
    {
        Settings s = settings();
        s.writeInteger("ProbaOptions", "Speed", 7);
    }
    open();
    EXPECT_EQ(win->speed, 7);
    EXPECT_FALSE(win->record()->hasResult());
    win->newGameItem()->trigger();
    ModalDriver player;
    player.whenTitle("Korimbo - Próba - Új Rekord", ModalDriver::type("<b>Anna</b>"));
    win->endItem->trigger();
    EXPECT_EQ(player.titles(), QStringList{"Korimbo - Próba - Új Rekord"});
    EXPECT_EQ(win->record()->score(), QStringLiteral("0042"));
    EXPECT_EQ(win->recordDialog()->nameLabel()->text(), QStringLiteral("<b>Anna</b>"));
    EXPECT_EQ(win->recordDialog()->nameLabel()->textFormat(), Qt::PlainText);
    win->close();
    EXPECT_NE(settings().readString("ProbaRecord", "Score", ""), QStringLiteral("0042"));

    open();
    EXPECT_EQ(win->record()->name(), QStringLiteral("<b>Anna</b>"));
    EXPECT_EQ(win->record()->score(), QStringLiteral("0042"));
    EXPECT_EQ(win->speed, 8);
    win->finish(QStringLiteral("0041")); // no better: no dialog opens
    EXPECT_EQ(win->record()->score(), QStringLiteral("0042"));
}

} // namespace
