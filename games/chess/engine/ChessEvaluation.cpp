#include "ChessEvaluation.h"

#include <bit>
#include <cstring>

namespace chess {

namespace {

// Base tables as seen from white, rank 8 first (index = internal square).
constexpr int kPawnTable[64] = {
    0, 0, 0, 0, 0, 0, 0, 0,
    5, 10, 15, 20, 20, 15, 10, 5,
    4, 8, 12, 16, 16, 12, 8, 4,
    3, 6, 9, 12, 12, 9, 6, 3,
    2, 4, 6, 8, 8, 6, 4, 2,
    1, 2, 3, 4, 4, 3, 2, 1,
    0, 0, 0, -20, -20, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
};
constexpr int kKingSideShelter[64] = {
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 5, 5, 5,
    0, 0, 0, 0, 0, 10, 10, 10,
    0, 0, 0, 0, 0, 20, 20, 20,
    0, 0, 0, 0, 0, 0, 0, 0,
};
constexpr int kQueenSideShelter[64] = {
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    5, 5, 5, 0, 0, 0, 0, 0,
    10, 10, 10, 0, 0, 0, 0, 0,
    20, 20, 20, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
};
constexpr int kMinorTable[64] = {
    -10, -10, -10, -10, -10, -10, -10, -10,
    -10, 0, 0, 0, 0, 0, 0, -10,
    -10, 0, 5, 5, 5, 5, 0, -10,
    -10, 0, 5, 10, 10, 5, 0, -10,
    -10, 0, 5, 10, 10, 5, 0, -10,
    -10, 0, 5, 5, 5, 5, 0, -10,
    -10, 0, 0, 0, 0, 0, 0, -10,
    -20, -20, -20, -20, -20, -20, -20, -20,
};
constexpr int kKingMiddleTable[64] = {
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -20, -20, -20, -20, -20, -20, -20, -20,
    -10, 0, 10, -20, 0, -20, 10, 0,
};
constexpr int kKingEndTable[64] = {
    -5, -5, -5, -5, -5, -5, -5, -5,
    -5, 0, 0, 0, 0, 0, 0, -5,
    -5, 0, 5, 5, 5, 5, 0, -5,
    -5, 0, 5, 10, 10, 5, 0, -5,
    -5, 0, 5, 10, 10, 5, 0, -5,
    -5, 0, 5, 5, 5, 5, 0, -5,
    -5, 0, 0, 0, 0, 0, 0, -5,
    -5, -5, -5, -5, -5, -5, -5, -5,
};

// Pawn and rook terms.
constexpr int kDoubledPawn = -5;
constexpr int kIsolatedPawn = -20;
constexpr int kIsolatedOnOpenFile = -10; // more, when the other side has no pawn on the file
constexpr int kPassedPawnFactor = 2;     // times the pawn's piece-square value
constexpr int kRookOnHalfOpenFile = 10;
constexpr int kRookOnOpenFile = 5; // more, when the other side has no pawn there either

// The same file on the mirrored rank: black reads the tables through it.
constexpr int mirror(int s) { return s ^ 56; }

// Files f (king side) to h, and a to c (queen side), as 0-based files.
constexpr int kKingSideFirstFile = 5;
constexpr int kQueenSideLastFile = 2;

// The squares of a file (0 = file a), and of the files on either side of it.
constexpr Bits fileOf(int f) { return Bits(0x0101010101010101ull) << f; }
constexpr Bits besideFile(int f) { return (f > 0 ? fileOf(f - 1) : 0) | (f < 7 ? fileOf(f + 1) : 0); }

// The pawn terms of one side: doubled, isolated and passed pawns.
int pawnStructure(const ChessPosition &pos, int c)
{
    const Bits own = pos.pieces(c, Pawn);
    const Bits their = pos.pieces(c ^ 1, Pawn);
    int score = 0;
    Bits pawns = own;
    while (pawns) {
        const int s = lowestSquare(pawns);
        pawns &= pawns - 1;
        const int f = s & 7;
        const Bits file = fileOf(f), beside = besideFile(f);
        if ((own & file) & ((own & file) - 1))
            score += kDoubledPawn;
        if (!(own & beside)) {
            score += kIsolatedPawn;
            if (!(their & file))
                score += kIsolatedOnOpenFile;
        }
        if (!(their & (file | beside)))
            score += kPassedPawnFactor * pos.squareValue(c, Pawn, s);
    }
    return score;
}

// Rooks on files without pawns of their own side, more without pawns at all.
int rookFiles(const ChessPosition &pos, int c)
{
    const Bits own = pos.pieces(c, Pawn);
    const Bits all = own | pos.pieces(c ^ 1, Pawn);
    int score = 0;
    Bits rooks = pos.pieces(c, Rook);
    while (rooks) {
        const Bits file = fileOf(lowestSquare(rooks) & 7);
        rooks &= rooks - 1;
        if (!(own & file)) {
            score += kRookOnHalfOpenFile;
            if (!(all & file))
                score += kRookOnOpenFile;
        }
    }
    return score;
}

} // namespace

ChessEvaluation::ChessEvaluation() { std::memset(m_pawnTable, 0, sizeof(m_pawnTable)); }

void ChessEvaluation::BuildSquareValues(ChessPosition &pos)
{
    int material[2] = {0, 0};
    int kingFile[2] = {-1, -1};
    for (int c = White; c <= Black; ++c) {
        for (int p = Knight; p <= Queen; ++p)
            material[c] += std::popcount(pos.pieces(c, p)) * kPieceValue[p];
        if (pos.pieces(c, King))
            kingFile[c] = lowestSquare(pos.pieces(c, King)) % 8;
    }
    ChessPosition::SquareValues &values = pos.squareValues();
    for (int c = White; c <= Black; ++c) {
        const bool endGame = material[c ^ 1] <= kEndGameMaterial;
        for (int s = 0; s < 64; ++s) {
            const int b = c == White ? s : mirror(s);
            int pawn = kPieceValue[Pawn] + kPawnTable[b];
            if (!endGame) {
                if (kingFile[c] >= kKingSideFirstFile)
                    pawn += kKingSideShelter[b];
                else if (kingFile[c] >= 0 && kingFile[c] <= kQueenSideLastFile)
                    pawn += kQueenSideShelter[b];
            }
            values[c][Pawn][s] = pawn;
            values[c][Knight][s] = kPieceValue[Knight] + kMinorTable[b];
            values[c][Bishop][s] = kPieceValue[Bishop] + kMinorTable[b];
            values[c][Rook][s] = kPieceValue[Rook];
            values[c][Queen][s] = kPieceValue[Queen];
            values[c][King][s] = endGame ? kKingEndTable[b] : kKingMiddleTable[b];
        }
    }
    std::memset(m_pawnTable, 0, sizeof(m_pawnTable));
    pos.resumValues();
}

int ChessEvaluation::scoreUncached(const ChessPosition &pos)
{
    const int white = pos.valueSum(White) + pawnStructure(pos, White) + rookFiles(pos, White);
    const int black = pos.valueSum(Black) + pawnStructure(pos, Black) + rookFiles(pos, Black);
    return pos.side() == White ? white - black : black - white;
}

int ChessEvaluation::ScorePosition(const ChessPosition &pos)
{
    const Bits wp = pos.pieces(White, Pawn), bp = pos.pieces(Black, Pawn);
    PawnEntry &e = m_pawnTable[pawnSlot(pos)];
    // A slot never written holds no pawns of either side with score 0, which is right for
    // that placement.
    if (e.white != wp || e.black != bp) {
        e.white = wp;
        e.black = bp;
        e.score = pawnStructure(pos, White) - pawnStructure(pos, Black);
    }
    const int white = pos.valueSum(White) + rookFiles(pos, White);
    const int black = pos.valueSum(Black) + rookFiles(pos, Black);
    return pos.side() == White ? white - black + e.score : black - white - e.score;
}

} // namespace chess
