/*
 * Keeps a chess game on a 64-character board where square s (1..64) lives at m_board[s - 1] and
 * the eighth rank comes first. Legality runs isLegalMove → pieceRuleAllows (the piece's shape, a
 * clear path, castling conditions) → kingAttackedAfter, which plays the move on a copy and asks
 * kingAttacked whether the mover's king is hit. makeMove repeats that check, then changes the
 * board, fires the optional callbacks in a fixed order, applies promotion, en passant, castling
 * and rights, and judges check, mate and draws. The record stores, for each half-move, the
 * position before it; this feeds the repetition scan and the move list.
 */
#include "ChessBoardModel.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <utility>

using namespace chess;

namespace {

// The leading space lets setPosition accept empty squares through strchr, just like the piece
// letters.
constexpr char kPieceLetters[] = " PNBRQKpnbrqk";

int sideOf(bool whiteToMove) { return whiteToMove ? 0 : 1; }

char at(const BoardString &b, int file, int rank)
{
    const int s = squareAt(file, rank);
    // A zero from squareAt reads as '\0'. The attack scans treat that as the edge of the board.
    return s ? b[s - 1] : '\0';
}

} // namespace

ChessBoardModel::ChessBoardModel()
{
    resetGame();
}

void ChessBoardModel::setPosition(const std::string &value)
{
    m_board.fill(' ');
    // At most 64 characters are copied, and a NUL ends the copy early. Unknown characters leave
    // their square empty.
    for (std::size_t i = 0; i < 64 && i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\0')
            break;
        if (std::strchr(kPieceLetters, c))
            m_board[i] = c;
    }
    // The keyword test runs after the copy and overrides it. For example, the 'n' of "init" is
    // first taken as a black knight on square 2, then replaced by the initial board.
    std::string lower = value;
    for (char &c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "init" || lower == "newgame")
        m_board = initialBoard();
}

void ChessBoardModel::setEnPassant(int square)
{
    // 17..24 is the sixth rank and 41..48 the third. These are the only squares a double step can
    // skip.
    if ((square >= 17 && square <= 24) || (square >= 41 && square <= 48))
        m_enPassant = Square(square);
}

void ChessBoardModel::setPromotionPiece(char piece)
{
    // The zero test is needed because strchr would match the terminator for '\0'.
    if (piece && std::strchr("nbrqNBRQ", piece))
        m_promotionPiece = piece;
}

void ChessBoardModel::resetGame()
{
    m_board = initialBoard();
    m_whiteToMove = true;
    m_currentMove = 1;
    m_lastMoveNo = 1;
    m_lastWhiteToMove = true;
    m_enPassant = None;
    m_castling = kAllCastling;
    m_repetition = false;
    // An empty record: no entry of an earlier game can count as a repetition of this one.
    m_record = {};
}

void ChessBoardModel::forgetRepetitions()
{
    m_repetition = false;
    // An empty BoardString never equals a real placement, so the repetition scan finds no match in
    // these entries. The from/to squares stay for getMoveList.
    for (auto &move : m_record)
        for (MoveInfo &half : move)
            half.position = BoardString{};
}

// --- Attacks -------------------------------------------------------------------------------

bool ChessBoardModel::kingAttacked(const BoardString &b, int color)
{
    const char king = color == 0 ? 'K' : 'k';
    int ks = 0;
    for (int s = 1; s <= 64; ++s) {
        if (b[s - 1] == king) {
            ks = s;
            break;
        }
    }
    if (!ks)
        return color != 0;
    const int f = fileOf(ks), r = rankOf(ks);
    const bool white = color == 0;
    const char pawn = white ? 'p' : 'P';
    const char knight = white ? 'n' : 'N';
    const char bishop = white ? 'b' : 'B';
    const char rook = white ? 'r' : 'R';
    const char queen = white ? 'q' : 'Q';
    const char enemyKing = white ? 'k' : 'K';
    const int forward = white ? 1 : -1;

    // With rank 8 first, a pawn that hits a white king stands on rank r + 1, diagonally ahead of
    // it. A black king is hit from rank r - 1.
    if (at(b, f - 1, r + forward) == pawn || at(b, f + 1, r + forward) == pawn)
        return true;
    static constexpr int kJumps[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
    for (const auto &j : kJumps)
        if (at(b, f + j[0], r + j[1]) == knight)
            return true;
    // Each ray stops at the edge ('\0') and skips empty squares. The first piece met decides the
    // result. The enemy king counts only when adjacent, so king contact is caught here too.
    auto walk = [&](int df, int dr, char slider) {
        for (int k = 1; k <= 7; ++k) {
            const char c = at(b, f + k * df, r + k * dr);
            if (c == '\0')
                return false;
            if (c == ' ')
                continue;
            return c == slider || c == queen || (k == 1 && c == enemyKing);
        }
        return false;
    };
    static constexpr int kDiagonals[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    static constexpr int kStraights[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto &d : kDiagonals)
        if (walk(d[0], d[1], bishop))
            return true;
    for (const auto &d : kStraights)
        if (walk(d[0], d[1], rook))
            return true;
    return false;
}

bool ChessBoardModel::kingAttackedAfter(int color, int from, int to) const
{
    // The model's own board is never touched. Legality tests can therefore run freely inside
    // makeMove and sideToMoveHasMove.
    BoardString b = m_board;
    const char piece = b[from - 1];
    b[to - 1] = piece;
    b[from - 1] = ' ';
    // A pawn taken en passant leaves the board with the move.
    if (to == m_enPassant) {
        if (piece == 'P' && rankOf(to) == 6)
            b[to + 8 - 1] = ' ';
        else if (piece == 'p' && rankOf(to) == 3)
            b[to - 8 - 1] = ' ';
    }
    return kingAttacked(b, color);
}

// --- Legality ------------------------------------------------------------------------------

bool ChessBoardModel::pathClear(int from, int to) const
{
    // sf and sr are each -1, 0 or 1. Only squares strictly between the two ends are checked: from
    // a corner to three squares diagonally away, steps is 3, so k = 1 and 2 are tested. Callers
    // pass only straight or diagonal moves.
    const int df = fileOf(to) - fileOf(from), dr = rankOf(to) - rankOf(from);
    const int sf = (df > 0) - (df < 0), sr = (dr > 0) - (dr < 0);
    const int steps = std::max(std::abs(df), std::abs(dr));
    for (int k = 1; k < steps; ++k)
        if (m_board[squareAt(fileOf(from) + k * sf, rankOf(from) + k * sr) - 1] != ' ')
            return false;
    return true;
}

bool ChessBoardModel::pieceRuleAllows(int from, int to) const
{
    const char piece = m_board[from - 1];
    const int df = fileOf(to) - fileOf(from), dr = rankOf(to) - rankOf(from);
    const int adf = std::abs(df), adr = std::abs(dr);
    const bool diagonal = adf == adr && adf > 0;
    // Exactly one of the two distances must be zero, which excludes standing still.
    const bool straight = (adf == 0) != (adr == 0);
    auto empty = [this](int s) { return m_board[s - 1] == ' '; };

    // toupper lets one case serve both colours.
    switch (std::toupper(static_cast<unsigned char>(piece))) {
    case 'N':
        return (adf == 2 && adr == 1) || (adf == 1 && adr == 2);
    case 'B':
        return diagonal && pathClear(from, to);
    case 'R':
        return straight && pathClear(from, to);
    case 'Q':
        return (diagonal || straight) && pathClear(from, to);
    case 'K': {
        if (adf <= 1 && adr <= 1)
            return true;
        const bool white = piece == 'K';
        const int color = white ? 0 : 1;
        // safeOn plays the king itself onto the square it passes or lands on. Queen side, B1/B8
        // must be empty but need not be safe, since the king never crosses it.
        auto safeOn = [&](int via) { return !kingAttackedAfter(color, from, via); };
        if (white && from == E1 && to == G1)
            return (m_castling & WhiteKingSide) && m_board[H1 - 1] == 'R' && empty(F1) && empty(G1) &&
                   !kingAttacked(m_board, 0) && safeOn(F1) && safeOn(G1);
        if (white && from == E1 && to == C1)
            return (m_castling & WhiteQueenSide) && m_board[A1 - 1] == 'R' && empty(B1) && empty(C1) &&
                   empty(D1) && !kingAttacked(m_board, 0) && safeOn(D1) && safeOn(C1);
        if (!white && from == E8 && to == G8)
            return (m_castling & BlackKingSide) && m_board[H8 - 1] == 'r' && empty(F8) && empty(G8) &&
                   !kingAttacked(m_board, 1) && safeOn(F8) && safeOn(G8);
        if (!white && from == E8 && to == C8)
            return (m_castling & BlackQueenSide) && m_board[A8 - 1] == 'r' && empty(B8) && empty(C8) &&
                   empty(D8) && !kingAttacked(m_board, 1) && safeOn(D8) && safeOn(C8);
        // Any other king move longer than one square is refused.
        return false;
    }
    case 'P': {
        const bool white = piece == 'P';
        const int forward = white ? 1 : -1;
        if (df == 0 && dr == forward)
            return empty(to);
        // The double step needs the home rank and both the skipped square and the target empty.
        if (df == 0 && dr == 2 * forward && rankOf(from) == (white ? 2 : 7))
            return empty(to) && empty(squareAt(fileOf(from), rankOf(from) + forward));
        // A diagonal step needs an enemy piece on the target or the target being the en passant
        // square.
        if (adf == 1 && dr == forward)
            return colorOfPiece(m_board[to - 1]) == (white ? 1 : 0) || to == m_enPassant;
        return false;
    }
    default:
        return true;
    }
}

bool ChessBoardModel::isLegalMove(int from, int to) const
{
    if (from < 1 || from > 64 || to < 1 || to > 64)
        return false;
    // Once threefold repetition is reached, every move is refused, so sideToMoveHasMove also
    // reports none.
    if (m_repetition)
        return false;
    const int side = sideOf(m_whiteToMove);
    // This also rejects from == to, because the target would hold the mover's own colour.
    if (colorOfPiece(m_board[from - 1]) != side || colorOfPiece(m_board[to - 1]) == side)
        return false;
    if (!pieceRuleAllows(from, to))
        return false;
    return !kingAttackedAfter(side, from, to);
}

bool ChessBoardModel::sideToMoveHasMove() const
{
    const int side = sideOf(m_whiteToMove);
    // This is a brute-force test of all 64 × 64 pairs, stopping at the first legal one.
    for (int from = 1; from <= 64; ++from) {
        if (colorOfPiece(m_board[from - 1]) != side)
            continue;
        for (int to = 1; to <= 64; ++to)
            if (isLegalMove(from, to))
                return true;
    }
    return false;
}

// --- Playing a move ------------------------------------------------------------------------

void ChessBoardModel::record(int n, bool white, const MoveInfo &info)
{
    // Entries for moves past kRecordMoves are dropped silently.
    if (n >= 0 && n <= kRecordMoves)
        m_record[n][sideOf(white)] = info;
}

bool ChessBoardModel::makeMove(int from, int to)
{
    m_gameOver = false;
    if (!isLegalMove(from, to))
        return false;
    const Square f = Square(from), t = Square(to);
    const Square enPassantBefore = m_enPassant;

    record(m_currentMove, m_whiteToMove, {m_board, m_castling, f, t, m_enPassant});

    if (onMoveStarting)
        onMoveStarting(f, t);
    const char mover = m_board[from - 1];
    const char captured = m_board[to - 1];
    m_board[to - 1] = mover;
    m_board[from - 1] = ' ';
    changed(from);
    changed(to);

    // The move number grows only after black's half-move.
    if (!m_whiteToMove)
        ++m_currentMove;
    m_whiteToMove = !m_whiteToMove;
    m_lastMoveNo = m_currentMove;
    m_lastWhiteToMove = m_whiteToMove;

    if (onLegalMove)
        onLegalMove(f, t);
    if (captured != ' ' && onCapture)
        onCapture(f, t, captured);

    // Promotion, to the promotion letter (a handler may change it).
    if ((mover == 'P' || mover == 'p') && (rankOf(to) == 8 || rankOf(to) == 1)) {
        if (onPromotion) {
            char letter = m_promotionPiece;
            onPromotion(f, t, letter);
            // Passing the letter through setPromotionPiece discards anything the handler set that
            // is not N, B, R or Q.
            setPromotionPiece(letter);
        }
        const char lower = char(std::tolower(static_cast<unsigned char>(m_promotionPiece)));
        // The case follows the rank reached. For example, a stored 'Q' gives a black pawn on rank
        // 1 a 'q'.
        m_board[to - 1] = rankOf(to) == 8 ? char(std::toupper(static_cast<unsigned char>(lower))) : lower;
        changed(to);
    }

    // En passant capture.
    if (to == enPassantBefore && enPassantBefore != None) {
        int victim = 0;
        if (mover == 'P' && rankOf(to) == 6)
            victim = to + 8;
        else if (mover == 'p' && rankOf(to) == 3)
            victim = to - 8;
        if (victim) {
            if (m_board[victim - 1] != ' ' && onCapture)
                onCapture(f, t, m_board[victim - 1]);
            m_board[victim - 1] = ' ';
            changed(victim);
        }
    }

    // The square skipped by a double step.
    if ((mover == 'P' && rankOf(from) == 2 && rankOf(to) == 4) || (mover == 'p' && rankOf(from) == 7 && rankOf(to) == 5))
        m_enPassant = Square((from + to) / 2);
    else
        m_enPassant = None;

    // Castling moves the rook too.
    int rookFrom = 0, rookTo = 0;
    if (mover == 'K' && from == E1 && to == G1)
        rookFrom = H1, rookTo = F1;
    else if (mover == 'K' && from == E1 && to == C1)
        rookFrom = A1, rookTo = D1;
    else if (mover == 'k' && from == E8 && to == G8)
        rookFrom = H8, rookTo = F8;
    else if (mover == 'k' && from == E8 && to == C8)
        rookFrom = A8, rookTo = D8;
    if (rookFrom) {
        m_board[rookTo - 1] = m_board[rookFrom - 1];
        m_board[rookFrom - 1] = ' ';
        changed(rookFrom);
        changed(rookTo);
        if (onCastle)
            onCastle(f, t);
    }

    // Castling rights: a king or rook leaving home, or anything landing on a rook's corner.
    for (int s : {from, to}) {
        switch (s) {
        case A8: m_castling &= ~BlackQueenSide; break;
        case H8: m_castling &= ~BlackKingSide; break;
        case A1: m_castling &= ~WhiteQueenSide; break;
        case H1: m_castling &= ~WhiteKingSide; break;
        default: break;
        }
    }
    if (from == E8)
        m_castling &= ~(BlackKingSide | BlackQueenSide);
    if (from == E1)
        m_castling &= ~(WhiteKingSide | WhiteQueenSide);

    // Outcome. Check is seen on the board as the whole move left it: a promoted piece, a pawn
    // taken en passant and a castling rook all give or uncover check.
    const bool givesCheck = kingAttacked(m_board, 0) || kingAttacked(m_board, 1);
    const bool hasMove = sideToMoveHasMove();
    bool draw = true;
    if (givesCheck) {
        if (onCheck)
            onCheck(f, t);
        if (!hasMove) {
            m_gameOver = true;
            if (onMate)
                onMate(f, t);
        }
        draw = false;
    } else if (hasMove) {
        draw = false;
    } else if (onStaleMate) {
        onStaleMate(f, t);
    }

    // Mating material: bishop 3, knight 2, pawn, rook and queen 5 each; below 5 on both sides
    // neither side can mate.
    int material[2] = {0, 0};
    for (char c : m_board) {
        const int color = colorOfPiece(c);
        if (color < 0)
            continue;
        switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'B': material[color] += 3; break;
        case 'N': material[color] += 2; break;
        case 'P':
        case 'R':
        case 'Q': material[color] += 5; break;
        default: break;
        }
    }
    // For example, king and bishop (3) against king and knight (2) is a draw, and so are two
    // knights (4). A single pawn (5) is not.
    if (material[0] < 5 && material[1] < 5) {
        if (onNoMatingMaterial)
            onNoMatingMaterial();
        draw = true;
    }

    // This is the placeholder for the half-move now due. The repetition scan below and getMoveList
    // rely on it.
    record(m_currentMove, m_whiteToMove, {m_board, m_castling, None, None, m_enPassant});
    m_lastMoveNo = m_currentMove;
    m_lastWhiteToMove = m_whiteToMove;

    // Threefold repetition of the placement, over every earlier half-move of the record.
    int same = 0;
    int n = m_currentMove;
    int side = sideOf(m_whiteToMove);
    while (true) {
        if (side == 1) {
            side = 0;
        } else {
            side = 1;
            --n;
        }
        if (n < 1)
            break;
        if (n <= kRecordMoves && m_record[n][side].position == m_board)
            ++same;
    }
    if (same >= 2) {
        m_repetition = true;
        if (onThreefoldPosition)
            onThreefoldPosition();
        draw = true;
    }

    if (draw) {
        m_gameOver = true;
        if (onDraw)
            onDraw();
    }
    if (onPaint)
        onPaint();
    return true;
}

// --- Record --------------------------------------------------------------------------------

void ChessBoardModel::getMoveList(std::vector<std::string> &lines) const
{
    // Lines are emitted up to, but not including, the half-move still to be played. With
    // lastMoveNo 3 and black to move, the output is 1 white, 1 black, 2 white, 2 black and 3
    // white.
    const int last = std::min(m_lastMoveNo, kRecordMoves);
    for (int n = 1; n <= last; ++n) {
        for (int i = 0; i < 2; ++i) {
            if (n == m_lastMoveNo && i == 0 && m_lastWhiteToMove)
                return;
            if (n == m_lastMoveNo && i == 1 && !m_lastWhiteToMove)
                return;
            const MoveInfo &info = m_record[n][i];
            // A game that began with black to move has no white half in its first move.
            if (info.from == None)
                continue;
            // Black's half goes on its own line, indented 14 spaces.
            std::string line = i == 0 ? std::to_string(n).append(". ") : std::string(14, ' ');
            line.append(squareName(info.from)).append(1, '-').append(squareName(info.to));
            lines.push_back(std::move(line));
        }
    }
}

ChessBoardModel::State ChessBoardModel::saveState() const
{
    // The record and the promotion letter are not part of State, so restoreState leaves record
    // entries written since the save in place.
    return {m_board, m_whiteToMove, m_currentMove, m_castling, m_enPassant, m_gameOver,
            m_lastMoveNo, m_lastWhiteToMove, m_repetition};
}

void ChessBoardModel::restoreState(const State &s)
{
    m_board = s.board;
    m_whiteToMove = s.whiteToMove;
    m_currentMove = s.currentMove;
    m_castling = s.castling;
    m_enPassant = s.enPassant;
    m_gameOver = s.gameOver;
    m_lastMoveNo = s.lastMoveNo;
    m_lastWhiteToMove = s.lastWhiteToMove;
    m_repetition = s.repetition;
}
