#pragma once
// The search written out plainly, step by step on a mailbox board, with no speed-up of any kind:
// the yardstick the fast search (ChessSearch) must match node for node, and the baseline its
// speed is measured against.
#include "ChessTypes.h"

#include <cstdint>
#include <memory>

class ReferenceSearch
{
public:
    struct Result
    {
        int from = -1, to = -1, promote = 0; // internal squares 0..63, -1 without a move
        int score = 0;
        std::uint64_t nodes = 0;
    };

    ReferenceSearch();
    ~ReferenceSearch();

    Result run(const BoardString &board, bool whiteToMove, int castling, int enPassant, int depth);

private:
    struct Board;
    std::unique_ptr<Board> m_board;
};
