/*
 * Loads a FenPosition into a ChessBoardModel and counts move-tree leaves by trying every from and
 * to square pair.
 */
#include "Perft.h"

void loadPosition(ChessBoardModel &model, const FenPosition &position)
{
    model.resetGame();
    model.setPosition(chess::boardToString(position.board));
    model.setWhiteToMove(position.whiteToMove);
    model.setCastlingAllowed(position.castling);
    model.setEnPassant(position.enPassant);
}

std::uint64_t boardPerft(ChessBoardModel &model, int depth)
{
    if (depth <= 0)
        return 1;
    // Only squares holding a piece of the side to move are tried as origins.
    const int side = model.whiteToMove() ? 0 : 1;
    std::uint64_t count = 0;
    for (int from = 1; from <= 64; ++from) {
        if (chess::colorOfPiece(model.pieceAt(from)) != side)
            continue;
        for (int to = 1; to <= 64; ++to) {
            if (!model.isLegalMove(from, to))
                continue;
            // At the last ply, legal moves are counted without being played.
            if (depth == 1) {
                ++count;
                continue;
            }
            // The whole state is restored after each move, so the loop sees the position
            // unchanged.
            const ChessBoardModel::State saved = model.saveState();
            model.makeMove(from, to);
            count += boardPerft(model, depth - 1);
            model.restoreState(saved);
        }
    }
    return count;
}
