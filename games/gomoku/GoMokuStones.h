#pragma once
#include <QCursor>
#include <QImage>

// The stone pictures and cursors of the gomoku board, drawn at run time. Every stone is 16 x 16
// pixels on a transparent ground.
namespace GoMokuStones {
// The board's own pair: a white stone for player 1, a black one for player 2.
QImage boardStone(int player);
// The selectable sets "Készlet 1" .. "Készlet 4" (set 0..3), a stone for player 1 or 2.
QImage setStone(int set, int player);
// Over a free square, and over a stone or a finished game.
QCursor canClickCursor();
QCursor cannotClickCursor();
} // namespace GoMokuStones
