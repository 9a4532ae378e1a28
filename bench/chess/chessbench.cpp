// chessbench: perft counts and search measurements of the chess rules and search.
//   chessbench perft --rules engine|board --fen "<FEN>" --depth N
//   chessbench search --fen "<FEN>" --depth D
//   chessbench bench [--depth D] [--positions FILE] [--runs R]
// bench searches every position of the list with the fast search and with the plain reference
// search, side by side, and prints both speeds and their ratio (medians over R runs). Without
// --depth each row is searched at its own depth and its node count checked against the list.
#include "ChessBoardModel.h"
#include "ChessSearch.h"
#include "Fen.h"
#include "Perft.h"
#include "PositionFile.h"
#include "ReferenceSearch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The position used by perft and search when no --fen is given.
constexpr const char *kInitialFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

int usage()
{
    std::fprintf(stderr,
                 "usage:\n"
                 "  chessbench perft --rules engine|board --fen \"<FEN>\" --depth N\n"
                 "  chessbench search --fen \"<FEN>\" --depth D\n"
                 "  chessbench bench [--depth D] [--positions FILE] [--runs R]\n"
                 "     (positions default: %s)\n",
                 CHESSBENCH_POSITIONS);
    return 2;
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool loadFen(const std::string &text, FenPosition &p)
{
    std::string error;
    if (!parseFen(text, p, &error)) {
        std::fprintf(stderr, "chessbench: bad FEN \"%s\": %s\n", text.c_str(), error.c_str());
        return false;
    }
    return true;
}

// Accepts only whole decimal text from -1000 to 1000: "5" passes, while "5x", "" and "2000" fail
// and leave out unchanged. Each command then checks its own narrower range.
bool readInt(const char *text, int &out)
{
    char *end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < -1000 || v > 1000)
        return false;
    out = int(v);
    return true;
}

// Takes its vector by value so the caller's order is kept. An empty vector gives 0, and an even
// count averages the two middle values, e.g. {3, 1, 4, 2} sorts to {1, 2, 3, 4} and gives (2 + 3)
// / 2 = 2.5.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0.0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

// Converts milliseconds to nodes per second, e.g. 50000 nodes in 25 ms gives 2000000. A zero time
// gives 0 instead of dividing by zero.
double nps(std::uint64_t nodes, double ms) { return ms > 0 ? nodes * 1000.0 / ms : 0.0; }

int bench(const std::string &positions, int depthOverride, int runs)
{
    std::vector<PositionRow> rows;
    std::string error;
    if (!readPositionFile(positions, rows, &error)) {
        std::fprintf(stderr, "chessbench: %s\n", error.c_str());
        return 1;
    }
    if (rows.empty()) {
        std::fprintf(stderr, "chessbench: %s holds no positions\n", positions.c_str());
        return 1;
    }
    auto search = std::make_unique<ChessSearch>();
    auto reference = std::make_unique<ReferenceSearch>();
    const std::size_t n = rows.size();
    // results holds one entry per position, while fastMs and plainMs gather one time per run for
    // each position so their medians can be taken.
    std::vector<ChessSearch::Result> results(n);
    std::vector<std::vector<double>> fastMs(n), plainMs(n);
    std::vector<double> fastTotals, plainTotals;
    bool mismatch = false;
    for (int run = 0; run < runs; ++run) {
        double fastTotal = 0, plainTotal = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const FenPosition &p = rows[i].position;
            // A depth of 0 or less means no --depth override, so the row's own depth is used.
            const int depth = depthOverride > 0 ? depthOverride : rows[i].depth;
            auto start = std::chrono::steady_clock::now();
            // Both searches run on the same position at the same depth, one after the other, and
            // each is timed on its own.
            const ChessSearch::Result r = search->runSearch(p.board, p.whiteToMove, p.castling, p.enPassant, depth);
            fastMs[i].push_back(millisecondsSince(start));
            start = std::chrono::steady_clock::now();
            const ReferenceSearch::Result plain = reference->run(p.board, p.whiteToMove, p.castling, p.enPassant, depth);
            plainMs[i].push_back(millisecondsSince(start));
            fastTotal += fastMs[i].back();
            plainTotal += plainMs[i].back();
            // Overwritten on every run, so the printed best move, score and node count come from
            // the last run.
            results[i] = r;
            // The fast search's squares are one higher than the reference's, hence the + 1. When
            // the fast search finds no move, the reference must report from < 0.
            const bool sameMove = r.hasMove ? (r.from == plain.from + 1 && r.to == plain.to + 1 &&
                                               ChessSearch::movePromote(r.move) == plain.promote)
                                            : plain.from < 0;
            // A difference in node count, score or move is printed, but the run goes on; the
            // mismatch only sets the exit status to 1 at the end.
            if (r.nodes != plain.nodes || r.score != plain.score || !sameMove) {
                std::printf("MISMATCH position %zu (line %d): fast nodes %llu score %d, plain nodes %llu score %d\n",
                            i + 1, rows[i].line, static_cast<unsigned long long>(r.nodes), r.score,
                            static_cast<unsigned long long>(plain.nodes), plain.score);
                mismatch = true;
            }
            // The list's expected node count is checked only without --depth, since it belongs to
            // the row's own depth.
            if (depthOverride <= 0 && r.nodes != rows[i].count) {
                std::printf("MISMATCH position %zu (line %d): nodes %llu, the list expects %llu\n", i + 1,
                            rows[i].line, static_cast<unsigned long long>(r.nodes),
                            static_cast<unsigned long long>(rows[i].count));
                mismatch = true;
            }
        }
        fastTotals.push_back(fastTotal);
        plainTotals.push_back(plainTotal);
    }

    // Summed from the last run's results, which are also the node counts printed per position.
    std::uint64_t totalNodes = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const ChessSearch::Result &r = results[i];
        const double fast = median(fastMs[i]), plain = median(plainMs[i]);
        totalNodes += r.nodes;
        std::printf("position %2zu  bestmove %-6s score %6d  nodes %10llu  fast ms %8.1f nps %10.0f  "
                    "plain ms %8.1f nps %10.0f  ratio %5.1f\n",
                    i + 1, r.hasMove ? ChessSearch::moveText(r.move).c_str() : "(none)", r.score,
                    static_cast<unsigned long long>(r.nodes), fast, nps(r.nodes, fast), plain, nps(r.nodes, plain),
                    fast > 0 ? plain / fast : 0.0);
    }
    // The total is the median of whole-run totals, not the sum of the per-position medians.
    const double fast = median(fastTotals), plain = median(plainTotals);
    std::printf("total nodes %llu  fast ms %.1f nps %.0f  plain ms %.1f nps %.0f  ratio %.2f  (median of %d)\n",
                static_cast<unsigned long long>(totalNodes), fast, nps(totalNodes, fast), plain,
                nps(totalNodes, plain), fast > 0 ? plain / fast : 0.0, runs);
    return mismatch ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return usage();
    const std::string command = argv[1];
    std::string fen = kInitialFen, rules = "engine", positions = CHESSBENCH_POSITIONS;
    // For bench, 0 means each row's own depth. For perft and search, the default depth is 1.
    int depth = command == "bench" ? 0 : 1;
    int runs = 1;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so a final option without one, or a lone unknown word, gives
        // the usage text.
        if (i + 1 >= argc)
            return usage();
        if (arg == "--fen")
            fen = argv[++i];
        else if (arg == "--rules")
            rules = argv[++i];
        else if (arg == "--positions")
            positions = argv[++i];
        else if (arg == "--depth") {
            if (!readInt(argv[++i], depth))
                return usage();
        } else if (arg == "--runs") {
            // Runs must be between 1 and 100. readInt alone would allow 0 or negative counts.
            if (!readInt(argv[++i], runs) || runs < 1 || runs > 100)
                return usage();
        } else
            return usage();
    }

    if (command == "perft") {
        FenPosition p;
        if (!loadFen(fen, p))
            return 1;
        // Perft allows depth 0, unlike search, which needs at least 1.
        if (depth < 0 || depth > 62)
            return usage();
        std::uint64_t nodes = 0;
        if (rules == "engine") {
            auto search = std::make_unique<ChessSearch>();
            search->setPosition(p.board, p.whiteToMove, p.castling, p.enPassant);
            nodes = search->perft(depth);
        } else if (rules == "board") {
            auto model = std::make_unique<ChessBoardModel>();
            loadPosition(*model, p);
            nodes = boardPerft(*model, depth);
        } else {
            // Any other --rules value is refused.
            return usage();
        }
        std::printf("nodes %llu\n", static_cast<unsigned long long>(nodes));
        return 0;
    }

    if (command == "search") {
        FenPosition p;
        if (!loadFen(fen, p))
            return 1;
        if (depth < 1 || depth > 60)
            return usage();
        auto search = std::make_unique<ChessSearch>();
        const auto start = std::chrono::steady_clock::now();
        // Only the search is timed. Parsing the FEN and creating the search happen before the
        // clock starts.
        const ChessSearch::Result r = search->runSearch(p.board, p.whiteToMove, p.castling, p.enPassant, depth);
        const double ms = millisecondsSince(start);
        std::printf("bestmove %s score %d nodes %llu time_ms %.0f\n",
                    r.hasMove ? ChessSearch::moveText(r.move).c_str() : "(none)", r.score,
                    static_cast<unsigned long long>(r.nodes), ms);
        return 0;
    }

    if (command == "bench") {
        // Depth 0 (the default): each row's own depth.
        if (depth < 0 || depth > 60)
            return usage();
        return bench(positions, depth, runs);
    }
    // Any command other than perft, search or bench gives the usage text and status 2.
    return usage();
}
