#include "BrikettEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace brikett;

namespace {

// A level as drawn in the data file the layouts were typed from.
struct DrawnLevel
{
    int number = 0;
    int firstSlot = 0;
    int y = 0;
    int shift = 0;
    bool topPaddle = false;
    std::vector<std::string> rows;
};

std::vector<DrawnLevel> readDrawnLevels()
{
    std::ifstream in(BRIKETT_LEVELS_FILE);
    EXPECT_TRUE(in.good()) << BRIKETT_LEVELS_FILE;
    const std::regex header(
        R"(Level (\d+): first row slots (\d+)-(\d+), y (\d+), x shift ([+-]\d+), top paddle (yes|no))");
    std::vector<DrawnLevel> levels;
    std::string line;
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_match(line, m, header)) {
            DrawnLevel level;
            level.number = std::stoi(m[1]);
            level.firstSlot = std::stoi(m[2]);
            level.y = std::stoi(m[4]);
            level.shift = std::stoi(m[5]);
            level.topPaddle = m[6] == "yes";
            levels.push_back(level);
        } else if (line.rfind("    ", 0) == 0 && !levels.empty()) {
            levels.back().rows.push_back(line.substr(4));
        }
    }
    return levels;
}

// What a brick looks like to the player: where it is and its kind letter.
struct Seen
{
    Rect rect;
    char kind;
    bool operator==(const Seen &) const = default;
};

char kindLetter(const Brick &b)
{
    switch (kindOf(b.end)) {
    case Kind::Indestructible:
        return 'R';
    case Kind::Yellow:
        return 'Y';
    case Kind::Grey:
        return 'G';
    case Kind::Ordinary:
        break;
    }
    return b.standard() ? 'N' : '#';
}

std::map<int, Seen> visible(const BrikettGame &game)
{
    std::map<int, Seen> out;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const Brick &b = game.brick(slot);
        if (b.visible)
            out[slot] = {b.rect, kindLetter(b)};
    }
    return out;
}

std::map<int, Seen> expectedFromMap(const DrawnLevel &level)
{
    std::map<int, int> level13;
    if (level.number == 13)
        level13 = {{19, 23},  {49, -23}, {64, -46}, {79, -69}, {94, -46}, {109, -23},
                   {139, 23}, {26, 28},  {41, 51},  {56, 74},  {71, 97},  {86, 120},
                   {101, 97}, {116, 74}, {131, 51}, {146, 28}};
    std::map<int, Seen> out;
    for (std::size_t line = 0; line < level.rows.size(); ++line) {
        for (int c = 0; c < 15; ++c) {
            const char cell = level.rows[line][static_cast<std::size_t>(c)];
            if (cell == '.')
                continue;
            const int slot = level.firstSlot + static_cast<int>(line) * 15 + c;
            Rect r{56 * c + level.shift, level.y + 23 * static_cast<int>(line), 57, 24};
            r.x += level13.count(slot) ? level13[slot] : 0;
            out[slot] = {r, cell};
        }
    }
    return out;
}

BrikettGame atLevel(int level, std::uint32_t seed = 1)
{
    BrikettGame game(seed);
    game.setLevelNo(level - 1);
    game.LevelChange();
    return game;
}

// A running game on an empty field (one ordinary brick far away keeps the level from being
// cleared).
BrikettGame emptyField()
{
    BrikettGame game(7);
    game.newGame();
    for (int slot = 1; slot <= kSlots; ++slot)
        game.brick(slot).visible = false;
    Brick &keeper = game.brick(1);
    keeper.visible = true;
    keeper.rect = {0, 300, 57, 24};
    game.placeStrips(1);
    return game;
}

// Puts a launched ball where this tick's move will bring it to (x, y), with the given steps.
void ballArrivesAt(BrikettGame &game, int x, int y, int dx, int dy)
{
    game.BallDX = dx;
    game.BallDY = dy;
    game.Ball = {x - dx, y + dy, kBallSize, kBallSize};
}

// An ordinary brick of its own at (x, y) with its strips.
void placeBrick(BrikettGame &game, int slot, int x, int y)
{
    game.brick(slot) = {true, {x, y, kBrickWidth, kBrickHeight}, kBlack, kAqua};
    game.placeStrips(slot);
}

} // namespace

TEST(BrikettLevels, EveryLayoutIsBuiltAsDrawn)
{
    const std::vector<DrawnLevel> drawn = readDrawnLevels();
    ASSERT_EQ(drawn.size(), 30u);
    BrikettGame game;
    game.setLevelNo(0);
    for (const DrawnLevel &level : drawn) {
        game.LevelChange();
        SCOPED_TRACE("level " + std::to_string(level.number));
        ASSERT_EQ(game.levelNo(), level.number);
        EXPECT_EQ(game.Top.visible, level.topPaddle);
        for (const std::string &row : level.rows)
            ASSERT_EQ(row.size(), 15u);
        const std::map<int, Seen> expected = expectedFromMap(level);
        const std::map<int, Seen> built = visible(game);
        // Moving bricks start elsewhere than their map cell: compare them on their own.
        std::map<int, Seen> builtStill = built, expectedStill = expected;
        for (const MovingBrick &m : movingBricks()) {
            if (m.level != level.number)
                continue;
            ASSERT_TRUE(built.count(m.slot));
            EXPECT_EQ(built.at(m.slot).rect.x, m.startX);
            EXPECT_EQ(built.at(m.slot).kind, 'R');
            builtStill.erase(m.slot);
            expectedStill.erase(m.slot);
        }
        EXPECT_EQ(builtStill.size(), expectedStill.size());
        EXPECT_TRUE(builtStill == expectedStill);
        // Decorative bricks never take a colour that means something else.
        for (const auto &[slot, seen] : built) {
            const Brick &b = game.brick(slot);
            if (seen.kind == '#') {
                EXPECT_NE(b.end, kAqua) << slot;
                EXPECT_EQ(b.begin, kBlack) << slot;
            }
        }
        // The strips sit on each brick as built.
        for (int slot = 1; slot <= kSlots; ++slot) {
            const Rect r = game.brick(slot).rect;
            const Strips &s = game.strips(slot);
            ASSERT_EQ(s.top, (Rect{r.x, r.y, 57, 1}));
            ASSERT_EQ(s.bottom, (Rect{r.x, r.y + r.h - 1, 57, 1}));
            ASSERT_EQ(s.left, (Rect{r.x, r.y + 8, 1, 8}));
            ASSERT_EQ(s.right, (Rect{r.x + r.w - 1, r.y + 8, 1, 8}));
        }
    }
}

TEST(BrikettLevels, ThirtyIsFollowedByOneAndSixteenIsOneLowerWithTheTopPaddle)
{
    BrikettGame game;
    game.setLevelNo(0);
    game.LevelChange();
    const std::map<int, Seen> one = visible(game);
    ASSERT_EQ(one.size(), 135u);
    EXPECT_FALSE(game.Top.visible);
    for (int i = 0; i < 15; ++i)
        game.LevelChange();
    ASSERT_EQ(game.levelNo(), 16);
    EXPECT_TRUE(game.Top.visible);
    std::map<int, Seen> lowered = one;
    for (auto &[slot, seen] : lowered)
        seen.rect.y += 192;
    EXPECT_TRUE(visible(game) == lowered);
    for (int i = 0; i < 15; ++i)
        game.LevelChange();
    ASSERT_EQ(game.levelNo(), 1);
    EXPECT_FALSE(game.Top.visible);
    EXPECT_TRUE(visible(game) == one);
}

TEST(BrikettLevels, CarriersAreTenDistinctEligibleBricks)
{
    for (std::uint32_t seed : {1u, 2u, 99u}) {
        BrikettGame game(seed);
        for (int level = 1; level <= 30; ++level) {
            game.LevelChange();
            std::set<int> seen;
            for (int slot : game.carriers()) {
                ASSERT_GE(slot, 1);
                const Brick &b = game.brick(slot);
                EXPECT_TRUE(b.visible) << level << " " << slot;
                EXPECT_EQ(kindOf(b.end), Kind::Ordinary) << level << " " << slot;
                seen.insert(slot);
            }
            EXPECT_EQ(seen.size(), 10u) << level;
        }
    }
    // Over many draws, every eligible brick of level 3 is chosen, the last one too.
    BrikettGame game(5);
    std::set<int> everChosen;
    for (int i = 0; i < 300; ++i) {
        game.setLevelNo(2);
        game.LevelChange();
        everChosen.insert(game.carriers().begin(), game.carriers().end());
    }
    int eligible = 0;
    for (int slot = 1; slot <= kSlots; ++slot)
        eligible += game.brick(slot).visible && kindOf(game.brick(slot).end) == Kind::Ordinary;
    EXPECT_EQ(static_cast<int>(everChosen.size()), eligible);
}

TEST(BrikettLevels, MovingBricksReverseExactlyAtTheirTurningPoints)
{
    for (const MovingBrick &m : movingBricks()) {
        SCOPED_TRACE("level " + std::to_string(m.level) + " slot " + std::to_string(m.slot));
        BrikettGame game = atLevel(m.level);
        game.GameRunning = true;
        const int lo = std::min(m.turnA, m.turnB), hi = std::max(m.turnA, m.turnB);
        std::vector<int> xs{game.brick(m.slot).rect.x};
        for (int i = 0; i < 400; ++i) {
            const int before = game.brick(m.slot).rect.x;
            game.movingStep();
            // The strips trail one step behind, the side ones on the brick's top.
            EXPECT_EQ(game.strips(m.slot).left, (Rect{before, game.brick(m.slot).rect.y, 1, 8}));
            xs.push_back(game.brick(m.slot).rect.x);
        }
        int turns = 0;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            ASSERT_GE(xs[i], lo);
            ASSERT_LE(xs[i], hi);
            if (i > 0 && i + 1 < xs.size() && (xs[i] - xs[i - 1]) * (xs[i + 1] - xs[i]) < 0) {
                EXPECT_TRUE(xs[i] == lo || xs[i] == hi) << xs[i];
                ++turns;
            }
        }
        EXPECT_GE(turns, 4);
        EXPECT_EQ(xs[1], m.startX + 4); // rightwards first
    }
    // A hidden moving brick stays where it is; nothing moves while no game runs.
    BrikettGame game = atLevel(30);
    game.movingStep();
    EXPECT_EQ(game.brick(83).rect.x, 392);
    game.GameRunning = true;
    game.brick(83).visible = false;
    game.movingStep();
    EXPECT_EQ(game.brick(83).rect.x, 392);
    EXPECT_EQ(game.brick(203).rect.x, 396);
}

TEST(BrikettPaddle, ZoneExamples)
{
    struct Case
    {
        int width;
        bool top;
        int d;
        bool inZone;
        int dx;
    } cases[] = {
        {81, false, 20, true, -2},  {81, false, 40, true, 1},   {81, false, 0, true, -8},
        {81, false, 81, true, 8},   {81, false, 82, false, 0},  {81, false, -1, false, 0},
        {129, false, 96, true, 4},  {129, true, 96, true, 2},   {129, false, 95, true, 2},
        {57, false, 36, true, 1},   {57, false, 55, true, 8},   {57, false, 56, false, 0},
        {105, false, 52, true, -1}, {105, false, 53, true, 1},  {105, true, 105, true, 8},
    };
    for (const Case &c : cases) {
        int dx = 99;
        EXPECT_EQ(BrikettGame::paddleZone(c.width, c.top, c.d, dx), c.inZone)
            << c.width << " " << c.top << " " << c.d;
        if (c.inZone) {
            EXPECT_EQ(dx, c.dx) << c.width << " " << c.top << " " << c.d;
        }
    }
}

TEST(BrikettPaddle, BallOnThePaddleThroughTheTick)
{
    // Ball centre 20 px into a width-81 bottom paddle, falling: it leaves upwards with -2.
    BrikettGame game = emptyField();
    game.mouseMoved(300);
    game.launch();
    game.Ball = {300 + 20 - 10, 590, 20, 20};
    game.BallDY = -7;
    game.tick();
    EXPECT_EQ(game.BallDY, 7);
    EXPECT_EQ(game.BallDX, -2);
}

TEST(BrikettPaddle, EdgeRulesOfBothPaddles)
{
    struct Case
    {
        bool top;
        int cxOffset; // ball centre minus paddle x, before the move
        int dxBefore;
        int dxAfter;
        int dyAfter;
    } cases[] = {
        // Bottom: left of the paddle while moving right -> -10; moving left keeps its way.
        {false, -5, 3, -10, 7},
        {false, -5, -3, -3, 7},
        // Bottom: right of the paddle while moving left -> +10.
        {false, 86, -3, 10, 7},
        {false, 86, 3, 3, 7},
        // Top: left of the paddle always -12, right of it always +12, going down.
        {true, -5, 3, -12, -7},
        {true, -5, -3, -12, -7},
        {true, 86, -3, 12, -7},
        {true, 86, 3, 12, -7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.top) + " " + std::to_string(c.cxOffset) + " " + std::to_string(c.dxBefore));
        BrikettGame game = emptyField();
        game.setLevelNo(15);
        game.LevelChange(); // level 16: top paddle
        game.Top.visible = c.top;
        for (int slot = 1; slot <= kSlots; ++slot)
            game.brick(slot).visible = false;
        game.brick(1).visible = true;
        game.brick(1).rect = {0, 300, 57, 24};
        game.mouseMoved(400);
        game.launch();
        game.BallDX = c.dxBefore;
        const int y = c.top ? 20 : 590; // touching the paddle after this tick's move
        game.BallDY = c.top ? 7 : -7;
        game.Ball = {400 + c.cxOffset - 10 - c.dxBefore, y + game.BallDY, 20, 20};
        game.tick();
        EXPECT_EQ(game.BallDX, c.dxAfter);
        EXPECT_EQ(game.BallDY, c.dyAfter);
    }
}

// Which strips of a brick the ball touches decides the bounce: the side strips turn it back only
// when it moves towards the brick's centre, and a side bounce keeps the top and bottom strips of
// the same brick from turning it too. Brick at (300, 300): left strip x 300, right strip x 356,
// both y 308..315; top strip y 300, bottom strip y 323; centre x 328.
TEST(BrikettBall, StripsOfOneBrickDecideTheBounce)
{
    struct Case
    {
        const char *name;
        int x, y, dx, dy;
        int dxAfter, dyAfter;
        bool horizontal;
    } cases[] = {
        {"left strip, moving right", 285, 302, 2, 7, -2, 7, true},
        {"right strip, moving left", 345, 302, -2, 7, 2, 7, true},
        {"left strip, moving away to the left", 285, 302, -2, 7, -2, 7, false},
        {"right strip, moving away to the right", 345, 302, 4, -7, 4, -7, false},
        {"top strip, falling", 310, 281, 2, -7, 2, 7, false},
        {"bottom strip, rising", 310, 303, -1, 11, -1, -11, false},
        {"left and top strips, towards the centre: sideways only", 285, 290, 2, -7, -2, -7, true},
        {"left and top strips, moving away: the top turns it", 285, 290, -2, -7, -2, 7, false},
        {"inside, on no strip: broken without a turn", 310, 302, 2, 7, 2, 7, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BrikettGame game = emptyField();
        game.launch();
        placeBrick(game, 50, 300, 300);
        ballArrivesAt(game, c.x, c.y, c.dx, c.dy);
        game.tick();
        ASSERT_EQ(game.Ball, (Rect{c.x, c.y, kBallSize, kBallSize}));
        EXPECT_FALSE(game.brick(50).visible);
        EXPECT_EQ(game.Score, 500);
        EXPECT_EQ(game.BallDX, c.dxAfter);
        EXPECT_EQ(game.BallDY, c.dyAfter);
        EXPECT_EQ(game.HorizontalBounce, c.horizontal);
    }
}

// Once a brick has turned the ball sideways, no later brick of the same tick turns it up or
// down; an earlier one still does. Brick A is touched on its left strip, brick B on its bottom
// strip; slots are visited in order.
TEST(BrikettBall, ASideBounceStopsLaterBricksTurningTheBallVertically)
{
    struct Case
    {
        int slotA, slotB; // 0: the brick is not there
        int dxAfter, dyAfter;
    } cases[] = {
        {50, 60, -2, 7},  // A first: sideways, and B no longer turns it down
        {60, 50, -2, -7}, // B first: down, then A sideways
        {0, 60, 2, -7},   // B alone turns it down
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.slotA) + " " + std::to_string(c.slotB));
        BrikettGame game = emptyField();
        game.launch();
        if (c.slotA)
            placeBrick(game, c.slotA, 300, 300);
        placeBrick(game, c.slotB, 250, 280); // bottom strip y 303, right strip x 306
        ballArrivesAt(game, 285, 302, 2, 7);
        game.tick();
        EXPECT_EQ(game.BallDX, c.dxAfter);
        EXPECT_EQ(game.BallDY, c.dyAfter);
        EXPECT_EQ(game.Score, c.slotA ? 1000 : 500); // both bricks break either way
    }
    // The flag starts clear at every tick.
    BrikettGame game = emptyField();
    game.launch();
    placeBrick(game, 50, 300, 300);
    ballArrivesAt(game, 285, 302, 2, 7);
    game.tick();
    ASSERT_TRUE(game.HorizontalBounce);
    placeBrick(game, 60, 250, 180); // the next tick meets only its bottom strip
    ballArrivesAt(game, 260, 190, -2, 7);
    game.tick();
    EXPECT_FALSE(game.HorizontalBounce);
    EXPECT_EQ(game.BallDY, -7);
}

// With the magnet the paddle holds the ball where it touched, carries it, and the next launch
// sends it off with the BallDX the paddle zone gave it; the game tick runs on all the while.
TEST(BrikettBall, MagnetHoldsCarriesAndRelaunchesTheBall)
{
    BrikettGame game = emptyField();
    game.applyExtra(Extra::Magnes);
    game.mouseMoved(300);
    ASSERT_TRUE(game.launch());
    // Falling onto the paddle with its centre 20 pixels in: the zone of -2.
    ballArrivesAt(game, 310, 590, 4, -7);
    TickResult r = game.tick();
    EXPECT_TRUE(r.ran);
    EXPECT_FALSE(game.BallMoving);
    EXPECT_TRUE(game.GameTimerEnabled);
    EXPECT_EQ(game.MagnetOffset, 10);
    EXPECT_EQ(game.BallDX, -2);
    EXPECT_EQ(game.BallDY, 7);

    // Held: further ticks leave it where it is, the paddle carries it at its offset.
    game.tick();
    EXPECT_EQ(game.Ball, (Rect{310, 590, kBallSize, kBallSize}));
    game.mouseMoved(500);
    EXPECT_EQ(game.Ball, (Rect{510, 590, kBallSize, kBallSize}));
    game.tick();
    EXPECT_EQ(game.Ball, (Rect{510, 590, kBallSize, kBallSize}));
    EXPECT_TRUE(game.GameTimerEnabled);

    // Launched with the zone's -2 rather than the plain launch's 2.
    ASSERT_TRUE(game.launch());
    EXPECT_EQ(game.BallDX, -2);
    game.tick();
    EXPECT_TRUE(game.BallMoving);
    EXPECT_EQ(game.Ball, (Rect{508, 583, kBallSize, kBallSize}));

    // The ball loss ends the magnet: the next catch is a plain bounce.
    game.LabdaLeesett();
    game.mouseMoved(300);
    ASSERT_TRUE(game.launch());
    ballArrivesAt(game, 310, 590, 4, -7);
    game.tick();
    EXPECT_TRUE(game.BallMoving);
    EXPECT_EQ(game.BallDY, 7);
}

// The paddle's left edge follows the mouse and stays on the field at both ends, wherever the
// mouse reports from; the resting ball comes along.
TEST(BrikettPaddle, MouseSteeringKeepsThePaddleOnTheField)
{
    constexpr int kRightmost = kOuterWidth - 81 - 8;
    struct Case
    {
        int mouseX;
        int paddleX;
    } cases[] = {
        {-200, 0}, {-1, 0}, {0, 0}, {250, 250}, {kRightmost, kRightmost}, {900, kRightmost},
    };
    for (const Case &c : cases) {
        BrikettGame game(2);
        game.newGame();
        game.setLevelNo(15);
        game.LevelChange(); // level 16: the top paddle too
        game.mouseMoved(c.mouseX);
        EXPECT_EQ(game.Bottom.x, c.paddleX) << c.mouseX;
        EXPECT_EQ(game.Top.x, c.paddleX) << c.mouseX;
        EXPECT_EQ(game.Ball.x, c.paddleX + 30) << c.mouseX;
    }
}

TEST(BrikettBall, LaunchFromTheCentreGoesUpAndRight)
{
    BrikettGame game(3);
    game.newGame();
    game.mouseMoved(200);
    EXPECT_EQ(game.Ball, (Rect{230, 588, 20, 20}));
    EXPECT_TRUE(game.launch());
    EXPECT_FALSE(game.launch());
    EXPECT_TRUE(game.PauseEnabled);
    game.tick();
    EXPECT_EQ(game.BallDX, 2);
    EXPECT_EQ(game.BallDY, 7);
    EXPECT_EQ(game.Ball, (Rect{232, 581, 20, 20}));
}

TEST(BrikettBall, FireballDestroysRedBricksWithoutBouncing)
{
    BrikettGame game = emptyField();
    game.launch();
    game.Fireball = true;
    // Two red bricks side by side; the ball comes up into both strips.
    for (int slot : {100, 101}) {
        Brick &b = game.brick(slot);
        b.visible = true;
        b.end = kRed;
        b.begin = kBlack;
    }
    game.brick(100).rect = {300, 300, 57, 24};
    game.brick(101).rect = {356, 300, 57, 24};
    game.brick(1).visible = false; // nothing else left: the level clears
    game.Ball = {345, 330, 20, 20};
    game.BallDX = 2;
    game.BallDY = 7;
    const int levelBefore = game.levelNo();
    game.tick();
    EXPECT_EQ(game.Score, 350);
    EXPECT_EQ(game.BallDX, 2);
    EXPECT_EQ(game.BallDY, 7);
    EXPECT_EQ(game.levelNo(), levelBefore + 1); // cleared: no brick was left
}

TEST(BrikettBall, NormalBallDamagesByKindAndBounces)
{
    struct Case
    {
        Rgb end;
        bool stillVisible;
        Rgb endAfter;
        int score;
    } cases[] = {
        {kRed, true, kRed, 0},
        {kYellow, true, kAqua, 500},
        {kGrey, true, kSilver, 500},
        {0x8080FF, false, 0x8080FF, 500},
        {kAqua, false, kAqua, 500},
    };
    for (const Case &c : cases) {
        BrikettGame game = emptyField();
        game.launch();
        Brick &b = game.brick(50);
        b.visible = true;
        b.begin = kBlack;
        b.end = c.end;
        b.rect = {300, 300, 57, 24};
        game.placeStrips(50);
        // Comes up from below into the bottom strip, away from the side strips.
        game.BallDX = 2;
        game.BallDY = 7;
        game.Ball = {310, 300 + 24 - 1 + 7, 20, 20};
        game.tick();
        EXPECT_EQ(b.visible, c.stillVisible) << std::hex << c.end;
        if (c.stillVisible) {
            EXPECT_EQ(b.end, c.endAfter) << std::hex << c.end;
        }
        EXPECT_EQ(game.Score, c.score) << std::hex << c.end;
        EXPECT_EQ(game.BallDY, -7) << std::hex << c.end; // turned down off the bottom strip
    }
    // A yellow brick needs two hits and then counts as standard.
    BrikettGame game = atLevel(5);
    game.GameRunning = true;
    const int slot = 8; // the top yellow brick
    ASSERT_EQ(game.brick(slot).end, kYellow);
    for (int hit = 0; hit < 2; ++hit) {
        game.BallMoving = false;
        game.Ball = {game.brick(slot).rect.x + 10, game.brick(slot).rect.y - 10, 20, 20};
        game.tick();
    }
    EXPECT_FALSE(game.brick(slot).visible);
    EXPECT_EQ(game.Score, 1000);
    EXPECT_EQ(game.ScoreLabel, "000000001000");
}

TEST(BrikettBall, FirstOrdinaryBrickShowsFiveHundredPadded)
{
    BrikettGame game = atLevel(1);
    game.newGame();
    // The last brick of the bottom row, touched by nothing else.
    game.Ball = {800, 200, 20, 20};
    game.tick();
    EXPECT_EQ(game.ScoreLabel, "000000000500");
}

TEST(BrikettBall, LevelClearForBothBalls)
{
    // Normal ball: only red bricks left counts as cleared.
    BrikettGame game = atLevel(14);
    game.GameRunning = true;
    for (int slot = 1; slot <= kSlots; ++slot) {
        Brick &b = game.brick(slot);
        if (b.visible && kindOf(b.end) != Kind::Indestructible)
            b.visible = false;
    }
    EXPECT_TRUE(game.levelCleared());
    game.Fireball = true;
    EXPECT_FALSE(game.levelCleared());
    game.Fireball = false;
    game.Ball = {400, 500, 20, 20};
    TickResult r = game.tick();
    EXPECT_TRUE(r.levelChanged);
    EXPECT_EQ(game.levelNo(), 15);

    // Fireball: cleared only when the red bricks are gone too.
    game.Fireball = true;
    for (int slot = 1; slot <= kSlots; ++slot)
        if (kindOf(game.brick(slot).end) != Kind::Indestructible)
            game.brick(slot).visible = false;
    game.Fireball = true;
    game.Ball = {400, 560, 20, 20};
    r = game.tick();
    EXPECT_FALSE(r.levelChanged);
    for (int slot = 1; slot <= kSlots; ++slot)
        game.brick(slot).visible = false;
    r = game.tick();
    EXPECT_TRUE(r.levelChanged);
    EXPECT_EQ(game.levelNo(), 16);
    EXPECT_FALSE(game.Fireball);
}

TEST(BrikettBall, TopWallBouncesWithoutTheTopPaddleAndLosesWithIt)
{
    BrikettGame game = emptyField();
    game.brick(1).rect = {0, 300, 57, 24};
    game.launch();
    game.Ball = {400, 5, 20, 20};
    game.BallDY = 7;
    game.tick();
    EXPECT_EQ(game.BallDY, -7);
    EXPECT_EQ(game.Lives, 3);

    game.Top.visible = true;
    game.Top.x = 0; // away from the ball
    game.Bottom.x = 0;
    game.Ball = {600, -15, 20, 20};
    game.BallDY = 7;
    const TickResult r = game.tick();
    EXPECT_TRUE(r.ballLost);
    EXPECT_EQ(game.Lives, 2);
}

TEST(BrikettBall, FourthLostBallEndsTheGame)
{
    BrikettGame game(4);
    game.newGame();
    for (int lost = 1; lost <= 4; ++lost) {
        game.mouseMoved(100);
        ASSERT_TRUE(game.launch());
        game.Bottom.x = 500; // away from the falling ball
        game.Ball = {100, 630, 20, 20};
        game.BallDY = -7;
        const TickResult r = game.tick();
        EXPECT_TRUE(r.ballLost);
        EXPECT_EQ(game.Lives, 3 - lost);
        EXPECT_EQ(r.gameOver, lost == 4);
        EXPECT_EQ(game.GameRunning, lost < 4);
        EXPECT_FALSE(game.BallMoving);
        EXPECT_FALSE(game.GameTimerEnabled);
    }
    EXPECT_EQ(game.visibleBricks(), 0);
    EXPECT_FALSE(game.Bottom.visible);
    EXPECT_FALSE(game.launch());
}

TEST(BrikettBall, KeyboardSteeringKeepsThePaddleInside)
{
    BrikettGame game(8);
    game.newGame();
    game.keyDown(KeyDirection::Left);
    for (int i = 0; i < 200; ++i)
        game.keyboardStep();
    EXPECT_EQ(game.Bottom.x, 1);
    EXPECT_EQ(game.Ball.x, 31);
    game.keyDown(KeyDirection::Right);
    for (int i = 0; i < 200; ++i) {
        game.keyboardStep();
        ASSERT_LE(game.Bottom.x + game.Bottom.width, kOuterWidth);
    }
    game.keyUp();
    const int x = game.Bottom.x;
    game.keyboardStep();
    EXPECT_EQ(game.Bottom.x, x);
    EXPECT_EQ(game.Top.x, x);
}

TEST(BrikettHeadless, ThousandsOfTicksWithAFollowingPaddle)
{
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        BrikettGame game(seed);
        game.newGame();
        game.setLevelNo(10);
        game.LevelChange();
        int lostBalls = 0;
        for (int i = 0; i < 20000 && game.GameRunning; ++i) {
            // The paddle follows the ball, but imperfectly now and then so balls get lost too.
            const int miss = (i / 3000) % 2 ? 60 : 0;
            game.mouseMoved(game.ballCentre() - game.Bottom.width / 2 + miss);
            game.launch();
            TickResult r;
            ASSERT_NO_THROW(r = game.tick());
            game.movingStep();
            lostBalls += r.ballLost ? 1 : 0;
            if (!r.ballLost && !r.gameOver) {
                ASSERT_GT(game.Ball.x, -13) << i;
                ASSERT_LT(game.Ball.x + kBallSize, kOuterWidth + 13) << i;
                ASSERT_GT(game.Ball.y + kBallSize, 0) << i;
                ASSERT_LE(game.Ball.y, kBottomPaddleY + kPaddleHeight) << i;
            }
        }
        EXPECT_GT(game.Score, 0);
        // The misses cost balls, and every loss the tick reported is one spare ball less (no
        // extra is caught here, so nothing gives one back).
        EXPECT_GT(lostBalls, 0);
        EXPECT_EQ(game.Lives, kStartLives - lostBalls);
    }
}

TEST(BrikettBall, LevelSwitchAndLostBallResetWhatTheyShould)
{
    BrikettGame game(11);
    game.newGame();
    game.launch();
    game.BallDX = -4;
    game.BallDY = -9;
    game.Bottom.width = 129;
    game.Fireball = true;
    game.Magnet = true;
    game.Score = 1234;
    game.Ball = {100, 300, 20, 20};
    game.LevelChange();
    EXPECT_EQ(game.levelNo(), 2);
    EXPECT_FALSE(game.BallMoving);
    EXPECT_FALSE(game.GameTimerEnabled);
    EXPECT_FALSE(game.PauseEnabled);
    EXPECT_FALSE(game.Fireball);
    EXPECT_FALSE(game.Magnet);
    EXPECT_EQ(game.Bottom.width, 81);
    EXPECT_EQ(game.BallDY, 7);
    EXPECT_EQ(game.BallDX, -4);                        // the horizontal speed is kept
    EXPECT_EQ(game.Ball, (Rect{100, 300, 20, 20}));    // the ball waits for the paddle to move
    EXPECT_EQ(game.Score, 1234);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(game.wallSpeed(i), 4);

    game.launch();
    game.Bottom.width = 57;
    game.Bottom.x = 200;
    game.BallDX = -8;
    game.LabdaLeesett();
    EXPECT_EQ(game.Lives, 2);
    EXPECT_EQ(game.BallDX, 2);
    EXPECT_EQ(game.BallDY, 7);
    EXPECT_EQ(game.Bottom.width, 81);
    EXPECT_EQ(game.Ball, (Rect{230, 588, 20, 20}));
    EXPECT_EQ(game.levelNo(), 2);
    EXPECT_EQ(game.Score, 1234);
}

// --- extras, shield and guns ------------------------------------------------------------------

namespace {

// Scripted draws for the extras: each call takes the next value.
struct Script
{
    std::vector<int> values;
    std::size_t next = 0;
    int operator()(int n)
    {
        EXPECT_LT(next, values.size()) << "more draws than scripted";
        const int v = next < values.size() ? values[next++] : 0;
        EXPECT_LT(v, n);
        return v;
    }
};

// An extra of this kind falling onto the middle of the bottom paddle; one step catches it.
void dropOnPaddle(BrikettGame &game, Extra kind, int k = 0)
{
    FallingExtra &e = game.Extras[static_cast<std::size_t>(k)];
    e.kind = kind;
    e.visible = true;
    e.rect = {game.Bottom.x + 20, kBottomPaddleY - kExtraSize - 1, kExtraSize, kExtraSize};
}

int visibleBullets(const BrikettGame &game)
{
    int n = 0;
    for (const auto &group : game.Bullets)
        for (const Bullet &b : group)
            n += b.visible ? 1 : 0;
    return n;
}

} // namespace

TEST(BrikettExtras, EveryEffectWhenCaught)
{
    struct Case
    {
        const char *name;
        Extra kind;
        std::function<void(BrikettGame &)> before;
        std::function<void(const BrikettGame &)> check;
        std::vector<int> draws{};
        int extraPoints = 0;
    };
    const auto nothing = [](BrikettGame &) {};
    const std::vector<Case> cases = {
        {"extra ball", Extra::Elet, nothing, [](const BrikettGame &g) { EXPECT_EQ(g.Lives, 4); }},
        {"extra ball at five", Extra::Elet, [](BrikettGame &g) { g.Lives = 5; },
         [](const BrikettGame &g) { EXPECT_EQ(g.Lives, 5); }},
        {"fireball", Extra::TuzLabda, nothing, [](const BrikettGame &g) { EXPECT_TRUE(g.Fireball); }},
        {"bigger paddle", Extra::UtoNagyobb, nothing, [](const BrikettGame &g) {
             EXPECT_EQ(g.Bottom.width, 105);
             EXPECT_EQ(g.Top.width, 105);
         }},
        {"smaller paddle", Extra::UtoKisebb, nothing, [](const BrikettGame &g) {
             EXPECT_EQ(g.Bottom.width, 57);
             EXPECT_EQ(g.Top.width, 57);
         }},
        {"faster ball", Extra::GyorsabbLabda, nothing, [](const BrikettGame &g) { EXPECT_EQ(g.BallDY, 11); }},
        {"slower ball", Extra::LassabbLabda, nothing, [](const BrikettGame &g) { EXPECT_EQ(g.BallDY, 4); }},
        {"dynamite", Extra::Dinamit, [](BrikettGame &g) { g.brick(2) = {true, {300, 200, 57, 24}, kBlack, kRed}; },
         [](const BrikettGame &g) {
             EXPECT_EQ(g.brick(2).begin, kBlack);
             EXPECT_EQ(g.brick(2).end, kOrange);
             EXPECT_EQ(kindOf(g.brick(2).end), Kind::Ordinary);
         }},
        {"next level", Extra::Palyavaltas, nothing, [](const BrikettGame &g) {
             EXPECT_EQ(g.levelNo(), 2);
             EXPECT_EQ(g.visibleBricks(), atLevel(2).visibleBricks());
         }},
        {"shield", Extra::Pajzs, nothing, [](const BrikettGame &g) {
             EXPECT_TRUE(g.BottomShieldShown);
             EXPECT_FALSE(g.TopShieldShown); // no top paddle on level 1
             EXPECT_TRUE(g.ShieldLabelShown);
             EXPECT_EQ(g.shieldText(), "30,0");
         }},
        {"shield with the top paddle", Extra::Pajzs, [](BrikettGame &g) { g.Top.visible = true; },
         [](const BrikettGame &g) { EXPECT_TRUE(g.TopShieldShown); }},
        {"extra points", Extra::Pont, nothing, [](const BrikettGame &) {}, {3}, 1000},
        {"lose a ball", Extra::Halal, nothing, [](const BrikettGame &g) {
             EXPECT_EQ(g.Lives, 2);
             EXPECT_FALSE(g.BallMoving);
             EXPECT_FALSE(g.GameTimerEnabled);
             EXPECT_FALSE(g.PauseEnabled);
             EXPECT_TRUE(g.GameRunning);
         }},
        {"magnet", Extra::Magnes, nothing, [](const BrikettGame &g) { EXPECT_TRUE(g.Magnet); }},
        {"guns", Extra::Loves, nothing, [](const BrikettGame &g) {
             EXPECT_TRUE(g.ShootMode);
             EXPECT_EQ(g.Bottom.width, 81);
         }},
        {"random as the fireball", Extra::Random, nothing, [](const BrikettGame &g) { EXPECT_TRUE(g.Fireball); },
         {1}},
        {"random as extra points", Extra::Random, nothing, [](const BrikettGame &) {}, {9, 7}, 2000},
        {"random as random", Extra::Random, nothing, [](const BrikettGame &g) {
             EXPECT_EQ(g.Lives, 3);
             EXPECT_EQ(g.Bottom.width, 81);
             EXPECT_EQ(g.BallDY, 7);
             EXPECT_FALSE(g.Fireball || g.Magnet || g.ShootMode || g.BottomShieldShown);
         }, {13}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BrikettGame game = emptyField();
        Script script{c.draws};
        game.Draw = std::ref(script);
        game.mouseMoved(300);
        game.launch();
        game.Ball = {400, 300, 20, 20};
        game.Score = 1000;
        game.ScoreLabel = BrikettGame::formatScore(1000);
        c.before(game);
        dropOnPaddle(game, c.kind, 4);
        game.extraStep();
        EXPECT_FALSE(game.Extras[4].visible);
        EXPECT_EQ(game.Score, 1000 + 150 + c.extraPoints);
        // The catch shows its 150 at once; the extra points wait for the next game tick.
        if (c.kind != Extra::Palyavaltas) {
            EXPECT_EQ(game.ScoreLabel, "000000001150");
        }
        EXPECT_EQ(script.next, c.draws.size());
        c.check(game);
    }
}

TEST(BrikettExtras, SpeedAndPaddleWidthSteps)
{
    struct Step
    {
        Extra kind;
        int before;
        int after;
    } speeds[] = {
        {Extra::GyorsabbLabda, 4, 7},   {Extra::GyorsabbLabda, 7, 11},  {Extra::GyorsabbLabda, 11, 11},
        {Extra::GyorsabbLabda, -4, -7}, {Extra::GyorsabbLabda, -7, -11}, {Extra::GyorsabbLabda, -11, -11},
        {Extra::LassabbLabda, 11, 7},   {Extra::LassabbLabda, 7, 4},    {Extra::LassabbLabda, 4, 4},
        {Extra::LassabbLabda, -11, -7}, {Extra::LassabbLabda, -7, -4},  {Extra::LassabbLabda, -4, -4},
    };
    for (const Step &s : speeds) {
        BrikettGame game = emptyField();
        game.BallDY = s.before;
        game.applyExtra(s.kind);
        EXPECT_EQ(game.BallDY, s.after) << static_cast<int>(s.kind) << " from " << s.before;
    }

    // The paddles are drawn from their width and the guns: a width step keeps the guns on.
    struct Width
    {
        Extra kind;
        int before;
        bool shooting;
        int after;
    } widths[] = {
        {Extra::UtoKisebb, 81, false, 57},   {Extra::UtoKisebb, 81, true, 57},
        {Extra::UtoKisebb, 57, true, 57},    {Extra::UtoKisebb, 105, false, 81},
        {Extra::UtoKisebb, 129, true, 105},  {Extra::UtoNagyobb, 57, false, 81},
        {Extra::UtoNagyobb, 81, true, 105},  {Extra::UtoNagyobb, 105, true, 129},
        {Extra::UtoNagyobb, 129, false, 129},
    };
    for (const Width &w : widths) {
        BrikettGame game = emptyField();
        game.Bottom.width = game.Top.width = w.before;
        game.ShootMode = w.shooting;
        game.applyExtra(w.kind);
        EXPECT_EQ(game.Bottom.width, w.after) << w.before;
        EXPECT_EQ(game.Top.width, w.after) << w.before;
        EXPECT_EQ(game.ShootMode, w.shooting) << w.before;
    }
    // The guns keep the width the paddle has; the ball loss takes both back to the plain 81.
    BrikettGame game = emptyField();
    game.Bottom.width = game.Top.width = 129;
    game.applyExtra(Extra::Loves);
    EXPECT_TRUE(game.ShootMode);
    EXPECT_EQ(game.Bottom.width, 129);
    game.LabdaLeesett();
    EXPECT_FALSE(game.ShootMode);
    EXPECT_EQ(game.Bottom.width, 81);
    EXPECT_EQ(game.Top.width, 81);
}

TEST(BrikettExtras, ReleaseFallAndMiss)
{
    BrikettGame game(5);
    game.newGame();
    const int slot = game.carriers()[2];
    const Rect r = game.brick(slot).rect;
    Script script{{6}};
    game.Draw = std::ref(script);
    std::vector<int> released;
    game.OnExtraReleased = [&](int k) { released.push_back(k); };
    EXPECT_FALSE(game.ExtraTimerEnabled);
    game.launch();
    game.Ball = {r.x + 10, r.y + r.h - 3, 20, 20};
    game.BallDX = 0;
    game.BallDY = 0;
    game.tick();
    EXPECT_EQ(released, std::vector<int>{2});
    EXPECT_TRUE(game.ExtraTimerEnabled);
    EXPECT_FALSE(game.brick(slot).visible); // the touch that releases also breaks the carrier
    const FallingExtra &e = game.Extras[2];
    EXPECT_TRUE(e.visible);
    EXPECT_EQ(e.kind, Extra::Dinamit);
    EXPECT_EQ(e.rect, (Rect{r.x + 28, r.y - r.h, kExtraSize, kExtraSize}));

    // Far from the paddle it falls out of the window and is gone; nothing is caught.
    game.Bottom.x = r.x + 28 > 400 ? 0 : 700;
    const std::int32_t score = game.Score;
    game.Ball = {400, 300, 20, 20};
    for (int i = 0; i < 400 && e.visible; ++i) {
        const int y = e.rect.y;
        game.extraStep();
        if (e.visible) {
            EXPECT_EQ(e.rect.y, y + 2);
        }
    }
    EXPECT_FALSE(e.visible);
    EXPECT_EQ(game.Score, score);
    EXPECT_EQ(game.levelNo(), 1);

    // A falling extra is hidden by the ball loss and by the level switch.
    dropOnPaddle(game, Extra::Elet, 0);
    game.Extras[0].rect.y = 200;
    game.LabdaLeesett();
    EXPECT_FALSE(game.Extras[0].visible);
    dropOnPaddle(game, Extra::Elet, 0);
    game.Extras[0].rect.y = 200;
    game.LevelChange();
    EXPECT_FALSE(game.Extras[0].visible);
}

TEST(BrikettExtras, DynamiteMakesMovingRedBricksBreakable)
{
    int tested = 0;
    for (const MovingBrick &m : movingBricks()) {
        BrikettGame game = atLevel(m.level);
        if (game.brick(m.slot).end != kRed)
            continue;
        SCOPED_TRACE("level " + std::to_string(m.level) + " slot " + std::to_string(m.slot));
        ++tested;
        game.GameRunning = true;
        game.applyExtra(Extra::Dinamit);
        for (int slot = 1; slot <= kSlots; ++slot)
            EXPECT_NE(game.brick(slot).end, kRed);
        for (int i = 0; i < 5; ++i)
            game.movingStep();
        const Rect r = game.brick(m.slot).rect;
        EXPECT_NE(r.x, m.startX); // it still moves
        game.launch();
        game.Ball = {r.x + 18, r.y + r.h - 2, 20, 20};
        game.BallDX = 0;
        game.BallDY = 0;
        const std::int32_t score = game.Score;
        game.tick();
        EXPECT_FALSE(game.brick(m.slot).visible);
        EXPECT_GE(game.Score, score + 500);
    }
    EXPECT_GT(tested, 0);
}

TEST(BrikettExtras, LoseABallWithNoSpareEndsTheGameAfterTheNextLaunch)
{
    BrikettGame game = emptyField();
    game.Lives = 0;
    game.mouseMoved(300);
    game.launch();
    game.Ball = {400, 300, 20, 20};
    dropOnPaddle(game, Extra::Halal);
    game.extraStep();
    EXPECT_EQ(game.Lives, -1);
    EXPECT_TRUE(game.GameRunning); // not yet: the loss came outside a game tick
    EXPECT_FALSE(game.GameTimerEnabled);
    EXPECT_FALSE(game.BallMoving);
    game.mouseMoved(320); // the player moves and launches again
    EXPECT_TRUE(game.GameRunning);
    ASSERT_TRUE(game.launch());
    const TickResult r = game.tick();
    EXPECT_TRUE(r.gameOver);
    EXPECT_FALSE(game.GameRunning);
}

TEST(BrikettShield, CountdownLabelAndBounce)
{
    BrikettGame game = emptyField();
    game.applyExtra(Extra::Pajzs);
    std::vector<std::string> texts;
    int steps = 0;
    while (game.BottomShieldShown && steps < 400) {
        game.shieldStep();
        ++steps;
        texts.push_back(game.shieldText());
        if (steps == 200) {
            EXPECT_EQ(game.shieldText(), "10,0");
        }
        if (steps == 201) {
            EXPECT_EQ(game.shieldText(), "9,9");
        }
    }
    EXPECT_EQ(steps, 300);
    EXPECT_EQ(texts.front(), "29,9");
    EXPECT_EQ(texts[298], "0,1");
    EXPECT_FALSE(game.ShieldLabelShown);
    EXPECT_FALSE(game.TopShieldShown);

    // A second shield restarts at 30.0; the bottom shield sends a falling ball back up, even
    // beside the paddle.
    game.applyExtra(Extra::Pajzs);
    for (int i = 0; i < 50; ++i)
        game.shieldStep();
    game.applyExtra(Extra::Pajzs);
    EXPECT_EQ(game.shieldText(), "30,0");
    game.mouseMoved(0);
    game.launch();
    game.Ball = {600, 585, 20, 20};
    game.BallDY = -7;
    game.tick();
    EXPECT_EQ(game.BallDY, 7);
    EXPECT_EQ(game.Lives, 3);
    // Nothing counts while no shield is up.
    game.LabdaLeesett();
    game.shieldStep();
    EXPECT_EQ(game.shieldText(), "30,0");
}

TEST(BrikettGuns, TwoBulletsPerShotOnLevelsOneToFifteenAndFourAfter)
{
    for (int level : {1, 15, 16, 30}) {
        SCOPED_TRACE(level);
        BrikettGame game(3);
        game.newGame();
        game.setLevelNo(level - 1);
        game.LevelChange();
        game.Bottom.x = game.Top.x = 200;
        EXPECT_FALSE(game.fire()); // no guns yet
        game.applyExtra(Extra::Loves);
        ASSERT_TRUE(game.fire());
        EXPECT_EQ(game.ShotSlot, 1);
        EXPECT_EQ(visibleBullets(game), level <= 15 ? 2 : 4);
        EXPECT_EQ(game.Bullets[AlulBal][0].rect, (Rect{208, 583, 8, 24}));
        EXPECT_EQ(game.Bullets[AlulJobb][0].rect, (Rect{264, 583, 8, 24}));
        if (level > 15) {
            EXPECT_EQ(game.Bullets[FelulBal][0].rect, (Rect{208, 25, 8, 24}));
            EXPECT_EQ(game.Bullets[FelulJobb][0].rect, (Rect{264, 25, 8, 24}));
        }
    }
}

TEST(BrikettGuns, ShotsReuseThirtySlotsAndBulletsFlyAndBreak)
{
    BrikettGame game = emptyField();
    game.mouseMoved(100);
    game.applyExtra(Extra::Loves);
    for (int i = 0; i < 30; ++i)
        game.fire();
    EXPECT_EQ(game.ShotSlot, 30);
    EXPECT_EQ(visibleBullets(game), 60);
    game.shootStep();
    EXPECT_EQ(game.Bullets[AlulBal][0].rect.y, 575);
    game.mouseMoved(400);
    game.fire(); // the first slot again: its bullets go back to the paddle
    EXPECT_EQ(game.ShotSlot, 1);
    EXPECT_EQ(game.Bullets[AlulBal][0].rect, (Rect{408, 583, 8, 24}));
    EXPECT_EQ(visibleBullets(game), 60);

    // What the bullets meet, with the carrier's extra not released.
    struct Case
    {
        Rgb end;
        bool brickBroken;
        int points;
    } cases[] = {{kRed, false, 0}, {kYellow, true, 300}, {kGrey, true, 300}, {kAqua, true, 300}};
    for (const Case &c : cases) {
        BrikettGame g(9);
        g.newGame();
        for (int slot = 1; slot <= kSlots; ++slot)
            g.brick(slot).visible = false;
        const int slot = g.carriers()[0];
        g.brick(slot) = {true, {300, 300, 57, 24}, kBlack, c.end};
        g.brick(slot == 1 ? 2 : 1) = {true, {0, 100, 57, 24}, kBlack, kAqua}; // keeps the level
        g.mouseMoved(290);
        g.applyExtra(Extra::Loves);
        g.fire(); // bullets at x 298 and 354 on the paddle row
        const std::int32_t score = g.Score;
        for (int i = 0; i < 80; ++i)
            g.shootStep();
        EXPECT_EQ(g.brick(slot).visible, !c.brickBroken) << std::hex << c.end;
        EXPECT_EQ(g.Score, score + c.points) << std::hex << c.end;
        EXPECT_FALSE(g.Bullets[AlulBal][0].visible);
        EXPECT_FALSE(g.Extras[0].visible);
        if (c.brickBroken) {
            EXPECT_EQ(g.ScoreLabel, BrikettGame::formatScore(score + c.points));
        }
    }

    // The ball loss clears the guns and the bullets.
    game.LabdaLeesett();
    EXPECT_FALSE(game.ShootMode);
    EXPECT_EQ(game.ShotSlot, 0);
    EXPECT_EQ(visibleBullets(game), 0);
}
