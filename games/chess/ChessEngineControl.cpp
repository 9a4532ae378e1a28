#include "ChessEngineControl.h"

#include "ChessBrd.h"
#include "ChessThread.h"

#include <QCoreApplication>
#include <QEventLoop>

ChessEngineControl::ChessEngineControl(TChessBrd &board) : m_board(board)
{
    // The worker's passes come back as queued calls to the board, so that the board's own
    // after-event check runs once a pass is back.
    m_thread = std::make_unique<TChessThread>(
        &board, [this](const TChessThread::Job &job, const ChessSearch::Result &result) {
            const ChessBoardModel &model = m_board.model();
            const bool current = job.board == model.board() && job.whiteToMove == model.whiteToMove()
                && job.castling == model.castlingAllowed() && job.enPassant == model.enPassant();
            passDone(current, result.stopped, result.hasMove, result.from, result.to);
        });

    m_checkTimer.setInterval(500);
    connect(&m_checkTimer, &QTimer::timeout, this, &ChessEngineControl::customEngineCheck);
}

ChessEngineControl::~ChessEngineControl()
{
    m_thread.reset();
}

bool ChessEngineControl::thinking() const
{
    return m_thread && m_thread->thinking();
}

bool ChessEngineControl::computerToMove() const
{
    return m_board.WhiteToMove() ? m_board.ComputerPlaysWhite() : m_board.ComputerPlaysBlack();
}

void ChessEngineControl::stop()
{
    // Halted before the wait: the events handled while the worker is awaited must not let a
    // custom engine move on a position that is about to change.
    if (m_state != State::NotStarted)
        m_state = State::Halted;
    // The worker only ever searches a copy, but a pass handed out must come back before the
    // position changes, so that its move is never played on another position. Waiting is safe
    // even at the end of a game: the pass is taken back by a queued call on this thread and its
    // move is played only after the pass has been marked as back.
    m_thread->requestStop();
    waitForWorker();
}

void ChessEngineControl::start()
{
    if (m_board.CustomEngine()) {
        customEngineMove();
        return;
    }
    if (m_state == State::NotStarted)
        m_state = State::Halted;
    // Also ends the rest of a worker whose last pass found nothing to play.
    m_thread->clearStop();
    resumeWorker();
}

void ChessEngineControl::userMoved()
{
    m_state = State::Answering;
}

void ChessEngineControl::moveEnded(bool played)
{
    --m_movesUnderWay;
    if (played)
        resumeWorker();
}

void ChessEngineControl::firstPaint()
{
    if (m_checkTimer.isActive())
        return;
    // Out of the paint: a custom engine's move would repaint from inside this one.
    QTimer::singleShot(0, this, &ChessEngineControl::start);
    m_checkTimer.start();
}

void ChessEngineControl::afterEvent()
{
    if (m_board.CustomEngine() && m_checkTimer.isActive() && m_state != State::Calculating && m_movesUnderWay == 0)
        customEngineCheck();
}

void ChessEngineControl::applyPriority(QThread::Priority priority)
{
    if (m_thread && m_thread->isRunning() && priority != QThread::InheritPriority)
        m_thread->setPriority(priority);
}

void ChessEngineControl::waitForWorker()
{
    // The window keeps painting and its timers keep running; the user's clicks and keys wait
    // until the worker is back.
    while (m_thread->passOut())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

void ChessEngineControl::resumeWorker()
{
    if (m_state == State::NotStarted || m_board.CustomEngine() || m_thread->passOut())
        return;
    if (m_thread->stopRequested() || !computerToMove())
        return;
    // A game over on the board (mate, stalemate, a repetition) leaves the engine nothing to
    // play; after a draw by material the board still takes moves, and so the engine answers.
    const ChessBoardModel &model = m_board.model();
    if (!model.sideToMoveHasMove())
        return;
    TChessThread::Job job;
    job.board = model.board();
    job.whiteToMove = model.whiteToMove();
    job.castling = model.castlingAllowed();
    job.enPassant = model.enPassant();
    job.depth = m_board.SearchDepth();
    job.priority = m_board.ThinkingPriority();
    m_thread->resume(job);
}

void ChessEngineControl::passDone(bool current, bool stopped, bool hasMove, int from, int to)
{
    // The pass is back (the worker marked it so) before its move is played, so that a handler of
    // the move's events may stop and restart the engine.
    m_thread->clearThinking();
    stopped = stopped || m_thread->stopRequested();
    if (!stopped && !m_board.CustomEngine()) {
        if (!current) {
            // The position changed under the search (a move made without stopping it): the
            // move belongs to another position; search the new one.
        } else if (!hasMove || !m_board.MakeMove(from, to)) {
            // Nothing to play, or a move the board refuses: asking again would only give the
            // same answer. The worker rests until the next start.
            m_thread->requestStop();
        }
    }
    resumeWorker();
}

void ChessEngineControl::customEngineMove()
{
    if (m_state != State::Answering || m_movesUnderWay > 0)
        return;
    if (!computerToMove() || !m_board.OnCalculateMove)
        return;
    m_state = State::Calculating;
    int from = 0, to = 0;
    m_board.OnCalculateMove(from, to);
    // A stop meanwhile (the owner's handler) takes the move back.
    if (m_state == State::Calculating && !m_board.MakeMove(from, to) && m_board.OnCalculationFailed) {
        const auto square = [](int s) { return s >= 1 && s <= 64 ? Square(s) : None; };
        m_board.OnCalculationFailed(square(from), square(to));
    }
    if (m_state == State::Calculating)
        m_state = State::Answering;
}

void ChessEngineControl::customEngineCheck()
{
    if (m_board.CustomEngine() && m_state == State::Answering && computerToMove())
        start();
}
