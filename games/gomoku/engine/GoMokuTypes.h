#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Five in a row on a 19 x 19 board: the stones, the lines and the computer player's patterns.
// Squares are named (X, Y), X the column from the left and Y the row from the top, both 1..19.
namespace gomoku {

enum TGsGoStone : std::uint8_t { goNone = 0, goPlayer1 = 1, goPlayer2 = 2 };
enum TGsGoPlayerSequence { psPlayer1, psPlayer2 };
enum TGsGoPlayer { plHuman, plComputer };
enum TGsComputerSkill { csLow, csMedium, csHigh };

inline constexpr int kSize = 19;
inline constexpr int kSquares = kSize * kSize;

inline TGsGoStone otherStone(TGsGoStone s) { return s == goPlayer1 ? goPlayer2 : goPlayer1; }
inline TGsGoStone stoneOf(TGsGoPlayerSequence side) { return side == psPlayer1 ? goPlayer1 : goPlayer2; }

class Board
{
public:
    static bool onBoard(int x, int y) { return x >= 1 && x <= kSize && y >= 1 && y <= kSize; }
    TGsGoStone at(int x, int y) const { return m_cells[std::size_t(index(x, y))]; }
    void set(int x, int y, TGsGoStone s) { m_cells[std::size_t(index(x, y))] = s; }
    void clear() { m_cells.fill(goNone); }
    int stoneCount() const;
    bool operator==(const Board &) const = default;

    // 361 characters '0', '1', '2', row by row from the top: (Y - 1) * 19 + (X - 1).
    std::string toText() const;
    // Empty when the text is not 361 such characters.
    static std::optional<Board> fromText(const std::string &text);

private:
    static int index(int x, int y) { return (y - 1) * kSize + (x - 1); }
    std::array<TGsGoStone, kSquares> m_cells{};
};

struct Square
{
    int X = 0;
    int Y = 0;
    bool operator==(const Square &) const = default;
};

// The first five equal stones in the scan order (rows top to bottom, each left to right; from
// each stone to the right, down, down-right and down-left), or nothing.
std::optional<std::array<Square, 5>> findFive(const Board &board);

// A square the computer player considers: where, how strong, which stone it would place, and
// whether it blocks the other side (defensive) or builds its own line (offensive).
struct TGsGoMokuBrainNode
{
    int X = 0;
    int Y = 0;
    int Strength = 0;
    TGsGoStone Stone = goNone;
    bool Defensive = false;
    bool operator==(const TGsGoMokuBrainNode &) const = default;
};

// Every candidate in the order the computer collects them: at csHigh the fork scan, the four
// defensive line scans, then the offensive ones (diagonals only above csLow).
std::vector<TGsGoMokuBrainNode> collectCandidates(const Board &board, TGsGoStone own, TGsComputerSkill skill);

// What the computer does on its turn.
struct Choice
{
    enum Kind { Place, Nothing, Random };
    Kind kind = Nothing;
    int X = 0;
    int Y = 0;
    bool operator==(const Choice &) const = default;
};

// The choice of the side `own` with `placed` stones placed since the new game: before the first
// stone (or when no pattern fits) a random square, otherwise the strongest candidate by the rule
// that blocking wins ties unless both sides would make five.
Choice chooseMove(const Board &board, TGsGoStone own, TGsComputerSkill skill, int placed);

// The saved position: one 746-byte record.
inline constexpr int kRecordSize = 746;
std::string saveRecord(const Board &board, TGsGoPlayer player1, TGsGoPlayer player2);
// The board of a record; empty, with `error` set to a Hungarian message, when the data is
// shorter than a record or holds a stone value other than 0, 1, 2. The header is not checked
// (older programs wrote it loosely) and bytes after the first record are ignored.
std::optional<Board> loadRecord(const std::string &bytes, std::string *error = nullptr);

} // namespace gomoku
