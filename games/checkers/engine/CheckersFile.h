#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace checkers {

// A saved game (.kbd): lines ended by CR LF.
//   [CheckersBoard]
//   the 64 squares (" ", "x", "o", "X", "O"), row 0 first
//   [WhiteToMove]
//   True | False          (left out when the game had ended)
//   [Moves]
//   the lines of the moves window
struct SavedGame
{
    std::array<char, 64> board{};
    std::optional<bool> xToMove; // none: the file gives no side (a game saved after its end)
    std::vector<std::string> moveLines;
};

std::string formatSavedGame(const SavedGame &game);

// The file's bytes as a game, or none with a Hungarian message in `error`: fewer than four lines,
// not a board file, a board line shorter than 64 squares or holding something else than pieces,
// a king on a square no piece can reach.
std::optional<SavedGame> parseSavedGame(const std::string &bytes, std::string *error);

// The number that opens the last moves line ("12. …" or "                  12. …"), 0 when there
// is none.
int lastMoveNumber(const std::vector<std::string> &moveLines);

// A board of 64 characters with "." or " " for an empty square, as the bench takes it; none with
// the reason in `error`.
std::optional<std::array<char, 64>> parseBoardText(const std::string &text, std::string *error);

} // namespace checkers
