// gomokubench: the gomoku computer player from the command line.
//   move  --board B --turn 1|2 --skill low|medium|high [--placed N]   one answer
//   play  --board B --turn 1|2 --skill S [--placed N]                 computer against computer
//   bench                                                            answer times per skill
// B is 361 characters '0', '1', '2', row by row from the top: (Y - 1) * 19 + (X - 1).
#include "GoMokuGame.h"
#include "GoMokuTypes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace gomoku;

namespace {

// Prints the reason and the usage text on stderr and returns 2; main passes that on as the exit
// status, while parse calls it only for the message and signals failure with an empty optional.
int usage(const char *why)
{
    std::fprintf(stderr, "gomokubench: %s\n", why);
    std::fprintf(stderr, "usage: gomokubench move|play --board B --turn 1|2 --skill low|medium|high [--placed N]\n"
                         "       gomokubench bench\n");
    return 2;
}

struct Position
{
    Board board;
    TGsGoStone turn = goPlayer1;
    TGsComputerSkill skill = csMedium;
    int placed = 0;
};

// Reads --board, --turn, --skill and --placed; a message on stderr when one is missing or wrong.
std::optional<Position> parse(int argc, char **argv)
{
    Position p;
    bool board = false, turn = false, skill = false, placed = false;
    // Options start after the command in argv[1], and each one takes the next argument as its
    // value, so a last option without a value is an error rather than a flag.
    for (int i = 2; i < argc; ++i) {
        const std::string opt = argv[i];
        if (i + 1 >= argc) {
            usage(("missing value after " + opt).c_str());
            return std::nullopt;
        }
        const std::string value = argv[++i];
        if (opt == "--board") {
            const auto b = Board::fromText(value);
            if (!b) {
                usage("the board must be 361 characters 0, 1, 2");
                return std::nullopt;
            }
            p.board = *b;
            board = true;
        } else if (opt == "--turn" && (value == "1" || value == "2")) {
            p.turn = value == "1" ? goPlayer1 : goPlayer2;
            turn = true;
        } else if (opt == "--skill" && (value == "low" || value == "medium" || value == "high")) {
            p.skill = value == "low" ? csLow : value == "medium" ? csMedium : csHigh;
            skill = true;
        } else if (opt == "--placed") {
            char *end = nullptr;
            const long n = std::strtol(value.c_str(), &end, 10);
            // Accepts only a whole decimal 0 .. 100000: for "12x" end stops at 'x', and for ""
            // nothing is read, so both are refused.
            if (value.empty() || *end || n < 0 || n > 100000) {
                usage("--placed needs a count of stones");
                return std::nullopt;
            }
            p.placed = int(n);
            placed = true;
        } else {
            usage(("unknown option or value: " + opt + " " + value).c_str());
            return std::nullopt;
        }
    }
    if (!board || !turn || !skill) {
        usage("--board, --turn and --skill are needed");
        return std::nullopt;
    }
    if (!placed)
        p.placed = p.board.stoneCount();
    return p;
}

int move(const Position &p)
{
    // A finished board gets no move: an existing five prints "five", and more than 360 stones
    // placed prints "end none", before chooseMove is asked.
    if (findFive(p.board)) {
        std::printf("five\n");
        return 0;
    }
    if (p.placed > 360) {
        std::printf("end none\n");
        return 0;
    }
    const Choice c = chooseMove(p.board, p.turn, p.skill, p.placed);
    switch (c.kind) {
    case Choice::Place: std::printf("move %d %d\n", c.X, c.Y); break;
    case Choice::Nothing: std::printf("move none\n"); break;
    case Choice::Random: std::printf("move random\n"); break;
    }
    return 0;
}

int play(const Position &p)
{
    // Both sides are computers starting from the given board, placed count and side to move; the
    // callbacks below print each stone as "x y stone" and build the result line.
    GoMokuGame game;
    game.LockUndo = true;
    game.setBoard(p.board);
    game.setPlacedCount(p.placed);
    game.PlayerSequence = p.turn == goPlayer1 ? psPlayer1 : psPlayer2;
    game.Player1 = plComputer;
    game.Player2 = plComputer;
    game.ComputerSkill = p.skill;
    // over lets the first ending win: after a pass or an end of game, later stones are not printed
    // and result is not overwritten.
    bool over = false;
    std::string result;
    game.OnStonePlaced = [&](int x, int y, TGsGoStone s) {
        if (!over)
            std::printf("%d %d %d\n", x, y, int(s));
    };
    game.OnComputerPassed = [&] {
        if (!over)
            result = "stuck";
        over = true;
    };
    game.OnEndGame = [&](TGsGoStone winner) {
        if (!over)
            result = winner == goNone ? "winner none" : "winner " + std::to_string(int(winner));
        over = true;
    };
    // A five already standing, or a full count, ends the game before the first move.
    if (game.CheckFive(true) || game.placedCount() > 360) {
        if (!over)
            result = "winner none";
    } else {
        game.ComputerMove();
    }
    // If neither OnComputerPassed nor OnEndGame ran, result is still empty and a blank line is
    // printed.
    std::printf("%s\n", result.c_str());
    return 0;
}

// Positions of computer-against-computer games from fixed seeds, every few stones.
std::vector<Position> benchPositions()
{
    std::vector<Position> out;
    // Eight games seeded 7919, 15838, ... with ReseedFromClock off, so every bench run times the
    // same positions; the skill cycles through TGsComputerSkill values 0, 1 and 2 by seed % 3.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        GoMokuGame game;
        game.LockUndo = true;
        game.ReseedFromClock = false;
        game.random().setSeed(seed * 7919u);
        game.Player1 = plComputer;
        game.Player2 = plComputer;
        game.ComputerSkill = TGsComputerSkill(seed % 3);
        // Each change seen while StartNewGame runs at 1, 4, 7, ... stones placed records the board
        // and side to move; the stored skill is unused, since bench asks each skill in turn.
        game.OnChange = [&] {
            if (game.placedCount() % 3 == 1)
                out.push_back({game.board(), stoneOf(game.PlayerSequence), csMedium, game.placedCount()});
        };
        game.StartNewGame();
    }
    return out;
}

int bench()
{
    const std::vector<Position> positions = benchPositions();
    bool allMet = true;
    const char *names[] = {"low", "medium", "high"};
    for (int s = 0; s < 3; ++s) {
        std::vector<double> times;
        int checksum = 0;
        // Each skill answers every position five times, each call timed alone in microseconds; the
        // checksum sums X * 19 + Y of every answer so the chosen moves feed the printed line.
        for (int round = 0; round < 5; ++round) {
            for (const Position &p : positions) {
                const auto t0 = std::chrono::steady_clock::now();
                const Choice c = chooseMove(p.board, p.turn, TGsComputerSkill(s), p.placed);
                const auto t1 = std::chrono::steady_clock::now();
                checksum += c.X * 19 + c.Y;
                times.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            }
        }
        std::sort(times.begin(), times.end());
        // Percentiles by index into the sorted times: with 200 timings the median is times[100]
        // and p95 is times[190].
        const double median = times[times.size() / 2];
        const double p95 = times[times.size() * 95 / 100];
        // A skill meets the target when its median is under 1000 µs; the exit status is 1 if any
        // of the three misses.
        const bool met = median < 1000.0;
        allMet = allMet && met;
        std::printf("skill %s positions %zu median_us %.1f p95_us %.1f target_1ms %s (checksum %d)\n", names[s],
                    positions.size(), median, p95, met ? "met" : "MISSED", checksum);
    }
    return allMet ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return usage("a command is needed");
    const std::string command = argv[1];
    if (command == "bench")
        return argc == 2 ? bench() : usage("bench takes no options");
    if (command != "move" && command != "play")
        return usage(("unknown command: " + command).c_str());
    const auto p = parse(argc, argv);
    if (!p)
        return 2;
    return command == "move" ? move(*p) : play(*p);
}
