#pragma once
#include "ChessTypes.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// The rules of the chess board: the position, legality of moves, playing them with every special
// rule, check, mate, stalemate, draws by material and by repetition, and the record of the game.
// The board component wraps one model and turns its callbacks into its events.
class ChessBoardModel
{
public:
    // One half-move of the record: the position and rights before it, and its squares.
    struct MoveInfo
    {
        BoardString position{};
        CastleSet castling = 0;
        Square from = None;
        Square to = None;
        Square enPassant = None;
    };
    // The record holds this many full moves; later moves are played but not recorded.
    static constexpr int kRecordMoves = 256;

    // Everything a move changes, to take moves back in tools that walk the move tree.
    struct State
    {
        BoardString board{};
        bool whiteToMove = true;
        int currentMove = 1;
        CastleSet castling = kAllCastling;
        Square enPassant = None;
        bool gameOver = false;
        int lastMoveNo = 1;
        bool lastWhiteToMove = true;
        bool repetition = false;
    };

    ChessBoardModel();

    // Events. Squares are 1..64.
    std::function<void(Square from, Square to)> onLegalMove;
    std::function<void(Square from, Square to)> onCheck;
    std::function<void(Square from, Square to)> onMate;
    std::function<void(Square from, Square to)> onStaleMate;
    std::function<void(Square from, Square to)> onCastle;
    std::function<void(Square from, Square to, char captured)> onCapture;
    // The handler may change the letter; it stays in force for later promotions.
    std::function<void(Square from, Square to, char &newPiece)> onPromotion;
    std::function<void()> onDraw;
    std::function<void()> onNoMatingMaterial;
    std::function<void()> onThreefoldPosition;
    std::function<void()> onPaint;
    // View hooks: a move is about to lift its piece from `from` (the view animates it here), and
    // a square has changed its content.
    std::function<void(Square from, Square to)> onMoveStarting;
    std::function<void(Square square)> onSquareChanged;

    // The 64-character board string.
    std::string position() const { return chess::boardToString(m_board); }
    const BoardString &board() const { return m_board; }
    char pieceAt(int square) const { return square >= 1 && square <= 64 ? m_board[square - 1] : ' '; }
    // Keeps the characters of " PNBRQKpnbrqk" (others become empty squares, a short value leaves
    // the rest empty); "init" or "newgame" in any letter case puts the initial position. Side to
    // move, rights, en passant, move number and record stay.
    void setPosition(const std::string &value);

    bool whiteToMove() const { return m_whiteToMove; }
    void setWhiteToMove(bool white) { m_whiteToMove = white; }
    int currentMove() const { return m_currentMove; }
    CastleSet castlingAllowed() const { return m_castling; }
    void setCastlingAllowed(CastleSet rights) { m_castling = rights & kAllCastling; }
    Square enPassant() const { return m_enPassant; }
    // Only a square of the sixth or the third rank is taken; anything else, None included, is ignored.
    void setEnPassant(int square);
    char promotionPiece() const { return m_promotionPiece; }
    void setPromotionPiece(char piece);
    bool gameOver() const { return m_gameOver; }
    // Whether the game record shows a threefold repetition: then no move is legal any more.
    bool repetitionReached() const { return m_repetition; }
    int lastMoveNo() const { return m_lastMoveNo; }
    bool lastWhiteToMove() const { return m_lastWhiteToMove; }
    // Record entry of move n (0..256) and side (0 white, 1 black).
    const MoveInfo &moveInfo(int n, int side) const { return m_record[n][side]; }

    bool isLegalMove(int from, int to) const;
    // Plays a legal move with all its effects and events; false, with nothing changed, otherwise.
    bool makeMove(int from, int to);
    // The initial position, white to move, move 1, no en passant, all rights, an empty record.
    void resetGame();
    // Another game's position takes over the board: no earlier placement counts towards a
    // repetition any more and a repetition reached before is lifted. The squares of the record
    // stay for the move list; move number, side to move, rights and en passant are untouched.
    void forgetRepetitions();
    // Appends the lines of the record: "1. E2-E4", then 14 spaces and "E7-E5", ...
    void getMoveList(std::vector<std::string> &lines) const;

    // Whether the king of that colour (0 white, 1 black) is attacked on the given board. A
    // missing white king counts as not attacked, a missing black king as attacked.
    static bool kingAttacked(const BoardString &board, int color);
    // The same after the piece on `from` has moved to `to` (a pawn taken en passant removed).
    bool kingAttackedAfter(int color, int from, int to) const;
    // Whether the side to move has any legal move.
    bool sideToMoveHasMove() const;

    State saveState() const;
    void restoreState(const State &state);

private:
    bool pieceRuleAllows(int from, int to) const;
    bool pathClear(int from, int to) const;
    void record(int n, bool white, const MoveInfo &info);
    void changed(int square)
    {
        if (onSquareChanged)
            onSquareChanged(Square(square));
    }

    BoardString m_board{};
    bool m_whiteToMove = true;
    int m_currentMove = 1;
    CastleSet m_castling = kAllCastling;
    Square m_enPassant = None;
    char m_promotionPiece = 'q';
    bool m_gameOver = false;
    bool m_repetition = false;
    int m_lastMoveNo = 1;
    bool m_lastWhiteToMove = true;
    std::array<std::array<MoveInfo, 2>, kRecordMoves + 1> m_record{};
};
