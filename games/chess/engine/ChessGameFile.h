#pragma once
#include <optional>
#include <string>
#include <vector>

// The saved chess game (.kbs and .kbc, one format): lines ended by CR LF —
//   [ChessBoard] / the 64-character position / [WhiteToMove] / True or False / [Moves] /
//   the lines of the moves window, one per line.
namespace chess {

struct SavedGame
{
    std::string position;              // 64 characters
    bool whiteToMove = true;
    std::vector<std::string> moveLines;
};

// No saved game comes near this size (the record holds 256 moves); a larger file is no saved game
// and is not read in.
inline constexpr long long kSavedGameLimit = 64 * 1024;

std::string formatSavedGame(const SavedGame &game);

// Reads a saved game. A file of fewer than four lines, or whose position line holds characters
// that are not pieces, is refused: nothing, and `error` says why (in Hungarian). A position line
// shorter than 64 characters is padded with empty squares, and only its first 64 count, as when
// the board itself takes a position. Line 4 means
// white to move exactly when it is "True". Lines may end with CR LF or LF alone.
std::optional<SavedGame> parseSavedGame(const std::string &text, std::string *error = nullptr);

} // namespace chess
