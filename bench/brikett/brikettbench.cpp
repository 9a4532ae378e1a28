// brikettbench level N   the bricks of the level reached by N level switches from the start
// brikettbench ticks N   the time of N game ticks on level 11 with a paddle that follows the ball
//                        and fires its guns; each tick also runs what the other timers of the
//                        window run as often: the moving bricks, the falling extras, the bullets
#include "BrikettEngine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace brikett;

namespace {

int usage()
{
    std::fprintf(stderr, "usage: brikettbench level N (1..60) | brikettbench ticks N\n");
    return 2;
}

bool parseCount(const char *text, long &value)
{
    char *end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0';
}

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
    return b.standard() ? 'S' : 'O';
}

int levels(long n)
{
    BrikettGame game;
    game.setLevelNo(0);
    for (long i = 0; i < n; ++i)
        game.LevelChange();
    std::printf("level %d toppaddle %s\n", game.levelNo(), game.Top.visible ? "yes" : "no");
    for (int slot = 1; slot <= kSlots; ++slot) {
        const Brick &b = game.brick(slot);
        if (b.visible)
            std::printf("%d %d %d %d %d %c\n", slot, b.rect.x, b.rect.y, b.rect.w, b.rect.h, kindLetter(b));
    }
    return 0;
}

int ticks(long n)
{
    BrikettGame game(12345);
    game.newGame();
    game.setLevelNo(10);
    game.LevelChange(); // level 11
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(n));
    for (long i = 0; i < n; ++i) {
        if (!game.GameRunning)
            game.newGame();
        // Cleared by the ball or the bullets, or left by an extra: level 11 again.
        if (game.levelNo() != 11) {
            game.setLevelNo(10);
            game.LevelChange();
        }
        const auto start = std::chrono::steady_clock::now();
        // The player: the paddle's middle under the ball's centre, a resting ball launched, and
        // the guns always on and fired every fifth tick, so bullets are always in flight.
        game.mouseMoved(game.ballCentre() - game.Bottom.width / 2);
        game.launch();
        if (!game.ShootMode)
            game.applyExtra(Extra::Loves);
        if (i % 5 == 0)
            game.fire();
        game.tick();
        game.movingStep();
        game.extraStep();
        game.shootStep();
        const auto stop = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    }
    double sum = 0;
    for (double t : times)
        sum += t;
    std::sort(times.begin(), times.end());
    const double mean = times.empty() ? 0 : sum / static_cast<double>(times.size());
    const double p99 = times.empty() ? 0 : times[std::min(times.size() - 1, times.size() * 99 / 100)];
    std::printf("ticks %ld mean_us %.2f p99_us %.2f\n", n, mean, p99);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return usage();
    long n = 0;
    if (!parseCount(argv[2], n))
        return usage();
    const std::string mode = argv[1];
    if (mode == "level" && n >= 1 && n <= 60)
        return levels(n);
    if (mode == "ticks" && n >= 1)
        return ticks(n);
    return usage();
}
