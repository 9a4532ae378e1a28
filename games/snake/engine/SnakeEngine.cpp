#include "SnakeEngine.h"

#include <algorithm>

namespace snake {

namespace {
constexpr int kIntervals[kSpeedCount] = {250, 125, 100, 80, 60};
} // namespace

int stepInterval(int speed)
{
    return kIntervals[std::clamp(speed, 0, kSpeedCount - 1)];
}

int pointsForInterval(int intervalMs)
{
    for (int i = 0; i < kSpeedCount; ++i)
        if (kIntervals[i] == intervalMs)
            return i + 1;
    return 0;
}

SnakeEngine::SnakeEngine(Chooser chooser) : m_chooser(std::move(chooser)) {}

void SnakeEngine::newGame()
{
    m_bonusCountdown = kBonusTicks;
    hideBonus();
    m_food.reset();
    m_segments.clear();
    for (int c = 0; c < kStartLength; ++c)
        m_segments.push_back({c, 0});
    m_direction = Direction::Right;
    m_food = freeCell(std::nullopt);
    m_stepBusy = false;
    m_score = 0;
    m_running = true;
}

void SnakeEngine::endGame()
{
    gameOver();
}

void SnakeEngine::gameOver()
{
    hideBonus();
    m_running = false;
    m_food.reset();
    m_segments.clear();
}

void SnakeEngine::turn(Direction d)
{
    const auto opposite = [](Direction a) {
        switch (a) {
        case Direction::Up: return Direction::Down;
        case Direction::Down: return Direction::Up;
        case Direction::Left: return Direction::Right;
        case Direction::Right: return Direction::Left;
        }
        return a;
    };
    if (d != opposite(m_direction))
        m_direction = d;
}

bool SnakeEngine::onSnake(Cell c) const
{
    return std::find(m_segments.begin(), m_segments.end(), c) != m_segments.end();
}

std::optional<Cell> SnakeEngine::freeCell(std::optional<Cell> besides)
{
    std::vector<Cell> free;
    free.reserve(kColumns * kRows);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const Cell cell{c, r};
            if (!onSnake(cell) && cell != besides)
                free.push_back(cell);
        }
    if (free.empty())
        return std::nullopt;
    const int n = int(free.size());
    return free[std::clamp(m_chooser(n), 0, n - 1)];
}

StepResult SnakeEngine::step(int intervalMs)
{
    if (!m_running || m_stepBusy)
        return StepResult::Busy;
    m_stepBusy = true;

    // The bonus counts down before the snake moves; the head eats it where it stands.
    if (m_bonus) {
        m_countdownShown = m_bonusCountdown;
        --m_bonusCountdown;
        if (head() == *m_bonus) {
            hideBonus();
            m_score += 2 * m_bonusCountdown;
        }
        if (m_bonusCountdown == 0 && m_bonus)
            hideBonus();
    }

    Cell next = head();
    switch (m_direction) {
    case Direction::Up: --next.row; break;
    case Direction::Down: ++next.row; break;
    case Direction::Left: --next.column; break;
    case Direction::Right: ++next.column; break;
    }
    // The tail counts as well, although it is about to move on.
    if (next.column < 0 || next.column >= kColumns || next.row < 0 || next.row >= kRows || onSnake(next)) {
        gameOver();
        return StepResult::Lost; // the step stays busy until a new game
    }

    // Moving right the head eats the food it steps onto; in the other directions it eats the food
    // it covered in the step before.
    const bool eaten = m_food && (m_direction == Direction::Right ? *m_food == next : *m_food == head());
    if (!eaten) {
        m_segments.erase(m_segments.begin());
        m_segments.push_back(next);
        m_stepBusy = false;
        return StepResult::Moved;
    }

    // The snake grows first, so the next food never lands under its new head.
    const Cell eatenAt = *m_food;
    m_segments.push_back(next);
    m_score += pointsForInterval(intervalMs);
    m_food = freeCell(eatenAt);
    if (!m_food) {
        gameOver();
        return StepResult::FieldFull;
    }
    m_stepBusy = false;
    const int headIndex = int(m_segments.size()) - 1;
    if (headIndex % 5 == 4 && headIndex > 6) {
        // A new bonus replaces one still shown; with no cell for it, none is shown.
        if (const std::optional<Cell> bonus = freeCell(m_food)) {
            m_bonus = bonus;
            m_bonusCountdown = kBonusTicks;
        } else {
            hideBonus();
        }
    }
    return StepResult::Ate;
}

void SnakeEngine::hideBonus()
{
    // The countdown panel goes with the bonus, whatever hides it.
    m_bonus.reset();
    m_countdownShown.reset();
}

void SnakeEngine::setSnake(std::vector<Cell> cells, Direction d)
{
    m_segments = std::move(cells);
    m_direction = d;
    m_running = !m_segments.empty();
    m_stepBusy = false;
}

void SnakeEngine::setBonus(std::optional<Cell> c, int countdown)
{
    m_bonus = c;
    m_bonusCountdown = countdown;
}

std::string SnakeEngine::toText() const
{
    std::string text;
    for (int r = 0; r < kRows; ++r) {
        std::string line(kColumns, '.');
        if (m_food && m_food->row == r)
            line[m_food->column] = '*';
        if (m_bonus && m_bonus->row == r)
            line[m_bonus->column] = '+';
        for (std::size_t i = 0; i < m_segments.size(); ++i)
            if (m_segments[i].row == r)
                line[m_segments[i].column] = i + 1 == m_segments.size() ? 'H' : 'o';
        text += line;
        text += '\n';
    }
    return text;
}

std::string SnakeEngine::formatScore(int score)
{
    std::string digits = std::to_string(score);
    if (digits.size() < 5)
        digits.insert(0, 5 - digits.size(), '0');
    return digits;
}

} // namespace snake
