#pragma once
#include "ChessTypes.h"

#include <string>

// A position in Forsyth-Edwards notation, mapped onto the board's terms. The half-move and
// move counters of the text are read past but not kept.
struct FenPosition
{
    BoardString board{};
    bool whiteToMove = true;
    CastleSet castling = 0;
    Square enPassant = None;
};

// False (with a reason in *error) when the text is not a FEN position.
bool parseFen(const std::string &text, FenPosition &out, std::string *error = nullptr);
std::string toFen(const FenPosition &position);
