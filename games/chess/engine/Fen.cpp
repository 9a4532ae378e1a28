/*
 * Reads and writes Forsyth-Edwards text for FenPosition. parseFen walks the placement from the
 * eighth rank down, tracking the next file to fill. It then checks the side to move, the castling
 * letters and the en-passant square, and writes out only when every field has passed. toFen walks
 * the board the same way and folds runs of blanks into digits.
 */
#include "Fen.h"

#include <cstring>
#include <sstream>

using namespace chess;

namespace {
bool fail(std::string *error, const char *why)
{
    if (error)
        *error = why;
    return false;
}
} // namespace

bool parseFen(const std::string &text, FenPosition &out, std::string *error)
{
    std::istringstream in(text);
    std::string placement, side;
    if (!(in >> placement >> side))
        return fail(error, "a FEN needs at least the placement and the side to move");
    // The castling and en-passant fields may be left off: both then read as "-". Built as new
    // strings rather than assigned, which also keeps GCC's -Wrestrict false alarm on
    // string assignment after a failed extraction away.
    const auto optionalField = [&in] {
        std::string field;
        return (in >> field) ? field : std::string(1, '-');
    };
    const std::string castling = optionalField();
    const std::string ep = optionalField();

    FenPosition p;
    p.board.fill(' ');
    // After a full rank, file stands at 9; rank counts down from 8 at each '/'.
    int rank = 8, file = 1;
    for (char c : placement) {
        if (c == '/') {
            // A '/' is accepted only after exactly eight squares.
            if (file != 9)
                return fail(error, "a rank of the placement does not hold eight squares");
            --rank;
            file = 1;
            if (rank < 1)
                return fail(error, "the placement has more than eight ranks");
        } else if (c >= '1' && c <= '8') {
            // A digit skips that many blanks; landing on 9 fills the rank, and going past 9
            // overflows it.
            file += c - '0';
            if (file > 9)
                return fail(error, "a rank of the placement holds more than eight squares");
        } else if (std::strchr("PNBRQKpnbrqk", c)) {
            if (file > 8)
                return fail(error, "a rank of the placement holds more than eight squares");
            // squareAt is 1-based with a8 = 1, hence the -1: file 1 of rank 8 is index 0.
            p.board[squareAt(file, rank) - 1] = c;
            ++file;
        } else {
            return fail(error, "unknown character in the placement");
        }
    }
    // Catches too few ranks or a short last rank, which no '/' check sees.
    if (rank != 1 || file != 9)
        return fail(error, "the placement does not hold 64 squares");

    if (side == "w")
        p.whiteToMove = true;
    else if (side == "b")
        p.whiteToMove = false;
    else
        return fail(error, "the side to move is neither w nor b");

    // A repeated letter just sets its bit again.
    if (castling != "-") {
        for (char c : castling) {
            switch (c) {
            case 'K': p.castling |= WhiteKingSide; break;
            case 'Q': p.castling |= WhiteQueenSide; break;
            case 'k': p.castling |= BlackKingSide; break;
            case 'q': p.castling |= BlackQueenSide; break;
            default: return fail(error, "unknown castling letter");
            }
        }
    }

    if (ep != "-") {
        // Only a file letter with rank 3 or 6 passes; "e3" gives squareAt(5, 3) = 45.
        if (ep.size() != 2 || ep[0] < 'a' || ep[0] > 'h' || (ep[1] != '3' && ep[1] != '6'))
            return fail(error, "the en-passant square is not on the third or sixth rank");
        p.enPassant = Square(squareAt(ep[0] - 'a' + 1, ep[1] - '0'));
    }
    // out is written only here, so a failed parse leaves it as it was.
    out = p;
    return true;
}

std::string toFen(const FenPosition &p)
{
    std::string s;
    for (int rank = 8; rank >= 1; --rank) {
        int empty = 0;
        for (int file = 1; file <= 8; ++file) {
            const char c = p.board[squareAt(file, rank) - 1];
            if (c == ' ') {
                ++empty;
                continue;
            }
            // Flush the run of blanks before the piece.
            if (empty)
                s += char('0' + empty);
            empty = 0;
            s += c;
        }
        if (empty)
            s += char('0' + empty);
        if (rank > 1)
            s += '/';
    }
    s += p.whiteToMove ? " w " : " b ";
    std::string castling;
    if (p.castling & WhiteKingSide)
        castling += 'K';
    if (p.castling & WhiteQueenSide)
        castling += 'Q';
    if (p.castling & BlackKingSide)
        castling += 'k';
    if (p.castling & BlackQueenSide)
        castling += 'q';
    s += castling.empty() ? "-" : castling;
    s += ' ';
    s += p.enPassant == None ? std::string("-")
                             : std::string{char('a' + fileOf(p.enPassant) - 1), char('0' + rankOf(p.enPassant))};
    // The counters are not kept, so a fixed "0 1" is written.
    s += " 0 1";
    return s;
}
