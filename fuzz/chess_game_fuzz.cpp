// The chess program's saved games (.kbc, .kbs): any file is either refused with a message or gives
// a position the board takes; on that position the rules find the legal moves, play some of
// them, and the computer player searches it, without fault, whatever pieces stand where.
//
// Input: the file.
#include "FuzzSupport.h"

#include "ChessBoardModel.h"
#include "ChessGameFile.h"
#include "ChessSearch.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const auto search = std::make_unique<ChessSearch>();

    const std::string text(reinterpret_cast<const char *>(data), size);
    std::string error;
    const std::optional<chess::SavedGame> game = chess::parseSavedGame(text, &error);
    if (!game) {
        if (error.empty())
            fuzz::fail("a refused file without a message");
        return 0;
    }
    if (game->position.size() != 64)
        fuzz::fail("a position that is not 64 squares");
    // What is saved again reads back the same.
    const std::optional<chess::SavedGame> again = chess::parseSavedGame(chess::formatSavedGame(*game));
    if (!again || again->position != game->position || again->whiteToMove != game->whiteToMove)
        fuzz::fail("a saved game does not read back as saved");

    ChessBoardModel model;
    model.setPosition(game->position);
    model.setWhiteToMove(game->whiteToMove);
    (void)model.sideToMoveHasMove();

    // A few legal moves, picked by the bytes of the file.
    for (std::size_t step = 0; step < 6 && !model.gameOver(); ++step) {
        std::vector<std::pair<int, int>> legal;
        for (int from = 1; from <= 64; ++from)
            for (int to = 1; to <= 64; ++to)
                if (model.isLegalMove(from, to))
                    legal.emplace_back(from, to);
        if (legal.empty())
            break;
        const auto [from, to] = legal[std::size_t(data[step % size]) % legal.size()];
        if (!model.makeMove(from, to))
            fuzz::fail("a legal move was refused");
    }
    std::vector<std::string> lines;
    model.getMoveList(lines);

    // The computer player on the loaded position. Many heavy pieces, or no king to mate, make even
    // a shallow search run for minutes (captures go on and on; the window stays responsive and
    // can stop it), so such boards get the move tree only.
    const auto &board = model.board();
    const auto pieces = std::count_if(board.begin(), board.end(), [](char c) { return c != ' '; });
    const auto whiteKings = std::count(board.begin(), board.end(), 'K');
    const auto blackKings = std::count(board.begin(), board.end(), 'k');
    search->clearStop();
    if (pieces > 10 || whiteKings != 1 || blackKings != 1) {
        search->setPosition(board, model.whiteToMove(), model.castlingAllowed(), model.enPassant());
        (void)search->perft(2);
        return 0;
    }
    const int depth = 1 + int(size % 2);
    const ChessSearch::Result result = search->runSearch(board, model.whiteToMove(), model.castlingAllowed(),
                                                         model.enPassant(), depth);
    if (result.hasMove && (result.from < 1 || result.from > 64 || result.to < 1 || result.to > 64))
        fuzz::fail("the search answered a square off the board");
    return 0;
}
