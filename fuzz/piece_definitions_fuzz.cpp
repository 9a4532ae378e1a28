// The falling-block game's piece definitions ("name;colour;size;cells", one a line): any list
// either builds its pieces or is refused with ELavinaError, and a game started on the pieces
// plays without fault.
//
// Input: the lines of the list; the bytes after a NUL drive a few moves.
#include "FuzzSupport.h"

#include "LavinaEngine.h"
#include "LavinaPiece.h"
#include "core/Random.h"

#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view all(reinterpret_cast<const char *>(data), size);
    const std::size_t nul = all.find('\0');
    const std::string_view list = all.substr(0, nul);
    const std::string_view moves = nul == std::string_view::npos ? std::string_view() : all.substr(nul + 1);

    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= list.size() && lines.size() < 300) {
        std::size_t end = list.find('\n', start);
        if (end == std::string_view::npos)
            end = list.size();
        lines.emplace_back(list.substr(start, end - start));
        const TPiece piece = parsePieceDefinition(lines.back());
        if (piece.Size < 1 || piece.Size > TPiece::MaxSize)
            fuzz::fail("piece size outside 1..5");
        (void)piece.cellText();
        (void)cellField(lines.back());
        start = end + 1;
    }

    KRandom random(12345);
    LavinaEngine engine(random);
    engine.setReseedOnNewGame(false);
    engine.setRows(8 + int(moves.size() % 13));
    engine.setColumns(4 + int(moves.size() % 11));
    engine.setPieces(lines);
    try {
        engine.NewGame();
    } catch (const ELavinaError &) {
        return 0;
    }
    for (std::size_t i = 0; i < moves.size() && i < 200 && engine.running(); ++i) {
        switch (static_cast<unsigned char>(moves[i]) % 6) {
        case 0: engine.StepDown(); break;
        case 1: engine.MoveLeft(); break;
        case 2: engine.MoveRight(); break;
        case 3: engine.Rotate(1); break;
        case 4: engine.Rotate(0); break;
        default: engine.Drop(); break;
        }
    }
    return 0;
}
