#pragma once
#include "ChessSearch.h"
#include "ChessTypes.h"

#include <QThread>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// The built-in computer player's worker: a thread that owns one search and sits parked until the
// board hands it a position. It then searches that position, hands the result back to the board's
// thread (a queued call) and parks again. It never touches the board itself: the board copies its
// position into the job while the worker is parked, so nothing the window changes later can be
// read half-written here.
class TChessThread : public QThread
{
    Q_OBJECT
public:
    // A position to search, copied by the board while the worker is parked.
    struct Job
    {
        BoardString board{};
        bool whiteToMove = true;
        int castling = 0;
        int enPassant = 0;
        int depth = 1;
        QThread::Priority priority = QThread::NormalPriority;
    };
    // Runs on the receiver's thread after every pass: the job and what the search found (a
    // result with stopped set when the pass was abandoned or skipped).
    using PassDone = std::function<void(const Job &job, const ChessSearch::Result &result)>;

    // Starts the thread at once; it parks until the first resume().
    TChessThread(QObject *receiver, PassDone passDone);
    // Stops a running search and joins the thread.
    ~TChessThread() override;

    // Hands the worker a position and lets it run one pass.
    void resume(const Job &job);
    // A pass handed out by resume() and not yet taken back on the receiver's thread (it is taken
    // back just before PassDone runs). Read and written on the receiver's thread only.
    bool passOut() const { return m_passOut; }
    // Abandons the search under way (and any pass not yet begun) until clearStop().
    void requestStop() { m_search->requestStop(); }
    void clearStop() { m_search->clearStop(); }
    bool stopRequested() const { return m_search->stopRequested(); }
    // True while the worker searches.
    bool thinking() const { return m_search->thinking(); }
    void clearThinking() { m_search->setThinking(false); }
    // Ends the thread: stops a search, wakes the worker and waits for it.
    void shutdown();

protected:
    void run() override;

private:
    std::unique_ptr<ChessSearch> m_search; // about 260 KiB: never on a stack
    QObject *m_receiver; // the board, which joins this thread before it goes
    PassDone m_passDone;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    Job m_job;
    bool m_hasJob = false;
    bool m_quit = false;
    bool m_passOut = false;
};
