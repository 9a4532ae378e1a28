// The computer player's search: choices, scores, move generation and ordering, and node-for-node
// agreement with a plain step-by-step rendering of the same search.
#include "ChessSearch.h"
#include "Fen.h"
#include "ReferenceSearch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Searcher
{
    std::unique_ptr<ChessSearch> search = std::make_unique<ChessSearch>();

    ChessSearch::Result run(const char *fen, int depth)
    {
        FenPosition p;
        EXPECT_TRUE(parseFen(fen, p)) << fen;
        return search->runSearch(p.board, p.whiteToMove, p.castling, p.enPassant, depth);
    }
    void load(const char *fen)
    {
        FenPosition p;
        EXPECT_TRUE(parseFen(fen, p)) << fen;
        search->setPosition(p.board, p.whiteToMove, p.castling, p.enPassant);
    }
    std::vector<std::string> rootMoves(bool capturesOnly, std::vector<int> *scores = nullptr)
    {
        ChessSearch::Move moves[256];
        int s[256];
        const int n = search->listRootMoves(capturesOnly, moves, s, 256);
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            out.push_back(ChessSearch::moveText(moves[i]));
            if (scores)
                scores->push_back(s[i]);
        }
        return out;
    }
};

// Positions of every kind: openings, tactics, castling both ways, en passant, promotions,
// checks, end games.
const char *const kPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
    "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3",
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",
    "8/k7/3p4/p2P1p2/P2P1P2/8/8/K7 w - - 0 1",
    "4k3/1P6/8/8/8/8/6p1/4K3 b - - 0 1",
    "r1bq1rk1/pp2ppbp/2np1np1/8/3NP3/2N1BP2/PPPQ2PP/R3KB1R w KQ - 3 9",
};

} // namespace

TEST(ChessSearch, AgreesNodeForNodeWithThePlainRendering)
{
    Searcher s;
    auto reference = std::make_unique<ReferenceSearch>();
    for (const char *fen : kPositions) {
        FenPosition p;
        ASSERT_TRUE(parseFen(fen, p));
        for (int depth = 1; depth <= 3; ++depth) {
            const ChessSearch::Result fast = s.run(fen, depth);
            const ReferenceSearch::Result plain =
                reference->run(p.board, p.whiteToMove, p.castling, p.enPassant, depth);
            EXPECT_EQ(fast.nodes, plain.nodes) << fen << " depth " << depth;
            EXPECT_EQ(fast.score, plain.score) << fen << " depth " << depth;
            EXPECT_EQ(fast.from, plain.from + 1) << fen << " depth " << depth;
            EXPECT_EQ(fast.to, plain.to + 1) << fen << " depth " << depth;
            EXPECT_EQ(ChessSearch::movePromote(fast.move), plain.promote) << fen << " depth " << depth;
        }
    }
}

// Node counts of the bench positions: a fingerprint that no change of speed may move.
TEST(ChessSearch, NodeCountFingerprint)
{
    struct Case
    {
        const char *fen;
        int depth;
        const char *move;
        int score;
        std::uint64_t nodes;
    };
    const Case cases[] = {
        {kPositions[0], 4, "e2e4", 2, 10163},
        {kPositions[1], 4, "e2a6", 8, 287600},
        {kPositions[3], 4, "c4c5", -439, 84678},
        {kPositions[5], 4, "c3d5", 47, 115790},
    };
    Searcher s;
    for (const Case &c : cases) {
        const ChessSearch::Result r = s.run(c.fen, c.depth);
        EXPECT_EQ(ChessSearch::moveText(r.move), c.move) << c.fen;
        EXPECT_EQ(r.score, c.score) << c.fen;
        EXPECT_EQ(r.nodes, c.nodes) << c.fen;
    }
}

TEST(ChessSearch, TakesAFreeQueenAtDepthOne)
{
    Searcher s;
    const ChessSearch::Result r = s.run("4k3/8/8/3q4/8/8/3R4/4K3 w - - 0 1", 1);
    ASSERT_TRUE(r.hasMove);
    EXPECT_EQ(ChessSearch::moveText(r.move), "d2d5");
    EXPECT_EQ(r.from, D2);
    EXPECT_EQ(r.to, D5);
}

TEST(ChessSearch, FindsMateInOneWithTheMateScore)
{
    Searcher s;
    for (int depth : {2, 3, 4}) {
        const ChessSearch::Result r = s.run("6k1/5ppp/8/8/8/8/8/3R2K1 w - - 0 1", depth);
        EXPECT_EQ(ChessSearch::moveText(r.move), "d1d8") << depth;
        // Black is mated at ply 1: 1 - 10000 from black's side, 9999 from white's.
        EXPECT_EQ(r.score, ChessSearch::kMate - 1) << depth;
    }
    // Mated side to move: no move, the mate score.
    const ChessSearch::Result mated = s.run("3R2k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", 2);
    EXPECT_FALSE(mated.hasMove);
    EXPECT_EQ(mated.score, -ChessSearch::kMate);
    // Stalemated side to move: no move, score 0.
    const ChessSearch::Result stalemate = s.run("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", 3);
    EXPECT_FALSE(stalemate.hasMove);
    EXPECT_EQ(stalemate.score, 0);
}

TEST(ChessSearch, PromotionsOnlyOntoTheLastRankQueenFirst)
{
    Searcher s;
    s.load("8/4P3/3P4/8/8/8/k7/4K3 w - - 0 1");
    std::vector<int> scores;
    const std::vector<std::string> moves = s.rootMoves(false, &scores);
    // e7-e8 comes as four promotions, knight to queen; d6-d7 is an ordinary pawn move.
    ASSERT_GE(moves.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(moves.begin(), moves.begin() + 5),
              (std::vector<std::string>{"e7e8n", "e7e8b", "e7e8r", "e7e8q", "d6d7"}));
    EXPECT_EQ(std::vector<int>(scores.begin(), scores.begin() + 5),
              (std::vector<int>{1000010, 1000020, 1000030, 1000040, 0}));
    // The capture list carries the promotions too, but not d6-d7.
    EXPECT_EQ(s.rootMoves(true), (std::vector<std::string>{"e7e8n", "e7e8b", "e7e8r", "e7e8q"}));
    const ChessSearch::Result r = s.run("8/4P3/3P4/8/8/8/k7/4K3 w - - 0 1", 1);
    EXPECT_EQ(ChessSearch::moveText(r.move), "e7e8q");
}

TEST(ChessSearch, CaptureOrderingAndEnPassantAsPawnCapture)
{
    Searcher s;
    // Pawn e5 may take d6 en passant or the knight on f6; the bishop on b3 may take the queen.
    s.load("4k3/8/5n2/3pP3/8/1B6/3q4/4K3 w - d6 0 1");
    std::vector<int> scores;
    const std::vector<std::string> caps = s.rootMoves(true, &scores);
    // Square order (e5 before b3 before e1), en passant last.
    EXPECT_EQ(caps, (std::vector<std::string>{"e5f6", "b3d5", "e1d2", "e5d6"}));
    // 1,000,000 + 10 x taken - taker; en passant takes a pawn.
    EXPECT_EQ(scores, (std::vector<int>{1000000 + 10 - 0, 1000000 + 0 - 2, 1000000 + 40 - 5, 1000000 + 0 - 0}));
}

TEST(ChessSearch, PassedPawnScore)
{
    Searcher s;
    s.load("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    const int bare = s.search->scorePosition();
    s.load("4k3/8/4P3/8/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(s.search->squareValue(ChessSearch::White, ChessSearch::Pawn, 20), 116);
    // Its own 116, twice that for being passed, minus 20 + 10 for standing alone on a file
    // black has no pawn on.
    EXPECT_EQ(s.search->scorePosition() - bare, 116 + 232 - 30);
}

TEST(ChessSearch, KingShelterAndEndGameTables)
{
    Searcher s;
    // Castled white king with plenty of black material: pawns before it get the shelter.
    s.load("r2qk2r/pppppppp/8/8/8/8/PPPPPPPP/R2Q1RK1 w - - 0 1");
    EXPECT_EQ(s.search->squareValue(ChessSearch::White, ChessSearch::Pawn, 53), 120); // f2
    EXPECT_EQ(s.search->squareValue(ChessSearch::White, ChessSearch::Pawn, 48), 100); // a2
    EXPECT_EQ(s.search->squareValue(ChessSearch::White, ChessSearch::King, 62), 10);  // g1
    // Black's king on e8: no shelter; mirrored tables.
    EXPECT_EQ(s.search->squareValue(ChessSearch::Black, ChessSearch::Pawn, 13), 100); // f7
    EXPECT_EQ(s.search->squareValue(ChessSearch::Black, ChessSearch::Pawn, 11), 80);  // d7
    // Little material left: the end-game king table.
    s.load("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
    EXPECT_EQ(s.search->squareValue(ChessSearch::White, ChessSearch::King, 36), 10); // e4
    EXPECT_EQ(s.search->squareValue(ChessSearch::Black, ChessSearch::King, 4), -5);  // e8
}

TEST(ChessSearch, EqualScoresKeepTheEarliestGeneratedMove)
{
    // King steps to d2, e2 and f2 score alike; d2 comes first (offsets -11, -10, -9).
    Searcher s;
    const ChessSearch::Result r = s.run("4k3/8/8/8/8/8/8/R3K3 w - - 0 1", 1);
    EXPECT_EQ(ChessSearch::moveText(r.move), "e1d2");
}

TEST(ChessSearch, StopAbandonsTheSearch)
{
    Searcher s;
    s.search->requestStop();
    const ChessSearch::Result r = s.run("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5);
    EXPECT_TRUE(r.stopped);
    EXPECT_FALSE(r.hasMove);
    s.search->clearStop();
    EXPECT_TRUE(s.run("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 2).hasMove);
}

TEST(ChessSearch, InconsistentRightsAndEnPassantAreDropped)
{
    Searcher s;
    // Rights without the king or rook at home, and an en-passant square with no pawn behind it.
    s.load("4k3/8/8/8/8/8/8/3K3R w KQkq e6 0 1");
    EXPECT_EQ(s.search->castlingRights(), 0);
    EXPECT_EQ(s.search->enPassantSquare(), -1);
    s.load("r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1");
    EXPECT_EQ(s.search->castlingRights(), 15);
    EXPECT_EQ(s.search->enPassantSquare(), 19);
}

TEST(ChessSearch, ApplyAndUndoRestoreTheBoard)
{
    Searcher s;
    s.load("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    const int before = s.search->scorePosition();
    ChessSearch::Move moves[256];
    const int n = s.search->listRootMoves(false, moves, nullptr, 256);
    for (int i = 0; i < n; ++i) {
        if (s.search->applyMove(moves[i]))
            s.search->undoMove();
        EXPECT_EQ(s.search->scorePosition(), before) << ChessSearch::moveText(moves[i]);
        EXPECT_EQ(s.search->castlingRights(), 15);
        EXPECT_EQ(s.search->sideToMove(), 0);
    }
    // Castling through the bishop-guarded f1? No: both castlings of Kiwipete are playable.
    EXPECT_TRUE(s.search->applyMove(ChessSearch::makeMove(60, 62, 0, ChessSearch::FlagCastle)));
    EXPECT_EQ(s.search->pieceAt(61), ChessSearch::Rook);
    EXPECT_EQ(s.search->castlingRights(), 12);
    s.search->undoMove();
    EXPECT_EQ(s.search->pieceAt(63), ChessSearch::Rook);
}
