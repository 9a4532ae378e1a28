#pragma once
#include <array>
#include <functional>
#include <string>

// The rules of the block game: a piece of three coloured blocks falls into a well of 17 x 24
// cells; when it lands, every line of three equal colours (vertical, horizontal, diagonal)
// disappears, the blocks above fall straight down and new lines may form in chains. The score
// counts the lines of three removed. The view (TBLOCK) paints this and turns keys into calls.
namespace block {

inline constexpr int kBoardColumns = 18; // column 17 is an empty margin
inline constexpr int kBoardRows = 25;    // row 24 is an empty margin
inline constexpr int kWellColumns = 17;
inline constexpr int kWellRows = 24;
inline constexpr int kStartColumn = 8;
inline constexpr int kEmpty = -1;
inline constexpr int kTableColors = 15;
inline constexpr int kWhite = 14; // the special colour of the landing rule
inline constexpr int kMinColors = 5;
inline constexpr int kMaxColors = 14;

// The colour table as 0xRRGGBB.
inline constexpr std::array<unsigned, kTableColors> kColorTable = {
    0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080, 0xC0C0C0,
    0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

struct Piece
{
    std::array<int, 3> colors{kEmpty, kEmpty, kEmpty}; // top, middle, bottom
};

enum StepResult { Moved = 0, NewPiece = 1, GameOver = 2 };

class BlockEngine
{
public:
    using Chooser = std::function<int(int n)>; // a number in 0 .. n-1

    explicit BlockEngine(Chooser chooser);

    void newGame();
    int stepDown();
    bool moveLeft();
    bool moveRight();
    int drop();
    void rotateColors();

    int numberOfPieces() const { return m_pieces; }
    int lastDeletedPieces() const { return m_deleted; }
    int numberOfColors() const { return m_colors; }
    // False, with the old count kept, for a count outside 5 .. 14.
    bool setNumberOfColors(int n);

    int x() const { return m_x; }
    int y() const { return m_y; }
    const Piece &current() const { return m_current; }
    // Whether the current piece is still falling. After the landing that ends a game its blocks
    // are part of the board (some may have gone in lines), so nothing is left to show at x, y.
    bool pieceFalling() const { return m_falling; }
    const Piece &next() const { return m_next; }
    int cell(int column, int row) const { return m_cells[row][column]; }

    // Test helpers: the board from text, the falling piece and the next one.
    void setCell(int column, int row, int color) { m_cells[row][column] = color; }
    void setCurrent(const Piece &p, int x, int y);
    void setNext(const Piece &p) { m_next = p; }

    // The board (without the falling piece) as 25 lines of 18 characters: '.' empty, '0'..'9'
    // and 'a'..'e' the table colours. fromText() takes the same; a shorter text is the bottom of the
    // board. False (board unchanged) for a wrong width or character.
    std::string toText() const;
    bool fromText(const std::string &text);

private:
    Piece drawPiece();
    void land();
    bool clearMatches();
    void collapseColumns();
    bool isEmpty(int column, int row) const { return m_cells[row][column] == kEmpty; }

    Chooser m_chooser;
    int m_cells[kBoardRows][kBoardColumns];
    bool m_marks[kBoardRows][kBoardColumns];
    Piece m_current;
    Piece m_next;
    int m_x = kStartColumn;
    int m_y = 0;
    int m_pieces = 0;
    int m_deleted = 0;
    int m_colors = kMinColors;
    bool m_falling = false;
};

} // namespace block
