/*
 * Runs the memory game window on top of the game-window base. A MemoryEngine holds the board and
 * the rules, and one TMemoryCard widget per card mirrors it through syncCards(). The menus switch
 * between an idle state, where the board size can change, and a running game. A card click asks
 * the engine for the turn's result, and a Miss keeps both faces in sight inside blockingPause()
 * before turnBack(). The one-second Timer refreshes the time and steps and is the only place the
 * win is noticed; the win flashes the board, shows a message and ends the game, and m_waiting with
 * m_closeAfterPause defers any close asked for during a pause.
 */
#include "MemoryMainForm.h"

#include "MemoryCard.h"
#include "dialogs/MessageBoxes.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace {
// The client size at start; only the 12 x 12 board needs more, and it lifts the height to 555.
constexpr int kClientWidth = 565;
constexpr int kClientHeight = 457;
// Cards are square and sit kGap apart, so each row or column advances by 37 pixels.
constexpr int kCardWidth = 32;
constexpr int kCardHeight = 32;
constexpr int kGap = 5;
// Only the 4 x 4 board is widened to this; its own need is 37 * 7 = 259.
constexpr int kSmallBoardMinWidth = 350;

GameWindowConfig windowConfig()
{
    GameWindowConfig c;
    c.caption = QStringLiteral("Memória");
    c.clientSize = QSize(kClientWidth, kClientHeight);
    // No options menu for this game; the window test expects optionsItem() to be null.
    c.optionsMenu.reset();
    return c;
}

// While it lives, the application takes no mouse, key or shortcut input: the events are dropped,
// not kept for later, so nothing clicked during a pause acts after it.
class InputBlocker : public QObject
{
public:
    InputBlocker() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputBlocker() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    // Returning true swallows the event for every receiver; paint and timer events go through, so
    // the window redraws and the pause's own single-shot timer can still end it.
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }
};
} // namespace

TMemoryMain::TMemoryMain(QWidget *parent) : TGameWindow(windowConfig(), parent)
{
    QWidget *area = client();

    // The time and steps widgets stay hidden until newGame() shows them.
    auto makeLabel = [area](const QString &text) {
        auto *label = new QLabel(text, area);
        label->hide();
        return label;
    };
    TimeCaption = makeLabel(QStringLiteral("Idő:"));
    TimeLabel = makeLabel(QString());
    StepsCaption = makeLabel(QStringLiteral("Lépések száma:"));
    StepsLabel = makeLabel(QString());

    // A raised panel that covers the board during the win's flashes, hidden otherwise.
    FlashPanel = new QFrame(area);
    FlashPanel->setFrameShape(QFrame::Panel);
    FlashPanel->setFrameShadow(QFrame::Raised);
    FlashPanel->setAutoFillBackground(true);
    FlashPanel->hide();

    // Each tick reads m_clock, so the time shown is elapsed time, not a count of ticks.
    Timer = new QTimer(this);
    Timer->setInterval(1000);
    // A coarse timer may fire a little early, and the clock would then lag a second behind.
    Timer->setTimerType(Qt::PreciseTimer);
    connect(Timer, &QTimer::timeout, this, &TMemoryMain::TimerTimer);
    registerTimer(Timer);

    NewGameItem = newGameItem();
    EndGameItem = addGameItem(Menus::kEndGame);
    EndGameItem->setEnabled(false);
    connect(EndGameItem, &QAction::triggered, this, &TMemoryMain::endGame);
    ExitItem = leaveItem();
    AboutItem = aboutItem();

    BoardSizeMenu = addGameMenu(Menus::kBoardSize);
    auto *sizes = new QActionGroup(this);
    sizes->setExclusive(true);
    const MenuItem items[] = {Menus::kBoardSmall, Menus::kBoardMedium, Menus::kBoardLarge, Menus::kBoardHuge};
    for (int i = 0; i < 4; ++i) {
        SizeItems[i] = Menus::add(BoardSizeMenu, items[i]);
        SizeItems[i]->setCheckable(true);
        sizes->addAction(SizeItems[i]);
        // Item i stands for MemoryEngine::kSizes[i], giving 4, 6, 8 and 12 cards per side; n is
        // captured by value for each lambda.
        const int n = MemoryEngine::kSizes[i];
        connect(SizeItems[i], &QAction::triggered, this, [this, n] { chooseSize(n); });
    }
    SizeItems[0]->setChecked(true);

    globalRandom().randomize();
    buildBoard(4);
}

TMemoryMain::~TMemoryMain() = default;

void TMemoryMain::chooseSize(int n)
{
    // The menu is shut while a game runs; its shortcuts go with it.
    if (gameOn())
        return;
    // The checks are set by hand so that a direct call also leaves only the item for n checked; an
    // n outside kSizes checks none, and the engine then deals 4 x 4.
    for (int i = 0; i < 4; ++i)
        SizeItems[i]->setChecked(MemoryEngine::kSizes[i] == n);
    buildBoard(n);
}

void TMemoryMain::buildBoard(int n)
{
    // The old card widgets are deleted, not reused, since the count changes with the size.
    qDeleteAll(Cards);
    Cards.clear();

    // The window grows to hold the board with a margin of one and a half cards round it; it
    // never shrinks.
    QSize need((kCardWidth + kGap) * (n + 3), (kCardHeight + kGap) * (n + 3));
    // Worked sizes: n = 4 needs 259, widened to 350 x 259; 6 needs 333 and 8 needs 407, both
    // within 565 x 457; 12 needs 555 and lifts the height to 555 while the width stays 565.
    if (n == 4)
        need.setWidth(qMax(need.width(), kSmallBoardMinWidth));
    const QSize now = config().clientSize;
    if (need.width() > now.width() || need.height() > now.height())
        setClientSize(now.expandedTo(need));

    // Dealt before the widgets are made, because each card copies its face as its tag; a fresh
    // deal is not running, so every card starts unclickable.
    m_engine.deal(n, globalRandom());
    QWidget *area = client();
    for (int i = 0; i < m_engine.cardCount(); ++i) {
        auto *card = new TMemoryCard(i, area);
        card->setTag(m_engine.face(i));
        connect(card, &TMemoryCard::clicked, this, &TMemoryMain::CardClick);
        Cards.append(card);
        card->show();
    }
    // Cards made after the panel lie above it in stacking order; raising it keeps the flash on
    // top.
    FlashPanel->raise();
    layoutBoard();
    syncCards();
}

// For n = 4 in 565 x 457 this gives left 282 - 74 = 208, top 228 - 74 = 154, and 143 pixels
// square, with no gap after the last column and row.
QRect TMemoryMain::boardRect() const
{
    const int n = boardSize();
    const QSize area = config().clientSize;
    const int left = area.width() / 2 - (kCardWidth + kGap) * n / 2;
    const int top = area.height() / 2 - (kCardHeight + kGap) * n / 2;
    return QRect(left, top, (kCardWidth + kGap) * n - kGap, (kCardHeight + kGap) * n - kGap);
}

void TMemoryMain::layoutBoard()
{
    const int n = boardSize();
    const QSize area = config().clientSize;
    for (TMemoryCard *card : std::as_const(Cards)) {
        const int c = card->index() % n;
        const int r = card->index() / n;
        // Card i sits at column i % n and row i / n; card 5 of a 4 x 4 board in 565 x 457 lands at
        // (245, 191).
        card->move(area.width() / 2 + c * (kCardWidth + kGap) - (kCardWidth + kGap) * n / 2,
                   area.height() / 2 + r * (kCardHeight + kGap) - (kCardHeight + kGap) * n / 2);
    }
    // The panel reaches 4 pixels past the board on each side, so the flash also covers the card
    // edges.
    FlashPanel->setGeometry(boardRect().adjusted(-4, -4, 4, 4));

    // The time at the upper left, the steps at the upper right, above the largest board.
    const int y = 8;
    TimeCaption->setGeometry(10, y, 30, 16);
    TimeLabel->setGeometry(42, y, 80, 16);
    // Anchored to the right edge, so the steps follow the client width when the window grows.
    StepsCaption->setGeometry(area.width() - 150, y, 95, 16);
    StepsLabel->setGeometry(area.width() - 55, y, 50, 16);
}

void TMemoryMain::resizeEvent(QResizeEvent *event)
{
    TGameWindow::resizeEvent(event);
    layoutBoard();
}

void TMemoryMain::syncCards()
{
    for (TMemoryCard *card : std::as_const(Cards)) {
        card->setFaceUp(m_engine.isOpen(card->index()));
        // During the turn-back pause the other cards keep their hand cursor; the pause itself
        // keeps their clicks away.
        card->setClickable(m_engine.running() && !m_engine.isOpen(card->index()));
    }
}

void TMemoryMain::showLabels(bool show)
{
    for (QLabel *label : {TimeCaption, TimeLabel, StepsCaption, StepsLabel})
        label->setVisible(show);
}

void TMemoryMain::newGame()
{
    // Refused while a game runs; the game starts on the board already dealt.
    if (gameOn())
        return;
    m_engine.start();
    m_clock.start();
    m_flashes = 0;
    // The first tick comes a second later, so the labels are set here to read 00:00:00 and 0 until
    // then.
    Timer->start();
    setGameOn(true);
    BoardSizeMenu->setEnabled(false);
    for (QAction *item : SizeItems)
        item->setEnabled(false);
    NewGameItem->setEnabled(false);
    EndGameItem->setEnabled(true);
    TimeLabel->setText(QString::fromStdString(MemoryEngine::formatTime(0)));
    StepsLabel->setText(QStringLiteral("0"));
    showLabels(true);
    syncCards();
}

// Serves both the menu item and the win: it stops the engine and the clock, reopens the menus and
// deals a fresh board of the same size, which waits for the next newGame().
void TMemoryMain::endGame()
{
    showLabels(false);
    m_engine.stop();
    Timer->stop();
    setGameOn(false);
    EndGameItem->setEnabled(false);
    AboutItem->setEnabled(true);
    BoardSizeMenu->setEnabled(true);
    for (QAction *item : SizeItems)
        item->setEnabled(true);
    NewGameItem->setEnabled(true);
    buildBoard(boardSize());
}

void TMemoryMain::CardClick(int index)
{
    const MemoryEngine::Turn turn = m_engine.turn(index);
    // An ignored click changed nothing, so the widgets need no sync; after First or Pair only the
    // new face has to show. A win is not looked for here.
    if (turn == MemoryEngine::Turn::Ignored)
        return;
    syncCards();
    if (turn != MemoryEngine::Turn::Miss)
        return;
    // The two different cards stay in sight for a moment, then turn face down again.
    blockingPause(TurnBackMs);
    // The two cards of this Miss close only after the pause, so both faces stay in view for
    // TurnBackMs.
    m_engine.turnBack();
    syncCards();
    // A close asked for during the pause was refused by closeEvent(); m_waiting is false again
    // now, so this close goes through.
    if (m_closeAfterPause)
        close();
}

void TMemoryMain::TimerTimer()
{
    // This same time string is used in the win message below.
    const QString time = QString::fromStdString(MemoryEngine::formatTime(m_clock.elapsed()));
    TimeLabel->setText(time);
    StepsLabel->setText(QString::number(m_engine.steps()));
    // A win is noticed only here, up to a second after the last pair.
    if (!m_engine.running() || !m_engine.allFound())
        return;

    // Stopped first: timer events still reach the nested loops of the pauses below, and a tick
    // there would run this method again.
    Timer->stop();
    m_flashes = 0;
    // Eight flashes, each FlashMs shown and FlashMs hidden (4 seconds at the default 250); a close
    // asked for during a pause ends the loop early, and m_flashes keeps the count finished so far.
    for (int i = 0; i < 8 && !m_closeAfterPause; ++i) {
        FlashPanel->show();
        blockingPause(FlashMs);
        FlashPanel->hide();
        blockingPause(FlashMs);
        ++m_flashes;
    }
    // After a deferred close, no message is shown and endGame() is not called.
    if (m_closeAfterPause) {
        close();
        return;
    }
    Msg::information(this, QStringLiteral("Gratulálok sikerült megtanálnod az összes párt ") + time
                               + QStringLiteral(" idő alatt ") + QString::number(m_engine.steps())
                               + QStringLiteral(" lépésből!"));
    endGame();
}

void TMemoryMain::blockingPause(int ms)
{
    // Set before the nested loop, so closeEvent() defers any close that arrives while it runs.
    m_waiting = true;
    {
        // The blocker lives only in this scope, so input is taken again before m_waiting clears.
        InputBlocker blocker;
        QEventLoop loop;
        // The nested loop keeps processing paint and timer events until this single shot quits it
        // after ms milliseconds.
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
    m_waiting = false;
}

void TMemoryMain::closeEvent(QCloseEvent *event)
{
    // A close asked for during a pause is carried out when the pause is over, so the steps
    // after it never act on a closed window.
    if (m_waiting) {
        // Remembered for later; CardClick() and TimerTimer() check it once their pause returns.
        m_closeAfterPause = true;
        event->ignore();
        return;
    }
    TGameWindow::closeEvent(event);
}
