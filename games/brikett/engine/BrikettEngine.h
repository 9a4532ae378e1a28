#pragma once
#include "BrikettLevels.h"
#include "core/Random.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace brikett {

// Playfield: the window's client area, origin top-left, y downwards.
constexpr int kFieldWidth = 837;
constexpr int kFieldHeight = 663;
// The rules bounce the ball and stop the paddle against the window's outer width, which is the
// client width plus a 4-pixel frame border on each side.
constexpr int kFrameBorder = 4;
constexpr int kOuterWidth = kFieldWidth + 2 * kFrameBorder; // 845

constexpr int kSlots = 285;
constexpr int kColumns = 15;
constexpr int kBrickWidth = 57;
constexpr int kBrickHeight = 24;
constexpr int kCarrierCount = 10;

constexpr int kBallSize = 20;
constexpr int kPaddleHeight = 25;
constexpr int kBottomPaddleY = 608;
constexpr int kTopPaddleY = 0;
constexpr int kNormalPaddle = 81;
constexpr int kStartLives = 3;

// The fixed tick of the game, the moving bricks and the keyboard steering, in milliseconds.
constexpr int kTickMs = 16;

using Rgb = std::uint32_t;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kGrey = 0x808080;
constexpr Rgb kNavy = 0x000080;
constexpr Rgb kAqua = 0x00FFFF;
constexpr Rgb kBlack = 0x000000;
constexpr Rgb kSilver = 0xC0C0C0;

struct Rect
{
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const Rect &) const = default;
};

// Edges that touch count as overlap.
bool overlaps(const Rect &a, const Rect &b);

enum class Kind { Indestructible, Yellow, Grey, Ordinary };
// A brick's kind is carried by its end colour.
Kind kindOf(Rgb endColour);

struct Brick
{
    bool visible = false;
    Rect rect;
    Rgb begin = kNavy;
    Rgb end = kAqua;
    bool standard() const { return begin == kNavy && end == kAqua; }
};

// The four thin rectangles of a slot that decide which way the ball bounces off it.
struct Strips
{
    Rect top, bottom, left, right;
};

struct Paddle
{
    int x = 0;
    int y = 0;
    int width = kNormalPaddle;
    bool visible = false;
    Rect rect() const { return {x, y, width, kPaddleHeight}; }
};

enum class KeyDirection { None, Left, Right }; // "semmi", "balra", "jobbra"

// What a game tick did, for the window to follow up (repaint, the new-record dialog).
struct TickResult
{
    bool ran = false;
    bool ballLost = false;
    bool levelChanged = false;
    bool gameOver = false;
};

// The brick-breaker's rules: 285 brick slots, the thirty levels, the ball, the two paddles and
// the game tick, all in integer pixels. The window owns the timers and calls in.
class BrikettGame
{
public:
    explicit BrikettGame(std::uint32_t seed = 0);

    // --- the field -------------------------------------------------------------------------
    static Rect homeRect(int slot); // slot 1 .. 285
    const Brick &brick(int slot) const { return m_bricks[idx(slot)]; }
    Brick &brick(int slot) { return m_bricks[idx(slot)]; }
    const Strips &strips(int slot) const { return m_strips[idx(slot)]; }
    int visibleBricks() const;

    int levelNo() const { return m_levelNo; }
    void setLevelNo(int level) { m_levelNo = level; }
    const std::array<int, kCarrierCount> &carriers() const { return m_carriers; }
    int wallSpeed(int which) const { return m_wallSpeed[static_cast<std::size_t>(which)]; }

    // Places a slot's four collision strips on its rectangle.
    void placeStrips(int slot);
    // Ends the current level and builds the next one (30 is followed by 1).
    void LevelChange();
    // One step of the moving bricks (a no-op unless a game runs).
    void movingStep();
    // Whether the current level is cleared for the ball in play.
    bool levelCleared() const;

    // --- the game ---------------------------------------------------------------------------
    void newGame();
    TickResult tick();
    void LabdaLeesett();
    void GameOver();
    // A click or Space/Enter: launches a resting ball. True when it did.
    bool launch();

    // Mouse steering: the paddles' left edge follows the cursor's client x.
    void mouseMoved(int x);
    // Keyboard steering.
    void keyDown(KeyDirection direction);
    void keyUp() { m_keyDirection = KeyDirection::None; }
    void keyboardStep();

    // The state the rules read and write. Public as plain data: the window draws from it and
    // the extras of the next part set magnet, shields and fireball.
    bool GameRunning = false;
    bool BallMoving = false;
    int BallDX = 2;
    int BallDY = 7;
    std::int32_t Score = 0;
    int Lives = kStartLives;
    bool TickIdle = true;
    bool HorizontalBounce = false;
    bool GameTimerEnabled = false; // the game tick runs only while this is set
    bool PauseEnabled = false;     // "Megállítás"
    bool Fireball = false;
    bool Magnet = false;
    int MagnetOffset = 0;
    bool BottomShieldShown = false;
    bool TopShieldShown = false;
    Rect BottomShield;
    Rect TopShield;
    Rect Ball{0, 0, kBallSize, kBallSize};
    Paddle Bottom;
    Paddle Top;
    std::string ScoreLabel = "000000000000";

    // Extra k (0-based position in the carrier list) released by a touched carrier brick.
    std::function<void(int)> OnExtraReleased;

    KeyDirection keyDirection() const { return m_keyDirection; }
    int ballCentre() const { return Ball.x + kBallSize / 2; }
    static std::string formatScore(std::int32_t score);
    // BallDX a paddle gives the ball for d = ball centre - paddle x (nullopt-like: returns
    // false when d lies in no zone).
    static bool paddleZone(int width, bool topPaddle, int d, int &dx);

private:
    static std::size_t idx(int slot) { return static_cast<std::size_t>(slot - 1); }
    void resetField();
    void buildLevel(int level);
    void chooseCarriers();
    void bouncePaddle(const Paddle &paddle, bool top);
    void hitBricks();
    void restBallOnPaddle();
    void placeRestingBall();
    void resetPaddles();

    std::array<Brick, kSlots> m_bricks{};
    std::array<Strips, kSlots> m_strips{};
    std::array<int, kCarrierCount> m_carriers{};
    std::array<int, 4> m_wallSpeed{4, 4, 4, 4};
    int m_levelNo = 0;
    KeyDirection m_keyDirection = KeyDirection::None;
    KRandom m_random;
};

} // namespace brikett
