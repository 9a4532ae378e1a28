#pragma once
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// One piece shape of the falling-block board.
struct TPiece
{
    static constexpr int MaxSize = 5;

    std::string Name;
    int Color = 0xFFFFFF; // 0x00BBGGRR
    int Size = 1;         // edge n of the square box, 1..5
    // Filled cells, indexed [x][y] from 1: x the column (left to right), y the row (top to bottom).
    // Only the n x n corner is used.
    std::array<std::array<bool, MaxSize + 1>, MaxSize + 1> Cells{};

    bool filled(int x, int y) const { return x >= 1 && y >= 1 && x <= Size && y <= Size && Cells[x][y]; }
    bool isEmpty() const;
    // The box as rows of "1" and "0" from the top ("010/010/011").
    std::string cellText() const;
};

// Errors of the board, with the message shown to the player.
class ELavinaError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One line of a piece definition: "name;colour;size;cells[;ignored...]".
//  - colour: a colour name ("clRed") or an integer 0x00BBGGRR, decimal or hexadecimal with a
//    leading "$"; anything else gives white;
//  - size: an integer (anything else gives 4), clamped to 1..5;
//  - cells: "1" and "0" row by row from the top, padded with "0", the rest ignored.
// The colour is taken as written; the board replaces a colour equal to its background.
TPiece parsePieceDefinition(std::string_view line);
// The cells field of a definition line (the text quoted in an empty-matrix error).
std::string cellField(std::string_view line);

// Integer in the forms of piece definitions: optional sign and decimal digits, or "$" and hex
// digits (at most 8, read as a 32-bit pattern). False for anything else.
bool parseDefinitionInteger(std::string_view text, int &value);

// The seven built-in pieces.
const std::vector<std::string> &defaultPieceText();
