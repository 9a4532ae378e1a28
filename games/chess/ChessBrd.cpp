/*
 * Draws a chess board widget (border, coordinate letters, squares, pieces), turns left-button
 * presses into dragged moves or corner resizing, and slides each moved piece across the board. The
 * position and rules live in m_model; wireModel passes its events on to the owner's On* callbacks,
 * and turns its move-start and square-change events into animation and partial repaints. The
 * computer player is a ChessEngineControl: the setters for position, side to move, en passant and
 * computer sides stop it first, UserMove restarts it, and MakeMove brackets each model move with
 * moveStarting and moveEnded. The engine also hears of every handled event and of the first paint.
 * Squares are numbered 1 to 64 row by row from the top-left, and the numbering is mirrored when
 * white is on top.
 */
#include "ChessBrd.h"

#include "ChessEngineControl.h"
#include "ChessPieceSets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

using namespace ChessPieceSets;

namespace {

// How close to the bottom-right corner the pointer must be to resize the board.
constexpr int kResizeGrip = 10;

int coordFontSize(const QFont &font)
{
    // A font set in pixels reports its pixel size; one set in points reports a pixel size of -1,
    // so the rounded point size is used instead. The default 7-point Arial gives 7.
    return font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF());
}

} // namespace

// ----------------------------------------------------------------------------------------------
// Construction

TChessBrd::TChessBrd(QWidget *parent) : QWidget(parent), m_coordFont(QStringLiteral("Arial"), 7), m_lineStyle(Qt::black)
{
    // The widget starts as eight squares plus a border on each side.
    resize(8 * m_square + 2 * m_border, 8 * m_square + 2 * m_border);
    // Tracking reports pointer moves even with no button held, so mouseMoveEvent can show the
    // resize cursor near the corner.
    setMouseTracking(true);
    // The model is wired and m_cellSize is set before the engine exists, so both are ready when
    // the first paint starts the engine.
    wireModel();
    buildPieceImages();
    // The worker waits parked until the first StartThinking.
    m_engine = std::make_unique<ChessEngineControl>(*this);
}

TChessBrd::~TChessBrd()
{
    // Joins the worker; a pass it still hands back dies with this object's queued calls.
    m_engine.reset();
}

void TChessBrd::wireModel()
{
    // Each forwarder checks its callback, because the owner may leave any of them empty.
    m_model.onLegalMove = [this](Square from, Square to) {
        if (OnLegalMove)
            OnLegalMove(from, to);
    };
    m_model.onCheck = [this](Square from, Square to) {
        if (OnCheck)
            OnCheck(from, to);
    };
    // The end of a game needs nothing of the engine: a side without a legal move is not searched
    // for, and after a draw by material the board keeps accepting moves, so the computer keeps
    // answering them.
    m_model.onMate = [this](Square from, Square to) {
        if (OnMate)
            OnMate(from, to);
    };
    m_model.onStaleMate = [this](Square from, Square to) {
        if (OnStaleMate)
            OnStaleMate(from, to);
    };
    m_model.onCastle = [this](Square from, Square to) {
        if (OnCastle)
            OnCastle(from, to);
    };
    m_model.onCapture = [this](Square from, Square to, char captured) {
        if (OnCapture)
            OnCapture(from, to, captured);
    };
    // The piece is passed by reference, so the owner's OnPromotion can change which piece the pawn
    // becomes.
    m_model.onPromotion = [this](Square from, Square to, char &piece) {
        if (OnPromotion)
            OnPromotion(from, to, piece);
    };
    m_model.onDraw = [this] {
        if (OnDraw)
            OnDraw();
    };
    m_model.onNoMatingMaterial = [this] {
        if (OnNoMatingMaterial)
            OnNoMatingMaterial();
    };
    m_model.onThreefoldPosition = [this] {
        if (OnThreefoldPosition)
            OnThreefoldPosition();
    };
    m_model.onPaint = [this] {
        if (OnPaint)
            OnPaint();
    };
    // animateMove reads the piece still standing on from, so the model has to raise this event
    // before it empties that square.
    m_model.onMoveStarting = [this](Square from, Square to) { animateMove(from, to); };
    // Only the square that changed is repainted.
    m_model.onSquareChanged = [this](Square square) { update(squareRect(square)); };
}

// ----------------------------------------------------------------------------------------------
// Properties

void TChessBrd::SetBoardLines(bool on)
{
    m_boardLines = on;
    update();
}

void TChessBrd::SetBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void TChessBrd::SetBorderBitmap(const QPixmap &bitmap)
{
    m_borderBitmap = bitmap;
    update();
}

void TChessBrd::SetComputerPlaysWhite(bool on)
{
    // The engine is stopped before the side changes and then restarted, so a search is never left
    // running for the old setting.
    StopThinking();
    m_computerWhite = on;
    StartThinking();
}

void TChessBrd::SetComputerPlaysBlack(bool on)
{
    StopThinking();
    m_computerBlack = on;
    StartThinking();
}

bool TChessBrd::Thinking() const
{
    // This is false while m_engine is empty, that is, before the constructor has made it and after
    // the destructor has reset it.
    return m_engine && m_engine->thinking();
}

bool TChessBrd::HaltEngine() const
{
    return m_engine->halted();
}

void TChessBrd::SetCoordFont(const QFont &font, const QColor &color)
{
    m_coordFont = font;
    m_coordColor = color;
    update();
}

void TChessBrd::SetCoordColor(const QColor &color)
{
    m_coordColor = color;
    update();
}

void TChessBrd::SetCustomPieceSet(const QImage &set)
{
    // A null image goes back to the built-in set. An image of the wrong shape is ignored, and the
    // pieces and the screen are left as they were.
    if (set.isNull())
        m_customPieceSet = QImage();
    else if (isPieceSetShape(set))
        m_customPieceSet = set;
    else
        return;
    buildPieceImages();
    update();
}

void TChessBrd::SetDisplayCoords(CoordSet sides)
{
    // Bits outside the four sides are dropped.
    m_displayCoords = sides & kAllCoords;
    update();
}

void TChessBrd::SetEnPassant(int square)
{
    // Only squares on the third and sixth ranks are taken; any other square returns without
    // stopping the engine.
    if (!((square >= A6 && square <= H6) || (square >= A3 && square <= H3)))
        return;
    StopThinking();
    m_model.setEnPassant(square);
}

void TChessBrd::SetLineStyle(const QPen &pen)
{
    m_lineStyle = pen;
    update();
}

void TChessBrd::SetPosition(const QString &position)
{
    StopThinking();
    // One character per square: anything outside Latin-1 counts as an unknown piece (a space).
    m_model.setPosition(position.toLatin1().toStdString());
    update();
}

void TChessBrd::SetResizeMinSize(int size)
{
    // The minimum never exceeds the maximum. For example, with a maximum of 400,
    // SetResizeMinSize(500) stores 400.
    m_resizeMin = std::min(size, m_resizeMax);
}

void TChessBrd::SetResizeMaxSize(int size)
{
    // The maximum never drops below the minimum, so the drag clamp in mouseMoveEvent always has a
    // valid range.
    m_resizeMax = std::max(size, m_resizeMin);
}

void TChessBrd::SetSearchDepth(int depth)
{
    // The depth is kept within 1 to 8: 0 becomes 1 and 12 becomes 8.
    m_searchDepth = std::clamp(depth, 1, 8);
}

void TChessBrd::SetSizeOfBorder(int pixels)
{
    // The resize triggers resizeEvent, which works out the same square size again. For example,
    // square 40 and border 20 give side 360, and (360 - 40) / 8 is 40.
    m_border = std::max(0, pixels);
    const int side = 8 * m_square + 2 * m_border;
    resize(side, side);
    update();
}

void TChessBrd::SetSizeOfSquare(int pixels)
{
    m_square = std::max(1, pixels);
    const int side = 8 * m_square + 2 * m_border;
    resize(side, side);
    update();
}

void TChessBrd::SetSquareColorDark(const QColor &color)
{
    m_dark = color;
    update();
}

void TChessBrd::SetSquareColorLight(const QColor &color)
{
    m_light = color;
    update();
}

void TChessBrd::SetSquareDark(const QPixmap &bitmap)
{
    m_darkBitmap = bitmap;
    update();
}

void TChessBrd::SetSquareLight(const QPixmap &bitmap)
{
    m_lightBitmap = bitmap;
    update();
}

void TChessBrd::SetWhiteOnTop(bool on)
{
    m_whiteOnTop = on;
    update();
}

void TChessBrd::SetWhiteToMove(bool white)
{
    StopThinking();
    m_model.setWhiteToMove(white);
}

void TChessBrd::SetThinkingPriority(QThread::Priority priority)
{
    m_priority = priority;
    m_engine->applyPriority(priority);
}

// ----------------------------------------------------------------------------------------------
// Operations

bool TChessBrd::UserMove(int from, int to)
{
    // The engine is stopped so it cannot move during the user's move. It is told the user moved
    // and then restarted. The result says whether the model accepted the move.
    StopThinking();
    const bool played = MakeMove(from, to);
    m_engine->userMoved();
    StartThinking();
    return played;
}

bool TChessBrd::MakeMove(int from, int to)
{
    // moveStarting comes before the model move, because the model's move-start event runs the
    // animation.
    m_engine->moveStarting();
    const bool played = m_model.makeMove(from, to);
    // A move made by the owner outside UserMove hands the turn on as well: the engine answers
    // when it plays the new side to move and was not stopped.
    m_engine->moveEnded(played);
    return played;
}

void TChessBrd::RestartGame()
{
    ResetGame();
    update();
}

void TChessBrd::ResetGame()
{
    StopThinking();
    m_model.resetGame();
    update();
}

void TChessBrd::ForgetRepetitions()
{
    m_model.forgetRepetitions();
}

void TChessBrd::GetMoveList(QStringList &list) const
{
    std::vector<std::string> lines;
    // The lines are appended to whatever the caller's list already holds; the list is not cleared.
    m_model.getMoveList(lines);
    for (const std::string &line : lines)
        list.append(QString::fromStdString(line));
}

// ----------------------------------------------------------------------------------------------
// The computer player

void TChessBrd::StopThinking()
{
    m_engine->stop();
}

void TChessBrd::StartThinking()
{
    m_engine->start();
}

bool TChessBrd::event(QEvent *event)
{
    // The widget handles the event first, then the engine gets its chance to move.
    const bool handled = QWidget::event(event);
    // A custom engine answers as soon as the turn is its own, after whatever message comes first.
    if (m_engine)
        m_engine->afterEvent();
    return handled;
}

// ----------------------------------------------------------------------------------------------
// Geometry

Square TChessBrd::squareAt(QPoint point) const
{
    // For example, with border 20 and square 40, the point (65, 30) gives x = 45 and y = 10, so
    // column 1, row 0, square 2. With white on top it is column 6, row 7, square 63. Points on the
    // border give None.
    const int x = point.x() - m_border;
    const int y = point.y() - m_border;
    if (x < 0 || y < 0 || x >= 8 * m_square || y >= 8 * m_square)
        return None;
    int col = std::min(x / m_square, 7);
    int row = std::min(y / m_square, 7);
    if (m_whiteOnTop) {
        col = 7 - col;
        row = 7 - row;
    }
    return Square(row * 8 + col + 1);
}

QPoint TChessBrd::squareCorner(int square) const
{
    // A square outside 1 to 64 maps to the top-left corner of the squares.
    if (square < 1 || square > 64)
        return {m_border, m_border};
    int col = (square - 1) % 8;
    int row = (square - 1) / 8;
    if (m_whiteOnTop) {
        col = 7 - col;
        row = 7 - row;
    }
    return {m_border + col * m_square, m_border + row * m_square};
}

QRect TChessBrd::squareRect(int square) const
{
    return {squareCorner(square), QSize(m_square, m_square)};
}

QRect TChessBrd::pieceRect(QPoint corner) const
{
    // The piece cell is centred in its square. If the cell is larger than the square, the offset
    // goes negative and the piece overlaps its neighbours.
    const int offset = (m_square - m_cellSize) / 2;
    return {corner + QPoint(offset, offset), QSize(m_cellSize, m_cellSize)};
}

int TChessBrd::pieceCellSize() const
{
    return m_cellSize;
}

void TChessBrd::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The board stays square, the squares as large as the mean of the sides allows.
    m_square = std::max(1, ((width() + height()) / 2 - 2 * m_border) / 8);
    const int side = 8 * m_square + 2 * m_border;
    if (width() != side || height() != side)
        resize(side, side);
}

// ----------------------------------------------------------------------------------------------
// Pieces

QImage TChessBrd::builtinPieceSet()
{
    return ChessPieceSets::builtinPieceSet();
}

void TChessBrd::buildPieceImages()
{
    // The piece set is four rows of images, so a cell is a quarter of the set's height.
    const QImage set = isPieceSetShape(m_customPieceSet) ? m_customPieceSet : builtinPieceSet();
    m_cellSize = set.height() / 4;
    m_pieceImages = cutPieceImages(set);
}

const QPixmap *TChessBrd::pieceImage(char piece) const
{
    const int index = imageIndex(piece);
    // A character with no image, such as the space of an empty square, gives null, and drawPiece
    // then draws nothing.
    return index >= 0 ? &m_pieceImages[std::size_t(index)] : nullptr;
}

void TChessBrd::drawPiece(QPainter &painter, char piece, QPoint corner) const
{
    if (const QPixmap *image = pieceImage(piece))
        painter.drawPixmap(pieceRect(corner).topLeft(), *image);
}

// ----------------------------------------------------------------------------------------------
// Painting

void TChessBrd::paintEvent(QPaintEvent *)
{
    // The owner's callback runs before any drawing.
    if (OnPaint)
        OnPaint();
    const int side = 8 * m_square + 2 * m_border;
    QPainter painter(this);
    paintBorder(painter, side);
    paintSquares(painter, side);

    // The pieces on the squares are clipped to the playing area. The piece being dragged or
    // animated is left off its square here.
    painter.setClipRect(QRect(m_border, m_border, 8 * m_square, 8 * m_square));
    for (int s = 1; s <= 64; ++s) {
        if ((m_dragShown && s == m_dragFrom) || s == m_animFrom)
            continue;
        drawPiece(painter, m_model.pieceAt(s), squareCorner(s));
    }
    painter.setClipping(false);
    // A piece in the hand or on its way is drawn over everything, the border included.
    if (m_animFrom != None)
        drawPiece(painter, m_animPiece, m_animCorner);
    if (m_dragShown)
        drawPiece(painter, m_model.pieceAt(m_dragFrom), m_dragPos - QPoint(m_square / 2, m_square / 2));

    // The first paint starts the engine.
    m_engine->firstPaint();
}

void TChessBrd::paintBorder(QPainter &painter, int side)
{
    const int b = m_border;
    // This is the ring between the outer edge and the squares, so a tiled border bitmap never
    // covers the squares.
    const QRegion border = QRegion(0, 0, side, side) - QRegion(b, b, side - 2 * b, side - 2 * b);
    painter.setClipRegion(border);
    if (!m_borderBitmap.isNull())
        painter.drawTiledPixmap(QRect(0, 0, side, side), m_borderBitmap);
    else
        painter.fillRect(QRect(0, 0, side, side), m_borderColor);
    painter.setClipping(false);

    if (m_displayCoords) {
        painter.setFont(m_coordFont);
        painter.setPen(m_coordColor);
        const QFontMetrics metrics(m_coordFont);
        const int size = coordFontSize(m_coordFont);
        const int ascent = metrics.ascent();
        // With white on top the files read H to A and the ranks count up from 1 at the top.
        const char *files = m_whiteOnTop ? "HGFEDCBA" : "ABCDEFGH";
        for (int i = 0; i < 8; ++i) {
            const QString rank = QString::number(m_whiteOnTop ? i + 1 : 8 - i);
            const QString file = QString(QLatin1Char(files[i]));
            // This centres the text within the square along the edge, using the font size as its
            // width. across centres it in the border's depth.
            const int along = i * m_square + b + (m_square - size) / 2;
            const int across = (b - size) / 2 + 1;
            const int acrossTop = across - metrics.height() / 4;
            // Texts are placed by their top-left corner.
            if (m_displayCoords & West)
                painter.drawText(across, along + ascent, rank);
            if (m_displayCoords & East)
                painter.drawText(across + side - b, along + ascent, rank);
            if (m_displayCoords & North)
                painter.drawText(along, acrossTop + ascent, file);
            if (m_displayCoords & South)
                painter.drawText(along, acrossTop + side - b + ascent, file);
        }
    }

    painter.setPen(m_lineStyle);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, side - 1, side - 1);
    // The inner frame lies one pixel outside the squares on every side.
    painter.drawRect(b - 1, b - 1, side - 2 * b + 1, side - 2 * b + 1);
}

void TChessBrd::paintSquares(QPainter &painter, int side)
{
    const int b = m_border;
    const QRect inner(b, b, side - 2 * b, side - 2 * b);
    painter.setClipRect(inner);
    // The brush origin is moved to the board's corner, so tiled square bitmaps line up with the
    // squares and not with the widget.
    painter.setBrushOrigin(b, b);
    const QBrush dark = m_darkBitmap.isNull() ? QBrush(m_dark) : QBrush(m_darkBitmap);
    const QBrush light = m_lightBitmap.isNull() ? QBrush(m_light) : QBrush(m_lightBitmap);
    // Dark squares are filled in the first pass and light squares in the second.
    for (int pass = 0; pass < 2; ++pass) {
        for (int s = 1; s <= 64; ++s) {
            if (chess::isLightSquare(s) == (pass == 1))
                painter.fillRect(squareRect(s), pass == 0 ? dark : light);
        }
    }
    if (m_boardLines) {
        painter.setPen(QPen(m_lineStyle.color()));
        for (int i = 1; i < 8; ++i) {
            const int at = b + i * m_square;
            painter.drawLine(at, b, at, side - b - 1);
            painter.drawLine(b, at, side - b - 1, at);
        }
    }
    painter.setBrushOrigin(0, 0);
    painter.setClipping(false);
}

// ----------------------------------------------------------------------------------------------
// Dragging and resizing

bool TChessBrd::nearResizeCorner(QPoint point) const
{
    // The grip reaches 10 pixels on either side of the bottom-right corner. The outer part matters
    // while the pointer is held down during a resize.
    return m_resizable && point.x() >= width() - kResizeGrip && point.y() >= height() - kResizeGrip
        && point.x() < width() + kResizeGrip && point.y() < height() + kResizeGrip;
}

void TChessBrd::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    if (nearResizeCorner(at)) {
        m_resizing = true;
        return;
    }
    const Square square = squareAt(at);
    // Pressing on a piece only arms a drag. The piece stays drawn on its square until the pointer
    // passes the system drag distance.
    if (square != None && m_model.pieceAt(square) != ' ') {
        m_dragFrom = square;
        m_dropTo = None;
        m_dragPending = true;
        m_dragShown = false;
        m_pressPos = at;
        m_dragPos = at;
    }
}

void TChessBrd::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (m_resizing) {
        // The larger of the pointer's coordinates, clamped to the limits, becomes the new side.
        // resizeEvent then rounds it down to whole squares.
        const int size = std::clamp(std::max(at.x(), at.y()), m_resizeMin, m_resizeMax);
        resize(size, size);
        return;
    }
    if (m_resizable && !m_dragPending) {
        if (nearResizeCorner(at))
            setCursor(Qt::SizeFDiagCursor);
        else
            unsetCursor();
    }
    if (!m_dragPending)
        return;
    if (!m_dragShown) {
        if ((at - m_pressPos).manhattanLength() < QApplication::startDragDistance())
            return;
        // The piece leaves its square for the pointer, which shows the drag cursor meanwhile.
        m_dragShown = true;
        setCursor(m_dragCursor);
        update(squareRect(m_dragFrom));
    }
    const QRect before = pieceRect(m_dragPos - QPoint(m_square / 2, m_square / 2));
    m_dragPos = at;
    // The union of the old and new piece rectangles is repainted, so no trail is left behind.
    update(before | pieceRect(m_dragPos - QPoint(m_square / 2, m_square / 2)));
}

void TChessBrd::endDrag()
{
    if (m_dragShown) {
        update(pieceRect(m_dragPos - QPoint(m_square / 2, m_square / 2)));
        update(squareRect(m_dragFrom));
        unsetCursor();
    }
    m_dragPending = false;
    m_dragShown = false;
}

void TChessBrd::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (m_resizing) {
        m_resizing = false;
        return;
    }
    if (!m_dragPending)
        return;
    const bool shown = m_dragShown;
    const Square from = m_dragFrom;
    const Square target = squareAt(event->position().toPoint());
    endDrag();
    // A click without a move is no drag.
    if (!shown && target == from) {
        m_dragFrom = None;
        return;
    }
    // A drop is refused while the engine thinks or when the move is illegal. A drop back on its
    // own square is accepted but plays nothing. m_dropTo is set before UserMove so that
    // animateMove sees a dragged move and does not slide it.
    const bool accepted = !Thinking() && (target == from || IsLegalMove(from, target));
    if (accepted) {
        m_dropTo = target;
        if (target != from)
            UserMove(from, target);
    } else if (OnIllegalMove) {
        OnIllegalMove(from);
    }
    // Forget the drag, so that a later move between the same squares is animated again.
    m_dragFrom = None;
    m_dropTo = None;
}

// ----------------------------------------------------------------------------------------------
// Animation

void TChessBrd::animationStep(QPoint corner)
{
    QElapsedTimer step;
    step.start();
    const QRect before = pieceRect(m_animCorner);
    m_animCorner = corner;
    repaint(before | pieceRect(corner));
    if (m_animationDelay >= 1) {
        // The loop busy-waits so each frame lasts at least m_animationDelay milliseconds; a delay
        // of 0 adds no wait.
        while (step.elapsed() <= m_animationDelay) {
        }
    }
}

void TChessBrd::animateMove(Square from, Square to)
{
    // A piece the user has dropped is already shown where it landed, so it is only repainted, not
    // slid. A hidden board and disabled animation take the same path.
    const bool dragged = from == m_dragFrom && to == m_dropTo;
    if (!m_animateMoves || dragged || !isVisible()) {
        update(squareRect(from));
        return;
    }
    m_animPiece = m_model.pieceAt(from);
    m_animFrom = from;
    const QPoint start = squareCorner(from);
    const QPoint end = squareCorner(to);
    m_animCorner = start;
    repaint(squareRect(from));

    // A frame per pixel, painted on the spot without running the event loop: the player's clicks
    // wait in the queue until the piece has landed. board_answer_bench times the slides with the
    // engine's answers.
    const int dx = end.x() - start.x();
    const int dy = end.y() - start.y();
    // Clearing bit 0x20 turns an ASCII lowercase letter into uppercase, so knights of both colours
    // match 'N'.
    const char upper = char(m_animPiece & ~0x20);
    if (upper == 'N') {
        // A knight first slides along the rank, then along the file.
        const int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
        // For example, from corner (100, 100) to (140, 180): x runs 101 to 139 at y 100, then y
        // runs 100 to 179 at x 140, and the last step lands on (140, 180).
        for (int i = 1; i < std::abs(dx); ++i)
            animationStep({start.x() + sx * i, start.y()});
        for (int i = 0; i < std::abs(dy); ++i)
            animationStep({end.x(), start.y() + sy * i});
    } else {
        // Along the longer axis a pixel at a time, the other following the slope.
        const int steps = std::max(std::abs(dx), std::abs(dy));
        for (int i = 1; i < steps; ++i)
            animationStep({start.x() + int(qint64(dx) * i / steps), start.y() + int(qint64(dy) * i / steps)});
    }
    animationStep(end);
    // Clearing m_animFrom lets paintEvent draw the landed piece from the model again.
    m_animFrom = None;
    update(pieceRect(m_animCorner));
}
