// chessbench: perft counts and search measurements of the chess rules and search.
//   chessbench perft --rules engine|board --fen "<FEN>" --depth N
//   chessbench search --fen "<FEN>" --depth D
//   chessbench bench [--depth D]
#include "BenchPositions.h"
#include "ChessBoardModel.h"
#include "ChessSearch.h"
#include "Fen.h"
#include "Perft.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

int usage()
{
    std::fprintf(stderr,
                 "usage:\n"
                 "  chessbench perft --rules engine|board --fen \"<FEN>\" --depth N\n"
                 "  chessbench search --fen \"<FEN>\" --depth D\n"
                 "  chessbench bench [--depth D]\n");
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

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return usage();
    const std::string command = argv[1];
    std::string fen = chessbench::kInitialFen, rules = "engine";
    int depth = command == "bench" ? 5 : 1;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            return usage();
        if (arg == "--fen")
            fen = argv[++i];
        else if (arg == "--rules")
            rules = argv[++i];
        else if (arg == "--depth")
            depth = std::atoi(argv[++i]);
        else
            return usage();
    }

    if (command == "perft") {
        FenPosition p;
        if (!loadFen(fen, p))
            return 1;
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
        const ChessSearch::Result r = search->runSearch(p.board, p.whiteToMove, p.castling, p.enPassant, depth);
        const double ms = millisecondsSince(start);
        std::printf("bestmove %s score %d nodes %llu time_ms %.0f\n",
                    r.hasMove ? ChessSearch::moveText(r.move).c_str() : "(none)", r.score,
                    static_cast<unsigned long long>(r.nodes), ms);
        return 0;
    }

    if (command == "bench") {
        if (depth < 1 || depth > 60)
            return usage();
        auto search = std::make_unique<ChessSearch>();
        std::uint64_t totalNodes = 0;
        double totalMs = 0;
        int index = 0;
        for (const char *text : chessbench::kBenchFens) {
            FenPosition p;
            if (!loadFen(text, p))
                return 1;
            const auto start = std::chrono::steady_clock::now();
            const ChessSearch::Result r =
                search->runSearch(p.board, p.whiteToMove, p.castling, p.enPassant, depth);
            const double ms = millisecondsSince(start);
            totalNodes += r.nodes;
            totalMs += ms;
            std::printf("position %2d  bestmove %-6s score %6d  nodes %10llu  ms %8.1f  nps %10.0f\n", ++index,
                        r.hasMove ? ChessSearch::moveText(r.move).c_str() : "(none)", r.score,
                        static_cast<unsigned long long>(r.nodes), ms, ms > 0 ? r.nodes * 1000.0 / ms : 0.0);
        }
        std::printf("total  nodes %llu  ms %.1f  nps %.0f\n", static_cast<unsigned long long>(totalNodes), totalMs,
                    totalMs > 0 ? totalNodes * 1000.0 / totalMs : 0.0);
        return 0;
    }
    return usage();
}
