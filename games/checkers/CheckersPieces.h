#pragma once
#include <QImage>

namespace checkers {

// The pictures of a piece set, in the order the board uses them.
enum class PieceKind { RedMan, BlueMan, RedKing, BlueKing };

inline constexpr int kPieceSize = 50;

// One piece of set 0..3 ("Készlet 1" .. "Készlet 4"): a 50 × 50 picture, transparent around the
// piece, drawn here so that the pictures scale cleanly and need no files.
QImage drawPiece(int set, PieceKind kind);

} // namespace checkers
