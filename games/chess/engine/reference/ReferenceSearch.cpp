// A plain, unoptimised rendering of the search, step by step on a mailbox board: the yardstick
// the fast search must match node for node (same moves, same scores, same node counts).
#include "ReferenceSearch.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// Holds one position in color and piece arrays indexed 0..63 from a8, with EMPTY in both for a
// blank square, and searches it by alpha-beta with quiescence. Moves are generated pseudo-legally
// onto one gen stack shared by all plies. makemove rejects any move that leaves the mover's king
// attacked, and takeback undoes a move from hist.
class PlainSearch
{
public:
    using Result = ReferenceSearch::Result;

    // Sets up every member before searching, since search, eval and the move code read them all;
    // castling arrives as CanStillCastle bits, enPassant as a Square.
    Result run(const BoardString &b, bool whiteToMove, int castling, int enPassant, int depth)
    {
        for (int s = 0; s < 64; ++s) {
            color[s] = EMPTY;
            piece[s] = EMPTY;
            const char *letters = "pnbrqk";
            // Setting bit 0x20 maps an upper-case letter onto its lower-case form, so one lookup
            // finds the piece index 0..5 for either colour; any other character leaves the square
            // empty.
            const char lower = char(b[s] | 0x20);
            const char *p = b[s] != ' ' ? std::strchr(letters, lower) : nullptr;
            if (p) {
                color[s] = (b[s] >= 'A' && b[s] <= 'Z') ? 0 : 1;
                piece[s] = int(p - letters);
            }
        }
        side = whiteToMove ? 0 : 1;
        xside = side ^ 1;
        castle = castling;
        // Square 1..64 becomes index 0..63, and None becomes -1, meaning no en-passant square.
        ep = enPassant - 1;
        fifty = 0;
        ply = 0;
        first[0] = 0;
        buildValues();
        std::memset(history, 0, sizeof(history));
        std::memset(pv, 0, sizeof(pv));
        std::memset(pvLength, 0, sizeof(pvLength));
        nodes = 0;
        Result r;
        // Iterative deepening: each depth starts by following the previous depth's line, nodes add
        // up over all depths, and the score kept is the last depth's.
        for (int d = 1; d <= depth; ++d) {
            followPv = true;
            r.score = search(-10000, 10000, d);
        }
        r.nodes = nodes;
        // With no line, as at depth 0, from, to and promote keep their defaults; otherwise from
        // and to are 0..63 indices of this board.
        if (pvLength[0] > 0) {
            r.from = pv[0][0].from;
            r.to = pv[0][0].to;
            r.promote = pv[0][0].promote;
        }
        return r;
    }

private:
    static constexpr int EMPTY = 6;
    // bits: 1 capture, 2 castle, 4 en passant, 8 pawn double step, 16 pawn move, 32 promotion;
    // promote is a piece index 1..4.
    struct Move
    {
        int from = 0, to = 0, promote = 0, bits = 0;
    };
    struct Gen
    {
        Move m;
        int score;
    };
    // capture is the piece that stood on the target, EMPTY if none.
    struct Hist
    {
        Move m;
        int capture, castle, ep, fifty;
    };

    // Cells outside the 8x8 area hold -1, so a step off the board ends the ray.
    static constexpr int mailbox[120] = {
        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
        -1, 0,  1,  2,  3,  4,  5,  6,  7,  -1, -1, 8,  9,  10, 11, 12, 13, 14, 15, -1,
        -1, 16, 17, 18, 19, 20, 21, 22, 23, -1, -1, 24, 25, 26, 27, 28, 29, 30, 31, -1,
        -1, 32, 33, 34, 35, 36, 37, 38, 39, -1, -1, 40, 41, 42, 43, 44, 45, 46, 47, -1,
        -1, 48, 49, 50, 51, 52, 53, 54, 55, -1, -1, 56, 57, 58, 59, 60, 61, 62, 63, -1,
        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    static int mailbox64(int s) { return 21 + 10 * (s / 8) + (s % 8); }
    // Indexed p n b r q k; pawns have no entries here and are handled apart.
    static constexpr bool slide[6] = {false, false, true, true, true, false};
    static constexpr int offsets[6] = {0, 8, 4, 4, 8, 8};
    static constexpr int offset[6][8] = {{0},
                                         {-21, -19, -12, -8, 8, 12, 19, 21},
                                         {-11, -9, 9, 11},
                                         {-10, -1, 1, 10},
                                         {-11, -10, -9, -1, 1, 9, 10, 11},
                                         {-11, -10, -9, -1, 1, 9, 10, 11}};
    // Mask of rights kept when a move starts or ends on this square: a8 (0) gives 15 - 8 = 7,
    // dropping black's queen side, and e1 (60) gives 12, dropping both white rights.
    static int castleMask(int s)
    {
        switch (s) {
        case 0: return 7;
        case 4: return 3;
        case 7: return 11;
        case 56: return 13;
        case 60: return 12;
        case 63: return 14;
        default: return 15;
        }
    }

    // Fills value[colour][piece][square] once per run: material plus a placement bonus, read from
    // white's side and mirrored for black.
    void buildValues()
    {
        static constexpr int pawnT[64] = {0, 0, 0, 0, 0, 0, 0, 0, 5, 10, 15, 20, 20, 15, 10, 5,
                                          4, 8, 12, 16, 16, 12, 8, 4, 3, 6, 9, 12, 12, 9, 6, 3,
                                          2, 4, 6, 8, 8, 6, 4, 2, 1, 2, 3, 4, 4, 3, 2, 1,
                                          0, 0, 0, -20, -20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        int material[2] = {0, 0};
        int kingFile[2] = {-1, -1};
        for (int s = 0; s < 64; ++s) {
            if (color[s] == EMPTY)
                continue;
            static constexpr int v[6] = {0, 300, 300, 500, 900, 0};
            material[color[s]] += v[piece[s]];
            if (piece[s] == 5 && kingFile[color[s]] < 0)
                kingFile[color[s]] = s % 8;
        }
        for (int c = 0; c < 2; ++c) {
            // A side's tables switch to endgame form once the opponent's knights, bishops, rooks
            // and queens total 1400 or less, such as a queen and a rook.
            const bool end = material[c ^ 1] <= 1400;
            for (int s = 0; s < 64; ++s) {
                // Black's square is mirrored top to bottom: index 8 (a7) maps to 48 (a2).
                const int b = c == 0 ? s : (7 - s / 8) * 8 + s % 8;
                const int r = 8 - b / 8, f = b % 8; // rank 1..8, file 0..7 of the base square
                int pawn = 100 + pawnT[b];
                if (!end) {
                    // In the middlegame, pawns on the same wing as the king (files f to h, or a to
                    // c) gain 20 on rank 2, 10 on rank 3 and 5 on rank 4.
                    const int shelter = r == 4 ? 5 : r == 3 ? 10 : r == 2 ? 20 : 0;
                    if (kingFile[c] >= 5 && f >= 5)
                        pawn += shelter;
                    if (kingFile[c] >= 0 && kingFile[c] <= 2 && f <= 2)
                        pawn += shelter;
                }
                // ring is the distance to the nearest edge: d4 for white has r = 4, f = 3 and ring
                // 3, so a knight there is worth 310.
                const int ring = std::min(std::min(f, 7 - f), std::min(r - 1, 8 - r));
                const int minor = r == 1 ? -20 : (r == 8 || f == 0 || f == 7) ? -10 : ring == 1 ? 0 : ring == 2 ? 5 : 10;
                static constexpr int firstRank[8] = {-10, 0, 10, -20, 0, -20, 10, 0};
                const int kingMid = r >= 3 ? -40 : r == 2 ? -20 : firstRank[f];
                const int kingEnd = ring == 0 ? -5 : ring == 1 ? 0 : ring == 2 ? 5 : 10;
                value[c][0][s] = pawn;
                value[c][1][s] = 300 + minor;
                value[c][2][s] = 300 + minor;
                value[c][3][s] = 500;
                value[c][4][s] = 900;
                value[c][5][s] = end ? kingEnd : kingMid;
            }
        }
    }

    bool attack(int sq, int s) const
    {
        for (int i = 0; i < 64; ++i) {
            if (color[i] != s)
                continue;
            if (piece[i] == 0) {
                // Index 0 is a8, so white pawns attack toward lower indices; the file tests stop a
                // capture wrapping round the board edge.
                if (s == 0) {
                    if (i % 8 != 0 && i - 9 == sq)
                        return true;
                    if (i % 8 != 7 && i - 7 == sq)
                        return true;
                } else {
                    if (i % 8 != 0 && i + 7 == sq)
                        return true;
                    if (i % 8 != 7 && i + 9 == sq)
                        return true;
                }
                continue;
            }
            for (int j = 0; j < offsets[piece[i]]; ++j) {
                for (int n = i;;) {
                    n = mailbox[mailbox64(n) + offset[piece[i]][j]];
                    if (n == -1)
                        break;
                    if (n == sq)
                        return true;
                    if (color[n] != EMPTY)
                        break;
                    if (!slide[piece[i]])
                        break;
                }
            }
        }
        return false;
    }
    bool inCheck(int s) const
    {
        for (int i = 0; i < 64; ++i)
            if (piece[i] == 5 && color[i] == s)
                return attack(i, s ^ 1);
        return false;
    }

    // A pawn move onto the last rank becomes four entries, knight to queen, scored 1000010 to
    // 1000040.
    void push(int from, int to, int bits)
    {
        if (bits & 16) {
            if ((side == 0 && to <= 7) || (side == 1 && to >= 56)) {
                for (int i = 1; i <= 4; ++i)
                    gen[first[ply + 1]++] = {{from, to, i, bits | 32}, 1000000 + i * 10};
                return;
            }
        }
        int score;
        // Captures go most valuable victim first, then cheapest attacker: pawn takes queen scores
        // 1000040, queen takes pawn 999996; en passant counts its victim as 0. Quiet moves use
        // history.
        if (bits & 1)
            score = 1000000 + 10 * ((bits & 4) ? 0 : piece[to]) - piece[from];
        else
            score = history[from][to];
        gen[first[ply + 1]++] = {{from, to, 0, bits}, score};
    }

    // Appends moves above first[ply] and leaves first[ply + 1] at the end of the list.
    void generate(bool capturesOnly)
    {
        first[ply + 1] = first[ply];
        for (int i = 0; i < 64; ++i) {
            if (color[i] != side)
                continue;
            if (piece[i] == 0) {
                if (side == 0) {
                    if (i % 8 != 0 && i >= 9 && color[i - 9] == 1)
                        push(i, i - 9, 17);
                    if (i % 8 != 7 && i >= 7 && color[i - 7] == 1)
                        push(i, i - 7, 17);
                    if (i >= 8 && color[i - 8] == EMPTY) {
                        if (!capturesOnly)
                            push(i, i - 8, 16);
                        else if (i <= 15)
                            push(i, i - 8, 16);
                        if (!capturesOnly && i >= 48 && color[i - 16] == EMPTY)
                            push(i, i - 16, 24);
                    }
                } else {
                    if (i % 8 != 0 && i + 7 <= 63 && color[i + 7] == 0)
                        push(i, i + 7, 17);
                    if (i % 8 != 7 && i + 9 <= 63 && color[i + 9] == 0)
                        push(i, i + 9, 17);
                    if (i + 8 <= 63 && color[i + 8] == EMPTY) {
                        if (!capturesOnly)
                            push(i, i + 8, 16);
                        else if (i >= 48)
                            push(i, i + 8, 16);
                        if (!capturesOnly && i <= 15 && color[i + 16] == EMPTY)
                            push(i, i + 16, 24);
                    }
                }
                continue;
            }
            for (int j = 0; j < offsets[piece[i]]; ++j) {
                for (int n = i;;) {
                    n = mailbox[mailbox64(n) + offset[piece[i]][j]];
                    if (n == -1)
                        break;
                    if (color[n] != EMPTY) {
                        if (color[n] == xside)
                            push(i, n, 1);
                        break;
                    }
                    if (!capturesOnly)
                        push(i, n, 0);
                    if (!slide[piece[i]])
                        break;
                }
            }
        }
        // Castling is pushed on rights alone; makemove checks the squares.
        if (!capturesOnly) {
            if (side == 0) {
                if (castle & 1)
                    push(60, 62, 2);
                if (castle & 2)
                    push(60, 58, 2);
            } else {
                if (castle & 4)
                    push(4, 6, 2);
                if (castle & 8)
                    push(4, 2, 2);
            }
        }
        // En-passant captures are added in both modes.
        if (ep != -1) {
            if (side == 0) {
                if (ep % 8 != 0 && color[ep + 7] == 0 && piece[ep + 7] == 0)
                    push(ep + 7, ep, 21);
                if (ep % 8 != 7 && color[ep + 9] == 0 && piece[ep + 9] == 0)
                    push(ep + 9, ep, 21);
            } else {
                if (ep % 8 != 0 && color[ep - 9] == 1 && piece[ep - 9] == 0)
                    push(ep - 9, ep, 21);
                if (ep % 8 != 7 && color[ep - 7] == 1 && piece[ep - 7] == 0)
                    push(ep - 7, ep, 21);
            }
        }
    }

    // Returns false with the position unchanged when the move is illegal; for castling the rook
    // moves first, once the king is out of check and the squares it crosses are empty and
    // unattacked.
    bool makemove(Move m)
    {
        if (m.bits & 2) {
            int from, to;
            if (inCheck(side))
                return false;
            switch (m.to) {
            case 62:
                if (color[61] != EMPTY || color[62] != EMPTY || attack(61, xside) || attack(62, xside))
                    return false;
                from = 63, to = 61;
                break;
            case 58:
                if (color[57] != EMPTY || color[58] != EMPTY || color[59] != EMPTY || attack(58, xside) || attack(59, xside))
                    return false;
                from = 56, to = 59;
                break;
            case 6:
                if (color[5] != EMPTY || color[6] != EMPTY || attack(5, xside) || attack(6, xside))
                    return false;
                from = 7, to = 5;
                break;
            default:
                if (color[1] != EMPTY || color[2] != EMPTY || color[3] != EMPTY || attack(2, xside) || attack(3, xside))
                    return false;
                from = 0, to = 3;
                break;
            }
            color[to] = color[from];
            piece[to] = piece[from];
            color[from] = EMPTY;
            piece[from] = EMPTY;
        }
        hist[ply] = {m, piece[m.to], castle, ep, fifty};
        ++ply;
        // A move from or onto a king or rook home square drops the matching rights, including a
        // rook captured there.
        castle &= castleMask(m.from) & castleMask(m.to);
        ep = (m.bits & 8) ? (side == 0 ? m.to + 8 : m.to - 8) : -1;
        // Resets on any capture or pawn move (bits 1 or 16).
        fifty = (m.bits & 17) ? 0 : fifty + 1;
        color[m.to] = side;
        piece[m.to] = m.bits & 32 ? m.promote : piece[m.from];
        color[m.from] = EMPTY;
        piece[m.from] = EMPTY;
        if (m.bits & 4) {
            const int s = side == 0 ? m.to + 8 : m.to - 8;
            color[s] = EMPTY;
            piece[s] = EMPTY;
        }
        side ^= 1;
        xside ^= 1;
        // side has already flipped, so xside is the mover; a move that leaves its own king
        // attacked is taken back.
        if (inCheck(xside)) {
            takeback();
            return false;
        }
        return true;
    }

    void takeback()
    {
        side ^= 1;
        xside ^= 1;
        --ply;
        const Move m = hist[ply].m;
        castle = hist[ply].castle;
        ep = hist[ply].ep;
        fifty = hist[ply].fifty;
        color[m.from] = side;
        piece[m.from] = m.bits & 32 ? 0 : piece[m.to];
        if (hist[ply].capture == EMPTY) {
            color[m.to] = EMPTY;
            piece[m.to] = EMPTY;
        } else {
            color[m.to] = xside;
            piece[m.to] = hist[ply].capture;
        }
        if (m.bits & 2) {
            int from, to;
            switch (m.to) {
            case 62: from = 61, to = 63; break;
            case 58: from = 59, to = 56; break;
            case 6: from = 5, to = 7; break;
            default: from = 3, to = 0; break;
            }
            color[to] = color[from];
            piece[to] = piece[from];
            color[from] = EMPTY;
            piece[from] = EMPTY;
        }
        if (m.bits & 4) {
            const int s = side == 0 ? m.to + 8 : m.to - 8;
            color[s] = xside;
            piece[s] = 0;
        }
    }

    int eval() const
    {
        int score[2] = {0, 0};
        // Pawn counts per file, indexed 1..8 with spare 0 and 9, so the files beside a and h read
        // as zero.
        int pawnRank[2][10] = {};
        for (int i = 0; i < 64; ++i)
            if (piece[i] == 0)
                ++pawnRank[color[i]][i % 8 + 1];
        for (int i = 0; i < 64; ++i) {
            if (color[i] == EMPTY)
                continue;
            const int c = color[i], o = c ^ 1, f = i % 8 + 1;
            score[c] += value[c][piece[i]][i];
            if (piece[i] == 0) {
                // Each pawn on a doubled file costs 5; an isolated pawn costs 20, and 10 more when
                // no enemy pawn shares its file.
                if (pawnRank[c][f] > 1)
                    score[c] -= 5;
                if (!pawnRank[c][f - 1] && !pawnRank[c][f + 1]) {
                    score[c] -= 20;
                    if (!pawnRank[o][f])
                        score[c] -= 10;
                }
                // With no enemy pawn on its own or either neighbouring file, a pawn adds twice its
                // table value again.
                if (!pawnRank[o][f - 1] && !pawnRank[o][f] && !pawnRank[o][f + 1])
                    score[c] += 2 * value[c][0][i];
            } else if (piece[i] == 3) {
                // A rook on a file without its own pawns gains 10, and 5 more if no enemy pawn is
                // there either.
                if (!pawnRank[c][f]) {
                    score[c] += 10;
                    if (!pawnRank[o][f])
                        score[c] += 5;
                }
            }
        }
        return score[side] - score[xside];
    }

    // Adds 10000000 to the score of last depth's move at this ply, putting it ahead of every
    // capture; once a ply lacks it, following stops for the rest of this depth.
    void sortPv()
    {
        followPv = false;
        for (int i = first[ply]; i < first[ply + 1]; ++i)
            if (gen[i].m.from == pv[0][ply].from && gen[i].m.to == pv[0][ply].to) {
                followPv = true;
                gen[i].score += 10000000;
                return;
            }
    }
    // Swaps the best-scored remaining move into slot from, so moves are ordered only as the loop
    // reaches them.
    void sort(int from)
    {
        int bs = -1, bi = from;
        for (int i = from; i < first[ply + 1]; ++i)
            if (gen[i].score > bs) {
                bs = gen[i].score;
                bi = i;
            }
        std::swap(gen[from], gen[bi]);
    }
    // Row ply of the triangular table takes this move followed by the line held one ply deeper.
    void updatePv(const Move &m)
    {
        pv[ply][ply] = m;
        for (int j = ply + 1; j < pvLength[ply + 1]; ++j)
            pv[ply][j] = pv[ply + 1][j];
        pvLength[ply] = pvLength[ply + 1];
    }

    int search(int alpha, int beta, int depth)
    {
        ++nodes;
        // hist and pv have 64 rows, so the search scores the position as it stands at ply 63.
        if (ply >= 63) {
            pvLength[ply] = ply;
            return eval();
        }
        if (!depth)
            return quiesce(alpha, beta);
        pvLength[ply] = ply;
        const bool c = inCheck(side);
        // A side in check is searched one ply deeper.
        if (c)
            ++depth;
        generate(false);
        if (followPv)
            sortPv();
        bool f = false;
        for (int i = first[ply]; i < first[ply + 1]; ++i) {
            sort(i);
            if (!makemove(gen[i].m))
                continue;
            f = true;
            const int x = -search(-beta, -alpha, depth - 1);
            takeback();
            if (x > alpha) {
                // Credit equals the depth left, check extension included.
                history[gen[i].m.from][gen[i].m.to] += depth;
                if (x >= beta)
                    return beta;
                alpha = x;
                updatePv(gen[i].m);
            }
        }
        // No legal move: mate scores ply - 10000, so a mate nearer the root scores further from
        // zero; stalemate scores 0.
        if (!f)
            return c ? ply - 10000 : 0;
        // Reached only when legal moves exist: more than 100 plies without capture or pawn move
        // count as a draw.
        if (fifty > 100)
            return 0;
        return alpha;
    }

    int quiesce(int alpha, int beta)
    {
        ++nodes;
        pvLength[ply] = ply;
        if (ply >= 63)
            return eval();
        const bool c = inCheck(side);
        // In check every move is searched, so mate can still be seen; otherwise the side may stand
        // on the static score and only captures follow.
        if (c) {
            generate(false);
        } else {
            const int x = eval();
            if (x >= beta)
                return beta;
            if (x > alpha)
                alpha = x;
            generate(true);
        }
        if (followPv)
            sortPv();
        bool f = false;
        for (int i = first[ply]; i < first[ply + 1]; ++i) {
            sort(i);
            if (!makemove(gen[i].m))
                continue;
            f = true;
            const int x = -quiesce(-beta, -alpha);
            takeback();
            if (x > alpha) {
                if (x >= beta)
                    return beta;
                alpha = x;
                updatePv(gen[i].m);
            }
        }
        if (c && !f)
            return ply - 10000;
        return alpha;
    }

    int color[64], piece[64];
    int side = 0, xside = 1, castle = 0, ep = -1, fifty = 0, ply = 0;
    int value[2][6][64];
    // One move stack for all plies: first[ply] to first[ply + 1] is the range of ply's moves.
    Gen gen[4096];
    int first[65];
    Hist hist[64];
    int history[64][64];
    Move pv[64][64];
    int pvLength[64];
    bool followPv = false;
    std::uint64_t nodes = 0;
};

} // namespace

// The class behind ReferenceSearch's pointer; make_unique puts its large arrays on the heap.
struct ReferenceSearch::Board : PlainSearch
{
};

ReferenceSearch::ReferenceSearch() : m_board(std::make_unique<Board>()) {}
ReferenceSearch::~ReferenceSearch() = default;

ReferenceSearch::Result ReferenceSearch::run(const BoardString &board, bool whiteToMove, int castling,
                                             int enPassant, int depth)
{
    return m_board->run(board, whiteToMove, castling, enPassant, depth);
}
