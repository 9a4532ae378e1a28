#pragma once
#include "ChessBoardModel.h"
#include "ChessTypes.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QThread>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class ChessEngineControl;

// Which border sides show coordinates.
enum DisplayCoord : std::uint8_t { West = 1, North = 2, East = 4, South = 8 };
using CoordSet = std::uint8_t;
inline constexpr CoordSet kAllCoords = West | North | East | South;

// The chess board component: the position and its rules (a ChessBoardModel), the board drawn with
// its border, coordinates and pieces (ChessPieceSets), moves by dragging, animated moves, and the
// computer player (ChessEngineControl): the built-in search on a worker thread of its own, or a
// custom engine whose moves the owner supplies through OnCalculateMove.
//
// Every change of the position or of who plays first stops the engine (StopThinking waits for the
// worker, the window still repainting), and the worker's chosen move is played back here, on the
// window's thread.
class TChessBrd : public QWidget
{
    Q_OBJECT
public:
    explicit TChessBrd(QWidget *parent = nullptr);
    ~TChessBrd() override;

    // --- Properties ---
    bool AnimateMoves() const { return m_animateMoves; }
    void SetAnimateMoves(bool on) { m_animateMoves = on; }
    int AnimationDelay() const { return m_animationDelay; }
    void SetAnimationDelay(int ms) { m_animationDelay = ms; }
    bool BoardLines() const { return m_boardLines; }
    void SetBoardLines(bool on);
    QColor BorderColor() const { return m_borderColor; }
    void SetBorderColor(const QColor &color);
    const QPixmap &BorderBitmap() const { return m_borderBitmap; }
    void SetBorderBitmap(const QPixmap &bitmap);
    CastleSet CastlingAllowed() const { return m_model.castlingAllowed(); }
    void SetCastlingAllowed(CastleSet rights) { m_model.setCastlingAllowed(rights); }
    bool ComputerPlaysWhite() const { return m_computerWhite; }
    void SetComputerPlaysWhite(bool on);
    bool ComputerPlaysBlack() const { return m_computerBlack; }
    void SetComputerPlaysBlack(bool on);
    bool Thinking() const;
    const QFont &CoordFont() const { return m_coordFont; }
    QColor CoordColor() const { return m_coordColor; }
    void SetCoordFont(const QFont &font, const QColor &color);
    void SetCoordColor(const QColor &color);
    int CurrentMove() const { return m_model.currentMove(); }
    // A 6 x 4 piece set (width : height 3 : 2); a null or misshapen picture clears or is ignored
    // as the board always did: null clears, wrong shape is ignored.
    const QImage &CustomPieceSet() const { return m_customPieceSet; }
    void SetCustomPieceSet(const QImage &set);
    CoordSet DisplayCoords() const { return m_displayCoords; }
    void SetDisplayCoords(CoordSet sides);
    // The cursor shown while a piece is dragged; the board otherwise keeps the normal one.
    Qt::CursorShape DragCursor() const { return m_dragCursor; }
    void SetDragCursor(Qt::CursorShape shape) { m_dragCursor = shape; }
    bool CustomEngine() const { return m_customEngine; }
    void SetCustomEngine(bool on) { m_customEngine = on; }
    Square EnPassant() const { return m_model.enPassant(); }
    void SetEnPassant(int square);
    const QPen &LineStyle() const { return m_lineStyle; }
    void SetLineStyle(const QPen &pen);
    QString Position() const { return QString::fromStdString(m_model.position()); }
    void SetPosition(const QString &position);
    bool Resizable() const { return m_resizable; }
    void SetResizable(bool on) { m_resizable = on; }
    int ResizeMinSize() const { return m_resizeMin; }
    int ResizeMaxSize() const { return m_resizeMax; }
    void SetResizeMinSize(int size);
    void SetResizeMaxSize(int size);
    int SearchDepth() const { return m_searchDepth; }
    void SetSearchDepth(int depth);
    int SizeOfBorder() const { return m_border; }
    void SetSizeOfBorder(int pixels);
    int SizeOfSquare() const { return m_square; }
    void SetSizeOfSquare(int pixels);
    QColor SquareColorDark() const { return m_dark; }
    void SetSquareColorDark(const QColor &color);
    QColor SquareColorLight() const { return m_light; }
    void SetSquareColorLight(const QColor &color);
    const QPixmap &SquareDark() const { return m_darkBitmap; }
    void SetSquareDark(const QPixmap &bitmap);
    const QPixmap &SquareLight() const { return m_lightBitmap; }
    void SetSquareLight(const QPixmap &bitmap);
    bool WhiteOnTop() const { return m_whiteOnTop; }
    void SetWhiteOnTop(bool on);
    bool WhiteToMove() const { return m_model.whiteToMove(); }
    void SetWhiteToMove(bool white);
    QThread::Priority ThinkingPriority() const { return m_priority; }
    void SetThinkingPriority(QThread::Priority priority);
    static QString Version() { return QStringLiteral("3.0"); }

    // --- Events ---
    std::function<void(Square from, Square to)> OnLegalMove, OnCheck, OnMate, OnStaleMate, OnCastle,
        OnCalculationFailed;
    std::function<void(Square from, Square to, char captured)> OnCapture;
    std::function<void(Square from, Square to, char &newPiece)> OnPromotion;
    std::function<void(Square square)> OnIllegalMove;
    // The custom engine: called with both squares 0, hands back a move.
    std::function<void(int &from, int &to)> OnCalculateMove;
    std::function<void()> OnDraw, OnNoMatingMaterial, OnPaint, OnThreefoldPosition;

    // --- Operations ---
    bool IsLegalMove(int from, int to) const { return m_model.isLegalMove(from, to); }
    bool UserMove(int from, int to);
    bool MakeMove(int from, int to);
    void RestartGame();
    void ResetGame();
    // A game opened from a file takes over the board: placements of the game before it no longer
    // count towards a repetition, and a repetition reached there no longer blocks the moves.
    void ForgetRepetitions();
    void GetMoveList(QStringList &list) const;
    void StopThinking();
    void StartThinking();

    // --- For the owner and tests ---
    const ChessBoardModel &model() const { return m_model; }
    bool GameOver() const { return m_model.gameOver(); }
    bool HaltEngine() const;
    // The square under a point of the widget (None outside the squares), WhiteOnTop included.
    Square squareAt(QPoint point) const;
    // The top-left corner of a square on the widget, WhiteOnTop included.
    QPoint squareCorner(int square) const;
    // The cell size of the piece set in use.
    int pieceCellSize() const;
    // The built-in set (40-pixel cells).
    static QImage builtinPieceSet();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void wireModel();
    void buildPieceImages();
    const QPixmap *pieceImage(char piece) const;
    // The square's area on the widget, and that of a piece image whose square would have its
    // top-left corner at `corner`.
    QRect squareRect(int square) const;
    QRect pieceRect(QPoint corner) const;
    void drawPiece(QPainter &painter, char piece, QPoint corner) const;
    void paintBorder(QPainter &painter, int side);
    void paintSquares(QPainter &painter, int side);
    bool nearResizeCorner(QPoint point) const;
    void endDrag();

    // Moves not made by dragging slide from square to square.
    void animateMove(Square from, Square to);
    void animationStep(QPoint corner);

    ChessBoardModel m_model;

    bool m_animateMoves = true;
    int m_animationDelay = 0;
    bool m_boardLines = false;
    QColor m_borderColor = Qt::black;
    QPixmap m_borderBitmap;
    bool m_computerWhite = false;
    bool m_computerBlack = false;
    QFont m_coordFont;
    QColor m_coordColor = Qt::white;
    QImage m_customPieceSet;
    CoordSet m_displayCoords = kAllCoords;
    bool m_customEngine = false;
    QPen m_lineStyle;
    bool m_resizable = false;
    int m_resizeMin = 100;
    int m_resizeMax = 1000;
    int m_searchDepth = 1;
    int m_border = 24;
    int m_square = 40;
    QColor m_dark{0x80, 0x80, 0x80};
    QColor m_light{0xC0, 0xC0, 0xC0};
    QPixmap m_darkBitmap;
    QPixmap m_lightBitmap;
    bool m_whiteOnTop = false;
    QThread::Priority m_priority = QThread::NormalPriority;
    Qt::CursorShape m_dragCursor = Qt::DragMoveCursor;

    // One image per letter of "PNBRQKpnbrqk", with the cell size of the set they came from.
    std::array<QPixmap, 12> m_pieceImages;
    int m_cellSize = 40;

    // Dragging: pressed on m_dragFrom; shown once the pointer has moved far enough.
    Square m_dragFrom = None;
    Square m_dropTo = None;
    bool m_dragPending = false;
    bool m_dragShown = false;
    QPoint m_pressPos;
    QPoint m_dragPos;
    bool m_resizing = false;

    // The sliding piece of an animated move (its square drawn empty meanwhile).
    Square m_animFrom = None;
    char m_animPiece = ' ';
    QPoint m_animCorner;

    std::unique_ptr<ChessEngineControl> m_engine;
};
