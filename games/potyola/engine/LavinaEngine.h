#pragma once
#include "LavinaPiece.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class KRandom;

// The rules of the falling-block board: a grid of cells, the parsed piece shapes, the falling
// piece and the next one, moves, rotations, gravity, locking, line clearing and spawning. It
// draws nothing and has no timer: the board view paints it and the game window drives it.
//
// Coordinates are 1-based: column 1 is the left, row 1 the top. The falling piece's box has its
// top-left cell at (posX, posY); posY may be zero or negative while the piece still lies
// partly above the board.
class LavinaEngine
{
public:
    static constexpr int MaxColumns = 30;
    static constexpr int MaxRows = 50;
    using Cell = std::pair<int, int>; // (column, row)
    using CellList = std::vector<Cell>;

    explicit LavinaEngine(KRandom &random);
    LavinaEngine();

    // --- properties (sizes and pieces are fixed while a game runs: setting them is ignored)
    int color() const { return m_color; }
    void setColor(int color) { m_color = color; }
    int rows() const { return m_rows; }
    void setRows(int rows);       // clamped to 2..50
    int columns() const { return m_columns; }
    void setColumns(int columns); // clamped to 2..30
    const std::vector<std::string> &pieces() const { return m_pieces; }
    void setPieces(const std::vector<std::string> &lines);
    bool useDefaultPieces() const { return m_useDefaultPieces; }
    void setUseDefaultPieces(bool use) { m_useDefaultPieces = use; }

    // --- events
    std::function<void(int lines)> OnLineFull; // once per lock that completed rows
    std::function<void()> OnGameEnd;           // a spawned piece cannot come down
    std::function<void(int piece)> OnNewPiece; // after every spawn

    // --- painting hooks for the view
    std::function<void()> onBoardChanged; // the whole board needs painting
    // The falling piece moved or turned: its old cells are to be erased, the new ones drawn.
    std::function<void(const CellList &erased, const CellList &drawn)> onPieceMoved;

    // --- operations
    // Starts a game: new seed, empty board, pieces built from the definitions, first piece.
    // Throws ELavinaError when the pieces cannot be built; no game runs then.
    void NewGame();
    // One step of gravity: 1 moved, 0 locked, -1 locked and the game ended.
    int StepDown();
    bool MoveLeft();
    bool MoveRight();
    // 0: a quarter turn anticlockwise, 1: clockwise, as seen on screen.
    void Rotate(int direction);
    // Brings the falling piece to its lowest free position, unlocked. Always true.
    bool Drop();
    int CountEmptyTopRows();
    int EmptyTopRows() const { return m_emptyTopRows; }
    int PieceCount() const { return int(m_pieceList.size()); }
    int NextIndex() const { return m_nextIndex; }

    // --- state
    bool running() const { return m_running; }
    // 0 for an empty cell, else the 1-based piece index whose colour the cell shows.
    int cell(int column, int row) const { return m_board[column][row]; }
    const TPiece &piece(int index) const { return m_pieceList.at(std::size_t(index)); }
    const TPiece &currentPiece() const { return m_current; }
    int currentIndex() const { return m_currentIndex; }
    int posX() const { return m_posX; }
    int posY() const { return m_posY; }
    // The board cells of the falling piece (rows above the board included); empty when no game runs.
    CellList fallingCells() const;
    bool canMove(int dx, int dy) const;
    bool isFree(int column, int row) const;

    // --- text form, one line per row from the top: "." empty, "1".."9" and "a".."z" the piece
    // index of a filled cell, "#" a cell of the falling piece (while a game runs).
    std::string toText() const;
    // Sets the board from rows in that form (the falling piece's "#" cells read as empty); the
    // text gives the number of rows and columns. Meant for a running game or before one.
    void setBoardText(const std::string &text);
    // Puts piece `index` in its defined orientation at (posX, posY) as the falling piece.
    void setFalling(int index, int posX, int posY);
    void setNextIndex(int index) { m_nextIndex = index; }
    // Whether NewGame seeds the generator from the clock (tests switch it off to replay).
    void setReseedOnNewGame(bool reseed) { m_reseed = reseed; }

private:
    void buildPieces();
    void spawn();
    void lock();
    void clearFullLines();
    bool fits(const TPiece &cells, int posX, int posY) const;
    CellList cellsOf(const TPiece &cells, int posX, int posY) const;
    void moveTo(const TPiece &cells, int posX, int posY);

    KRandom &m_random;
    int m_color = 0x000000;
    int m_rows = 20;
    int m_columns = 9;
    std::vector<std::string> m_pieces;
    bool m_useDefaultPieces = false;
    bool m_reseed = true;

    std::array<std::array<int, MaxRows + 1>, MaxColumns + 1> m_board{};
    std::vector<TPiece> m_pieceList;
    TPiece m_current;
    int m_currentIndex = -1;
    int m_nextIndex = -1;
    int m_posX = 0;
    int m_posY = 0;
    bool m_running = false;
    int m_emptyTopRows = 0;
};
