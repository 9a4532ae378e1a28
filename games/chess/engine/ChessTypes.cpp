/*
 * Converts between 64-character strings and BoardString arrays, padding short input with blanks
 * and dropping anything past 64, and names squares as file letter plus rank digit.
 */
#include "ChessTypes.h"

namespace chess {

BoardString boardFromString(const std::string &s)
{
    BoardString b;
    b.fill(' ');
    for (std::size_t i = 0; i < 64 && i < s.size(); ++i)
        b[i] = s[i];
    return b;
}

BoardString initialBoard() { return boardFromString(kInitialPosition); }

std::string boardToString(const BoardString &b) { return std::string(b.begin(), b.end()); }

std::string squareName(int s)
{
    if (s < 1 || s > 64)
        return {};
    return {char('A' + fileOf(s) - 1), char('0' + rankOf(s))};
}

} // namespace chess
