/*
 * Builds the puzzle's main window on the shared game window: the board, a status bar that shows
 * the elapsed time, a one-second timer and the options dialog. A new game shuffles the board but
 * leaves the clock stopped. The board's start signal, sent at the first move, starts the count.
 * Its finish signal stops the clock, re-enables the options and offers the time as a record for
 * the current level. The stored level decides the board size through applyOptions.
 */
#include "PuzzleMainForm.h"

#include "PuzzleGame.h"
#include "PuzzleOptionsForm.h"
#include "PuzzleSettings.h"
#include "widgets/SecondsText.h"
#include "widgets/StatusBar.h"

#include <QTimer>

using puzzle::TOptions;

namespace {
constexpr int kClientWidth = 361;
constexpr int kClientHeight = 382;
constexpr int kStatusHeight = 19;

GameWindowConfig windowConfig()
{
    GameWindowConfig c;
    c.caption = QStringLiteral("Puzzle");
    c.clientSize = QSize(kClientWidth, kClientHeight);
    c.pause = true;
    c.optionsMenu = Menus::withKey(Menus::kOptions, Menus::kOptionsKey);
    c.recordMenu = Menus::withKey(Menus::kRecord, Menus::kRecordKey);
    c.aboutMenu = Menus::withKey(Menus::kAbout, Menus::kAboutKey);
    c.record = PuzzleSettings::recordConfig();
    return c;
}
} // namespace

TPuzzleMain::TPuzzleMain(QWidget *parent) : TGameWindow(windowConfig(), parent)
{
    QWidget *area = client();
    PuzzleGame = new TPuzzleGame(area);
    PuzzleGame->setGeometry(8, 8, 345, 345);
    connect(PuzzleGame, &TPuzzleGame::OnGameStarted, this, &TPuzzleMain::PuzzleGameGameStarted);
    connect(PuzzleGame, &TPuzzleGame::OnGameFinished, this, &TPuzzleMain::PuzzleGameGameFinished);

    StatusBar1 = new StatusBar(area);
    StatusBar1->addPanel(40, QStringLiteral("Idő:"));
    m_timePanel = StatusBar1->addPanel(70, secondsText(0));
    StatusBar1->addPanel(50);
    // The status bar sits along the bottom of the client area, from y = 382 - 19 = 363.
    StatusBar1->setGeometry(0, kClientHeight - kStatusHeight, kClientWidth, kStatusHeight);

    Timer = new QTimer(this);
    Timer->setInterval(1000);
    connect(Timer, &QTimer::timeout, this, &TPuzzleMain::TimerTimer);
    registerTimer(Timer, TPause::Resume::Always);

    Options = new TOptions(this);

    NewGameItem = newGameItem();
    PauseItem = pauseItem();
    ExitItem = leaveItem();
    OptionsItem = optionsItem();
    RecordItem = recordItem();
    AboutItem = aboutItem();
}

TPuzzleMain::~TPuzzleMain() = default;

QString TPuzzleMain::timeText() const
{
    return StatusBar1->panelText(m_timePanel);
}

void TPuzzleMain::showEvent(QShowEvent *event)
{
    TGameWindow::showEvent(event);
    PuzzleGame->setFocus();
}

void TPuzzleMain::readOptions(const Settings &settings)
{
    Options->setLevel(PuzzleSettings::readOptions(settings).level);
    // The dialog's closing steps run once, so the board has the stored size from the start.
    applyOptions();
}

void TPuzzleMain::writeOptions(Settings &settings)
{
    PuzzleSettings::Options o;
    o.level = Options->level();
    PuzzleSettings::writeOptions(settings, o);
}

void TPuzzleMain::applyOptions()
{
    const int chosen = Options->level();
    // A negative level means none is chosen, and the settings' default level is used instead.
    m_level = chosen >= 0 ? chosen : PuzzleSettings::Options().level;
    PuzzleGame->SetSize(PuzzleSettings::boardSizeOfLevel(m_level));
}

void TPuzzleMain::showOptions()
{
    Options->exec();
    // This runs however the dialog closed; because SetSize puts the tiles back in order, each
    // visit to the options also resets the board.
    applyOptions();
}

void TPuzzleMain::newGame()
{
    Timer->stop();
    // The game counts as on only from the first move, which PuzzleGameGameStarted reports.
    setGameOn(false);
    PuzzleGame->NewGame(true);
    m_seconds = 0;
    StatusBar1->setPanelText(m_timePanel, secondsText(0));
    // The options stay disabled until the game finishes, so the board size cannot change during a
    // game.
    OptionsItem->setEnabled(false);
    PuzzleGame->setFocus();
}

void TPuzzleMain::PuzzleGameGameStarted()
{
    Timer->stop();
    // The count is cleared here as well, so the clock starts from zero at the first move and not
    // at the shuffle.
    m_seconds = 0;
    StatusBar1->setPanelText(m_timePanel, secondsText(0));
    Timer->start();
    setGameOn(true);
}

void TPuzzleMain::TimerTimer()
{
    // Each timeout adds one whole second to the shown time.
    ++m_seconds;
    StatusBar1->setPanelText(m_timePanel, secondsText(m_seconds));
}

void TPuzzleMain::PuzzleGameGameFinished()
{
    Timer->stop();
    OptionsItem->setEnabled(true);
    setGameOn(false);
    // An equal time is no new record: only a lower one replaces it.
    offerNewRecord(timeText(), m_level);
}
