/*
 * Writes and reads the text of a saved game, and checks bare board text. formatSavedGame and
 * parseSavedGame share one line layout. Parsing splits the bytes into lines, checks the header and
 * each of the 64 board squares, reads the optional side line and keeps every line after the moves
 * header as moves text. lastMoveNumber reads the number that opens the last moves line, and
 * parseBoardText checks a board string through a scratch TCheckers.
 */
#include "CheckersFile.h"

#include "CheckersGame.h"

#include <cctype>

namespace checkers {

namespace {

const char *const kBoardHeader = "[CheckersBoard]";
const char *const kTurnHeader = "[WhiteToMove]";
const char *const kMovesHeader = "[Moves]";

// Splits on LF alone and drops one CR at each line's end, so CR LF and LF files read the same.
// Blank lines in the middle stay as empty strings. A final line without an LF is kept only when it
// is not empty.
std::vector<std::string> splitLines(const std::string &bytes)
{
    std::vector<std::string> lines;
    std::string line;
    for (char c : bytes) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) {
        if (line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A king can only stand where a man could have been crowned: on the played squares.
bool kingMisplaced(char piece, int index)
{
    // Index 9 is row 1, column 1: 1 + 1 = 2 is even, so a king there is refused. A man is never
    // refused here.
    return (piece == 'X' || piece == 'O') && (index / 8 + index % 8) % 2 == 0;
}

std::string squareName(int index)
{
    // Shown to the player one-based: index 9 gives "2,2".
    return std::to_string(index / 8 + 1) + "," + std::to_string(index % 8 + 1);
}

} // namespace

std::string formatSavedGame(const SavedGame &game)
{
    std::string text;
    auto line = [&text](const std::string &s) { text += s + "\r\n"; };
    line(kBoardHeader);
    line(std::string(game.board.begin(), game.board.end()));
    line(kTurnHeader);
    if (game.xToMove)
        line(*game.xToMove ? "True" : "False");
    line(kMovesHeader);
    for (const std::string &move : game.moveLines)
        line(move);
    return text;
}

std::optional<SavedGame> parseSavedGame(const std::string &bytes, std::string *error)
{
    auto fail = [error](const std::string &why) {
        if (error)
            *error = "A mentett játék hibás, nem nyitható meg: " + why;
        return std::nullopt;
    };
    const std::vector<std::string> lines = splitLines(bytes);
    // A game saved after its end with no moves has exactly four lines (board header, board, turn
    // header, moves header), the shortest file accepted.
    if (lines.size() < 4)
        return fail("túl kevés sora van.");
    if (lines[0] != kBoardHeader)
        return fail("nem dámajáték mentése.");
    // Only the first 64 characters are read; anything after them on the board line is ignored.
    if (lines[1].size() < 64)
        return fail("a tábla sora rövidebb 64 mezőnél.");
    SavedGame game;
    for (int i = 0; i < 64; ++i) {
        const char c = lines[1][std::size_t(i)];
        if (c != ' ' && c != 'x' && c != 'o' && c != 'X' && c != 'O')
            return fail("a tábla sorában ismeretlen jel áll (" + squareName(i) + ").");
        if (kingMisplaced(c, i))
            return fail("király áll egy világos mezőn (" + squareName(i) + ").");
        game.board[std::size_t(i)] = c;
    }
    // The moves follow the "[Moves]" line. A game saved after its end has no side line, and its
    // first move then follows on the fifth line.
    std::size_t firstMove = 5;
    // Any other text on the fourth line also leaves the side unset, and the moves are still taken
    // from the sixth line on.
    if (lines[3] == "True")
        game.xToMove = true;
    else if (lines[3] == "False")
        game.xToMove = false;
    else if (lines[3] == kMovesHeader)
        firstMove = 4;
    for (std::size_t i = firstMove; i < lines.size(); ++i)
        game.moveLines.push_back(lines[i]);
    return game;
}

int lastMoveNumber(const std::vector<std::string> &moveLines)
{
    if (moveLines.empty())
        return 0;
    const std::string &line = moveLines.back();
    std::size_t i = line.find_first_not_of(' ');
    int n = 0;
    // Leading spaces, such as the 18 of a blue line, are skipped. The loop stops at the first
    // non-digit and stops adding digits once n reaches 100000000, so n stays within int. A line of
    // only spaces or with no leading digit gives 0.
    for (; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])) && n < 100000000; ++i)
        n = n * 10 + (line[i] - '0');
    return n;
}

std::optional<std::array<char, 64>> parseBoardText(const std::string &text, std::string *error)
{
    if (text.size() != 64) {
        if (error)
            *error = "the board must be 64 characters, got " + std::to_string(text.size());
        return std::nullopt;
    }
    std::array<char, 64> board{};
    TCheckers check;
    for (int i = 0; i < 64; ++i) {
        char c = text[std::size_t(i)];
        // Both "." and " " are stored as an empty square.
        if (c == '.')
            c = ' ';
        if (c != ' ' && c != 'x' && c != 'o' && c != 'X' && c != 'O') {
            if (error)
                *error = std::string("unknown piece '") + text[std::size_t(i)] + "' at row " + std::to_string(i / 8)
                         + ", column " + std::to_string(i % 8);
            return std::nullopt;
        }
        try {
            // PutPiece serves only as the king-placement test, and the scratch board it writes to
            // is thrown away. The rows and columns in these messages are zero-based, unlike
            // squareName.
            check.PutPiece(i / 8, i % 8, c);
        } catch (const CheckersError &e) {
            if (error)
                *error = std::string(e.what()) + " (row " + std::to_string(i / 8) + ", column " + std::to_string(i % 8) + ")";
            return std::nullopt;
        }
        board[std::size_t(i)] = c;
    }
    return board;
}

} // namespace checkers
