#pragma once
#include <array>
#include <cstdint>
#include <string>

// Squares of the board: 0 is "no square", 1..64 run row by row from the eighth rank down,
// each row from file a to file h (1 = a8, 8 = h8, 57 = a1, 64 = h1).
enum Square : std::uint8_t {
    None = 0,
    A8, B8, C8, D8, E8, F8, G8, H8,
    A7, B7, C7, D7, E7, F7, G7, H7,
    A6, B6, C6, D6, E6, F6, G6, H6,
    A5, B5, C5, D5, E5, F5, G5, H5,
    A4, B4, C4, D4, E4, F4, G4, H4,
    A3, B3, C3, D3, E3, F3, G3, H3,
    A2, B2, C2, D2, E2, F2, G2, H2,
    A1, B1, C1, D1, E1, F1, G1, H1,
};

// Castling rights still held, as bits.
enum CanStillCastle : std::uint8_t {
    WhiteKingSide = 1,
    WhiteQueenSide = 2,
    BlackKingSide = 4,
    BlackQueenSide = 8,
};
using CastleSet = std::uint8_t;
inline constexpr CastleSet kAllCastling = WhiteKingSide | WhiteQueenSide | BlackKingSide | BlackQueenSide;

// The board: one character per square (index 0 = a8), ' ' empty, "PNBRQK" white, "pnbrqk" black.
using BoardString = std::array<char, 64>;

namespace chess {

// File 1..8 (a = 1) and rank 1..8 of a square 1..64.
constexpr int fileOf(int s) { return ((s - 1) % 8) + 1; }
constexpr int rankOf(int s) { return 8 - ((s - 1) / 8); }
// The square of a file and rank, None when either lies off the board.
constexpr int squareAt(int file, int rank)
{
    return (file < 1 || file > 8 || rank < 1 || rank > 8) ? 0 : (8 - rank) * 8 + file;
}
constexpr bool isLightSquare(int s) { return ((s & 1) ^ (((s - 1) / 8) & 1)) == 1; }

// 0 white, 1 black, -1 none (the colour rule of the board characters).
constexpr int colorOfPiece(char c)
{
    if (c >= 'b' && c <= 'r')
        return 1;
    if (c >= 'B' && c <= 'R')
        return 0;
    return -1;
}

inline constexpr char kInitialPosition[] =
    "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";

BoardString initialBoard();
BoardString boardFromString(const std::string &s);
std::string boardToString(const BoardString &b);
// "E2" style name of a square, "" for None.
std::string squareName(int s);

} // namespace chess
