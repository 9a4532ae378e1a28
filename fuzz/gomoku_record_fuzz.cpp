// The five-in-a-row program's saved position (one 746-byte record): any data is either refused
// with a message or gives a board that, saved again, reads back the same; on it the line check
// and the computer player run at every skill without fault.
//
// Input: the record's bytes.
#include "FuzzSupport.h"

#include "GoMokuTypes.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    std::string error;
    const std::optional<gomoku::Board> board = gomoku::loadRecord(bytes, &error);
    if (!board) {
        if (error.empty())
            fuzz::fail("a refused record without a message");
        return 0;
    }
    const std::string saved = gomoku::saveRecord(*board, gomoku::plHuman, gomoku::plComputer);
    if (saved.size() != std::size_t(gomoku::kRecordSize))
        fuzz::fail("a saved record is not 746 bytes");
    const std::optional<gomoku::Board> again = gomoku::loadRecord(saved);
    if (!again || *again != *board)
        fuzz::fail("a saved record does not read back as saved");
    const std::optional<gomoku::Board> text = gomoku::Board::fromText(board->toText());
    if (!text || *text != *board)
        fuzz::fail("a board does not come back from its text");

    if (const auto five = gomoku::findFive(*board)) {
        const gomoku::TGsGoStone stone = board->at((*five)[0].X, (*five)[0].Y);
        for (const gomoku::Square &s : *five)
            if (!gomoku::Board::onBoard(s.X, s.Y) || board->at(s.X, s.Y) != stone || stone == gomoku::goNone)
                fuzz::fail("a five that is not five equal stones");
    }
    const gomoku::TGsComputerSkill skill = gomoku::TGsComputerSkill(size % 3);
    for (gomoku::TGsGoStone own : {gomoku::goPlayer1, gomoku::goPlayer2}) {
        const gomoku::Choice choice = gomoku::chooseMove(*board, own, skill, board->stoneCount());
        if (choice.kind == gomoku::Choice::Place
            && (!gomoku::Board::onBoard(choice.X, choice.Y) || board->at(choice.X, choice.Y) != gomoku::goNone))
            fuzz::fail("the computer chose a square off the board or taken");
    }
    return 0;
}
