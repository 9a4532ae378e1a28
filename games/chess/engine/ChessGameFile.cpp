/*
 * Turns a saved game into text and back. formatSavedGame writes the section headers with CR LF
 * endings. parseSavedGame splits the text into lines, checks the line count and the position's
 * characters, and reads the board, the side to move and the move lines from their fixed places.
 */
#include "ChessGameFile.h"

#include <string_view>

namespace chess {
namespace {

// The characters a position line may hold: a space for an empty square, then the white pieces in
// upper case and the black ones in lower case.
constexpr std::string_view kPieces = " PNBRQKpnbrqk";

std::vector<std::string> splitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // Drops the CR of a CR LF ending, so that both line endings give the same lines.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

void fail(std::string *error, const char *why)
{
    if (error)
        *error = why;
}

} // namespace

std::string formatSavedGame(const SavedGame &game)
{
    std::string text = "[ChessBoard]\r\n" + game.position + "\r\n[WhiteToMove]\r\n";
    text += game.whiteToMove ? "True" : "False";
    text += "\r\n[Moves]\r\n";
    for (const std::string &line : game.moveLines)
        text += line + "\r\n";
    return text;
}

std::optional<SavedGame> parseSavedGame(const std::string &text, std::string *error)
{
    const std::vector<std::string> lines = splitLines(text);
    if (lines.size() < 4) {
        fail(error, "A fájl nem sakkjátszma: túl rövid.");
        return std::nullopt;
    }
    // Only the first 64 characters are the board, as when the board takes a position.
    const std::string position = lines[1].substr(0, 64);
    if (position.find_first_not_of(kPieces) != std::string::npos) {
        fail(error, "A fájl nem sakkjátszma: a táblaállás sora hibás.");
        return std::nullopt;
    }
    SavedGame game;
    // Pads a short board line with spaces; position holds at most 64 characters, so the count of
    // spaces never goes below zero.
    game.position = position + std::string(64 - position.size(), ' ');
    // Only the board line, the side line and the lines from index 5 on are read; the header lines
    // between them are not compared.
    game.whiteToMove = lines[3] == "True";
    for (std::size_t i = 5; i < lines.size(); ++i)
        game.moveLines.push_back(lines[i]);
    // A final line break leaves no empty move line behind.
    return game;
}

} // namespace chess
