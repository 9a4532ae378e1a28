// The snake rules: scoring by speed, the food rule that differs moving right, collisions with the
// walls, the neck and the leaving tail, the bonus and a field with no cell left for food.
#include "SnakeEngine.h"

#include <gtest/gtest.h>

using namespace snake;

namespace {

// Always the first free cell in reading order.
int firstFree(int) { return 0; }

TEST(SnakeEngine, NewGameSnakeAndFood)
{
    SnakeEngine e(firstFree);
    e.newGame();
    EXPECT_EQ(e.segments().size(), 5u);
    EXPECT_EQ(e.head(), (Cell{4, 0}));
    EXPECT_EQ(e.direction(), Direction::Right);
    EXPECT_EQ(e.food(), (Cell{5, 0})); // the first free cell
    EXPECT_EQ(e.score(), 0);
    EXPECT_EQ(SnakeEngine::formatScore(e.score()), "00000");
}

TEST(SnakeEngine, FoodScoresByTheSpeed)
{
    const char *expected[] = {"00001", "00002", "00003", "00004", "00005"};
    for (int speed = 0; speed < kSpeedCount; ++speed) {
        SnakeEngine e(firstFree);
        e.newGame(); // food right in front of the head
        EXPECT_EQ(e.step(stepInterval(speed)), StepResult::Ate);
        EXPECT_EQ(SnakeEngine::formatScore(e.score()), expected[speed]) << speed;
        EXPECT_EQ(e.segments().size(), 6u);
    }
    EXPECT_EQ(stepInterval(2), 100); // "Közepes"
}

struct FoodCase
{
    const char *name;
    Direction direction;
    std::vector<Cell> snake; // tail first
    Cell food;
    std::vector<StepResult> steps;
};

class FoodRule : public ::testing::TestWithParam<FoodCase> {};

TEST_P(FoodRule, WhenTheFoodIsEaten)
{
    const FoodCase &c = GetParam();
    SnakeEngine e(firstFree);
    e.setSnake(c.snake, c.direction);
    e.setFood(c.food);
    std::size_t length = c.snake.size();
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        EXPECT_EQ(e.step(100), c.steps[i]) << "step " << i;
        if (c.steps[i] == StepResult::Ate) {
            EXPECT_EQ(e.segments().size(), ++length);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Snake, FoodRule,
    ::testing::Values(
        // Moving right the head eats the food it steps onto and grows in the same step.
        FoodCase{"Right", Direction::Right, {{0, 5}, {1, 5}, {2, 5}}, {3, 5}, {StepResult::Ate}},
        // In the other directions the head first covers the food for one step.
        FoodCase{"Left", Direction::Left, {{9, 5}, {8, 5}, {7, 5}}, {6, 5}, {StepResult::Moved, StepResult::Ate}},
        FoodCase{"Up", Direction::Up, {{4, 9}, {4, 8}, {4, 7}}, {4, 6}, {StepResult::Moved, StepResult::Ate}},
        FoodCase{"Down", Direction::Down, {{4, 1}, {4, 2}, {4, 3}}, {4, 4}, {StepResult::Moved, StepResult::Ate}}),
    [](const auto &info) { return std::string(info.param.name); });

struct CollisionCase
{
    const char *name;
    std::vector<Cell> snake; // tail first
    Direction moving;
    std::vector<Direction> keys;
    StepResult result;
};

class Collision : public ::testing::TestWithParam<CollisionCase> {};

TEST_P(Collision, EndsTheGameOrNot)
{
    const CollisionCase &c = GetParam();
    SnakeEngine e(firstFree);
    e.setSnake(c.snake, c.moving);
    e.setFood(Cell{29, 19});
    for (Direction d : c.keys)
        e.turn(d);
    EXPECT_EQ(e.step(100), c.result);
    EXPECT_EQ(e.running(), c.result != StepResult::Lost);
    if (c.result == StepResult::Lost) {
        EXPECT_TRUE(e.segments().empty());
        EXPECT_FALSE(e.food());
        EXPECT_EQ(e.step(100), StepResult::Busy);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Snake, Collision,
    ::testing::Values(
        // Moving up, Down is the opposite direction and ignored.
        CollisionCase{"DownIgnoredWhileMovingUp", {{5, 9}, {5, 8}, {5, 7}}, Direction::Up, {Direction::Down}, StepResult::Moved},
        // Left and then Down before the step: the head turns down into its own neck.
        CollisionCase{"NeckTurn", {{5, 9}, {5, 8}, {5, 7}}, Direction::Up, {Direction::Left, Direction::Down}, StepResult::Lost},
        // A ring of four: the head steps onto the cell the tail is leaving.
        CollisionCase{"LeavingTail", {{5, 5}, {6, 5}, {6, 6}, {5, 6}}, Direction::Left, {Direction::Up}, StepResult::Lost},
        CollisionCase{"TopWall", {{0, 2}, {0, 1}, {0, 0}}, Direction::Up, {}, StepResult::Lost},
        CollisionCase{"RightWall", {{27, 3}, {28, 3}, {29, 3}}, Direction::Right, {}, StepResult::Lost},
        CollisionCase{"BottomWall", {{3, 17}, {3, 18}, {3, 19}}, Direction::Down, {}, StepResult::Lost},
        CollisionCase{"LeftWall", {{2, 3}, {1, 3}, {0, 3}}, Direction::Left, {}, StepResult::Lost}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SnakeEngine, BonusAppearsAtLengthTenAndIsWorthTwiceTheCountdownLeft)
{
    SnakeEngine e(firstFree);
    // Nine cells in row 0, the food ahead: eating it makes ten (HeadIndex 9).
    std::vector<Cell> body;
    for (int c = 0; c < 9; ++c)
        body.push_back({c, 0});
    e.setSnake(body, Direction::Right);
    e.setFood(Cell{9, 0});
    ASSERT_EQ(e.step(100), StepResult::Ate);
    ASSERT_TRUE(e.bonus());
    EXPECT_EQ(e.bonusCountdown(), kBonusTicks);
    EXPECT_EQ(e.food(), (Cell{10, 0}));
    EXPECT_EQ(e.bonus(), (Cell{11, 0})); // the first free cell besides the food

    EXPECT_EQ(e.score(), 3);

    // With the food out of the way the head reaches the bonus in two steps and eats it where it
    // stands in the third, whose panel shows 43: worth 2 x 42.
    e.setFood(Cell{29, 19});
    const int shown[] = {45, 44};
    for (int n : shown) {
        ASSERT_EQ(e.step(100), StepResult::Moved);
        EXPECT_EQ(e.countdownShown(), n);
        EXPECT_TRUE(e.bonus());
    }
    ASSERT_EQ(e.step(100), StepResult::Moved);
    EXPECT_FALSE(e.bonus());
    EXPECT_FALSE(e.countdownShown());
    EXPECT_EQ(e.score(), 3 + 2 * 42);
}

// Eating makes the snake `length` long: only 10, 15, 20, ... bring a bonus.
TEST(SnakeEngine, OnlyEveryFifthLengthFromTenBringsABonus)
{
    for (int length = 9; length <= 16; ++length) {
        SnakeEngine e(firstFree);
        std::vector<Cell> body;
        for (int c = 0; c < length - 1; ++c)
            body.push_back({c, 0});
        e.setSnake(body, Direction::Right);
        e.setFood(Cell{length - 1, 0});
        ASSERT_EQ(e.step(100), StepResult::Ate);
        ASSERT_EQ(int(e.segments().size()), length);
        EXPECT_EQ(e.bonus().has_value(), length == 10 || length == 15) << "length " << length;
    }
}

TEST(SnakeEngine, BonusExpiresAfterItsCountdown)
{
    SnakeEngine e(firstFree);
    e.setSnake({{0, 10}, {1, 10}, {2, 10}}, Direction::Right);
    e.setFood(Cell{29, 0});
    e.setBonus(Cell{29, 19}, 3);
    EXPECT_EQ(e.step(100), StepResult::Moved);
    EXPECT_EQ(e.countdownShown(), 3);
    EXPECT_EQ(e.step(100), StepResult::Moved);
    EXPECT_EQ(e.countdownShown(), 2);
    EXPECT_TRUE(e.bonus()) << "still there one step before it goes";
    EXPECT_EQ(e.step(100), StepResult::Moved);
    EXPECT_FALSE(e.bonus());
    EXPECT_FALSE(e.countdownShown());
    EXPECT_EQ(e.score(), 0);
}

TEST(SnakeEngine, BestBonusIsEightySix)
{
    // The bonus directly in front of the head when it appears: reached in the second step.
    SnakeEngine e(firstFree);
    e.setSnake({{0, 10}, {1, 10}, {2, 10}}, Direction::Right);
    e.setFood(Cell{29, 0});
    e.setBonus(Cell{3, 10});
    e.step(100); // shows 45, the head steps onto the bonus
    e.step(100); // shows 44: eaten
    EXPECT_EQ(e.score(), 86);
}

TEST(SnakeEngine, NoCellLeftForFoodEndsTheGame)
{
    // The snake winds up from the bottom row and ends at (28, 0) going right; the food is on the
    // one cell left, (29, 0).
    std::vector<Cell> cells;
    for (int r = kRows - 1; r >= 0; --r)
        for (int i = 0; i < kColumns; ++i)
            cells.push_back({r % 2 == 0 ? i : kColumns - 1 - i, r});
    cells.pop_back();
    SnakeEngine e(firstFree);
    e.setSnake(cells, Direction::Right);
    ASSERT_EQ(e.head(), (Cell{28, 0}));
    e.setFood(Cell{29, 0});
    e.setScore(1000);
    EXPECT_EQ(e.step(100), StepResult::FieldFull);
    EXPECT_FALSE(e.running());
    EXPECT_EQ(e.score(), 1003); // the last food still counts
}

TEST(SnakeEngine, SpeedTable)
{
    const int intervals[] = {250, 125, 100, 80, 60};
    for (int i = 0; i < kSpeedCount; ++i) {
        EXPECT_EQ(stepInterval(i), intervals[i]);
        EXPECT_EQ(pointsForInterval(intervals[i]), i + 1);
    }
    EXPECT_EQ(pointsForInterval(16), 0);
}

TEST(SnakeEngine, TextShowsTheField)
{
    SnakeEngine e(firstFree);
    e.newGame();
    EXPECT_EQ(e.toText().substr(0, 31), "ooooH*........................\n");
}

} // namespace
