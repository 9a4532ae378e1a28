#pragma once
#include <cstdint>
#include <functional>
#include <string>

// The sliding number puzzle: a square board of numbered tiles and one gap. The board only ever
// changes by legal moves of the gap, so every shuffled board can be solved.
//
// Cells are addressed (col, row); a tile holds 1 .. size²-1, the gap 0. Solved: cell (col, row)
// holds row * size + col + 1, the gap in the bottom-right corner.
class PuzzleEngine
{
public:
    static constexpr int kMinSize = 3;
    static constexpr int kMaxSize = 10;
    static constexpr int kRoom = 11; // the tile table has room for 11 x 11

    enum class Arrow { Left, Up, Right, Down };

    PuzzleEngine() { reset(); }

    int size() const { return m_size; }
    // Clamps n to 3..10 and puts every tile in its solved place.
    void setSize(int n);
    void reset();

    int tile(int col, int row) const { return m_tiles[col][row]; }
    int gapCol() const { return m_gapCol; }
    int gapRow() const { return m_gapRow; }
    bool playing() const { return m_playing; }
    bool started() const { return m_started; }
    bool finished() const { return m_finished; }

    // Random legal gap moves from the solved board: N from 0..1000 drawn first, then moves until
    // N + 1000 of them have happened (moves against an edge do not count).
    void shuffle(std::uint32_t seed);
    // A new game from a shuffled board; it starts at once unless `waitForFirstMove`.
    void newGame(bool waitForFirstMove, std::uint32_t seed);
    void setStarted(bool started);
    void setFinished(bool finished);

    // The gap swaps with the neighbouring tile; false against the edge.
    bool gapDown();
    bool gapUp();
    bool gapRight();
    bool gapLeft();

    // An arrow key (without Shift, Ctrl or Alt) while playing: the tile beside the gap in the
    // arrow's direction slides into it. True when a tile moved.
    bool arrow(Arrow key);
    // A press on a cell while playing: the clock starts if it had not, and when the cell lies in
    // the gap's row or column the tiles between slide one cell toward the gap. True when tiles
    // moved.
    bool press(int col, int row);
    // Finishes the game when the tiles are in order.
    void checkSolved();
    bool isSolved() const;

    // Called when the clock is to start and when the board is solved.
    std::function<void()> onGameStarted;
    std::function<void()> onGameFinished;

    // One line per row, numbers separated by spaces, the gap as 0.
    std::string toText() const;
    // Reads what toText() writes; false (board unchanged) for anything that is not a full
    // permutation of a 3..10 board.
    bool fromText(const std::string &text);

private:
    bool swapGap(int dc, int dr);

    int m_size = 4;
    int m_tiles[kRoom][kRoom] = {};
    int m_gapCol = 3;
    int m_gapRow = 3;
    bool m_playing = false;
    bool m_started = false;
    bool m_finished = false;
};
