#include "ChessThread.h"

#include <utility>

TChessThread::TChessThread(QObject *receiver, PassDone passDone)
    : m_search(std::make_unique<ChessSearch>()), m_receiver(receiver), m_passDone(std::move(passDone))
{
    setObjectName(QStringLiteral("chess worker"));
    start();
}

TChessThread::~TChessThread()
{
    shutdown();
}

void TChessThread::shutdown()
{
    m_search->requestStop();
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    wait();
}

void TChessThread::resume(const Job &job)
{
    m_passOut = true;
    {
        std::lock_guard lock(m_mutex);
        m_job = job;
        m_hasJob = true;
    }
    m_wake.notify_all();
}

void TChessThread::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_quit || m_hasJob; });
            if (m_quit)
                return;
            job = m_job;
            m_hasJob = false;
        }
        ChessSearch::Result result;
        if (m_search->stopRequested()) {
            result.stopped = true;
        } else {
            if (job.priority != QThread::InheritPriority)
                setPriority(job.priority);
            m_search->setThinking(true);
            result = m_search->runSearch(job.board, job.whiteToMove, job.castling, job.enPassant, job.depth);
            result.stopped = result.stopped || m_search->stopRequested();
            // A finished search is no longer thinking by the time its move reaches the board;
            // an abandoned one stays "thinking" until the board has taken the pass back.
            if (!result.stopped)
                m_search->setThinking(false);
        }
        // The receiver is the board; a board being destroyed joins this thread before its
        // queued calls are dropped, so the call either runs on a live board or not at all.
        QMetaObject::invokeMethod(
            m_receiver,
            [this, job, result] {
                m_passOut = false;
                m_passDone(job, result);
            },
            Qt::QueuedConnection);
    }
}
