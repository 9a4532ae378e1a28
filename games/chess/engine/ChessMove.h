#pragma once
// The search's vocabulary: piece and colour codes of its compact board, moves packed into one
// word, and the score constants of evaluation and move ordering.
#include <cstdint>
#include <string>

namespace chess {

// Piece and colour codes of the internal board (square 0 = a8, 63 = h1).
enum Piece : std::uint8_t { Pawn, Knight, Bishop, Rook, Queen, King, Empty };
enum Color : std::uint8_t { White, Black, NoColor = 6 };

// Move flags.
enum MoveFlag : std::uint8_t {
    FlagCapture = 1,
    FlagCastle = 2,
    FlagEnPassant = 4,
    FlagDoubleStep = 8,
    FlagPawn = 16,
    FlagPromotion = 32,
};

// A move in one 32-bit word: from (lowest byte), to, promote (0, or 1..4 = N, B, R, Q), flags.
using Move = std::uint32_t;
constexpr Move makeMove(int from, int to, int promote, int flags)
{
    return Move(from) | (Move(to) << 8) | (Move(promote) << 16) | (Move(flags) << 24);
}
constexpr int moveFrom(Move m) { return m & 0xFF; }
constexpr int moveTo(Move m) { return (m >> 8) & 0xFF; }
constexpr int movePromote(Move m) { return (m >> 16) & 0xFF; }
constexpr int moveFlags(Move m) { return m >> 24; }
// The from and to squares only: two moves of the same squares are "the same move" to the
// principal variation (promotions differ only above these bits).
constexpr Move moveSquares(Move m) { return m & 0xFFFF; }
// "e2e4", "e7e8q".
std::string moveText(Move m);

// Scores, from the side to move's point of view. Being mated at ply p scores p - kMate; the root
// window is (-kInfinity, kInfinity), wide enough for every mate score.
inline constexpr int kMate = 10000;
inline constexpr int kInfinity = kMate;
// The game is drawn by the fifty-move rule once more half-moves than this passed without a
// capture or pawn move.
inline constexpr int kHalfMoveLimit = 100;

// Material, by piece code. The king's value takes part in no sum.
inline constexpr int kPieceValue[6] = {100, 300, 300, 500, 900, 10000};
// A side whose opponent keeps no more than this in knights, bishops, rooks and queens plays
// its king by the end-game table.
inline constexpr int kEndGameMaterial = 1400;

// Move ordering: captures and promotions above every history score, the principal variation's
// move above everything.
inline constexpr int kCaptureOrder = 1000000;
// Captures by the piece taken first (ten per piece code), then by the cheaper taker; promotions
// by the piece promoted to, on the same steps.
inline constexpr int kVictimStep = 10;
inline constexpr int kPvMoveOrder = 10000000;

} // namespace chess
