// Move-tree counts of the perft positions listed in data/perft.txt, by the search's generator
// and by the board's own rules.
#include "ChessBoardModel.h"
#include "ChessSearch.h"
#include "Fen.h"
#include "Perft.h"
#include "PositionFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string kPerftFile = std::string(CHESS_TEST_DATA_DIR) + "/perft.txt";

std::vector<PositionRow> perftRows()
{
    std::vector<PositionRow> rows;
    readPositionFile(kPerftFile, rows, nullptr);
    return rows;
}

} // namespace

void PrintTo(const PositionRow &row, std::ostream *os)
{
    *os << "line " << row.line << ": " << row.fenText << " depth " << row.depth;
}

namespace {

class ChessPerft : public ::testing::TestWithParam<PositionRow>
{
};

TEST_P(ChessPerft, EngineGenerator)
{
    const PositionRow &row = GetParam();
    const FenPosition &p = row.position;
    auto search = std::make_unique<ChessSearch>();
    search->setPosition(p.board, p.whiteToMove, p.castling, p.enPassant);
    EXPECT_EQ(search->perft(row.depth), row.count);
}

TEST_P(ChessPerft, BoardRules)
{
    const PositionRow &row = GetParam();
    if (row.hasTag("engine-only"))
        GTEST_SKIP() << "counted by the search's generator only";
    ChessBoardModel model;
    loadPosition(model, row.position);
    EXPECT_EQ(boardPerft(model, row.depth), row.count);
}

INSTANTIATE_TEST_SUITE_P(File, ChessPerft, ::testing::ValuesIn(perftRows()),
                         [](const ::testing::TestParamInfo<PositionRow> &info) {
                             return "line" + std::to_string(info.param.line) + "_depth" +
                                    std::to_string(info.param.depth);
                         });

// An unreadable list must fail loudly rather than leave the suite above empty.
TEST(ChessPerftData, ListReadsWhole)
{
    std::vector<PositionRow> rows;
    std::string error;
    ASSERT_TRUE(readPositionFile(kPerftFile, rows, &error)) << error;
    EXPECT_GE(rows.size(), 20u);
}

TEST(ChessPerftData, MalformedRowsAreRefusedWithTheirLine)
{
    const struct
    {
        const char *text;
        const char *reason;
    } cases[] = {
        {"8/8/8/8/8/8/8/8 w - - 0 1; 3", "x:1: expected"},
        {"\n# comment\nrnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1; 1; 20", "x:3: bad FEN"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1; deep; 20", "x:1: the depth"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1; 2; -5", "x:1: the count"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1; 2; 5x", "x:1: the count"},
    };
    for (const auto &c : cases) {
        std::vector<PositionRow> rows(1);
        std::string error;
        EXPECT_FALSE(parsePositionList(c.text, "x", rows, &error)) << c.text;
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
        EXPECT_EQ(rows.size(), 1u) << "a refused list leaves the rows as they were";
    }
    std::vector<PositionRow> rows;
    ASSERT_TRUE(parsePositionList("  4k3/8/8/8/8/8/8/4K3 w - - 0 1 ;2; 25 ; engine-only \r\n", "x", rows, nullptr));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].depth, 2);
    EXPECT_EQ(rows[0].count, 25u);
    EXPECT_TRUE(rows[0].hasTag("engine-only"));
    EXPECT_FALSE(readPositionFile(kPerftFile + ".missing", rows, nullptr));
}

// With a promotion counted once, the board's count of position 4 at depth 2 drops by three for
// each of the pawn's four-way promotions.
TEST(ChessPerftBoard, PromotionCountsOnce)
{
    FenPosition p;
    ASSERT_TRUE(parseFen("r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", p));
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
