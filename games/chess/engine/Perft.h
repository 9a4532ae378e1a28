#pragma once
#include "ChessBoardModel.h"
#include "Fen.h"

#include <cstdint>

// Puts a position on the board model: a new game, then placement, side to move, rights and
// en-passant square.
void loadPosition(ChessBoardModel &model, const FenPosition &position);

// Leaf count of the move tree by the board's own rules: every from and to square tried with
// isLegalMove, each move played with makeMove and taken back (a promotion is one move).
std::uint64_t boardPerft(ChessBoardModel &model, int depth);
