#include "BrikettMainForm.h"

#include "BrikettField.h"
#include "BrikettOptionsForm.h"
#include "BrikettSettings.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QTimer>

using namespace brikett;

namespace {
GameWindowConfig windowConfig()
{
    GameWindowConfig c;
    c.caption = QStringLiteral("Fallabda");
    c.clientSize = QSize(kFieldWidth, kFieldHeight);
    c.gameMenu = Menus::kGamePlain;
    c.leaveItem = Menus::kMainMenu;
    c.pause = true;
    c.optionsMenu = Menus::kOptionsPlain;
    c.recordMenu = Menus::kRecordPlain;
    c.aboutMenu = Menus::kAboutPlain;
    c.record = BrikettSettings::recordConfig();
    return c;
}

QTimer *gameTimer(QObject *parent, int interval = kTickMs)
{
    auto *timer = new QTimer(parent);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(interval);
    return timer;
}
} // namespace

TBrikettMain::TBrikettMain(QWidget *parent)
    : TGameWindow(windowConfig(), parent), m_game(QRandomGenerator::global()->generate())
{
    Field = new TBrikettField(m_game, client());
    Field->move(0, 0);
    connect(Field, &TBrikettField::mouseMovedTo, this, &TBrikettMain::FieldMouseMove);
    connect(Field, &TBrikettField::clicked, this, &TBrikettMain::FieldClick);

    EndGameItem = addGameItem(Menus::kEndGame);
    EndGameItem->setEnabled(false);
    connect(EndGameItem, &QAction::triggered, this, &TBrikettMain::EndGameClick);

    Options = new TOptions(this);
    ShowRecord = recordDialog();

    // The Pause dialog holds the ball, the moving bricks, the falling extras and the shield
    // countdown; the bullets and the steering go on under it.
    pauseDialog()->setFixedClientSize(QSize(374, 112));
    pauseDialog()->setCloseBoxOnly();
    GameTimer = gameTimer(this);
    connect(GameTimer, &QTimer::timeout, this, &TBrikettMain::GameTimerTimer);
    registerTimer(GameTimer, TPause::Resume::Always);
    ExtraTimer = gameTimer(this);
    connect(ExtraTimer, &QTimer::timeout, this, &TBrikettMain::ExtraTimerTimer);
    registerTimer(ExtraTimer, TPause::Resume::IfRunning);
    PajzsTimer = gameTimer(this, kShieldTickMs);
    connect(PajzsTimer, &QTimer::timeout, this, &TBrikettMain::PajzsTimerTimer);
    registerTimer(PajzsTimer, TPause::Resume::IfRunning);
    FalTimer = gameTimer(this);
    connect(FalTimer, &QTimer::timeout, this, &TBrikettMain::FalTimerTimer);
    registerTimer(FalTimer, TPause::Resume::Always);
    KeyBoardTimer = gameTimer(this);
    connect(KeyBoardTimer, &QTimer::timeout, this, &TBrikettMain::KeyBoardTimerTimer);
    StartlapTimer = gameTimer(this);
    connect(StartlapTimer, &QTimer::timeout, this, &TBrikettMain::StartlapTimerTimer);
    ShootTimer = gameTimer(this);
    connect(ShootTimer, &QTimer::timeout, this, &TBrikettMain::ShootTimerTimer);
    // The timers that always run have nothing to do before the first game, so they start with it
    // (and keep running from then on) rather than waking the idle window from its first show.
}

TBrikettMain::~TBrikettMain() = default;

template <typename Step> void TBrikettMain::run(Step step)
{
    step();
    // The rules' GameTimerEnabled is the one word on whether the tick runs. It is never copied
    // from the timer, so a change made to the rules outside a step run here still takes effect
    // at the next one. Only the Pause dialog starts and stops GameTimer itself, and pauseChanged
    // hands that back to the rules.
    if (m_game.GameTimerEnabled && !GameTimer->isActive() && !pauseDialog()->paused())
        GameTimer->start();
    else if (!m_game.GameTimerEnabled && GameTimer->isActive())
        GameTimer->stop();
    // The first extra released starts the fall for the rest of the program run.
    if (m_game.ExtraTimerEnabled && !ExtraTimer->isActive() && !pauseDialog()->paused())
        ExtraTimer->start();
    setGameOn(m_game.PauseEnabled);
    EndGameItem->setEnabled(m_game.GameRunning);
    Field->update();
}

void TBrikettMain::readOptions(const Settings &settings)
{
    const BrikettSettings::Options o = BrikettSettings::readOptions(settings);
    Options->setControls(o.controls);
    Options->setCursorVisible(o.cursor);
    m_controls = o.controls == 1 ? Controls::Keyboard : Controls::Mouse;
}

void TBrikettMain::writeOptions(Settings &settings)
{
    BrikettSettings::Options o;
    o.controls = Options->controls();
    o.cursor = Options->cursorVisible();
    BrikettSettings::writeOptions(settings, o);
}

void TBrikettMain::showOptions()
{
    Options->exec();
    m_controls = Options->controls() == 1 ? Controls::Keyboard : Controls::Mouse;
    if (m_controls != Controls::Mouse)
        releaseCursor();
    applyCursorOption();
}

void TBrikettMain::applyCursorOption()
{
    Field->setCursorHidden(m_game.GameRunning && m_controls == Controls::Mouse && !Options->cursorVisible());
}

void TBrikettMain::newGame()
{
    run([this] { m_game.newGame(); });
    applyCursorOption();
    for (QTimer *timer : {FalTimer, KeyBoardTimer, StartlapTimer, ShootTimer, PajzsTimer}) {
        if (!timer->isActive())
            timer->start();
    }
}

void TBrikettMain::aboutToClose()
{
    releaseCursor();
    for (QTimer *timer : {KeyBoardTimer, StartlapTimer, ShootTimer})
        timer->stop();
}

void TBrikettMain::pauseChanged(bool paused)
{
    // The dialog has just stopped GameTimer, or started it again whether or not a ball was
    // moving: the rules take over what it did.
    m_game.GameTimerEnabled = GameTimer->isActive();
    if (paused)
        releaseCursor();
}

void TBrikettMain::gameEnded()
{
    releaseCursor();
    applyCursorOption();
    Field->update();
    // Both texts have twelve digits: the plain text order is the number order.
    offerNewRecord(QString::fromStdString(m_game.ScoreLabel));
}

void TBrikettMain::GameTimerTimer()
{
    bool over = false;
    run([this, &over] { over = m_game.tick().gameOver; });
    if (over)
        gameEnded();
}

void TBrikettMain::FalTimerTimer()
{
    if (!m_game.GameRunning)
        return;
    m_game.movingStep();
    Field->update();
}

void TBrikettMain::ExtraTimerTimer()
{
    run([this] { m_game.extraStep(); });
}

void TBrikettMain::ShootTimerTimer()
{
    if (!m_game.GameRunning)
        return;
    m_game.shootStep();
    Field->update();
}

void TBrikettMain::PajzsTimerTimer()
{
    if (!m_game.BottomShieldShown)
        return;
    m_game.shieldStep();
    Field->update();
}

void TBrikettMain::KeyBoardTimerTimer()
{
    if (m_controls != Controls::Keyboard || !m_game.GameRunning)
        return;
    m_game.keyboardStep();
    Field->update();
}

// Over the menu bar the window sees no mouse moves, so the cursor is polled there; the same poll
// keeps a confined cursor inside the window.
void TBrikettMain::StartlapTimerTimer()
{
    keepCursorInside();
    if (m_controls != Controls::Mouse || !m_game.GameRunning || !isActiveWindow())
        return;
    const QMenuBar *bar = menuBar();
    const QPoint pos = bar->mapFromGlobal(QCursor::pos());
    if (!bar->rect().contains(pos) || pos.x() >= kFieldWidth)
        return;
    const int x = client()->mapFromGlobal(QCursor::pos()).x();
    if (x != m_game.Bottom.x)
        steer(x, true);
}

void TBrikettMain::confineCursor(bool overLabelOrChrome)
{
    if (!m_game.GameRunning) {
        releaseCursor();
        return;
    }
    // Over the status-row labels and the menu bar the cursor may go up to the window's top edge.
    const QRect outer = frameGeometry();
    m_clip = overLabelOrChrome ? outer.adjusted(5, 0, -5, -5) : outer.adjusted(4, 4, -4, -4);
}

void TBrikettMain::keepCursorInside()
{
    if (!m_clip || !isActiveWindow() || pauseDialog()->paused())
        return;
    const QPoint pos = QCursor::pos();
    const QPoint inside(qBound(m_clip->left(), pos.x(), m_clip->right()),
                        qBound(m_clip->top(), pos.y(), m_clip->bottom()));
    if (inside != pos)
        QCursor::setPos(inside);
}

void TBrikettMain::steer(int x, bool overLabelOrChrome)
{
    if (m_controls != Controls::Mouse)
        return;
    confineCursor(overLabelOrChrome);
    if (!m_game.GameRunning)
        return;
    m_game.mouseMoved(x);
    Field->update();
}

void TBrikettMain::FieldMouseMove(int x, bool overLabel)
{
    steer(x, overLabel);
}

void TBrikettMain::FieldClick()
{
    run([this] {
        m_game.fire();
        if (m_controls == Controls::Mouse)
            m_game.launch();
    });
}

void TBrikettMain::EndGameClick()
{
    if (!m_game.GameRunning)
        return;
    run([this] { m_game.GameOver(); });
    gameEnded();
}

void TBrikettMain::keyPressEvent(QKeyEvent *event)
{
    // Every key keeps the paddle inside and carries a resting ball; the arrows also choose the
    // keyboard's direction.
    switch (event->key()) {
    case Qt::Key_Right:
        m_game.keyDown(KeyDirection::Right);
        break;
    case Qt::Key_Left:
        m_game.keyDown(KeyDirection::Left);
        break;
    default:
        m_game.keyDown(KeyDirection::None);
        break;
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Space and Enter shoot in either mode, launch in keyboard mode, and make the game
        // pausable in either.
        run([this] {
            if (!m_game.GameRunning)
                return;
            m_game.fire();
            if (m_controls == Controls::Keyboard)
                m_game.launch();
            m_game.PauseEnabled = true;
        });
        break;
    case Qt::Key_Right:
    case Qt::Key_Left:
        break;
    default:
        TGameWindow::keyPressEvent(event);
        break;
    }
    Field->update();
}

void TBrikettMain::keyReleaseEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat())
        m_game.keyUp();
    TGameWindow::keyReleaseEvent(event);
}
