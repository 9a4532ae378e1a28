// checkersbench: the checkers rules and the play of a game without the window.
//
//   checkersbench play [--board B --turn x|o] [--x first|last] [--plies N] [--mode pc|pp]
//   checkersbench moves --board B --turn x|o
//
// B is 64 characters, row 0 (top) to row 7, columns 0..7 within a row, "." or " " for an empty
// square. `play` drives "x" (and in mode pp "o" too) by a policy: at each of its decisions it plays
// the first (or last) entry of its current legal list; in mode pc "o" is the computer player. It
// prints every line the moves window gets, then "end: <message>" when the game ends or "stopped"
// after N half-moves (default 400). `moves` prints the legal list in its order and "state S".
// A bad board or argument: the reason on standard error, nothing on standard output, status 2.
#include "CheckersFile.h"
#include "CheckersGame.h"
#include "CheckersPlay.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

using namespace checkers;

namespace {

const char *const kUsage =
    "usage: checkersbench play [--board B --turn x|o] [--x first|last] [--plies N] [--mode pc|pp]\n"
    "       checkersbench moves --board B --turn x|o\n";

int refuse(const std::string &why)
{
    std::cerr << "checkersbench: " << why << '\n' << kUsage;
    return 2;
}

bool parseCount(const std::string &text, int &value)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::atoi(text.c_str());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return refuse("no command");
    const std::string command = argv[1];
    if (command != "play" && command != "moves")
        return refuse("unknown command " + command);

    std::map<std::string, std::string> options;
    for (int i = 2; i < argc; i += 2) {
        const std::string name = argv[i];
        const bool known = name == "--board" || name == "--turn"
                           || (command == "play" && (name == "--x" || name == "--plies" || name == "--mode"));
        if (!known)
            return refuse("unknown option " + name);
        if (i + 1 >= argc)
            return refuse("no value for " + name);
        options[name] = argv[i + 1];
    }

    std::array<char, 64> board{};
    if (options.count("--board")) {
        std::string error;
        const auto parsed = parseBoardText(options["--board"], &error);
        if (!parsed)
            return refuse(error);
        board = *parsed;
    } else {
        TCheckers initial;
        initial.Reset();
        board = initial.board;
    }
    const std::string turn = options.count("--turn") ? options["--turn"] : "x";
    if (turn != "x" && turn != "o")
        return refuse("--turn is x or o");

    if (command == "moves") {
        TCheckers game;
        game.board = board;
        game.state = turn == "x" ? TCheckers::XToMove : TCheckers::OToMove;
        game.GenerateMoves();
        std::string out;
        for (const std::string &move : game.moves)
            out += move + '\n';
        out += "state " + std::to_string(game.state) + '\n';
        std::fwrite(out.data(), 1, out.size(), stdout);
        return 0;
    }

    const std::string policy = options.count("--x") ? options["--x"] : "first";
    if (policy != "first" && policy != "last")
        return refuse("--x is first or last");
    const std::string mode = options.count("--mode") ? options["--mode"] : "pc";
    if (mode != "pc" && mode != "pp")
        return refuse("--mode is pc or pp");
    int limit = 400;
    if (options.count("--plies") && !parseCount(options["--plies"], limit))
        return refuse("--plies is a count of half-moves");

    std::string out;
    int plies = 0;
    CheckersPlay play;
    play.mode = mode == "pc" ? CheckersPlay::PersonComputer : CheckersPlay::PersonPerson;
    play.onMoveLine = [&](const std::string &line) {
        ++plies;
        out += line + '\n';
    };
    play.onEnd = [&](const std::string &message) { out += "end: " + message + '\n'; };
    play.mayComputerDecide = [&] { return plies < limit; };
    play.setPosition(board, turn == "x", 0);

    auto finish = [&out](bool stopped) {
        if (stopped)
            out += "stopped\n";
        std::fwrite(out.data(), 1, out.size(), stdout);
        return 0;
    };

    // A side that cannot move at the start ends the game at once; the computer, when it is to
    // move, answers before the policy's first decision.
    if (play.endTest())
        return finish(false);
    if (play.mode == CheckersPlay::PersonComputer && play.game.state == TCheckers::OToMove) {
        play.AIDoMove();
        if (play.computerHeld())
            return finish(true);
        if (play.endTest())
            return finish(false);
    }
    for (;;) {
        if (plies >= limit)
            return finish(true);
        const std::vector<std::string> &list = play.game.moves;
        Square from, to;
        if (list.empty() || !parseMove(policy == "first" ? list.front() : list.back(), from, to))
            return finish(false); // the end test has spoken
        play.play(from, to);
        if (play.computerHeld())
            return finish(true);
        if (play.endTest())
            return finish(false);
    }
}
