#pragma once
// Move generation for the search: one generator for all pseudo-legal moves and for the
// captures-only list of the quiescence search, and a quick legality filter.
#include "ChessPosition.h"

namespace chess {

enum class GenKind {
    All,      // every pseudo-legal move: castling by the rights alone, checked when played
    Captures, // captures, en passant and pawn pushes onto the last rank
};

// History scores of quiet moves, by from and to square.
using HistoryTable = int[64][64];

// Appends the moves of the side to move to moves/scores from index n on, with their ordering
// scores, in generation order (squares a8 to h1, each piece's targets in offset order, then
// castling, then en passant); returns the new end. Stops short rather than write past capacity.
template <GenKind Kind>
int generateMoves(const ChessPosition &pos, const HistoryTable &history, Move *moves, int *scores, int n,
                  int capacity);

// A quick test that finds most moves ApplyMove would refuse without playing them: king steps
// onto attacked squares and, in check, moves that neither take nor block the checker. It never
// refuses a move ApplyMove would accept.
struct NodeFilter
{
    bool active = false;
    // In check the king's safe squares are worked out at once: most of its steps get tested.
    bool safeKnown = false;
    int king = 0;
    Bits evasion = ~Bits(0);
    Bits kingSafe = 0;

    NodeFilter(const ChessPosition &pos, bool check)
    {
        const Bits kings = pos.pieces(pos.side(), King);
        // With no king or several, leave every decision to ApplyMove.
        if (!kings || (kings & (kings - 1)))
            return;
        active = true;
        king = lowestSquare(kings);
        if (check) {
            const Bits occ = pos.occupied();
            const Bits checkers = pos.attackersOf(king, pos.other(), occ);
            // Against two checkers only the king can move.
            evasion = (checkers & (checkers - 1)) ? 0 : checkers | kGeometry.between[king][lowestSquare(checkers)];
            safeKnown = true;
            for (Bits t = kGeometry.kingMask[king] & ~pos.occupied(pos.side()); t; t &= t - 1) {
                const int to = lowestSquare(t);
                if (!pos.attackedWith(to, pos.other(), occ & ~bit(king)))
                    kingSafe |= bit(to);
            }
        }
    }

    bool surelyRefused(const ChessPosition &pos, Move m) const
    {
        if (!active)
            return false;
        const int from = moveFrom(m), to = moveTo(m), flags = moveFlags(m);
        if (from == king) {
            if (flags & FlagCastle)
                return false;
            if (safeKnown)
                return !(kingSafe & bit(to));
            return pos.attackedWith(to, pos.other(), pos.occupied() & ~bit(from));
        }
        if (flags & FlagEnPassant)
            return false;
        return !(evasion & bit(to));
    }
};

// In check: the moves of the full list that the filter lets through (castling aside, which is
// never allowed in check), with their ordering scores, in no particular order. Returns their
// number, or -1 when the filter is not active or more than capacity moves pass.
int generateEvasions(const ChessPosition &pos, const HistoryTable &history, const NodeFilter &filter, Move *moves,
                     int *scores, int capacity);

} // namespace chess
