// sudokubench: the sudoku generator from the command line.
//   sudokubench generate --level easy|normal|hard --seed S [--count N]
//     seeds the pack's generator with S, generates N puzzles (default 1) one after the other on
//     that stream and prints one line per puzzle: the 81 puzzle digits ('0' empty) in element
//     order, a space, the 81 solution digits.
//   sudokubench bench [--level L] [--count N]
//     times Generate and prints "level L median_us M p95_us P" per level (all three without
//     --level).
#include "GridData.h"
#include "core/Random.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cerrno>
#include <array>
#include <string>
#include <vector>

namespace {

// A level is only the attempt count handed to Generate; the name is what --level matches.
struct Level
{
    const char *name;
    int attempts;
};
// The game's levels: 5, 17 or 50 plus 31 removal attempts.
constexpr Level kLevels[] = {{"easy", 36}, {"normal", 48}, {"hard", 81}};

int usage()
{
    std::fprintf(stderr,
                 "usage:\n"
                 "  sudokubench generate --level easy|normal|hard --seed S [--count N]\n"
                 "  sudokubench bench [--level easy|normal|hard] [--count N]\n");
    return 2;
}

// Exact, case-sensitive match; any other text gives nullptr, which main turns into the usage
// message.
const Level *findLevel(const char *name)
{
    for (const Level &l : kLevels)
        if (std::strcmp(l.name, name) == 0)
            return &l;
    return nullptr;
}

// Signs are refused up front because strtoull would accept "-1" and wrap it; errno catches
// overflow and end a trailing non-digit, so "12a" and "99999999999999999999" both fail.
bool readNumber(const char *text, unsigned long long max, unsigned long long &out)
{
    if (!text || !*text || *text == '-' || *text == '+')
        return false;
    char *end = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0' || v > max)
        return false;
    out = v;
    return true;
}

// One character per cell, '0' + value, so an empty cell prints as '0' and the string has kCells
// characters.
std::string digits(const std::array<int, TGridData::kCells> &cells)
{
    std::string s;
    for (int v : cells)
        s += char('0' + v);
    return s;
}

int generate(const Level &level, std::uint32_t seed, int count)
{
    KRandom random(seed);
    std::int32_t counter = 0;
    TGridData grid(counter, random);
    // One random stream and one grid serve all puzzles, so puzzle N depends on the seed and on
    // every puzzle before it.
    for (int n = 0; n < count; ++n) {
        grid.Init(TGridData::kGenerateDepth, TGridData::kGenerateStepLimit);
        grid.Generate(level.attempts);
        // The puzzle is copied out before Solve, because after Solve Cells is printed as the
        // solution half of the line.
        const std::string puzzle = digits(grid.Cells);
        if (!grid.Solve()) {
            std::fprintf(stderr, "sudokubench: puzzle %d could not be solved\n", n + 1);
            return 1;
        }
        std::printf("%s %s\n", puzzle.c_str(), digits(grid.Cells).c_str());
    }
    return 0;
}

void bench(const Level &level, int count)
{
    // A fixed seed makes every bench run time the same sequence of puzzles; only Init and Generate
    // are inside the timing.
    KRandom random(20261215u);
    std::int32_t counter = 0;
    TGridData grid(counter, random);
    std::vector<double> us;
    us.reserve(std::size_t(count));
    for (int n = 0; n < count; ++n) {
        const auto start = std::chrono::steady_clock::now();
        grid.Init(TGridData::kGenerateDepth, TGridData::kGenerateStepLimit);
        grid.Generate(level.attempts);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(us.begin(), us.end());
    const double median = us[us.size() / 2];
    // The 95th percentile index is clamped to the last element: with 300 timings it is 285, with 1
    // it is 0; main never passes a count of 0.
    const double p95 = us[std::min(us.size() - 1, std::size_t(double(us.size()) * 0.95))];
    std::printf("level %s median_us %.0f p95_us %.0f\n", level.name, median, p95);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return usage();
    const std::string command = argv[1];
    const Level *level = nullptr;
    bool haveSeed = false;
    unsigned long long seed = 0, count = 0;
    bool haveCount = false;
    // Options come in pairs and may repeat, the last one winning; a missing value or an unknown
    // option ends in usage, and ++i below skips the value.
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        const char *value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (option == "--level" && value) {
            level = findLevel(value);
            if (!level)
                return usage();
        } else if (option == "--seed" && value) {
            // The seed must fit the 32 bits of the uint32_t that generate takes.
            if (!readNumber(value, 0xFFFFFFFFull, seed))
                return usage();
            haveSeed = true;
        } else if (option == "--count" && value) {
            if (!readNumber(value, 100000000ull, count) || count == 0)
                return usage();
            haveCount = true;
        } else {
            return usage();
        }
        ++i;
    }
    if (command == "generate") {
        if (!level || !haveSeed)
            return usage();
        return generate(*level, std::uint32_t(seed), haveCount ? int(count) : 1);
    }
    if (command == "bench") {
        // bench takes no seed; it runs 300 puzzles by default, and every level when --level is
        // absent.
        if (haveSeed)
            return usage();
        const int n = haveCount ? int(count) : 300;
        if (level) {
            bench(*level, n);
        } else {
            for (const Level &l : kLevels)
                bench(l, n);
        }
        return 0;
    }
    return usage();
}
