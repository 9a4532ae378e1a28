#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The picture puzzle's rules: a picture cut into n x n pieces (n = 3..5), cell i of the board
// (column i mod n, row i div n) shows piece board[i]. The gap is the last piece, n² - 1, the
// picture's bottom-right part; the board is whole when every cell holds its own piece.
class MozaikaBoard
{
public:
    static constexpr int kMinSize = 3;
    static constexpr int kMaxSize = 5;

    struct Geometry
    {
        int pieceWidth = 0;
        int pieceHeight = 0;
        int boardWidth = 0;  // n * pieceWidth: the picture's remainder is cut off
        int boardHeight = 0;
        bool valid() const { return pieceWidth > 0 && pieceHeight > 0; }
    };
    static Geometry geometry(int pictureWidth, int pictureHeight, int size);

    explicit MozaikaBoard(int size = kMinSize) { setSize(size); }

    int size() const { return m_size; }
    int pieceCount() const { return m_size * m_size; }
    int gapPiece() const { return pieceCount() - 1; }
    // Clamps to 3..5 and puts the board in solved order.
    void setSize(int size);
    void solve();
    int piece(int cell) const { return m_board[std::size_t(cell)]; }
    int gapCell() const;
    bool isSolved() const;

    // From the solved board, 500 + (0..499) attempts to move the gap one cell in a random
    // direction (right, left, down, up); an attempt against an edge still counts.
    void shuffle(std::uint32_t seed);
    // A press on the cell (col, row): when it is a neighbour of the gap the two swap. True when
    // they did.
    bool press(int col, int row);

    // The pieces row by row, separated by spaces, one line per row.
    std::string toText() const;
    // Reads what toText() writes; false (board unchanged) unless it is a permutation of a 3..5
    // board.
    bool fromText(const std::string &text);

private:
    int m_size = kMinSize;
    std::vector<int> m_board;
};
