/*
 * The brick-breaker's rules in integer pixels: the touch test, brick kinds read from the end
 * colour, the field and level setup, the paddle bounce zones and the game tick. The window calls
 * tick, movingStep and keyboardStep from its timers and the mouse and key handlers between them.
 * Each tick moves the ball, bounces it off walls, shields and paddles, takes a ball on a miss
 * (LabdaLeesett), runs the brick pass and then checks whether the level is cleared (LevelChange).
 * LevelChange must reset the field, build the layout, place the strips and only then choose
 * carriers, because each step reads what the one before it left.
 */
#include "BrikettEngine.h"

#include <cstdlib>
#include <vector>

namespace brikett {

bool overlaps(const Rect &a, const Rect &b)
{
    // The comparisons are strict, so touching edges overlap: a at x 0 with w 20 and b at x 20
    // overlap, because 0 + 20 < 20 is false.
    return !(a.y + a.h < b.y || b.y + b.h < a.y || a.x + a.w < b.x || b.x + b.w < a.x);
}

// Any colour not listed counts as ordinary, including aqua, the silver of a hit grey brick and the
// orange that dynamite leaves.
Kind kindOf(Rgb endColour)
{
    switch (endColour) {
    case kRed:
        return Kind::Indestructible;
    case kYellow:
        return Kind::Yellow;
    case kGrey:
        return Kind::Grey;
    default:
        return Kind::Ordinary;
    }
}

// No level is built here and m_levelNo stays 0; the strips sit on the home rectangles until
// newGame.
BrikettGame::BrikettGame(std::uint32_t seed) : m_random(seed)
{
    resetField();
    for (int slot = 1; slot <= kSlots; ++slot)
        placeStrips(slot);
    resetPaddles();
    BottomShield = {0, kBottomPaddleY, kShieldWidth, kPaddleHeight};
    TopShield = {0, kTopPaddleY, kShieldWidth, kPaddleHeight};
}

Rect BrikettGame::homeRect(int slot)
{
    // Slots are 1-based in rows of 15. Slot 17 gives c 1 and r 1, so x 56 and y 119. The 56 and 23
    // pitches are one pixel less than the brick size, so neighbours share an edge.
    const int c = (slot - 1) % kColumns;
    const int r = (slot - 1) / kColumns;
    return {56 * c, 96 + 23 * r, kBrickWidth, kBrickHeight};
}

int BrikettGame::visibleBricks() const
{
    int n = 0;
    for (const Brick &b : m_bricks)
        n += b.visible ? 1 : 0;
    return n;
}

std::string BrikettGame::formatScore(std::int32_t score)
{
    std::string text = std::to_string(score);
    // Scores shorter than 12 digits are left-padded with zeros, and longer text is kept as it is.
    if (text.size() < 12)
        text.insert(0, 12 - text.size(), '0');
    return text;
}

bool BrikettGame::paddleZone(int width, bool topPaddle, int d, int &dx)
{
    // Last d of each zone, left to right, by width class.
    static constexpr int k57[8] = {7, 14, 21, 28, 36, 43, 50, 55};
    static constexpr int k81[8] = {10, 19, 30, 39, 50, 60, 70, 81};
    static constexpr int k105[8] = {13, 26, 39, 52, 67, 80, 93, 105};
    static constexpr int k129Bottom[8] = {16, 32, 48, 64, 80, 95, 112, 129};
    static constexpr int k129Top[8] = {16, 32, 48, 64, 80, 96, 112, 129};
    static constexpr int kDx[8] = {-8, -4, -2, -1, 1, 2, 4, 8};
    // The zones cover d from 0 up to the paddle width. Width 81 with d 35 passes ends 10, 19 and
    // 30 and stops at 39 (i = 3), giving dx -1. A negative d, a d past the last end or an unknown
    // width returns false and leaves dx untouched.
    const int *ends = nullptr;
    switch (width) {
    case 57:
        ends = k57;
        break;
    case 81:
        ends = k81;
        break;
    case 105:
        ends = k105;
        break;
    case 129:
        ends = topPaddle ? k129Top : k129Bottom;
        break;
    default:
        return false;
    }
    if (d < 0)
        return false;
    for (int i = 0; i < 8; ++i) {
        if (d <= ends[i]) {
            dx = kDx[i];
            return true;
        }
    }
    return false;
}

// --- the field ----------------------------------------------------------------------------------

void BrikettGame::resetField()
{
    // Each slot is hidden, given the standard colours and put back on its home rectangle, so
    // bricks the next layout leaves out stay hidden.
    for (int slot = 1; slot <= kSlots; ++slot) {
        Brick &b = brick(slot);
        b.visible = false;
        b.begin = kNavy;
        b.end = kAqua;
        b.rect = homeRect(slot);
    }
}

void BrikettGame::placeStrips(int slot)
{
    const Rect &r = brick(slot).rect;
    Strips &s = m_strips[idx(slot)];
    s.top = {r.x, r.y, kBrickWidth, 1};
    s.bottom = {r.x, r.y + r.h - 1, kBrickWidth, 1};
    // The side strips are 8 pixels tall and start 8 below the top, covering the middle third of
    // the 24-pixel brick.
    s.left = {r.x, r.y + 8, 1, 8};
    s.right = {r.x + r.w - 1, r.y + 8, 1, 8};
}

void BrikettGame::buildLevel(int level)
{
    const LevelLayout &layout = levelLayout(level);
    for (std::size_t line = 0; line < layout.rows.size(); ++line) {
        const std::string_view cells = layout.rows[line];
        for (int c = 0; c < kColumns && c < static_cast<int>(cells.size()); ++c) {
            const char cell = cells[static_cast<std::size_t>(c)];
            if (cell == '.')
                continue;
            const int slot = layout.firstSlot + static_cast<int>(line) * kColumns + c;
            if (slot < 1 || slot > kSlots)
                continue;
            Brick &b = brick(slot);
            b.visible = true;
            b.rect.x = 56 * c + layout.shift;
            b.rect.y = layout.y + 23 * static_cast<int>(line);
            switch (cell) {
            case 'N':
                b.begin = kNavy;
                b.end = kAqua;
                break;
            case 'R':
                b.begin = kBlack;
                b.end = kRed;
                break;
            case 'Y':
                b.begin = kBlack;
                b.end = kYellow;
                break;
            case 'G':
                b.begin = kBlack;
                b.end = kGrey;
                break;
            default:
                b.begin = kBlack;
                b.end = decorativeColour(level, static_cast<int>(line));
                break;
            }
        }
    }
    // These offsets add to the x just set from the row, and moving bricks then overwrite their own
    // x with startX.
    if (level == 13) {
        for (const BrickMove &m : level13Moves())
            brick(m.slot).rect.x += m.dx;
    }
    for (const MovingBrick &m : movingBricks()) {
        if (m.level == level)
            brick(m.slot).rect.x = m.startX;
    }
    Top.visible = layout.topPaddle;
}

void BrikettGame::chooseCarriers()
{
    // Only visible ordinary bricks can carry, so red, yellow and grey bricks never drop extras.
    std::vector<int> eligible;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const Brick &b = brick(slot);
        if (b.visible && kindOf(b.end) == Kind::Ordinary)
            eligible.push_back(slot);
    }
    // A partial shuffle: every eligible brick, the last one included, has the same chance, and
    // no slot is drawn twice. Every layout has far more than ten eligible bricks.
    const int n = static_cast<int>(eligible.size());
    for (int k = 0; k < kCarrierCount; ++k) {
        if (k >= n) {
            // Slot 0 marks an empty carrier, and releaseExtra ignores it.
            m_carriers[static_cast<std::size_t>(k)] = 0;
            continue;
        }
        // The pick comes from the unused tail k .. n-1, which is swapped to position k.
        const int pick = k + m_random.below(n - k);
        std::swap(eligible[static_cast<std::size_t>(k)], eligible[static_cast<std::size_t>(pick)]);
        m_carriers[static_cast<std::size_t>(k)] = eligible[static_cast<std::size_t>(k)];
    }
}

void BrikettGame::resetPaddles()
{
    Bottom.width = kNormalPaddle;
    Bottom.y = kBottomPaddleY;
    Top.width = kNormalPaddle;
    Top.y = kTopPaddleY;
    // The top paddle starts above the bottom one; the bottom paddle keeps its x.
    Top.x = Bottom.x;
}

void BrikettGame::LevelChange()
{
    // The field is reset before buildLevel so no brick of the old level survives. The strips are
    // placed after the build because the layout moves bricks. Carriers come last because they need
    // the final visibility and colours. Top.visible is cleared here and set again from the layout.
    shootingOff();
    PauseEnabled = false;
    ++m_levelNo;
    GameTimerEnabled = false;
    hideExtras();
    BallMoving = false;
    Top.visible = false;
    m_keyDirection = KeyDirection::None;
    Fireball = false;
    resetPaddles();
    BallDY = 7;
    hideShields();
    Magnet = false;
    resetField();
    hideBullets();
    m_wallSpeed = {4, 4, 4, 4};
    // This also wraps 30 to 1 and catches any value set through setLevelNo.
    if (m_levelNo > kLevelCount || m_levelNo < 1)
        m_levelNo = 1;
    buildLevel(m_levelNo);
    for (int slot = 1; slot <= kSlots; ++slot)
        placeStrips(slot);
    chooseCarriers();
}

void BrikettGame::movingStep()
{
    if (!GameRunning)
        return;
    // Bricks that share a speedVar share one speed entry, so one brick reversing reverses all of
    // them. A reversal needs x to hit turnA or turnB exactly, so turn points must lie on the
    // speed's grid from startX.
    for (const MovingBrick &m : movingBricks()) {
        if (m.level != m_levelNo)
            continue;
        Brick &b = brick(m.slot);
        if (!b.visible)
            continue;
        // The strips follow one step behind, and the side strips cover the brick's top.
        Strips &s = m_strips[idx(m.slot)];
        const Rect r = b.rect;
        s.top = {r.x, r.y, kBrickWidth, 1};
        s.bottom = {r.x, r.y + r.h - 1, kBrickWidth, 1};
        s.left = {r.x, r.y, 1, 8};
        s.right = {r.x + r.w - 1, r.y, 1, 8};
        int &speed = m_wallSpeed[static_cast<std::size_t>(m.speedVar)];
        b.rect.x += speed;
        if (b.rect.x == m.turnA || b.rect.x == m.turnB)
            speed = -speed;
    }
}

bool BrikettGame::levelCleared() const
{
    for (const Brick &b : m_bricks) {
        if (!b.visible)
            continue;
        // With a fireball any visible brick keeps the level going, since the fireball can break
        // red ones too. An empty field counts as cleared.
        if (Fireball || kindOf(b.end) != Kind::Indestructible)
            return false;
    }
    return true;
}

// --- the game -----------------------------------------------------------------------------------

void BrikettGame::newGame()
{
    // The score label is reset here and the ball is placed after LevelChange, which does not place
    // the ball itself.
    shootingOff();
    ShieldLabelShown = false;
    hideShields();
    Magnet = false;
    GameRunning = true;
    BallMoving = false;
    BallDX = 2;
    BallDY = 7;
    Score = 0;
    Lives = kStartLives;
    m_keyDirection = KeyDirection::None;
    ScoreLabel = formatScore(0);
    Bottom.visible = true;
    Bottom.x = (kFieldWidth - kNormalPaddle) / 2;
    // LevelChange increments this to level 1.
    m_levelNo = 0;
    LevelChange();
    restBallOnPaddle();
}

void BrikettGame::restBallOnPaddle()
{
    // A 20-pixel ball at x + 30 is centred on a normal 81-pixel paddle and sits just on top of it.
    Ball.x = Bottom.x + 30;
    Ball.y = Bottom.y - 20;
}

void BrikettGame::placeRestingBall()
{
    Top.x = Bottom.x;
    // A moving ball stays put. A resting magnet ball keeps the offset at which the paddle caught
    // it.
    if (BallMoving)
        return;
    if (Magnet)
        Ball.x = Bottom.x + MagnetOffset;
    else
        restBallOnPaddle();
}

void BrikettGame::bouncePaddle(const Paddle &paddle, bool top)
{
    // The magnet stops the ball at the offset where it was caught, and launch keeps the BallDX set
    // below.
    if (Magnet) {
        BallMoving = false;
        MagnetOffset = Ball.x - paddle.x;
    }
    const int cx = ballCentre();
    if (top) {
        // tick subtracts BallDY from y, so a positive value moves the ball up. The top paddle
        // sends it down and the bottom one sends it up.
        BallDY = -std::abs(BallDY);
        if (cx < paddle.x)
            BallDX = -12;
        if (cx > paddle.x + paddle.width)
            BallDX = 12;
    } else {
        BallDY = std::abs(BallDY);
        // Edge hits give a steep angle. Width 81 with cx at x - 3 gives d -3, which is in no zone,
        // so -10 stays. With cx at x + 81, d is 81, which is still the last zone, so dx becomes 8.
        if (cx < paddle.x && BallDX > 0)
            BallDX = -10;
        if (cx > paddle.x + paddle.width && BallDX < 0)
            BallDX = 10;
    }
    int dx = 0;
    if (paddleZone(paddle.width, top, cx - paddle.x, dx))
        BallDX = dx;
}

void BrikettGame::hitBricks()
{
    // Carriers release their extra on every touch, before any brick is hit.
    for (int slot = 1; slot <= kSlots; ++slot) {
        const Brick &b = brick(slot);
        if (!b.visible || !overlaps(b.rect, Ball))
            continue;
        for (int k = 0; k < kCarrierCount; ++k) {
            if (m_carriers[static_cast<std::size_t>(k)] == slot)
                releaseExtra(k);
        }
    }
    const int cx = ballCentre();
    for (int slot = 1; slot <= kSlots; ++slot) {
        Brick &b = brick(slot);
        if (!b.visible || !overlaps(b.rect, Ball))
            continue;
        // A fireball breaks any kind, red included, and never bounces.
        if (Fireball) {
            b.visible = false;
            Score += 175;
            continue;
        }
        switch (kindOf(b.end)) {
        case Kind::Indestructible:
            break;
        case Kind::Yellow:
            b.begin = kNavy;
            b.end = kAqua;
            Score += 500;
            break;
        case Kind::Grey:
            b.begin = kBlack;
            b.end = kSilver;
            Score += 500;
            break;
        case Kind::Ordinary:
            b.visible = false;
            Score += 500;
            break;
        }
        const Strips &s = m_strips[idx(slot)];
        // The ball reverses sideways only when it is heading toward the brick's centre (x + 28,
        // half of 57). HorizontalBounce then blocks vertical bounces for this brick and all later
        // bricks in the same tick.
        if (overlaps(Ball, s.left) || overlaps(Ball, s.right)) {
            const int centre = b.rect.x + 28;
            if ((BallDX > 0 && cx < centre) || (BallDX < 0 && cx > centre)) {
                BallDX = -BallDX;
                HorizontalBounce = true;
            }
        }
        if (!HorizontalBounce) {
            // Hitting the top strip sends the ball up and hitting the bottom strip sends it down.
            if (overlaps(Ball, s.top))
                BallDY = std::abs(BallDY);
            if (overlaps(Ball, s.bottom))
                BallDY = -std::abs(BallDY);
        }
    }
}

TickResult BrikettGame::tick()
{
    TickResult result;
    // TickIdle keeps a tick from starting while another is still running; such a call returns ran
    // false.
    if (!TickIdle)
        return result;
    result.ran = true;
    TickIdle = false;
    HorizontalBounce = false;
    const int livesBefore = Lives;

    if (BallMoving) {
        Ball.y -= BallDY;
        Ball.x += BallDX;
    }
    // With the top paddle shown there is no ceiling, and a ball leaving above is lost.
    if (!Top.visible && Ball.y <= 0)
        BallDY = -BallDY;
    if (Ball.x <= 0 && BallDX < 0)
        BallDX = -BallDX;
    if (BottomShieldShown && overlaps(BottomShield, Ball))
        BallDY = std::abs(BallDY);
    if (TopShieldShown && overlaps(TopShield, Ball))
        BallDY = -std::abs(BallDY);
    // The right wall is the outer width, 845, not the 837 field.
    if (Ball.x + kBallSize >= kOuterWidth && BallDX > 0)
        BallDX = -BallDX;
    if (overlaps(Bottom.rect(), Ball))
        bouncePaddle(Bottom, false);
    if (Top.visible && overlaps(Top.rect(), Ball))
        bouncePaddle(Top, true);
    // A ball is lost once its top passes the bottom paddle's bottom edge (633), or, with a top
    // paddle, once its bottom is above y 0.
    if (Ball.y > Bottom.y + kPaddleHeight || (Top.visible && Ball.y + kBallSize < Top.y))
        LabdaLeesett();

    hitBricks();

    if (levelCleared()) {
        LevelChange();
        result.levelChanged = true;
    }
    const std::string text = formatScore(Score);
    if (ScoreLabel != text)
        ScoreLabel = text;
    result.ballLost = Lives < livesBefore;
    // Lives start at 3, so the fourth ball lost ends the game.
    if (Lives == -1) {
        GameOver();
        result.gameOver = true;
    }
    TickIdle = true;
    return result;
}

void BrikettGame::LabdaLeesett()
{
    // The bricks, level and score stay; the ball goes back to rest at speed 7, moving up, with
    // BallDX 2.
    --Lives;
    shootingOff();
    GameTimerEnabled = false;
    BallDY = 7;
    BallDX = 2;
    PauseEnabled = false;
    hideExtras();
    BallMoving = false;
    hideShields();
    Magnet = false;
    Fireball = false;
    resetPaddles();
    restBallOnPaddle();
    hideBullets();
}

void BrikettGame::GameOver()
{
    shootingOff();
    GameTimerEnabled = false;
    ShieldLabelShown = false;
    hideExtras();
    BallMoving = false;
    GameRunning = false;
    Bottom.visible = false;
    Top.visible = false;
    BallDY = 7;
    PauseEnabled = false;
    // Score and Lives are kept for the window to read after the game ends.
    for (Brick &b : m_bricks)
        b.visible = false;
}

bool BrikettGame::launch()
{
    // The call does nothing outside a game or while the ball is already moving.
    if (!GameRunning || BallMoving)
        return false;
    PauseEnabled = true;
    BallMoving = true;
    GameTimerEnabled = true;
    if (!Magnet)
        BallDX = 2;
    return true;
}

void BrikettGame::mouseMoved(int x)
{
    Bottom.x = x;
    // For width 81 the right limit is 845 - 81 - 8 = 756.
    if (Bottom.x > kOuterWidth - Bottom.width - 8)
        Bottom.x = kOuterWidth - Bottom.width - 8;
    // A mouse held down and dragged out of the window still reports its x, left of the field too.
    if (Bottom.x < 0)
        Bottom.x = 0;
    placeRestingBall();
}

void BrikettGame::keyDown(KeyDirection direction)
{
    // None leaves the current direction as it is; only keyUp clears it.
    if (direction != KeyDirection::None)
        m_keyDirection = direction;
    if (Bottom.x < 0)
        Bottom.x = 0;
    if (Bottom.x > kOuterWidth - Bottom.width - 8)
        Bottom.x = kOuterWidth - Bottom.width - 8;
    placeRestingBall();
}

void BrikettGame::keyboardStep()
{
    if (GameRunning) {
        if (m_keyDirection == KeyDirection::Left)
            Bottom.x -= 8;
        else if (m_keyDirection == KeyDirection::Right)
            Bottom.x += 8;
    }
    // For width 81, x 768 is past 764 and is set back to 754, and x 0 or less becomes 1.
    if (Bottom.x > kOuterWidth - Bottom.width)
        Bottom.x = kOuterWidth - Bottom.width - 10;
    if (Bottom.x <= 0)
        Bottom.x = 1;
    placeRestingBall();
}

} // namespace brikett
