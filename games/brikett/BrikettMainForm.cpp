#include "BrikettMainForm.h"

#include "BrikettField.h"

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
    c.leaveItem = Menus::kMainMenu;
    c.pause = true;
    c.optionsMenu.reset();
    return c;
}

QTimer *tickTimer(QObject *parent)
{
    auto *timer = new QTimer(parent);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(kTickMs);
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

    GameTimer = tickTimer(this);
    connect(GameTimer, &QTimer::timeout, this, &TBrikettMain::GameTimerTimer);
    registerTimer(GameTimer, TPause::Resume::Always);
    FalTimer = tickTimer(this);
    connect(FalTimer, &QTimer::timeout, this, &TBrikettMain::FalTimerTimer);
    registerTimer(FalTimer, TPause::Resume::Always);
    // The steering timers keep running under the Pause dialog.
    KeyBoardTimer = tickTimer(this);
    connect(KeyBoardTimer, &QTimer::timeout, this, &TBrikettMain::KeyBoardTimerTimer);
    StartlapTimer = tickTimer(this);
    connect(StartlapTimer, &QTimer::timeout, this, &TBrikettMain::StartlapTimerTimer);
    // These three have nothing to do before the first game, so they start with it (and keep
    // running from then on) rather than waking the idle window every tick from its first show.
}

TBrikettMain::~TBrikettMain() = default;

template <typename Step> void TBrikettMain::run(Step step)
{
    m_game.GameTimerEnabled = GameTimer->isActive();
    step();
    if (m_game.GameTimerEnabled && !GameTimer->isActive())
        GameTimer->start();
    else if (!m_game.GameTimerEnabled && GameTimer->isActive())
        GameTimer->stop();
    setGameOn(m_game.PauseEnabled);
    EndGameItem->setEnabled(m_game.GameRunning);
    Field->update();
}

void TBrikettMain::newGame()
{
    run([this] { m_game.newGame(); });
    for (QTimer *timer : {FalTimer, KeyBoardTimer, StartlapTimer}) {
        if (!timer->isActive())
            timer->start();
    }
}

void TBrikettMain::aboutToClose()
{
    GameTimer->stop();
}

void TBrikettMain::gameEnded()
{
    // The record and its dialogs arrive with the rest of the window; until then the game just
    // returns to the idle field.
    Field->update();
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

void TBrikettMain::KeyBoardTimerTimer()
{
    if (m_controls != Controls::Keyboard || !m_game.GameRunning)
        return;
    m_game.keyboardStep();
    Field->update();
}

// Over the menu bar the window sees no mouse moves, so the cursor is polled there.
void TBrikettMain::StartlapTimerTimer()
{
    if (m_controls != Controls::Mouse || !m_game.GameRunning || !isActiveWindow())
        return;
    const QMenuBar *bar = menuBar();
    const QPoint pos = bar->mapFromGlobal(QCursor::pos());
    if (!bar->rect().contains(pos) || pos.x() >= kFieldWidth)
        return;
    const int x = client()->mapFromGlobal(QCursor::pos()).x();
    if (x != m_game.Bottom.x)
        FieldMouseMove(x);
}

void TBrikettMain::FieldMouseMove(int x)
{
    if (m_controls != Controls::Mouse || !m_game.GameRunning)
        return;
    m_game.mouseMoved(x);
    Field->update();
}

void TBrikettMain::FieldClick()
{
    if (m_controls == Controls::Mouse)
        run([this] { m_game.launch(); });
}

void TBrikettMain::EndGameClick()
{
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
        if (m_controls == Controls::Keyboard)
            run([this] { m_game.launch(); });
        else if (m_game.BallMoving)
            run([this] { m_game.PauseEnabled = true; });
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
