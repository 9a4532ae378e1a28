// Move-tree counts of the standard perft positions, by the search's generator and by the
// board's own rules.
#include "ChessBoardModel.h"
#include "ChessSearch.h"
#include "Fen.h"
#include "Perft.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

struct PerftCase
{
    const char *name;
    const char *fen;
    int depth;
    std::uint64_t nodes;
    // The board counts a promotion as one move: its count differs when promotions occur.
    bool boardRulesAgree;
};

std::ostream &operator<<(std::ostream &os, const PerftCase &c) { return os << c.name << " depth " << c.depth; }

constexpr const char *kInitial = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr const char *kKiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
constexpr const char *kPosition3 = "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1";
constexpr const char *kPosition4 = "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1";
constexpr const char *kPosition4Mirrored = "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1";
constexpr const char *kPosition5 = "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8";
constexpr const char *kPosition6 = "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10";

const PerftCase kCases[] = {
    {"initial", kInitial, 1, 20, true},
    {"initial", kInitial, 2, 400, true},
    {"initial", kInitial, 3, 8902, true},
    {"initial", kInitial, 4, 197281, true},
    {"kiwipete", kKiwipete, 1, 48, true},
    {"kiwipete", kKiwipete, 2, 2039, true},
    {"kiwipete", kKiwipete, 3, 97862, true},
    {"position3", kPosition3, 1, 14, true},
    {"position3", kPosition3, 2, 191, true},
    {"position3", kPosition3, 3, 2812, true},
    {"position3", kPosition3, 4, 43238, true},
    {"position4", kPosition4, 1, 6, true},
    {"position4", kPosition4, 2, 264, false},
    {"position4", kPosition4, 3, 9467, false},
    {"position4-mirrored", kPosition4Mirrored, 1, 6, true},
    {"position4-mirrored", kPosition4Mirrored, 3, 9467, false},
    {"position5", kPosition5, 1, 44, false},
    {"position5", kPosition5, 2, 1486, false},
    {"position5", kPosition5, 3, 62379, false},
    {"position6", kPosition6, 1, 46, true},
    {"position6", kPosition6, 2, 2079, true},
    {"position6", kPosition6, 3, 89890, true},
    // En passant that would expose the own king along the rank, and one that takes the checker.
    {"ep-pin", "8/8/8/KPp4r/8/8/8/7k w - c6 0 1", 1, 4, true},
    {"ep-pin", "8/8/8/KPp4r/8/8/8/7k w - c6 0 1", 3, 259, true},
    {"ep-check", "4k3/8/8/3pP3/4K3/8/8/8 w - d6 0 1", 1, 8, true},
    {"ep-check", "4k3/8/8/3pP3/4K3/8/8/8 w - d6 0 1", 3, 316, true},
    // Rook captured in its corner: the castling right goes with it.
    {"corner-capture", "r3k2r/8/8/8/8/8/6B1/4K3 w kq - 0 1", 1, 14, true},
    {"corner-capture", "r3k2r/8/8/8/8/8/6B1/4K3 w kq - 0 1", 3, 4272, true},
};

class ChessPerft : public ::testing::TestWithParam<PerftCase>
{
};

TEST_P(ChessPerft, EngineGenerator)
{
    const PerftCase &c = GetParam();
    FenPosition p;
    ASSERT_TRUE(parseFen(c.fen, p));
    auto search = std::make_unique<ChessSearch>();
    search->setPosition(p.board, p.whiteToMove, p.castling, p.enPassant);
    EXPECT_EQ(search->perft(c.depth), c.nodes);
}

TEST_P(ChessPerft, BoardRules)
{
    const PerftCase &c = GetParam();
    if (!c.boardRulesAgree)
        GTEST_SKIP() << "promotions within the depth";
    FenPosition p;
    ASSERT_TRUE(parseFen(c.fen, p));
    ChessBoardModel model;
    loadPosition(model, p);
    EXPECT_EQ(boardPerft(model, c.depth), c.nodes);
}

INSTANTIATE_TEST_SUITE_P(Suite, ChessPerft, ::testing::ValuesIn(kCases));

// Deep counts of the generator, the ones quoted for these positions.
TEST(ChessPerftDeep, InitialDepth5AndKiwipeteDepth4)
{
    auto search = std::make_unique<ChessSearch>();
    FenPosition p;
    ASSERT_TRUE(parseFen(kInitial, p));
    search->setPosition(p.board, p.whiteToMove, p.castling, p.enPassant);
    EXPECT_EQ(search->perft(5), 4865609u);
    ASSERT_TRUE(parseFen(kKiwipete, p));
    search->setPosition(p.board, p.whiteToMove, p.castling, p.enPassant);
    EXPECT_EQ(search->perft(4), 4085603u);
}

// With a promotion counted once, the board's count of position 4 at depth 2 drops by three for
// each of the pawn's four-way promotions.
TEST(ChessPerftBoard, PromotionCountsOnce)
{
    FenPosition p;
    ASSERT_TRUE(parseFen(kPosition4, p));
    ChessBoardModel model;
    loadPosition(model, p);
    auto search = std::make_unique<ChessSearch>();
    search->setPosition(p.board, p.whiteToMove, p.castling, p.enPassant);
    // Black's pawn on b2 promotes four ways in the engine's count but once on the board.
    const std::uint64_t engine = search->perft(2);
    const std::uint64_t board = boardPerft(model, 2);
    EXPECT_EQ(engine, 264u);
    EXPECT_LT(board, engine);
    EXPECT_EQ((engine - board) % 3, 0u);
}

} // namespace
