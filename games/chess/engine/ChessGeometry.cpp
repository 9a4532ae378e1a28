#include "ChessGeometry.h"

#include "ChessTypes.h"

#include <cstring>

namespace chess {

namespace {

// Steps as (rank rows down, files right) of the ten-wide mailbox offsets:
// knight -21, -19, -12, -8, 8, 12, 19, 21; queen and king -11, -10, -9, -1, 1, 9, 10, 11.
constexpr int kKnightStep[8][2] = {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}};
constexpr int kQueenStep[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

using namespace squares;

} // namespace

Geometry::Geometry()
{
    std::memset(this, 0, sizeof(*this));
    for (int s = 0; s < 64; ++s) {
        const int r = s / 8, f = s % 8;
        for (const auto &st : kKnightStep) {
            const int rr = r + st[0], ff = f + st[1];
            if (rr >= 0 && rr < 8 && ff >= 0 && ff < 8)
                knightMask[s] |= bit(rr * 8 + ff);
        }
        for (int d = 0; d < 8; ++d) {
            int rr = r + kQueenStep[d][0], ff = f + kQueenStep[d][1];
            if (rr >= 0 && rr < 8 && ff >= 0 && ff < 8)
                kingMask[s] |= bit(rr * 8 + ff);
            while (rr >= 0 && rr < 8 && ff >= 0 && ff < 8) {
                ray[s][d][rayLength[s][d]++] = std::uint8_t(rr * 8 + ff);
                rayMask[s][d] |= bit(rr * 8 + ff);
                rr += kQueenStep[d][0];
                ff += kQueenStep[d][1];
            }
        }
        for (int d : kBishopDirs)
            diagonalMask[s] |= rayMask[s][d];
        for (int d : kRookDirs)
            straightMask[s] |= rayMask[s][d];
        lineMask[s] = diagonalMask[s] | straightMask[s];
        for (int d = 0; d < 8; ++d) {
            Bits passed = 0;
            for (int j = 0; j < rayLength[s][d]; ++j) {
                between[s][ray[s][d][j]] = passed;
                passed |= bit(ray[s][d][j]);
            }
        }
        // A white pawn on i attacks i - 9 (not from file a) and i - 7 (not from file h);
        // a black pawn attacks i + 7 (not from file a) and i + 9 (not from file h).
        if (f != 0 && s - 9 >= 0)
            pawnAttackers[0][s - 9] |= bit(s);
        if (f != 7 && s - 7 >= 0)
            pawnAttackers[0][s - 7] |= bit(s);
        if (f != 0 && s + 7 <= 63)
            pawnAttackers[1][s + 7] |= bit(s);
        if (f != 7 && s + 9 <= 63)
            pawnAttackers[1][s + 9] |= bit(s);
        castleMask[s] = kAllCastling;
    }
    // A king or rook leaving home, or a rook taken at home, ends the rights it carried.
    castleMask[kA8] = kAllCastling & ~BlackQueenSide;
    castleMask[kE8] = kAllCastling & ~(BlackKingSide | BlackQueenSide);
    castleMask[kH8] = kAllCastling & ~BlackKingSide;
    castleMask[kA1] = kAllCastling & ~WhiteQueenSide;
    castleMask[kE1] = kAllCastling & ~(WhiteKingSide | WhiteQueenSide);
    castleMask[kH1] = kAllCastling & ~WhiteKingSide;
}

const Geometry kGeometry;

} // namespace chess
