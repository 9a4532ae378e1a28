// Google Benchmark of the chess move generator (perft) and of the search, on the first two
// positions of the bench list (the initial position and Kiwipete).
#include "ChessBoardModel.h"
#include "ChessSearch.h"
#include "Fen.h"
#include "Perft.h"
#include "PositionFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Indexes into the rows read from the position file: InitialRow is the first row and KiwipeteRow
// the second.
enum BenchRow { InitialRow, KiwipeteRow };

FenPosition position(BenchRow which)
{
    // The file is read once, on the first call, and the rows are kept for every later benchmark;
    // an unreadable file, or one with fewer than two rows, ends the whole process with status 1
    // before any measurement.
    static const std::vector<PositionRow> rows = [] {
        std::vector<PositionRow> r;
        std::string error;
        if (!readPositionFile(CHESSBENCH_POSITIONS, r, &error) || r.size() < 2) {
            // An empty error with a successful read means the file parsed but held fewer than two
            // rows.
            std::fprintf(stderr, "chess_perft_benchmark: %s\n", error.empty() ? "too few positions" : error.c_str());
            std::exit(1);
        }
        return r;
    }();
    return rows[which].position;
}

void enginePerft(benchmark::State &state, BenchRow which)
{
    const FenPosition p = position(which);
    auto search = std::make_unique<ChessSearch>();
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        // The position is set again on each iteration so that every perft starts from the same
        // position and all iterations count the same nodes.
        search->setPosition(p.board, p.whiteToMove, p.castling, p.enPassant);
        nodes = search->perft(int(state.range(0)));
        benchmark::DoNotOptimize(nodes);
    }
    state.counters["nodes"] = double(nodes);
    // kIsIterationInvariantRate multiplies the last node count by the iteration count and divides
    // by the elapsed time, giving nodes per second.
    state.counters["nps"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_EnginePerftInitial(benchmark::State &state) { enginePerft(state, InitialRow); }
void BM_EnginePerftKiwipete(benchmark::State &state) { enginePerft(state, KiwipeteRow); }

void BM_BoardPerftInitial(benchmark::State &state)
{
    const FenPosition p = position(InitialRow);
    auto model = std::make_unique<ChessBoardModel>();
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        // Reloaded on each iteration, as in enginePerft, so every count starts from the initial
        // position.
        loadPosition(*model, p);
        nodes = boardPerft(*model, int(state.range(0)));
        benchmark::DoNotOptimize(nodes);
    }
    state.counters["nodes"] = double(nodes);
}

void BM_SearchKiwipete(benchmark::State &state)
{
    const FenPosition p = position(KiwipeteRow);
    auto search = std::make_unique<ChessSearch>();
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        // runSearch takes the position itself, so no separate setPosition is needed per iteration.
        nodes = search->runSearch(p.board, p.whiteToMove, p.castling, p.enPassant, int(state.range(0))).nodes;
        benchmark::DoNotOptimize(nodes);
    }
    state.counters["nodes"] = double(nodes);
    state.counters["nps"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

// Each Arg becomes state.range(0), the perft or search depth of that run.
BENCHMARK(BM_EnginePerftInitial)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnginePerftKiwipete)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardPerftInitial)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchKiwipete)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
