// The checkers program's saved games (.kbd): any file is either refused with a message or gives a
// game that, saved again, reads back the same; on its position the play runs as the window runs
// it after opening a file (the end test, the computer's move for "o", a few clicks).
//
// Input: the file.
#include "FuzzSupport.h"

#include "CheckersFile.h"
#include "CheckersPlay.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    std::string error;
    const std::optional<checkers::SavedGame> game = checkers::parseSavedGame(bytes, &error);
    if (!game) {
        if (error.empty())
            fuzz::fail("a refused file without a message");
        return 0;
    }
    if (!error.empty())
        fuzz::fail("an accepted file with a message");
    // What is saved again reads back the same.
    std::string againError;
    const std::optional<checkers::SavedGame> again =
        checkers::parseSavedGame(checkers::formatSavedGame(*game), &againError);
    if (!again)
        fuzz::fail("a saved game is refused when read back");
    if (again->board != game->board || again->xToMove != game->xToMove || again->moveLines != game->moveLines)
        fuzz::fail("a saved game does not read back as saved");

    checkers::CheckersPlay play;
    play.setPosition(game->board, game->xToMove.value_or(true), checkers::lastMoveNumber(game->moveLines));
    for (std::size_t step = 0; step < 8; ++step) {
        if (play.endTest())
            break;
        if (play.game.state == checkers::TCheckers::OToMove) {
            play.AIDoMove();
            continue;
        }
        const std::uint8_t b = data[step % size];
        (void)play.click(checkers::Square{b / 8 % 8, b % 8});
    }
    return 0;
}
