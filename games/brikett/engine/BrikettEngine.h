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
// The shield countdown ticks in tenths of a second.
constexpr int kShieldTickMs = 100;

constexpr int kExtraSize = 25;
constexpr int kShieldWidth = 841;
constexpr int kShotCount = 30;
constexpr int kBulletWidth = 8;
constexpr int kBulletHeight = 24;
constexpr int kMaxLives = 5;
constexpr int kShieldStartTenths = 300; // 30.0 seconds

using Rgb = std::uint32_t;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kGrey = 0x808080;
constexpr Rgb kNavy = 0x000080;
constexpr Rgb kAqua = 0x00FFFF;
constexpr Rgb kBlack = 0x000000;
constexpr Rgb kSilver = 0xC0C0C0;
constexpr Rgb kOrange = 0xFF8000;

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

// The fourteen kinds of extra a carrier brick drops, numbered as they are drawn (1 .. 14).
enum class Extra {
    Elet = 1,      // extra ball
    TuzLabda,      // fireball
    UtoNagyobb,    // bigger paddle
    UtoKisebb,     // smaller paddle
    GyorsabbLabda, // faster ball
    LassabbLabda,  // slower ball
    Dinamit,       // dynamite: red bricks become ordinary
    Palyavaltas,   // next level
    Pajzs,         // shield
    Pont,          // extra points
    Halal,         // lose a ball
    Magnes,        // magnet
    Loves,         // guns
    Random,        // one of the fourteen, drawn when caught
};
constexpr int kExtraKinds = 14;

// The extra-points kind adds one of these.
constexpr std::array<int, 8> kExtraPoints{250, 500, 750, 1000, 1250, 1500, 1750, 2000};

struct FallingExtra
{
    bool visible = false;
    Rect rect{0, 0, kExtraSize, kExtraSize};
    Extra kind = Extra::Elet;
};

// The four bullet groups: the left and right gun of the bottom paddle fire up, those of the top
// paddle fire down.
enum BulletGroup { AlulBal, AlulJobb, FelulBal, FelulJobb };
constexpr int kBulletGroups = 4;

struct Bullet
{
    bool visible = false;
    Rect rect{0, 0, kBulletWidth, kBulletHeight};
};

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

    // --- extras, shield and guns (BrikettExtras.cpp) ----------------------------------------
    // The carrier at position k (0-based) of the carrier list drops its extra.
    void releaseExtra(int k);
    // One step of the falling extras: each falls 2 pixels; the bottom paddle catches it.
    void extraStep();
    // What catching an extra of this kind does, after the 150 points of the catch.
    void applyExtra(Extra kind);
    // One tenth of a second of the shield countdown.
    void shieldStep();
    // A click or Space/Enter while the guns are on: one shot. True when it fired.
    bool fire();
    // One step of the bullets: they fly while the guns are on and break what they touch.
    void shootStep();

    // The countdown label: "29,9" down to "0,1".
    std::string shieldText() const;
    double shieldTime() const { return ShieldTenths / 10.0; }

    // Mouse steering: the paddles' left edge follows the cursor's client x, kept on the field
    // at both ends.
    void mouseMoved(int x);
    // Keyboard steering.
    void keyDown(KeyDirection direction);
    void keyUp() { m_keyDirection = KeyDirection::None; }
    void keyboardStep();

    // The state the rules read and write. Public as plain data: the window draws from it and
    // the extras (BrikettExtras.cpp) set magnet, shields and fireball.
    bool GameRunning = false;
    bool BallMoving = false;
    int BallDX = 2;
    int BallDY = 7;
    std::int32_t Score = 0;
    int Lives = kStartLives;
    bool TickIdle = true;
    bool HorizontalBounce = false;
    // Whether the game tick should run: the rules set and clear it, and the window's timer
    // follows it after every step it runs.
    bool GameTimerEnabled = false;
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

    // Extras, shield and guns.
    std::array<FallingExtra, kCarrierCount> Extras{};
    bool ExtraTimerEnabled = false; // from the first release on
    // The shield time in tenths of a second: counting in whole tenths keeps the label exact and
    // ends the shield on the 300th step, which repeated subtraction of 0.1 would not.
    int ShieldTenths = kShieldStartTenths;
    bool ShieldLabelShown = false; // the countdown label and the shield icon
    bool ShootMode = false;
    int ShotSlot = 0;
    std::array<std::array<Bullet, kShotCount>, kBulletGroups> Bullets{};

    // Extra k (0-based position in the carrier list) released by a touched carrier brick.
    std::function<void(int)> OnExtraReleased;
    // Draws a number below n for the extras; the game's own generator when unset (tests script it).
    std::function<int(int)> Draw;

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
    // Extras, shield and guns (BrikettExtras.cpp): the draws and the resets the ball loss, the
    // level switch and the new game share.
    int draw(int n);
    void shootingOff();
    void hideExtras();
    void hideBullets();
    void hideShields();
    void setPaddleWidth(int width);

    std::array<Brick, kSlots> m_bricks{};
    std::array<Strips, kSlots> m_strips{};
    std::array<int, kCarrierCount> m_carriers{};
    std::array<int, 4> m_wallSpeed{4, 4, 4, 4};
    int m_levelNo = 0;
    KeyDirection m_keyDirection = KeyDirection::None;
    KRandom m_random;
};

} // namespace brikett
