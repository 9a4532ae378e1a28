// The reversi program's saved games (.kbr): a refused file leaves the game as it was, with a
// message; an accepted one, saved again, reads back the same, and the game goes on from it (the
// computer's moves and a few clicks) without fault.
//
// Input: the file.
#include "FuzzSupport.h"

#include "ReversiGame.h"
#include "core/Random.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);

    // A game under way, so that a refused file has something to spoil.
    reversi::ReversiGame game;
    (void)game.click(2, 3);
    const std::string before = game.toFile();
    std::string error;
    if (!game.fromFile(bytes, &error)) {
        if (error.empty())
            fuzz::fail("a refused file without a message");
        if (game.toFile() != before)
            fuzz::fail("a refused file changed the game");
        return 0;
    }
    const std::string saved = game.toFile();
    reversi::ReversiGame again;
    std::string againError;
    if (!again.fromFile(saved, &againError))
        fuzz::fail("a saved game is refused when read back");
    if (again.toFile() != saved || again.toText() != game.toText() || again.toMove() != game.toMove())
        fuzz::fail("a saved game does not read back as saved");
    if (game.count(1) + game.count(2) > 64 || game.count(1) < 0 || game.count(2) < 0)
        fuzz::fail("counts beyond the board");

    KRandom random(size);
    for (std::size_t step = 0; step < 8 && !game.over(); ++step) {
        if (game.toMove() == 2) {
            (void)game.computerMove(random);
            continue;
        }
        const std::uint8_t b = data[step % size];
        (void)game.click(b / 8 % 8, b % 8);
    }
    if (game.count(1) + game.count(2) > 64 || game.count(1) < 0 || game.count(2) < 0)
        fuzz::fail("counts beyond the board after play");
    return 0;
}
