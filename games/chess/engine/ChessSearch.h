#pragma once
#include "ChessTypes.h"

#include <atomic>
#include <cstdint>

// The computer player's search: iterative-deepening alpha-beta with quiescence, a principal
// variation table and a history table, on a compact board of its own (square 0 = a8, 63 = h1).
// Every stack and table is a fixed array of the object; a search allocates nothing. The object
// is large (about 260 KiB): keep it on the heap, not on a thread's stack.
class ChessSearch
{
public:
    // Piece and colour codes of the internal board.
    enum Piece : std::uint8_t { Pawn, Knight, Bishop, Rook, Queen, King, Empty };
    enum Color : std::uint8_t { White, Black, NoColor = 6 };
    // Move flags.
    enum : std::uint8_t {
        FlagCapture = 1,
        FlagCastle = 2,
        FlagEnPassant = 4,
        FlagDoubleStep = 8,
        FlagPawn = 16,
        FlagPromotion = 32,
    };

    // A move in one 32-bit word: from (lowest byte), to, promote (0, or 1..4 = N, B, R, Q), flags.
    using Move = std::uint32_t;
    static constexpr Move makeMove(int from, int to, int promote, int flags)
    {
        return Move(from) | (Move(to) << 8) | (Move(promote) << 16) | (Move(flags) << 24);
    }
    static constexpr int moveFrom(Move m) { return m & 0xFF; }
    static constexpr int moveTo(Move m) { return (m >> 8) & 0xFF; }
    static constexpr int movePromote(Move m) { return (m >> 16) & 0xFF; }
    static constexpr int moveFlags(Move m) { return m >> 24; }
    // "e2e4", "e7e8q".
    static std::string moveText(Move m);

    static constexpr int kMoveStackSize = 4096;
    static constexpr int kMaxPly = 64;
    static constexpr int kMate = 10000;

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
    int scorePosition() const;
    int sideToMove() const { return m_side; }
    int castlingRights() const { return m_rights; }
    int enPassantSquare() const { return m_epsq; }
    int pieceAt(int sq) const { return m_piece[sq]; }
    int colorAt(int sq) const { return m_color[sq]; }
    int squareValue(int color, int piece, int sq) const { return m_squareValue[color][piece][sq]; }
    // The pseudo-legal moves (or captures) of the loaded position, in generation order, with
    // their ordering scores.
    int listRootMoves(bool capturesOnly, Move *moves, int *scores, int max);
    // Plays a move on the internal board; false (and nothing changed) when it is refused.
    bool applyMove(Move m) { return ApplyMove(m, KingAttacked(m_side)); }
    void undoMove() { UndoMove(); }
    bool kingAttacked(int side) const { return KingAttacked(side); }
    bool squareAttacked(int sq, int bySide) const { return SquareAttacked(sq, bySide); }
    const Move *principalVariation(int *length) const
    {
        *length = m_pvLength[0];
        return m_pv[0];
    }

private:
    struct UndoEntry
    {
        Move move;
        std::uint8_t captured;
        std::uint8_t rights;
        std::int8_t epsq;
        int halfmoves;
    };

    int AlphaBeta(int alpha, int beta, int depth);
    int CaptureSearch(int alpha, int beta);
    int ScorePosition();
    int pawnStructure(int color) const;
    void ListMoves();
    void ListCaptures();
    // Push one move (or the four promotions) at index n of the move stack.
    void AddMove(int &n, int from, int to, int flags);
    void AddEnPassantCaptures(int &n, int side);
    void AddPawnMove(int &n, int from, int to, int flags);
    void AddPromotions(int &n, int from, int to, int flags);
    // inCheck: whether the mover's king is attacked before the move (the caller knows it).
    bool ApplyMove(Move m, bool inCheck);
    void UndoMove();
    bool KingAttacked(int side) const;
    // The pieces of a side that attack a square, for the given occupancy.
    std::uint64_t attackersOf(int sq, int bySide, std::uint64_t occupied) const;
    // A quick test that finds most moves ApplyMove would refuse without playing them: king
    // steps onto attacked squares and, in check, moves that neither take nor block the checker.
    struct NodeFilter
    {
        bool active = false;
        int king = 0;
        std::uint64_t evasion = ~std::uint64_t(0);
    };
    NodeFilter nodeFilter(bool check) const;
    bool surelyRefused(Move m, const NodeFilter &filter) const;
    bool SquareAttacked(int sq, int bySide) const;
    void BoostPVMove();
    void SelectNextMove(int i);
    void BuildSquareValues();
    std::uint64_t perftAt(int depth);

    void put(int sq, int color, int piece);
    void take(int sq);
    void shift(int from, int to);

    // The board.
    std::uint8_t m_color[64];
    std::uint8_t m_piece[64];
    std::uint64_t m_bb[2][6];
    std::uint64_t m_occ[2];
    int m_side = 0, m_other = 1;
    int m_rights = 0;
    int m_epsq = -1;
    int m_halfmoves = 0;
    int m_ply = 0;
    // Kept up to date by every change of the board: the piece-square sum of each side and the
    // pawns per file (index 1..8 = files a..h; 0 and 9 stay empty).
    int m_valueSum[2];
    int m_pawnsOnFile[2][10];

    // Search stacks.
    // The move stack: moves and their ordering scores side by side.
    Move m_moveList[kMoveStackSize];
    int m_moveScore[kMoveStackSize];
    int m_firstMove[kMaxPly + 1];
    UndoEntry m_undo[kMaxPly];
    int m_history[64][64];
    Move m_pv[kMaxPly][kMaxPly];
    int m_pvLength[kMaxPly];
    bool m_onPv = false;
    std::uint64_t m_nodes = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_thinking{false};

    int m_squareValue[2][6][64];

    // Pawn-structure terms (white minus black) by pawn placement; emptied whenever the square
    // values are rebuilt.
    struct PawnEntry
    {
        std::uint64_t white, black;
        int score;
    };
    static constexpr int kPawnTableBits = 13;
    PawnEntry m_pawnTable[1 << kPawnTableBits];
};
