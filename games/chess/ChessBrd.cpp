#include "ChessBrd.h"

#include "ChessThread.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kPieceLetters[] = "PNBRQKpnbrqk";
constexpr int kBuiltinCell = 40;
// How close to the bottom-right corner the pointer must be to resize the board.
constexpr int kResizeGrip = 10;

// A piece set is a grid of 6 x 4 square cells: exactly 3 : 2, at least one pixel per cell.
bool isPieceSetShape(const QImage &set)
{
    return !set.isNull() && set.width() * 2 == set.height() * 3 && set.height() >= 4;
}

// The fallback set, drawn when the program carries no rendered set: the chess glyphs of a font
// when it has them, else a letter in a disc. White pieces are the solid shape filled white under
// the outline glyph (which carries the inner lines); black pieces the solid shape in black with
// the inner lines in grey.
QImage drawFallbackSet()
{
    const int cell = kBuiltinCell;
    QImage set(6 * cell, 4 * cell, QImage::Format_RGB32);
    set.fill(Qt::white);
    QPainter painter(&set);
    painter.setRenderHint(QPainter::Antialiasing);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(160); // outlines taken large, then scaled to the cell
    const bool glyphs = QFontMetrics(font).inFont(QChar(0x265A)) && QFontMetrics(font).inFont(QChar(0x2654));
    QFont letterFont(QStringLiteral("DejaVu Sans"));
    letterFont.setPixelSize(cell / 2);
    letterFont.setBold(true);

    // Glyph order of the font block: king, queen, rook, bishop, knight, pawn.
    static constexpr int kFromPawn[6] = {5, 4, 3, 2, 1, 0};
    // Every piece is scaled by the king's height to fill most of the cell, standing on a common
    // base line, so that the figures keep their relative sizes.
    QPainterPath king;
    king.addText(0, 0, font, QString(QChar(char16_t(0x265A))));
    const qreal scale = glyphs ? (cell - 5) / king.boundingRect().height() : 1.0;
    auto placing = [&](const QRectF &bounds, int col, int row) {
        QTransform transform;
        transform.translate(col * cell + cell / 2.0, row * cell + cell - 2.5);
        transform.scale(scale, scale);
        transform.translate(-bounds.center().x(), -bounds.bottom());
        return transform;
    };
    painter.setFont(font);
    for (int col = 0; col < 6; ++col) {
        QPainterPath solid;
        QString lines;
        if (glyphs) {
            solid.addText(0, 0, font, QString(QChar(char16_t(0x265A + kFromPawn[col]))));
            lines = QString(QChar(char16_t(0x2654 + kFromPawn[col])));
        } else {
            solid.addEllipse(QRectF(0, 0, cell - 6, cell - 6));
        }
        const QRectF bounds = solid.boundingRect();
        for (int colour = 0; colour < 2; ++colour) {
            const int row = colour * 2;
            const QTransform at = placing(bounds, col, row);
            const QPainterPath shape = at.map(solid);
            painter.fillPath(shape, colour == 0 ? QColor(Qt::white) : QColor(0x18, 0x18, 0x18));
            painter.save();
            if (glyphs) {
                // The outline glyph carries the inner lines: black on the white piece; on the
                // black piece light grey, its outer contour left out.
                if (colour == 1)
                    painter.setClipPath(shape.subtracted(QPainterPathStroker(QPen(Qt::black, 2.4)).createStroke(shape)));
                painter.setTransform(at);
                painter.setPen(colour == 0 ? QColor(Qt::black) : QColor(0xB0, 0xB0, 0xB0));
                painter.drawText(QPointF(0, 0), lines);
            } else {
                painter.setFont(letterFont);
                painter.setPen(colour == 0 ? Qt::black : Qt::white);
                painter.drawText(shape.boundingRect(), Qt::AlignCenter, QString(QLatin1Char(kPieceLetters[col])));
            }
            painter.restore();
            painter.strokePath(shape, QPen(Qt::black, 1.0));
            const QPainterPath mask = placing(bounds, col, row + 1).map(solid);
            painter.fillPath(mask, Qt::black);
            painter.strokePath(mask, QPen(Qt::black, 1.0));
        }
    }
    return set;
}

// The 12 images of a set: each cell of the piece rows, opaque where its mask cell is dark.
std::array<QPixmap, 12> cutPieceImages(const QImage &source)
{
    std::array<QPixmap, 12> images;
    const QImage set = source.convertToFormat(QImage::Format_RGB32);
    const int cell = set.height() / 4;
    for (int i = 0; i < 12; ++i) {
        const int col = i % 6;
        const int row = i < 6 ? 0 : 2;
        QImage piece(cell, cell, QImage::Format_ARGB32);
        for (int y = 0; y < cell; ++y) {
            const auto *colours = reinterpret_cast<const QRgb *>(set.constScanLine(row * cell + y)) + col * cell;
            const auto *masks = reinterpret_cast<const QRgb *>(set.constScanLine((row + 1) * cell + y)) + col * cell;
            auto *out = reinterpret_cast<QRgb *>(piece.scanLine(y));
            for (int x = 0; x < cell; ++x)
                out[x] = qGray(masks[x]) < 128 ? (colours[x] | 0xFF000000u) : 0u;
        }
        images[std::size_t(i)] = QPixmap::fromImage(piece);
    }
    return images;
}

int coordFontSize(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF());
}

} // namespace

// ----------------------------------------------------------------------------------------------
// Construction

TChessBrd::TChessBrd(QWidget *parent) : QWidget(parent), m_coordFont(QStringLiteral("Arial"), 7), m_lineStyle(Qt::black)
{
    resize(8 * m_square + 2 * m_border, 8 * m_square + 2 * m_border);
    setMouseTracking(true);
    wireModel();
    buildPieceImages();

    // The worker waits parked until the first StartThinking.
    m_thread = std::make_unique<TChessThread>(
        this, [this](const TChessThread::Job &job, const ChessSearch::Result &result) {
            const bool current = job.board == m_model.board() && job.whiteToMove == m_model.whiteToMove()
                && job.castling == m_model.castlingAllowed() && job.enPassant == m_model.enPassant();
            workerPassDone(current, result.stopped, result.hasMove, result.from, result.to);
        });

    m_customTimer.setInterval(500);
    connect(&m_customTimer, &QTimer::timeout, this, &TChessBrd::customEngineCheck);
}

TChessBrd::~TChessBrd()
{
    // Joins the worker; a pass it still hands back dies with this object's queued calls.
    m_thread.reset();
}

void TChessBrd::wireModel()
{
    m_model.onLegalMove = [this](Square from, Square to) {
        if (OnLegalMove)
            OnLegalMove(from, to);
    };
    m_model.onCheck = [this](Square from, Square to) {
        if (OnCheck)
            OnCheck(from, to);
    };
    // A finished game parks the built-in engine until the next move or position; marked before
    // the owner's handler runs, so a handler that starts a new game and the engine is obeyed.
    m_model.onMate = [this](Square from, Square to) {
        m_gameEnded = true;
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
    m_model.onPromotion = [this](Square from, Square to, char &piece) {
        if (OnPromotion)
            OnPromotion(from, to, piece);
    };
    m_model.onDraw = [this] {
        m_gameEnded = true;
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
    m_model.onMoveStarting = [this](Square from, Square to) {
        m_gameEnded = false;
        animateMove(from, to);
    };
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
    return m_thread && m_thread->thinking();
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
    m_displayCoords = sides & kAllCoords;
    update();
}

void TChessBrd::SetEnPassant(int square)
{
    if (!((square >= A6 && square <= H6) || (square >= A3 && square <= H3)))
        return;
    StopThinking();
    m_model.setEnPassant(square);
    m_gameEnded = false;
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
    m_gameEnded = false;
    update();
}

void TChessBrd::SetResizeMinSize(int size)
{
    m_resizeMin = std::min(size, m_resizeMax);
}

void TChessBrd::SetResizeMaxSize(int size)
{
    m_resizeMax = std::max(size, m_resizeMin);
}

void TChessBrd::SetSearchDepth(int depth)
{
    m_searchDepth = std::clamp(depth, 1, 8);
}

void TChessBrd::SetSizeOfBorder(int pixels)
{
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
    m_gameEnded = false;
}

void TChessBrd::SetThinkingPriority(QThread::Priority priority)
{
    m_priority = priority;
    if (m_thread && m_thread->isRunning() && priority != QThread::InheritPriority)
        m_thread->setPriority(priority);
}

// ----------------------------------------------------------------------------------------------
// Operations

bool TChessBrd::UserMove(int from, int to)
{
    StopThinking();
    const bool played = MakeMove(from, to);
    m_haltEngine = false;
    StartThinking();
    return played;
}

bool TChessBrd::MakeMove(int from, int to)
{
    ++m_makingMove;
    const bool played = m_model.makeMove(from, to);
    --m_makingMove;
    // A move made by the owner outside UserMove hands the turn on as well: the engine answers
    // when it plays the new side to move and was not stopped.
    if (played)
        resumeWorker();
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
    m_gameEnded = false;
    update();
}

void TChessBrd::GetMoveList(QStringList &list) const
{
    std::vector<std::string> lines;
    m_model.getMoveList(lines);
    for (const std::string &line : lines)
        list.append(QString::fromStdString(line));
}

// ----------------------------------------------------------------------------------------------
// The computer player

bool TChessBrd::computerToMove() const
{
    return m_model.whiteToMove() ? m_computerWhite : m_computerBlack;
}

void TChessBrd::StopThinking()
{
    // The worker only ever searches a copy, but a pass handed out must come back before the
    // position changes, so that its move is never played on another position. Waiting is safe
    // even at the end of a game: the pass is taken back by a queued call on this thread and its
    // move is played only after the pass has been marked as back.
    if (m_thread) {
        m_thread->requestStop();
        waitForWorker();
    }
    m_haltEngine = true;
}

void TChessBrd::StartThinking()
{
    if (m_customEngine) {
        customEngineMove();
        return;
    }
    if (!m_thread)
        return;
    m_engineReleased = true;
    m_noMoreSearch = false;
    m_thread->clearStop();
    resumeWorker();
}

void TChessBrd::waitForWorker()
{
    // The window keeps painting and its timers keep running; the user's clicks and keys wait
    // until the worker is back.
    while (m_workerRunning)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

void TChessBrd::resumeWorker()
{
    if (!m_thread || m_workerRunning || !m_engineReleased || m_noMoreSearch || m_gameEnded || m_customEngine)
        return;
    if (m_thread->stopRequested() || !computerToMove())
        return;
    TChessThread::Job job;
    job.board = m_model.board();
    job.whiteToMove = m_model.whiteToMove();
    job.castling = m_model.castlingAllowed();
    job.enPassant = m_model.enPassant();
    job.depth = m_searchDepth;
    job.priority = m_priority;
    m_workerRunning = true;
    m_thread->resume(job);
}

void TChessBrd::workerPassDone(bool current, bool stopped, bool hasMove, int from, int to)
{
    // The pass is back before its move is played, so that a handler of the move's events may
    // stop and restart the engine.
    m_workerRunning = false;
    m_thread->clearThinking();
    stopped = stopped || m_thread->stopRequested();
    if (!stopped && !m_customEngine) {
        if (!current) {
            // The position changed under the search (a move made without stopping it): the
            // move belongs to another position; search the new one.
        } else if (!hasMove || !MakeMove(from, to)) {
            // Nothing to play, or a move the board refuses: asking again would only give the
            // same answer.
            m_noMoreSearch = true;
        }
    }
    resumeWorker();
}

void TChessBrd::customEngineMove()
{
    if (m_inCustomMove || m_makingMove > 0)
        return;
    if (!computerToMove() || !OnCalculateMove || m_haltEngine)
        return;
    m_inCustomMove = true;
    int from = 0, to = 0;
    OnCalculateMove(from, to);
    if (!m_haltEngine && !MakeMove(from, to) && OnCalculationFailed) {
        const auto square = [](int s) { return s >= 1 && s <= 64 ? Square(s) : None; };
        OnCalculationFailed(square(from), square(to));
    }
    m_inCustomMove = false;
}

void TChessBrd::customEngineCheck()
{
    if (m_customEngine && !m_haltEngine && computerToMove())
        StartThinking();
}

bool TChessBrd::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // A custom engine answers as soon as the turn is its own, after whatever message comes first.
    if (m_customEngine && m_painted && !m_inCustomMove && m_makingMove == 0)
        customEngineCheck();
    return handled;
}

// ----------------------------------------------------------------------------------------------
// Geometry

Square TChessBrd::squareAt(QPoint point) const
{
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
    static QImage set;
    if (set.isNull()) {
        const QString resource = QStringLiteral(":/chess/BuiltinPieces.bmp");
        if (QFile::exists(resource))
            set.load(resource);
        if (!isPieceSetShape(set))
            set = drawFallbackSet();
    }
    return set;
}

void TChessBrd::buildPieceImages()
{
    const QImage set = isPieceSetShape(m_customPieceSet) ? m_customPieceSet : builtinPieceSet();
    m_cellSize = set.height() / 4;
    m_pieceImages = cutPieceImages(set);
}

const QPixmap *TChessBrd::pieceImage(char piece) const
{
    if (piece == ' ' || piece == '\0')
        return nullptr;
    const char *at = std::strchr(kPieceLetters, piece);
    return at ? &m_pieceImages[std::size_t(at - kPieceLetters)] : nullptr;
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
    if (OnPaint)
        OnPaint();
    const int side = 8 * m_square + 2 * m_border;
    QPainter painter(this);
    paintBorder(painter, side);
    paintSquares(painter, side);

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

    if (!m_painted) {
        m_painted = true;
        // Out of the paint: a custom engine's move would repaint from inside this one.
        QTimer::singleShot(0, this, &TChessBrd::StartThinking);
        m_customTimer.start();
    }
}

void TChessBrd::paintBorder(QPainter &painter, int side)
{
    const int b = m_border;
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
        const char *files = m_whiteOnTop ? "HGFEDCBA" : "ABCDEFGH";
        for (int i = 0; i < 8; ++i) {
            const QString rank = QString::number(m_whiteOnTop ? i + 1 : 8 - i);
            const QString file = QString(QLatin1Char(files[i]));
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
    painter.drawRect(b - 1, b - 1, side - 2 * b + 1, side - 2 * b + 1);
}

void TChessBrd::paintSquares(QPainter &painter, int side)
{
    const int b = m_border;
    const QRect inner(b, b, side - 2 * b, side - 2 * b);
    painter.setClipRect(inner);
    painter.setBrushOrigin(b, b);
    const QBrush dark = m_darkBitmap.isNull() ? QBrush(m_dark) : QBrush(m_darkBitmap);
    const QBrush light = m_lightBitmap.isNull() ? QBrush(m_light) : QBrush(m_lightBitmap);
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
        // The piece leaves its square for the pointer.
        m_dragShown = true;
        update(squareRect(m_dragFrom));
    }
    const QRect before = pieceRect(m_dragPos - QPoint(m_square / 2, m_square / 2));
    m_dragPos = at;
    update(before | pieceRect(m_dragPos - QPoint(m_square / 2, m_square / 2)));
}

void TChessBrd::endDrag()
{
    if (m_dragShown) {
        update(pieceRect(m_dragPos - QPoint(m_square / 2, m_square / 2)));
        update(squareRect(m_dragFrom));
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
        while (step.elapsed() <= m_animationDelay) {
        }
    }
}

void TChessBrd::animateMove(Square from, Square to)
{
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
    const char upper = char(m_animPiece & ~0x20);
    if (upper == 'N') {
        // A knight first slides along the rank, then along the file.
        const int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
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
    m_animFrom = None;
    update(pieceRect(m_animCorner));
}
