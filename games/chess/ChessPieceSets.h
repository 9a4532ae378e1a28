#pragma once
#include <QImage>
#include <QPixmap>

#include <array>

// The board's piece pictures: a set is a 6 x 4 grid of square cells (pawn, knight, bishop, rook,
// queen, king across; white pieces, their masks, black pieces, their masks down), and the twelve
// images the board draws are cut from it.
namespace ChessPieceSets {

// The cell size of the built-in set.
inline constexpr int kBuiltinCell = 40;

// Exactly 3 : 2, at least one pixel per cell.
bool isPieceSetShape(const QImage &set);

// The built-in set: the picture the build draws into the program's resources, or, where that is
// missing, a set drawn here from a font's chess glyphs (a letter in a disc without them).
QImage builtinPieceSet();
QImage drawFallbackSet();

// The 12 images of a set in the order "PNBRQKpnbrqk": each cell of the piece rows, opaque where
// its mask cell is dark.
std::array<QPixmap, 12> cutPieceImages(const QImage &set);

// The image index of a piece letter, or -1 for an empty square or an unknown letter.
int imageIndex(char piece);

} // namespace ChessPieceSets
