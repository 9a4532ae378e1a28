// The extras, the shield and the guns: what a carrier brick drops, how it falls and what catching
// it does, the shield's countdown and the bullets. The game tick calls in here through the carrier
// pass (releaseExtra) and the loss and level switch (the hide and reset helpers); the window drives
// the rest from its own timers.
#include "BrikettEngine.h"

namespace brikett {

int BrikettGame::draw(int n)
{
    return Draw ? Draw(n) : m_random.below(n);
}

void BrikettGame::shootingOff()
{
    ShootMode = false;
    ShotSlot = 0;
}

void BrikettGame::hideExtras()
{
    for (FallingExtra &e : Extras)
        e.visible = false;
}

void BrikettGame::hideBullets()
{
    for (auto &group : Bullets)
        for (Bullet &b : group)
            b.visible = false;
}

// The shields go down together with their countdown, which starts at 30.0 again.
void BrikettGame::hideShields()
{
    BottomShieldShown = false;
    TopShieldShown = false;
    ShieldLabelShown = false;
    ShieldTenths = kShieldStartTenths;
}

void BrikettGame::setPaddleWidth(int width)
{
    Bottom.width = width;
    Top.width = width;
}

std::string BrikettGame::shieldText() const
{
    const int tenths = ShieldTenths < 0 ? 0 : ShieldTenths;
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

void BrikettGame::releaseExtra(int k)
{
    if (k < 0 || k >= kCarrierCount)
        return;
    const int slot = m_carriers[static_cast<std::size_t>(k)];
    if (slot < 1 || slot > kSlots)
        return;
    const Rect &r = brick(slot).rect;
    FallingExtra &e = Extras[static_cast<std::size_t>(k)];
    e.kind = static_cast<Extra>(1 + draw(kExtraKinds));
    e.rect = {r.x + 28, r.y - r.h, kExtraSize, kExtraSize};
    e.visible = true;
    ExtraTimerEnabled = true;
    if (OnExtraReleased)
        OnExtraReleased(k);
}

void BrikettGame::extraStep()
{
    for (FallingExtra &e : Extras) {
        if (!e.visible)
            continue;
        e.rect.y += 2;
        // Nothing below the window can be caught any more.
        if (e.rect.y > kFieldHeight) {
            e.visible = false;
            continue;
        }
        if (!Bottom.visible || !overlaps(e.rect, Bottom.rect()))
            continue;
        e.visible = false;
        Score += 150;
        ScoreLabel = formatScore(Score);
        applyExtra(e.kind);
    }
}

void BrikettGame::applyExtra(Extra kind)
{
    // A random extra turns into one of the fourteen, itself included, and acts as that one.
    if (kind == Extra::Random)
        kind = static_cast<Extra>(1 + draw(kExtraKinds));
    switch (kind) {
    case Extra::Random:
        break;
    case Extra::Loves:
        ShootMode = true;
        break;
    case Extra::Magnes:
        Magnet = true;
        break;
    case Extra::Pajzs:
        ShieldTenths = kShieldStartTenths;
        ShieldLabelShown = true;
        BottomShieldShown = true;
        if (Top.visible)
            TopShieldShown = true;
        break;
    case Extra::Pont:
        // Shown with the next game tick.
        Score += kExtraPoints[static_cast<std::size_t>(draw(static_cast<int>(kExtraPoints.size())))];
        break;
    case Extra::Palyavaltas:
        LevelChange();
        break;
    case Extra::Dinamit:
        for (Brick &b : m_bricks) {
            if (b.end == kRed) {
                b.begin = kBlack;
                b.end = kOrange;
            }
        }
        break;
    case Extra::GyorsabbLabda:
        if (BallDY == 4 || BallDY == -4)
            BallDY = BallDY > 0 ? 7 : -7;
        else if (BallDY == 7 || BallDY == -7)
            BallDY = BallDY > 0 ? 11 : -11;
        break;
    case Extra::LassabbLabda:
        if (BallDY == 11 || BallDY == -11)
            BallDY = BallDY > 0 ? 7 : -7;
        else if (BallDY == 7 || BallDY == -7)
            BallDY = BallDY > 0 ? 4 : -4;
        break;
    case Extra::UtoKisebb:
        if (Bottom.width == 81)
            setPaddleWidth(57);
        else if (Bottom.width == 105)
            setPaddleWidth(81);
        else if (Bottom.width == 129)
            setPaddleWidth(105);
        break;
    case Extra::UtoNagyobb:
        if (Bottom.width == 57)
            setPaddleWidth(81);
        else if (Bottom.width == 81)
            setPaddleWidth(105);
        else if (Bottom.width == 105)
            setPaddleWidth(129);
        break;
    case Extra::TuzLabda:
        Fireball = true;
        break;
    case Extra::Elet:
        if (Lives < kMaxLives)
            ++Lives;
        break;
    case Extra::Halal:
        // Outside a game tick: with no spare ball left the game ends at the first tick after the
        // next launch.
        LabdaLeesett();
        break;
    }
}

void BrikettGame::shieldStep()
{
    if (!BottomShieldShown)
        return;
    --ShieldTenths;
    if (ShieldTenths <= 0) {
        BottomShieldShown = false;
        TopShieldShown = false;
        ShieldLabelShown = false;
    }
}

bool BrikettGame::fire()
{
    if (!GameRunning || !ShootMode)
        return false;
    ShotSlot = ShotSlot == kShotCount ? 1 : ShotSlot + 1;
    const auto n = static_cast<std::size_t>(ShotSlot - 1);
    Bullets[AlulBal][n] = {true, {Bottom.x + 8, Bottom.y - 25, kBulletWidth, kBulletHeight}};
    Bullets[AlulJobb][n] = {true, {Bottom.x + Bottom.width - 17, Bottom.y - 25, kBulletWidth, kBulletHeight}};
    if (Top.visible) {
        Bullets[FelulBal][n] = {true, {Top.x + 8, 25, kBulletWidth, kBulletHeight}};
        Bullets[FelulJobb][n] = {true, {Top.x + Top.width - 17, 25, kBulletWidth, kBulletHeight}};
    }
    return true;
}

void BrikettGame::shootStep()
{
    if (ShootMode) {
        for (int g = 0; g < kBulletGroups; ++g) {
            const bool up = g == AlulBal || g == AlulJobb;
            for (Bullet &b : Bullets[static_cast<std::size_t>(g)]) {
                if (!b.visible)
                    continue;
                if (up) {
                    b.rect.y -= 8;
                    if (b.rect.y <= 0)
                        b.visible = false;
                } else {
                    b.rect.y += 8;
                    if (b.rect.y > Bottom.y)
                        b.visible = false;
                }
            }
        }
    }
    // Bullets break even while the guns are off; red bricks only stop them. They release no
    // extras, and break two-hit bricks at once.
    static constexpr BulletGroup kOrder[kBulletGroups] = {FelulJobb, AlulBal, AlulJobb, FelulBal};
    for (BulletGroup g : kOrder) {
        auto &group = Bullets[static_cast<std::size_t>(g)];
        bool any = false;
        for (const Bullet &b : group)
            any = any || b.visible;
        if (!any)
            continue;
        for (int slot = 1; slot <= kSlots; ++slot) {
            Brick &brk = brick(slot);
            for (Bullet &b : group) {
                if (!brk.visible)
                    break;
                if (!b.visible || !overlaps(brk.rect, b.rect))
                    continue;
                b.visible = false;
                if (kindOf(brk.end) == Kind::Indestructible)
                    continue;
                brk.visible = false;
                Score += 300;
                ScoreLabel = formatScore(Score);
            }
        }
    }
}

} // namespace brikett
