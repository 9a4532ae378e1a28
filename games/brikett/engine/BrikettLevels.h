#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace brikett {

// One level layout: the slot row of its first map line, that line's y, a horizontal shift of
// the whole field, whether the top paddle plays, and the map itself (15 cells per line, one
// line per slot row). Cells: '.' none, '#' ordinary, 'N' standard, 'R' indestructible,
// 'Y' yellow two-hit, 'G' grey two-hit.
struct LevelLayout
{
    int firstSlot; // 1-based slot of the first map line's first cell (1, 16, 31, ...)
    int y;
    int shift;
    bool topPaddle;
    std::vector<std::string_view> rows;
};

constexpr int kLevelCount = 30;

// Level n (1 .. 30).
const LevelLayout &levelLayout(int level);

// A brick that slides sideways and turns back at two x coordinates.
struct MovingBrick
{
    int level;
    int slot;
    int startX;
    int speedVar; // 0 .. 3: WallSpeedA .. WallSpeedD
    int turnA;
    int turnB;
};

const std::vector<MovingBrick> &movingBricks();

// Level 13 pushes some of its white bricks sideways into a "<" and a ">".
struct BrickMove
{
    int slot;
    int dx;
};
const std::vector<BrickMove> &level13Moves();

// The decorative end colour of a '#' cell on the given level and map line (0-based).
std::uint32_t decorativeColour(int level, int line);

} // namespace brikett
