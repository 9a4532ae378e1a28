#pragma once
// The geometry of the board as bit sets and square lists, computed once: where knights and
// kings step, the rays of the sliders, the squares between two squares, pawn attacks, and the
// castling rights each square keeps.
#include <bit>
#include <cstdint>

namespace chess {

using Bits = std::uint64_t;

constexpr Bits bit(int sq) { return Bits(1) << sq; }
inline int lowestSquare(Bits b) { return std::countr_zero(b); }
inline int highestSquare(Bits b) { return 63 - std::countl_zero(b); }

// Queen directions, in the order of the ten-wide mailbox offsets -11, -10, -9, -1, 1, 9, 10, 11;
// the first four run towards lower squares. The sliders' directions as indices into them:
// bishop -11, -9, 9, 11; rook -10, -1, 1, 10.
inline constexpr int kBishopDirs[4] = {0, 2, 5, 7};
inline constexpr int kRookDirs[4] = {1, 3, 4, 6};
inline constexpr int kQueenDirs[8] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr bool towardsLowerSquares(int dir) { return dir < 4; }

// Internal squares (0 = a8, 63 = h1) that castling touches.
namespace squares {
inline constexpr int kA8 = 0, kB8 = 1, kC8 = 2, kD8 = 3, kE8 = 4, kF8 = 5, kG8 = 6, kH8 = 7;
inline constexpr int kA1 = 56, kB1 = 57, kC1 = 58, kD1 = 59, kE1 = 60, kF1 = 61, kG1 = 62, kH1 = 63;
} // namespace squares

// Castling-rights bits (1 white king side, 2 white queen side, 4 black king side,
// 8 black queen side) are the board's CanStillCastle values.
struct Geometry
{
    std::uint8_t ray[64][8][8]; // squares along each queen direction, nearest first
    std::uint8_t rayLength[64][8];
    Bits rayMask[64][8];
    Bits diagonalMask[64];
    Bits straightMask[64];
    Bits lineMask[64];     // every square a queen on the square could see on an empty board
    Bits between[64][64];  // the squares strictly between two squares on a line
    Bits knightMask[64];
    Bits kingMask[64];
    Bits pawnAttackers[2][64]; // squares from which a pawn of that colour attacks the square
    std::uint8_t castleMask[64]; // rights kept after a move from or to the square

    Geometry();
};

extern const Geometry kGeometry;

} // namespace chess
