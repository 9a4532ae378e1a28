/*
 * Stores and checks gomoku positions and chooses the computer's moves. Board converts to and from
 * a text of one digit per square, and findFive looks for five equal stones in a line.
 * collectCandidates runs line patterns and fork shapes over the board to propose squares with a
 * strength, and chooseMove picks the strongest attack or defence from them. saveRecord and
 * loadRecord write and read a fixed-size binary record that stores the board as 16-bit
 * little-endian cells.
 */
#include "GoMokuTypes.h"

#include <algorithm>

namespace gomoku {

int Board::stoneCount() const
{
    // Counts the squares holding any stone.
    return int(std::count_if(m_cells.begin(), m_cells.end(), [](TGsGoStone s) { return s != goNone; }));
}

std::string Board::toText() const
{
    // One digit per cell in the cells' own order, '0' plus the stone's value.
    std::string text(kSquares, '0');
    for (int i = 0; i < kSquares; ++i)
        text[std::size_t(i)] = char('0' + m_cells[std::size_t(i)]);
    return text;
}

std::optional<Board> Board::fromText(const std::string &text)
{
    // Only a text of exactly one digit per square, each '0'..'2', gives a board; anything else
    // gives no board.
    if (text.size() != std::size_t(kSquares))
        return std::nullopt;
    Board board;
    for (int i = 0; i < kSquares; ++i) {
        const char c = text[std::size_t(i)];
        if (c < '0' || c > '2')
            return std::nullopt;
        board.m_cells[std::size_t(i)] = TGsGoStone(c - '0');
    }
    return board;
}

std::optional<std::array<Square, 5>> findFive(const Board &board)
{
    // Right, down, down-right and down-left cover each line once, since each line is checked from
    // one end.
    static constexpr int kDirections[4][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
    // Rows are scanned top to bottom and the first five found is returned; a line of six also
    // matches, giving its first five squares.
    for (int y = 1; y <= kSize; ++y) {
        for (int x = 1; x <= kSize; ++x) {
            const TGsGoStone s = board.at(x, y);
            if (s == goNone)
                continue;
            for (const auto &d : kDirections) {
                // Starts whose fifth square would fall off the board are skipped.
                if (!Board::onBoard(x + 4 * d[0], y + 4 * d[1]))
                    continue;
                std::array<Square, 5> line;
                bool five = true;
                for (int k = 0; k < 5 && five; ++k) {
                    line[std::size_t(k)] = {x + k * d[0], y + k * d[1]};
                    // For stones at (3, 7) to (7, 7) the start (3, 7) going right matches, and
                    // that line is returned.
                    five = board.at(x + k * d[0], y + k * d[1]) == s;
                }
                if (five)
                    return line;
            }
        }
    }
    return std::nullopt;
}

namespace {

// One line pattern: its cells from c0 ('.' empty, 's' the scanned colour, 'k' the blocker,
// 'a' any stone) and the cells it proposes with their strength.
struct Pattern
{
    const char *cells;
    // Each cell index counts from the pattern's first cell along the scan direction; ".ss.s."
    // proposes its cell 3 with strength 4.
    int candidates[2][2]; // {cell, strength}; a strength of 0 ends the list
    // Patterns marked this way are only used when scanning for the computer's own stones.
    bool offensiveOnly = false;
};

constexpr Pattern kPatterns[] = {
    {".ss.s.", {{3, 4}, {0, 0}}},
    {".s.ss.", {{2, 4}, {0, 0}}},
    {"ssss.", {{4, 5}, {0, 0}}},
    {"sss.s", {{3, 5}, {0, 0}}},
    {"ss.ss", {{2, 5}, {0, 0}}},
    {"s.sss", {{1, 5}, {0, 0}}},
    {".ssss", {{0, 5}, {0, 0}}},
    {".sss.", {{0, 3}, {4, 3}}},
    {".ss.s", {{0, 3}, {3, 3}}},
    {".s.ss", {{0, 3}, {2, 3}}},
    {".sssk", {{0, 2}, {0, 0}}},
    {"ksss.", {{4, 2}, {0, 0}}},
    {".ss.", {{0, 2}, {3, 2}}},
    {".ssk", {{0, 1}, {0, 0}}},
    {"kss.", {{3, 1}, {0, 0}}},
    {".a", {{0, 1}, {0, 0}}, true},
    {"a.", {{1, 1}, {0, 0}}, true},
};

enum Direction { Horizontal, Vertical, Diagonal, AntiDiagonal };

// Runs the patterns over every start square of one direction, in the direction's order.
void lineScan(const Board &board, Direction dir, TGsGoStone s, bool defensive, TGsGoStone own,
              std::vector<TGsGoMokuBrainNode> &out)
{
    // In a defensive scan the blocker is the scanned colour itself, so ". s s s k" also finds
    // four in a row; the computer keeps playing that way.
    const TGsGoStone k = defensive ? s : otherStone(s);
    int dx = 0, dy = 0;
    switch (dir) {
    case Horizontal: dx = 1; break;
    case Vertical: dy = 1; break;
    // The diagonal scan runs up and to the left from each start, and the anti-diagonal runs up and
    // to the right.
    case Diagonal: dx = -1; dy = -1; break;
    case AntiDiagonal: dx = 1; dy = -1; break;
    }
    auto matches = [&](const Pattern &p, int x, int y) {
        const int n = int(std::char_traits<char>::length(p.cells));
        // A pattern that would run off the board does not match; starts are always on the board
        // because the loops run over 1..kSize.
        if (!Board::onBoard(x + (n - 1) * dx, y + (n - 1) * dy))
            return false;
        for (int i = 0; i < n; ++i) {
            const TGsGoStone c = board.at(x + i * dx, y + i * dy);
            switch (p.cells[i]) {
            case '.': if (c != goNone) return false; break;
            case 's': if (c != s) return false; break;
            case 'k': if (c != k) return false; break;
            // The 'a' cells accept any stone of either colour.
            default: if (c == goNone) return false; break;
            }
        }
        return true;
    };
    auto atStart = [&](int x, int y) {
        // Every matching pattern adds its candidates, so one square can be proposed several times
        // with different strengths.
        for (const Pattern &p : kPatterns) {
            if (p.offensiveOnly && defensive)
                continue;
            if (!matches(p, x, y))
                continue;
            for (const auto &c : p.candidates) {
                if (c[1] == 0)
                    break;
                const int cx = x + c[0] * dx, cy = y + c[0] * dy;
                // Each candidate records the computer's colour and whether the scan was defensive.
                if (Board::onBoard(cx, cy))
                    out.push_back({cx, cy, c[1], own, defensive});
            }
        }
    };
    // The vertical scan goes column by column and the others row by row; the order decides which
    // of equally strong candidates comes first.
    if (dir == Vertical) {
        for (int x = 1; x <= kSize; ++x)
            for (int y = 1; y <= kSize; ++y)
                atStart(x, y);
    } else {
        for (int y = 1; y <= kSize; ++y)
            for (int x = 1; x <= kSize; ++x)
                atStart(x, y);
    }
}

// Two crossing open twos that become two open threes at T: the six shapes of a 5 x 5 window,
// each a list of cells (dx, dy, what) with 'T' the proposed square.
struct ForkShape
{
    struct Cell { int dx, dy; char what; };
    // The first five cells form one line and the last five another; both lines list the 'T' cell.
    Cell cells[10];
};

constexpr ForkShape kForks[] = {
    {{{0, 1, '.'}, {1, 1, 's'}, {2, 1, 's'}, {3, 1, 'T'}, {4, 1, '.'},
      {3, 0, '.'}, {3, 2, 's'}, {3, 3, 's'}, {3, 4, '.'}, {3, 1, 'T'}}},
    {{{0, 1, '.'}, {1, 1, 'T'}, {2, 1, 's'}, {3, 1, 's'}, {4, 1, '.'},
      {1, 0, '.'}, {1, 2, 's'}, {1, 3, 's'}, {1, 4, '.'}, {1, 1, 'T'}}},
    {{{1, 0, '.'}, {1, 1, 's'}, {1, 2, 's'}, {1, 3, 'T'}, {1, 4, '.'},
      {0, 3, '.'}, {2, 3, 's'}, {3, 3, 's'}, {4, 3, '.'}, {1, 3, 'T'}}},
    {{{3, 0, '.'}, {3, 1, 's'}, {3, 2, 's'}, {3, 3, 'T'}, {3, 4, '.'},
      {0, 3, '.'}, {1, 3, 's'}, {2, 3, 's'}, {4, 3, '.'}, {3, 3, 'T'}}},
    {{{2, 0, '.'}, {2, 1, 's'}, {2, 2, 'T'}, {2, 3, 's'}, {2, 4, '.'},
      {0, 2, '.'}, {1, 2, 's'}, {3, 2, 's'}, {4, 2, '.'}, {2, 2, 'T'}}},
    {{{0, 0, '.'}, {1, 1, 's'}, {2, 2, 'T'}, {3, 3, 's'}, {4, 4, '.'},
      {4, 0, '.'}, {3, 1, 's'}, {1, 3, 's'}, {0, 4, '.'}, {2, 2, 'T'}}},
};

void forkScan(const Board &board, TGsGoStone s, TGsGoStone own, std::vector<TGsGoMokuBrainNode> &out)
{
    // Windows start at 1..kSize - 4 so every offset of up to 4 stays on the board.
    for (int y = 1; y <= kSize - 4; ++y) {
        for (int x = 1; x <= kSize - 4; ++x) {
            for (const ForkShape &shape : kForks) {
                bool fits = true;
                Square t;
                for (const ForkShape::Cell &c : shape.cells) {
                    const TGsGoStone v = board.at(x + c.dx, y + c.dy);
                    if (c.what == 's') {
                        fits = v == s;
                    } else {
                        // Both '.' and 'T' cells must be empty; an 's' cell must hold the scanned
                        // colour.
                        fits = v == goNone;
                        if (c.what == 'T')
                            t = {x + c.dx, y + c.dy};
                    }
                    if (!fits)
                        break;
                }
                if (fits)
                    out.push_back({t.X, t.Y, 5, own, true});
            }
        }
    }
}

} // namespace

std::vector<TGsGoMokuBrainNode> collectCandidates(const Board &board, TGsGoStone own, TGsComputerSkill skill)
{
    const TGsGoStone opp = otherStone(own);
    std::vector<TGsGoMokuBrainNode> out;
    // Only the high skill looks for the opponent's forks, and those come first in the list.
    if (skill == csHigh)
        forkScan(board, opp, own, out);
    for (Direction d : {Horizontal, Vertical, Diagonal, AntiDiagonal})
        lineScan(board, d, opp, true, own, out);
    // The computer's own stones are always scanned along rows and columns; its diagonals are
    // skipped at the low skill.
    lineScan(board, Horizontal, own, false, own, out);
    lineScan(board, Vertical, own, false, own, out);
    if (skill != csLow) {
        lineScan(board, Diagonal, own, false, own, out);
        lineScan(board, AntiDiagonal, own, false, own, out);
    }
    return out;
}

Choice chooseMove(const Board &board, TGsGoStone own, TGsComputerSkill skill, int placed)
{
    // Before any stone is counted as placed, the move is random.
    if (placed < 1)
        return {Choice::Random};
    const TGsGoMokuBrainNode *d = nullptr;
    const TGsGoMokuBrainNode *o = nullptr;
    const std::vector<TGsGoMokuBrainNode> candidates = collectCandidates(board, own, skill);
    for (const TGsGoMokuBrainNode &c : candidates) {
        const TGsGoMokuBrainNode *&best = c.Defensive ? d : o;
        // The strict comparison keeps the earliest candidate among equally strong ones.
        if (!best || c.Strength > best->Strength)
            best = &c;
    }
    if (d && o) {
        // Attack wins when it is stronger or when both are 5; otherwise defence wins, so an attack
        // of 3 against a defence of 3 blocks.
        const TGsGoMokuBrainNode *play = (o->Strength == 5 && d->Strength == 5) || o->Strength > d->Strength ? o : d;
        return {Choice::Place, play->X, play->Y};
    }
    if (o)
        return {Choice::Place, o->X, o->Y};
    if (d) {
        // At the low skill a defence of strength 2 or less is not played and the computer passes.
        if (d->Strength > 2 || skill != csLow)
            return {Choice::Place, d->X, d->Y};
        return {Choice::Nothing};
    }
    // No candidate at all leads to a random square.
    return {Choice::Random};
}

namespace {
constexpr char kHeader[] = "GsGoMoku.File";
constexpr int kBoardOffset = 24;

void put16(std::string &bytes, int at, int value)
{
    // Values are stored low byte first.
    bytes[std::size_t(at)] = char(value & 0xFF);
    bytes[std::size_t(at + 1)] = char((value >> 8) & 0xFF);
}

int get16(const std::string &bytes, int at)
{
    // Bytes are read as unsigned, so each value is 0..65535.
    return int(std::uint8_t(bytes[std::size_t(at)])) | (int(std::uint8_t(bytes[std::size_t(at + 1)])) << 8);
}
} // namespace

std::string saveRecord(const Board &board, TGsGoPlayer player1, TGsGoPlayer player2)
{
    // Padding bytes are written as zeros, so equal positions give equal files.
    std::string bytes(kRecordSize, '\0');
    std::copy(kHeader, kHeader + sizeof(kHeader) - 1, bytes.begin());
    // The player fields sit at bytes 18 and 20 after the 13-byte header: 1 for a human and 2
    // otherwise.
    put16(bytes, 18, player1 == plHuman ? 1 : 2);
    put16(bytes, 20, player2 == plHuman ? 1 : 2);
    bytes[22] = 1;
    int at = kBoardOffset;
    // Cells run column by column, x outer and y inner, two bytes each: 361 cells take 722 bytes
    // from byte 24, up to byte 746.
    for (int x = 1; x <= kSize; ++x)
        for (int y = 1; y <= kSize; ++y, at += 2)
            put16(bytes, at, board.at(x, y));
    return bytes;
}

std::optional<Board> loadRecord(const std::string &bytes, std::string *error)
{
    // Only the length and the board cells are read; the header and the player fields are not
    // examined.
    if (bytes.size() < std::size_t(kRecordSize)) {
        if (error)
            *error = "A fájl nem Amőba állás: rövidebb egy mentett állásnál.";
        return std::nullopt;
    }
    Board board;
    int at = kBoardOffset;
    for (int x = 1; x <= kSize; ++x) {
        for (int y = 1; y <= kSize; ++y, at += 2) {
            const int v = get16(bytes, at);
            // Any cell above 2 rejects the whole record, and no board is returned.
            if (v > 2) {
                if (error)
                    *error = "A fájl sérült: a táblán érvénytelen mező van.";
                return std::nullopt;
            }
            board.set(x, y, TGsGoStone(v));
        }
    }
    return board;
}

} // namespace gomoku
