// Google Benchmark of the chess move generator (perft) and of the search.
#include "BenchPositions.h"
#include "ChessBoardModel.h"
#include "ChessSearch.h"
#include "Fen.h"
#include "Perft.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

FenPosition position(const char *fen)
{
    FenPosition p;
    parseFen(fen, p);
    return p;
}

void enginePerft(benchmark::State &state, const char *fen)
{
    const FenPosition p = position(fen);
    auto search = std::make_unique<ChessSearch>();
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        search->setPosition(p.board, p.whiteToMove, p.castling, p.enPassant);
        nodes = search->perft(int(state.range(0)));
        benchmark::DoNotOptimize(nodes);
    }
    state.counters["nodes"] = double(nodes);
    state.counters["nps"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_EnginePerftInitial(benchmark::State &state) { enginePerft(state, chessbench::kInitialFen); }
void BM_EnginePerftKiwipete(benchmark::State &state) { enginePerft(state, chessbench::kKiwipeteFen); }

void BM_BoardPerftInitial(benchmark::State &state)
{
    const FenPosition p = position(chessbench::kInitialFen);
    auto model = std::make_unique<ChessBoardModel>();
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        loadPosition(*model, p);
        nodes = boardPerft(*model, int(state.range(0)));
        benchmark::DoNotOptimize(nodes);
    }
    state.counters["nodes"] = double(nodes);
}

void BM_SearchKiwipete(benchmark::State &state)
{
    const FenPosition p = position(chessbench::kKiwipeteFen);
    auto search = std::make_unique<ChessSearch>();
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        nodes = search->runSearch(p.board, p.whiteToMove, p.castling, p.enPassant, int(state.range(0))).nodes;
        benchmark::DoNotOptimize(nodes);
    }
    state.counters["nodes"] = double(nodes);
    state.counters["nps"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_EnginePerftInitial)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnginePerftKiwipete)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardPerftInitial)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchKiwipete)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
