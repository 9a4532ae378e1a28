#include "ChessSearch.h"

#include <cstring>
#include <utility>

using namespace chess;

ChessSearch::ChessSearch()
{
    std::memset(m_moveList, 0, sizeof(m_moveList));
    std::memset(m_moveScore, 0, sizeof(m_moveScore));
    std::memset(m_firstMove, 0, sizeof(m_firstMove));
    std::memset(m_history, 0, sizeof(m_history));
    std::memset(m_pv, 0, sizeof(m_pv));
    std::memset(m_pvLength, 0, sizeof(m_pvLength));
    std::memset(m_tiesLeft, 0, sizeof(m_tiesLeft));
    std::memset(m_tieScore, 0, sizeof(m_tieScore));
    std::memset(m_evasions, 0, sizeof(m_evasions));
}

void ChessSearch::setPosition(const BoardString &board, bool whiteToMove, int castling, int enPassant)
{
    m_pos.setPosition(board, whiteToMove, castling, enPassant);
    m_firstMove[0] = 0;
    m_eval.BuildSquareValues(m_pos);
}

// --- Move lists ----------------------------------------------------------------------------

void ChessSearch::ListMoves()
{
    const int ply = m_pos.ply();
    m_firstMove[ply + 1] =
        generateMoves<GenKind::All>(m_pos, m_history, m_moveList, m_moveScore, m_firstMove[ply], kMoveStackSize);
    m_tiesLeft[ply] = 0;
}

void ChessSearch::ListCaptures()
{
    const int ply = m_pos.ply();
    m_firstMove[ply + 1] = generateMoves<GenKind::Captures>(m_pos, m_history, m_moveList, m_moveScore,
                                                            m_firstMove[ply], kMoveStackSize);
    m_tiesLeft[ply] = 0;
}

void ChessSearch::BoostPVMove()
{
    m_onPv = false;
    const int ply = m_pos.ply();
    const Move pvMove = moveSquares(m_pv[0][ply]);
    for (int i = m_firstMove[ply]; i < m_firstMove[ply + 1]; ++i) {
        if (moveSquares(m_moveList[i]) == pvMove) {
            m_onPv = true;
            m_moveScore[i] += kPvMoveOrder;
            return;
        }
    }
}

namespace {
// Up to this many moves left, the highest score is looked for in one plain pass.
constexpr int kShortRest = 6;
} // namespace

inline void ChessSearch::SelectNextMove(int i)
{
    // The highest score of the rest, the earliest move holding it moved to place i. The number
    // of moves sharing that score is kept: until they are used up the highest score is known
    // and only its earliest holder has to be found.
    const int ply = m_pos.ply();
    const int *score = m_moveScore;
    int at = i;
    if (m_tiesLeft[ply] > 0) {
        --m_tiesLeft[ply];
        const int best = m_tieScore[ply];
        while (score[at] != best)
            ++at;
    } else {
        const int end = m_firstMove[ply + 1];
        int best = score[i], count = 1;
        if (end - i <= kShortRest) {
            // A few moves, the usual capture list: one plain pass.
            for (int j = i + 1; j < end; ++j) {
                if (score[j] > best) {
                    best = score[j];
                    at = j;
                    count = 1;
                } else {
                    count += score[j] == best;
                }
            }
        } else {
            // Two branch-free passes the compiler turns into vector code.
            for (int j = i + 1; j < end; ++j)
                best = score[j] > best ? score[j] : best;
            count = 0;
            for (int j = i; j < end; ++j)
                count += score[j] == best;
            while (score[at] != best)
                ++at;
        }
        m_tiesLeft[ply] = count - 1;
        m_tieScore[ply] = best;
    }
    if (at != i) {
        std::swap(m_moveList[i], m_moveList[at]);
        std::swap(m_moveScore[i], m_moveScore[at]);
    }
}

// In check, few of the listed moves get past the filter. The selection hands out the moves in
// falling score order, so moves of different scores need no selection to be ordered. Among
// equal scores the earliest place in the list goes first, and a move's place only changes
// while the moves of higher score are being handed out: the selection then swaps whatever
// stands at the next place away. So moves of one score that all stand beyond the places the
// higher-scoring moves will fill keep their list order. Returns how many moves were put into
// m_evasions[ply] in playing order, or -1 when only the full selection can tell.
int ChessSearch::OrderEvasions(const NodeFilter &filter)
{
    const int ply = m_pos.ply();
    Move *out = m_evasions[ply];
    int keys[kMaxEvasions];
    int places[kMaxEvasions];
    int n = 0;
    bool tied = false;
    const int begin = m_firstMove[ply], end = m_firstMove[ply + 1];
    for (int i = begin; i < end; ++i) {
        const Move m = m_moveList[i];
        if (filter.surelyRefused(m_pos, m))
            continue;
        if (n == kMaxEvasions)
            return -1;
        // Insertion by falling score, behind the earlier moves of the same score.
        const int key = m_moveScore[i];
        int j = n;
        while (j > 0 && keys[j - 1] < key) {
            keys[j] = keys[j - 1];
            out[j] = out[j - 1];
            places[j] = places[j - 1];
            --j;
        }
        tied |= j > 0 && keys[j - 1] == key;
        keys[j] = key;
        out[j] = m;
        places[j] = i;
        ++n;
    }
    if (tied) {
        for (int j = 1; j < n; ++j) {
            if (keys[j] != keys[j - 1] || (j > 1 && keys[j - 2] == keys[j]))
                continue;
            // The first of a run of equal scores holds its earliest place.
            int higher = 0;
            for (int i = begin; i < end; ++i)
                higher += m_moveScore[i] > keys[j];
            if (places[j - 1] < begin + higher)
                return -1;
        }
    }
    return n;
}

// The moves that can answer the check, generated alone, in falling score order; -1 when two of
// them tie (or the filter is off) and the order has to come from the whole list.
int ChessSearch::ListEvasions(const NodeFilter &filter)
{
    Move *out = m_evasions[m_pos.ply()];
    int keys[kMaxEvasions];
    const int n = generateEvasions(m_pos, m_history, filter, out, keys, kMaxEvasions);
    for (int k = 1; k < n; ++k) {
        const Move m = out[k];
        const int key = keys[k];
        int j = k;
        while (j > 0 && keys[j - 1] < key) {
            keys[j] = keys[j - 1];
            out[j] = out[j - 1];
            --j;
        }
        if (j > 0 && keys[j - 1] == key)
            return -1;
        keys[j] = key;
        out[j] = m;
    }
    return n;
}

inline void ChessSearch::updatePv(int ply, Move m)
{
    m_pv[ply][ply] = m;
    const int len = m_pvLength[ply + 1];
    for (int j = ply + 1; j < len; ++j)
        m_pv[ply][j] = m_pv[ply + 1][j];
    m_pvLength[ply] = len;
}

// --- Search --------------------------------------------------------------------------------

int ChessSearch::AlphaBeta(int alpha, int beta, int depth)
{
    ++m_nodes;
    if (stopRequested())
        return 0;
    const int ply = m_pos.ply();
    // The stacks hold kMaxPly plies: a line that long ends in a static score.
    if (ply >= kMaxPly - 1) {
        m_pvLength[ply] = ply;
        return m_eval.ScorePosition(m_pos);
    }
    if (depth == 0)
        return CaptureSearch(alpha, beta);

    m_pvLength[ply] = ply;
    const bool check = m_pos.KingAttacked(m_pos.side());
    if (check)
        ++depth;
    const NodeFilter filter(m_pos, check);
    // In check, as in the quiescence search: the answers to the check alone when they can be
    // ordered without the whole list.
    int evasions = check && !m_onPv ? ListEvasions(filter) : -1;
    if (evasions >= 0) {
        m_firstMove[ply + 1] = m_firstMove[ply];
    } else {
        ListMoves();
        if (m_onPv)
            BoostPVMove();
        if (check)
            evasions = OrderEvasions(filter);
    }

    bool legal = false;
    // Searches one move the filter let through; true when it refutes the position.
    const auto refutes = [&](Move m) {
        if (!m_pos.ApplyMove(m, check))
            return false;
        legal = true;
        const int x = -AlphaBeta(-beta, -alpha, depth - 1);
        m_pos.UndoMove();
        if (x <= alpha)
            return false;
        m_history[moveFrom(m)][moveTo(m)] += depth;
        if (x >= beta)
            return true;
        alpha = x;
        updatePv(ply, m);
        return false;
    };
    if (evasions >= 0) {
        for (int k = 0; k < evasions && !stopRequested(); ++k)
            if (refutes(m_evasions[ply][k]))
                return beta;
    } else {
        const int end = m_firstMove[ply + 1];
        for (int i = m_firstMove[ply]; i < end && !stopRequested(); ++i) {
            SelectNextMove(i);
            const Move m = m_moveList[i];
            if (!filter.surelyRefused(m_pos, m) && refutes(m))
                return beta;
        }
    }
    if (!legal)
        return check ? ply - kMate : 0;
    if (m_pos.halfmoves() > kHalfMoveLimit)
        return 0;
    return alpha;
}

int ChessSearch::CaptureSearch(int alpha, int beta)
{
    ++m_nodes;
    const int ply = m_pos.ply();
    m_pvLength[ply] = ply;
    if (ply >= kMaxPly - 1)
        return m_eval.ScorePosition(m_pos);
    m_eval.prefetch(m_pos);
    // In check every move is searched (no standing pat); otherwise the static score is a floor
    // and only captures may raise it.
    const bool check = m_pos.KingAttacked(m_pos.side());
    const NodeFilter filter(m_pos, check);
    int evasions = -1;
    if (check) {
        // Off the principal variation no move's score is raised, so the few moves that can
        // answer the check may be all that is needed; the whole list only when they tie.
        if (!m_onPv)
            evasions = ListEvasions(filter);
        if (evasions >= 0) {
            m_firstMove[ply + 1] = m_firstMove[ply];
        } else {
            ListMoves();
            if (m_onPv)
                BoostPVMove();
            evasions = OrderEvasions(filter);
        }
    } else {
        const int x = m_eval.ScorePosition(m_pos);
        if (x >= beta)
            return beta;
        if (x > alpha)
            alpha = x;
        ListCaptures();
        if (m_onPv)
            BoostPVMove();
    }

    bool legal = false;
    // Searches one move the filter let through; true when it refutes the position.
    const auto refutes = [&](Move m) {
        if (!m_pos.ApplyMove(m, check))
            return false;
        legal = true;
        const int x = -CaptureSearch(-beta, -alpha);
        m_pos.UndoMove();
        if (x <= alpha)
            return false;
        if (x >= beta)
            return true;
        alpha = x;
        updatePv(ply, m);
        return false;
    };
    if (evasions >= 0) {
        for (int k = 0; k < evasions && !stopRequested(); ++k)
            if (refutes(m_evasions[ply][k]))
                return beta;
    } else {
        const int end = m_firstMove[ply + 1];
        for (int i = m_firstMove[ply]; i < end && !stopRequested(); ++i) {
            SelectNextMove(i);
            const Move m = m_moveList[i];
            if (!filter.surelyRefused(m_pos, m) && refutes(m))
                return beta;
        }
    }
    if (check && !legal)
        return ply - kMate;
    return alpha;
}

ChessSearch::Result ChessSearch::runSearch(const BoardString &board, bool whiteToMove, int castling,
                                           int enPassant, int depth)
{
    setPosition(board, whiteToMove, castling, enPassant);
    return runSearch(depth);
}

ChessSearch::Result ChessSearch::runSearch(int depth)
{
    m_pos.resetHalfmoves();
    m_pos.resetPly();
    m_firstMove[0] = 0;
    m_eval.BuildSquareValues(m_pos);
    std::memset(m_history, 0, sizeof(m_history));
    // A search depends on its position only: no principal variation is left from an earlier one.
    std::memset(m_pv, 0, sizeof(m_pv));
    std::memset(m_pvLength, 0, sizeof(m_pvLength));
    m_nodes = 0;

    Result r;
    for (int d = 1; d <= depth && !stopRequested(); ++d) {
        m_onPv = true;
        const int score = AlphaBeta(-kInfinity, kInfinity, d);
        if (!stopRequested())
            r.score = score;
    }
    r.nodes = m_nodes;
    r.stopped = stopRequested();
    if (!r.stopped && m_pvLength[0] > 0) {
        r.hasMove = true;
        r.move = m_pv[0][0];
        r.from = moveFrom(r.move) + 1;
        r.to = moveTo(r.move) + 1;
    }
    return r;
}

// --- Perft and inspection ------------------------------------------------------------------

std::uint64_t ChessSearch::perft(int depth)
{
    m_pos.resetPly();
    m_firstMove[0] = 0;
    if (depth <= 0)
        return 1;
    if (depth > kMaxPly - 1)
        depth = kMaxPly - 1;
    return perftAt(depth);
}

std::uint64_t ChessSearch::perftAt(int depth)
{
    ListMoves();
    const bool check = m_pos.KingAttacked(m_pos.side());
    const NodeFilter filter(m_pos, check);
    std::uint64_t count = 0;
    const int ply = m_pos.ply();
    const int begin = m_firstMove[ply], end = m_firstMove[ply + 1];
    for (int i = begin; i < end; ++i) {
        if (filter.surelyRefused(m_pos, m_moveList[i]) || !m_pos.ApplyMove(m_moveList[i], check))
            continue;
        count += depth == 1 ? 1 : perftAt(depth - 1);
        m_pos.UndoMove();
    }
    return count;
}

int ChessSearch::listRootMoves(bool capturesOnly, Move *moves, int *scores, int max)
{
    m_pos.resetPly();
    m_firstMove[0] = 0;
    if (capturesOnly)
        ListCaptures();
    else
        ListMoves();
    int n = 0;
    for (int i = m_firstMove[0]; i < m_firstMove[1] && n < max; ++i, ++n) {
        moves[n] = m_moveList[i];
        if (scores)
            scores[n] = m_moveScore[i];
    }
    return n;
}
