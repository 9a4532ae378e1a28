#pragma once
#include <QObject>
#include <QThread>
#include <QTimer>

#include <cstdint>
#include <memory>

class TChessBrd;
class TChessThread;

// The computer player of the chess board: the built-in search on a worker thread of its own
// (TChessThread), or a custom engine whose moves the board's owner supplies through
// OnCalculateMove.
//
// The worker only ever searches a copy of the position, handed to it while it is parked; every
// change of the position or of who plays first stops it (stop() waits for the pass it has out,
// the window still repainting), and its chosen move is played back on the window's thread.
//
// Whether a pass is out and whether the worker may search at all are the worker's own business
// (TChessThread::passOut, its stop request); a worker whose last pass found nothing the board
// would play stays stopped until the next start(). What the board has allowed the engine so far
// is one state:
class ChessEngineControl : public QObject
{
public:
    enum class State : std::uint8_t {
        // Nothing has started it yet (the first paint does): the built-in worker waits parked.
        NotStarted,
        // Stopped, and no move of the user's since: the built-in engine answers again once it
        // is started, a custom engine waits for the user to move.
        Halted,
        // A user's move released it: either engine answers whenever the computer is to move.
        Answering,
        // The custom engine is choosing its move (and is not asked again meanwhile).
        Calculating,
    };

    // The worker starts at once, parked; it hands its passes back through `board`'s events.
    explicit ChessEngineControl(TChessBrd &board);
    // Joins the worker; a pass it still hands back dies with the board's queued calls.
    ~ChessEngineControl() override;

    State state() const { return m_state; }
    // HaltEngine of the board: set by every stop, cleared by a user's move.
    bool halted() const { return m_state == State::NotStarted || m_state == State::Halted; }
    // The worker is searching.
    bool thinking() const;

    // StopThinking: halts the engine, then abandons the worker's search and waits until its pass
    // is back.
    void stop();
    // StartThinking: the built-in engine answers when the computer is to move; a custom engine
    // is asked for its move when it is its turn and a user's move released it.
    void start();
    // A move of the user's was just tried: the engine is released for its answer.
    void userMoved();
    // Around every move the board makes: no custom move starts inside one; a move played hands
    // the turn on, and the engine answers when it plays the new side to move.
    void moveStarting() { ++m_movesUnderWay; }
    void moveEnded(bool played);
    // The board's first paint starts the engine and the custom engine's half-second check.
    void firstPaint();
    // After every event the board handles: a custom engine answers as soon as the turn is its own.
    void afterEvent();
    void applyPriority(QThread::Priority priority);

private:
    bool computerToMove() const;
    void resumeWorker();
    void waitForWorker();
    void passDone(bool current, bool stopped, bool hasMove, int from, int to);
    void customEngineMove();
    void customEngineCheck();

    TChessBrd &m_board;
    State m_state = State::NotStarted;
    int m_movesUnderWay = 0;
    // Runs from the first paint on.
    QTimer m_checkTimer;
    std::unique_ptr<TChessThread> m_thread;
};
