/*
 * Connects the rules engine to the window. It gives the engine a clock-seeded chooser and builds
 * the wall and field widgets, a status bar with score and countdown panels, a precise step timer
 * at the chosen speed, and the game menu items. Each timer tick calls step() with the current
 * interval, so food points follow the speed. After any result but Busy it refreshes the panels and
 * repaints, and on Lost or FieldFull it ends the game through gameOver(), which restores the menu
 * states and offers the score as a record. The arrow keys go straight to turn().
 */
#include "SnakeMainForm.h"

#include "SnakeField.h"
#include "SnakeOptionsForm.h"
#include "SnakeSettings.h"
#include "core/Random.h"
#include "dialogs/MessageBoxes.h"
#include "widgets/StatusBar.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QTimer>

using namespace snake;

// Shown in a message box when a step returns FieldFull.
const QString TSnakeMain::kFieldFullText =
    QStringLiteral("A kígyó betöltötte a pályát, nem maradt hely újabb ételnek. A játéknak vége!");

namespace {
// The status bar's top plus its height fills the client area exactly: 350 + 19 = 369.
constexpr int kClientWidth = 511;
constexpr int kClientHeight = 369;

GameWindowConfig windowConfig()
{
    GameWindowConfig c;
    c.caption = QStringLiteral("Kígyó");
    c.clientSize = QSize(kClientWidth, kClientHeight);
    c.gameMenu = Menus::kGamePlain;
    c.pause = true;
    c.optionsMenu = Menus::withKey(Menus::kOptionsPlain, Menus::kOptionsKey);
    c.recordMenu = Menus::withKey(Menus::kRecordPlain, Menus::kRecordKey);
    c.aboutMenu = Menus::withKey(Menus::kAboutPlain, Menus::kAboutKey);
    c.record = SnakeSettings::recordConfig();
    return c;
}

// Food and bonus cells are drawn from a generator seeded from the clock before every draw.
int drawFromClock(int n)
{
    KRandom &random = globalRandom();
    random.randomize();
    // The engine clamps whatever this returns to 0 .. n-1 before using it as an index.
    return random.below(n);
}
} // namespace

TSnakeMain::TSnakeMain(QWidget *parent) : TGameWindow(windowConfig(), parent), m_engine(drawFromClock)
{
    QWidget *area = client();
    // The four wall pictures around the field: one painted frame under it.
    Walls = new SnakeWalls(area);
    // The walls lie underneath, and the field is created later so that it stacks above them. The
    // field is 480 x 320, which is 30 x 20 cells of 16 pixels. Placed at (16, 16), it leaves a
    // 16-pixel wall border on each side: 16 + 480 + 16 = 512 and 16 + 320 + 16 = 352.
    Walls->setGeometry(0, 0, 512, 352);
    Field = new SnakeField(m_engine, area);
    Field->setGeometry(16, 16, 480, 320);

    StatusBar1 = new StatusBar(area);
    StatusBar1->addPanel(40, QStringLiteral("Pont:"));
    // The score panel starts as formatScore(0), five zeros. The panel after it, the countdown,
    // starts empty.
    m_scorePanel = StatusBar1->addPanel(70, QString::fromStdString(SnakeEngine::formatScore(0)));
    m_countdownPanel = StatusBar1->addPanel(50);
    StatusBar1->setGeometry(0, 350, kClientWidth, 19);

    GameTimer = new QTimer(this);
    // A precise timer keeps short intervals, such as 60 ms at the fastest speed, close to their
    // nominal length.
    GameTimer->setTimerType(Qt::PreciseTimer);
    // This uses the default speed until readOptions applies the stored one.
    GameTimer->setInterval(stepInterval(SnakeSettings::Options().speed));
    connect(GameTimer, &QTimer::timeout, this, &TSnakeMain::GameTimerTimer);
    registerTimer(GameTimer, TPause::Resume::Always);

    EndGameItem = addGameItem(Menus::kEndGame);
    // Ending a game is enabled only while newGame has one running.
    EndGameItem->setEnabled(false);
    connect(EndGameItem, &QAction::triggered, this, &TSnakeMain::EndGameItemClick);

    Options = new TOptions(this);
    // A click in the dialog changes the step interval at once. The dialog opens only while
    // OptionsItem is enabled, that is, between games.
    connect(Options, &TOptions::speedClicked, this, &TSnakeMain::applySpeed);

    ShowRecord = recordDialog();
    NewGameItem = newGameItem();
    PauseItem = pauseItem();
    ExitItem = leaveItem();
    OptionsItem = optionsItem();
    RecordItem = recordItem();
    AboutItem = aboutItem();
}

TSnakeMain::~TSnakeMain() = default;

QString TSnakeMain::scoreText() const
{
    return StatusBar1->panelText(m_scorePanel);
}

QString TSnakeMain::countdownText() const
{
    return StatusBar1->panelText(m_countdownPanel);
}

void TSnakeMain::showEvent(QShowEvent *event)
{
    TGameWindow::showEvent(event);
    // The window takes focus so that its keyPressEvent receives the arrow keys; the field never
    // takes focus.
    setFocus();
}

void TSnakeMain::readOptions(const Settings &settings)
{
    const int speed = SnakeSettings::readOptions(settings).speed;
    Options->setSpeed(speed);
    applySpeed(speed);
}

void TSnakeMain::writeOptions(Settings &settings)
{
    SnakeSettings::Options o;
    // QButtonGroup::checkedId gives -1 when no button is checked.
    o.speed = Options->speed();
    SnakeSettings::writeOptions(settings, o);
}

void TSnakeMain::applySpeed(int speed)
{
    GameTimer->setInterval(stepInterval(speed));
}

void TSnakeMain::showOptions()
{
    // newGame disables OptionsItem and gameOver enables it again, so the dialog never opens during
    // a game.
    if (OptionsItem->isEnabled())
        Options->exec();
}

void TSnakeMain::newGame()
{
    // The timer is stopped first, so no tick runs on a half-reset engine. It is started again only
    // after the engine and the panels are ready.
    GameTimer->stop();
    EndGameItem->setEnabled(true);
    OptionsItem->setEnabled(false);
    m_engine.newGame();
    showPanels();
    GameTimer->start();
    setGameOn(true);
    Field->update();
}

void TSnakeMain::showPanels()
{
    StatusBar1->setPanelText(m_scorePanel, QString::fromStdString(SnakeEngine::formatScore(m_engine.score())));
    const auto shown = m_engine.countdownShown();
    StatusBar1->setPanelText(m_countdownPanel, shown ? QString::number(*shown) : QString());
}

void TSnakeMain::GameTimerTimer()
{
    // The interval decides the points per food. For example, at 100 ms each food is worth 3
    // points, and at 250 ms it is worth 1.
    const StepResult result = m_engine.step(GameTimer->interval());
    // Busy means the engine is not running or is inside a step. Nothing changed, so nothing is
    // refreshed.
    if (result == StepResult::Busy)
        return;
    showPanels();
    Field->update();
    if (result == StepResult::Lost) {
        gameOver();
    } else if (result == StepResult::FieldFull) {
        // The timer is stopped before the modal message, so no ticks arrive while it is open.
        // gameOver later calls stop() again on the already stopped timer.
        GameTimer->stop();
        Msg::information(this, kFieldFullText);
        gameOver();
    }
}

void TSnakeMain::EndGameItemClick()
{
    // Only a game in progress can be ended.
    if (!gameOn())
        return;
    m_engine.endGame();
    showPanels();
    Field->update();
    gameOver();
}

void TSnakeMain::gameOver()
{
    // The engine has already hidden the bonus, so the countdown panel is cleared here as well.
    StatusBar1->setPanelText(m_countdownPanel, QString());
    GameTimer->stop();
    EndGameItem->setEnabled(false);
    setGameOn(false);
    OptionsItem->setEnabled(true);
    // Both texts have five digits with leading zeros: the plain text order is the number order.
    offerNewRecord(scoreText());
}

void TSnakeMain::keyPressEvent(QKeyEvent *event)
{
    // turn() may be called several times between two steps. Any key other than an arrow goes to
    // the base window, for example the menu shortcuts.
    switch (event->key()) {
    case Qt::Key_Left: m_engine.turn(Direction::Left); break;
    case Qt::Key_Up: m_engine.turn(Direction::Up); break;
    case Qt::Key_Right: m_engine.turn(Direction::Right); break;
    case Qt::Key_Down: m_engine.turn(Direction::Down); break;
    default: TGameWindow::keyPressEvent(event); return;
    }
    // Accepting the event stops the arrow key from propagating to the parent widget.
    event->accept();
}
