#pragma once
#include "ChessEvaluation.h"
#include "ChessMove.h"
#include "ChessMoveGen.h"
#include "ChessPosition.h"
#include "ChessTypes.h"

#include <atomic>
#include <cstdint>
#include <string>

// The computer player's search: iterative-deepening alpha-beta with quiescence, a principal
// variation table and a history table, on a compact board of its own (square 0 = a8, 63 = h1).
// Every stack and table is a fixed array of the object; a search allocates nothing. The object
// is large (about 260 KiB): keep it on the heap, not on a thread's stack.
class ChessSearch
{
public:
    using Piece = chess::Piece;
    using Color = chess::Color;
    using enum chess::Piece;
    using enum chess::Color;
    using enum chess::MoveFlag;

    using Move = chess::Move;
    static constexpr Move makeMove(int from, int to, int promote, int flags)
    {
        return chess::makeMove(from, to, promote, flags);
    }
    static constexpr int moveFrom(Move m) { return chess::moveFrom(m); }
    static constexpr int moveTo(Move m) { return chess::moveTo(m); }
    static constexpr int movePromote(Move m) { return chess::movePromote(m); }
    static constexpr int moveFlags(Move m) { return chess::moveFlags(m); }
    // "e2e4", "e7e8q".
    static std::string moveText(Move m) { return chess::moveText(m); }

    static constexpr int kMoveStackSize = 4096;
    static constexpr int kMaxPly = chess::ChessPosition::kMaxPly;
    static constexpr int kMate = chess::kMate;

    struct Result
    {
        bool hasMove = false;
        Move move = 0;
        int from = 0, to = 0; // board squares 1..64 (None when there is no move)
        int score = 0;        // of the last finished iteration, from the mover's point of view
        std::uint64_t nodes = 0;
        bool stopped = false;
    };

    ChessSearch();

    // Loads a position given as the board's state (board string, side to move, castling bits
    // 1/2/4/8, en-passant square 1..64 or None). Castling rights whose king or rook is not at home
    // and an en-passant square without a pawn to take are dropped.
    void setPosition(const BoardString &board, bool whiteToMove, int castling, int enPassant);

    // Loads the position and searches it to the given depth (1..8 in play).
    Result runSearch(const BoardString &board, bool whiteToMove, int castling, int enPassant, int depth);
    // Searches the loaded position.
    Result runSearch(int depth);

    // Leaf count of the legal move tree of the loaded position (pseudo-legal generation, the
    // move refused when it leaves the mover's king attacked); four moves per promotion.
    std::uint64_t perft(int depth);

    // Abandoning a search from another thread.
    void requestStop() { m_stop.store(true, std::memory_order_relaxed); }
    void clearStop() { m_stop.store(false, std::memory_order_relaxed); }
    bool stopRequested() const { return m_stop.load(std::memory_order_relaxed); }
    bool thinking() const { return m_thinking.load(std::memory_order_relaxed); }
    void setThinking(bool on) { m_thinking.store(on, std::memory_order_relaxed); }

    std::uint64_t nodes() const { return m_nodes; }

    // Inspection, for tests and tools.
    int scorePosition() const { return chess::ChessEvaluation::scoreUncached(m_pos); }
    int sideToMove() const { return m_pos.side(); }
    int castlingRights() const { return m_pos.rights(); }
    int enPassantSquare() const { return m_pos.epSquare(); }
    int pieceAt(int sq) const { return m_pos.pieceAt(sq); }
    int colorAt(int sq) const { return m_pos.colorAt(sq); }
    int squareValue(int color, int piece, int sq) const { return m_pos.squareValue(color, piece, sq); }
    // The pseudo-legal moves (or captures) of the loaded position, in generation order, with
    // their ordering scores.
    int listRootMoves(bool capturesOnly, Move *moves, int *scores, int max);
    // Plays a move on the internal board; false (and nothing changed) when it is refused.
    bool applyMove(Move m) { return m_pos.ApplyMove(m, m_pos.KingAttacked(m_pos.side())); }
    void undoMove() { m_pos.UndoMove(); }
    bool kingAttacked(int side) const { return m_pos.KingAttacked(side); }
    bool squareAttacked(int sq, int bySide) const { return m_pos.SquareAttacked(sq, bySide); }
    const Move *principalVariation(int *length) const
    {
        *length = m_pvLength[0];
        return m_pv[0];
    }

private:
    int AlphaBeta(int alpha, int beta, int depth);
    int CaptureSearch(int alpha, int beta);
    // The moves (all, or captures only) of the current ply onto the move stack.
    void ListMoves();
    void ListCaptures();
    void BoostPVMove();
    void SelectNextMove(int i);
    int OrderEvasions(const chess::NodeFilter &filter);
    int ListEvasions(const chess::NodeFilter &filter);
    // The PV of this ply becomes m followed by the PV of the next ply.
    void updatePv(int ply, Move m);
    std::uint64_t perftAt(int depth);

    chess::ChessPosition m_pos;
    chess::ChessEvaluation m_eval;

    // The move stack: moves and their ordering scores side by side; the moves of ply p run
    // from m_firstMove[p] to m_firstMove[p + 1].
    Move m_moveList[kMoveStackSize];
    int m_moveScore[kMoveStackSize];
    int m_firstMove[kMaxPly + 1];
    // Per ply: how many more moves hold the score SelectNextMove found highest last.
    int m_tiesLeft[kMaxPly];
    int m_tieScore[kMaxPly];
    // Per ply: the moves of a node in check that the filter let through, in playing order.
    static constexpr int kMaxEvasions = 32;
    Move m_evasions[kMaxPly][kMaxEvasions];
    chess::HistoryTable m_history;
    Move m_pv[kMaxPly][kMaxPly];
    int m_pvLength[kMaxPly];
    bool m_onPv = false;
    std::uint64_t m_nodes = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_thinking{false};
};
