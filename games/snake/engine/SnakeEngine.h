#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The rules of the snake game: a walled field of 30 x 20 cells, a snake steered one cell per step,
// food that lengthens it and scores by speed, and a bonus food with a countdown. The window calls
// step() from its step timer and turn() from the arrow keys; the engine moves only when called.
namespace snake {

inline constexpr int kColumns = 30;
inline constexpr int kRows = 20;
inline constexpr int kStartLength = 5;
inline constexpr int kBonusTicks = 45;
inline constexpr int kSpeedCount = 5;

enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

struct Cell
{
    int column = 0;
    int row = 0;
    bool operator==(const Cell &) const = default;
};

// The step interval (ms) and the points per food of each speed index ("Nagyon lassú" .. "Nagyon
// gyors"); the points are looked up from the interval at the moment the food is eaten.
int stepInterval(int speed);
int pointsForInterval(int intervalMs);

// What one step did.
enum class StepResult {
    Moved,     // the snake moved on
    Ate,       // the food was eaten: the snake grew by one
    Busy,      // a step was still being processed: nothing happened
    Lost,      // the head hit a wall or the snake: the game is over
    FieldFull, // the food was eaten but no free cell is left for the next one: the game is over
};

class SnakeEngine
{
public:
    // Draws a number in 0 .. n-1: the cell among the free ones.
    using Chooser = std::function<int(int n)>;

    explicit SnakeEngine(Chooser chooser);

    // A new snake of five cells from (0, 0) to (4, 0) moving right, food placed, score 0.
    void newGame();
    // Ends the game: the snake, the food and the bonus are gone.
    void endGame();
    // An arrow key: the direction opposite to the current one is ignored; the last key before a
    // step wins.
    void turn(Direction d);
    // One step at the given step interval (the points of a food come from it).
    StepResult step(int intervalMs);

    bool running() const { return m_running; }
    int score() const { return m_score; }
    Direction direction() const { return m_direction; }
    // Tail first, head last.
    const std::vector<Cell> &segments() const { return m_segments; }
    Cell head() const { return m_segments.back(); }
    std::optional<Cell> food() const { return m_food; }
    std::optional<Cell> bonus() const { return m_bonus; }
    int bonusCountdown() const { return m_bonusCountdown; }
    // What the countdown panel shows: the countdown of the last step, or nothing.
    std::optional<int> countdownShown() const { return m_countdownShown; }
    bool stepBusy() const { return m_stepBusy; }

    // Test and set-up helpers: a snake (tail first) moving in `d`, the food, the bonus.
    void setSnake(std::vector<Cell> cells, Direction d);
    void setFood(std::optional<Cell> c) { m_food = c; }
    void setBonus(std::optional<Cell> c, int countdown = kBonusTicks);
    void setScore(int score) { m_score = score; }

    // The field as 20 lines of 30 characters: '.' free, 'o' body, 'H' head, '*' food, '+' bonus.
    std::string toText() const;

    // The score as the panels show it: five digits with leading zeros.
    static std::string formatScore(int score);

private:
    bool onSnake(Cell c) const;
    std::optional<Cell> freeCell(std::optional<Cell> besides);
    void gameOver();
    void hideBonus();

    Chooser m_chooser;
    std::vector<Cell> m_segments;
    Direction m_direction = Direction::Right;
    std::optional<Cell> m_food;
    std::optional<Cell> m_bonus;
    std::optional<int> m_countdownShown;
    int m_bonusCountdown = kBonusTicks;
    int m_score = 0;
    bool m_running = false;
    bool m_stepBusy = false;
};

} // namespace snake
