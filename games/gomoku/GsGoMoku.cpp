/*
 * Shows a gomoku game as a Qt frame that paints the board and turns left clicks into moves. The
 * widget owns a GoMokuGame and hooks the game's callbacks in the constructor, so each change
 * repaints and is passed on through the widget's own callbacks. Each paint reads the game's board,
 * fills and bevels every square, draws its stone and shades the squares of any five found by
 * findFive. fitToSquares derives the square size from the width and keeps the widget square, and
 * squareRect and squareAt map between squares 1..kSize and pixels. Saving and loading go through
 * saveRecord and loadRecord, and a click is made of a left press on a square followed by a release
 * inside the widget.
 */
#include "GsGoMoku.h"

#include "GoMokuStones.h"
#include "dialogs/GameFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

using namespace gomoku;

namespace {

// Adds `by` to each channel and clamps to 0..255, giving an opaque colour; (230, 100, 20) shifted
// by 50 gives (255, 150, 70).
QColor shifted(const QColor &c, int by)
{
    return QColor(std::clamp(c.red() + by, 0, 255), std::clamp(c.green() + by, 0, 255),
                  std::clamp(c.blue() + by, 0, 255));
}

// The second shade of the chessboard pattern: each channel 25 lighter, or 25 darker where it is
// already light; black turns into a dark grey that still shows.
QColor chessShade(const QColor &c)
{
    if (c.red() == 0 && c.green() == 0 && c.blue() == 0)
        return QColor(65, 65, 65);
    // For example 240 becomes 215 and 100 becomes 125, so the two shades always differ by 25 per
    // channel.
    auto channel = [](int v) { return v > 229 ? v - 25 : v + 25; };
    return QColor(channel(c.red()), channel(c.green()), channel(c.blue()));
}

} // namespace

TGsGoMoku::TGsGoMoku(QWidget *parent) : QFrame(parent)
{
    // The colours start from the application palette until the properties set others.
    const QPalette &pal = QApplication::palette();
    m_background = pal.color(QPalette::Button);
    m_light = pal.color(QPalette::Light);
    m_shadow = pal.color(QPalette::Dark);
    m_marginColor = pal.color(QPalette::Dark);
    m_stone1 = GoMokuStones::boardStone(1);
    m_stone2 = GoMokuStones::boardStone(2);
    // The call also runs fitToSquares, so the widget gets a square size and a square shape from
    // the start.
    SetBorderStyle(bsSingle);
    // Mouse tracking delivers moves without a pressed button, which the hover callback and the
    // cursor updates need.
    setMouseTracking(true);
    SetUseCursors(true);

    m_game.OnChange = [this] {
        update();
        if (OnChange)
            OnChange();
    };
    // A single placed stone only repaints and is not passed on to the widget's callbacks.
    m_game.OnStonePlaced = [this](int, int, TGsGoStone) { update(); };
    // Without a handler, `allow` and `stone` keep the values the game set.
    m_game.OnClickSquare = [this](int x, int y, bool canChange, bool &allow, TGsGoStone &stone) {
        if (OnClickSquare)
            OnClickSquare(x, y, canChange, allow, stone);
    };
    m_game.OnEndGame = [this](TGsGoStone winner) {
        // A paint reports the end again (see paintEvent); asking for another paint from that
        // report would paint without end.
        if (!m_painting)
            update();
        if (OnEndGame)
            OnEndGame(winner);
    };
}

void TGsGoMoku::SetBevel(TGsBevelStyle b)
{
    m_bevel = b;
    // Margin is reapplied so it is raised again to the bevel's width.
    SetMargin(m_margin);
}

void TGsGoMoku::SetBevelWidth(int w)
{
    // Widths outside 1..6 are clamped, so 0 becomes 1 and 10 becomes 6.
    m_bevelWidth = std::clamp(w, 1, 6);
    SetMargin(m_margin);
}

void TGsGoMoku::SetMargin(int m)
{
    // The margin is clamped to 0..16 and, when a bevel is drawn, is at least the bevel width; a
    // margin of 2 with a raised bevel of width 4 becomes 4.
    m_margin = std::clamp(m, 0, 16);
    if (m_bevel != bvNone)
        m_margin = std::max(m_margin, m_bevelWidth);
    fitToSquares();
    update();
}

void TGsGoMoku::SetSquareBevelWidth(int w)
{
    // Widths are clamped to 1..4.
    m_squareBevelWidth = std::clamp(w, 1, 4);
    update();
}

void TGsGoMoku::SetBorderStyle(TGsBorderStyle s)
{
    m_borderStyle = s;
    if (s == bsSingle) {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    // The frame's width changes the client area, so the square size is derived again.
    fitToSquares();
}

void TGsGoMoku::SetPlayer1Stone(const QImage &picture)
{
    // QImage::copy makes a deep copy, so later changes to the caller's image do not reach the
    // board.
    m_stone1 = picture.copy();
    update();
}

void TGsGoMoku::SetPlayer2Stone(const QImage &picture)
{
    m_stone2 = picture.copy();
    update();
}

void TGsGoMoku::SetUseCursors(bool on)
{
    m_useCursors = on;
    // The cursor is set at once for the square now under the pointer, without waiting for a move.
    if (on)
        updateCursor(squareAt(mapFromGlobal(QCursor::pos())));
}

// The squares take what the width allows, at least 18 pixels, and the board becomes square.
void TGsGoMoku::fitToSquares()
{
    const int frame = frameWidth();
    const int clientWidth = width() - 2 * frame;
    // With width 400, frame width 2 and margin 6: the client width is 396 and (396 - 12) / 19
    // gives squares of 20, so the side is 12 + 380 + 4 = 396.
    m_squareSize = std::max(18, (clientWidth - 2 * m_margin) / kSize);
    const int side = 2 * m_margin + kSize * m_squareSize + 2 * frame;
    // Resizing only on a difference ends the loop with resizeEvent; at 396 the same sum gives 396
    // again.
    if (width() != side || height() != side)
        resize(side, side);
}

void TGsGoMoku::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitToSquares();
}

QRect TGsGoMoku::squareRect(int x, int y) const
{
    const QPoint origin = contentsRect().topLeft();
    // Squares count from 1, so square (1, 1) starts just inside the margin.
    return QRect(origin.x() + (x - 1) * m_squareSize + m_margin, origin.y() + (y - 1) * m_squareSize + m_margin,
                 m_squareSize, m_squareSize);
}

QPoint TGsGoMoku::squareAt(const QPoint &pos) const
{
    const QRect client = contentsRect();
    const int x = pos.x() - client.left(), y = pos.y() - client.top();
    // Points in the margin give a null QPoint, which the cursor code and the release handler treat
    // as no square.
    if (x <= m_margin || x >= client.width() - m_margin || y <= m_margin || y >= client.height() - m_margin)
        return QPoint();
    // With margin 6 and squares of 20, x = 47 gives 41 / 20 + 1 = 3; the clamp keeps any leftover
    // strip within 1..kSize.
    return QPoint(std::clamp((x - m_margin) / m_squareSize + 1, 1, kSize),
                  std::clamp((y - m_margin) / m_squareSize + 1, 1, kSize));
}

QColor TGsGoMoku::squareColor(int x, int y, bool highlighted) const
{
    const QColor base = highlighted ? m_fiveColor : m_background;
    // Squares whose coordinates have the same parity are shaded, so (1, 1) is shaded and (1, 2) is
    // not; highlighted squares follow the same pattern.
    if (m_chessBoard && x % 2 == y % 2)
        return chessShade(base);
    return base;
}

void TGsGoMoku::StartNewGame()
{
    m_game.StartNewGame();
    update();
}

void TGsGoMoku::PlaceStone(int x, int y, TGsGoStone stone)
{
    m_game.PlaceStone(x, y, stone);
}

void TGsGoMoku::ComputerMove()
{
    m_game.ComputerMove();
}

bool TGsGoMoku::CheckFive(bool highlight)
{
    return m_game.CheckFive(highlight);
}

bool TGsGoMoku::SaveToFile(const QString &fileName, QString *error)
{
    // The record holds the board and whether each side is human.
    const std::string record = saveRecord(m_game.board(), m_game.Player1, m_game.Player2);
    // A failed write keeps the old position.
    if (!writeGameFile(fileName, QByteArray(record.data(), qsizetype(record.size())))) {
        if (error)
            *error = QStringLiteral("Az állás nem menthető ide: %1").arg(QDir::toNativeSeparators(fileName));
        return false;
    }
    return true;
}

bool TGsGoMoku::LoadFromFile(const QString &fileName, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("A fájl nem nyitható meg: %1").arg(QDir::toNativeSeparators(fileName));
        return false;
    }
    std::string why;
    // At most one record is read, and loadRecord rejects anything shorter and fills `why`.
    const std::optional<Board> board = loadRecord(file.read(kRecordSize).toStdString(), &why);
    if (!board) {
        if (error)
            *error = QString::fromStdString(why) + QStringLiteral("\n") + QDir::toNativeSeparators(fileName);
        return false;
    }
    // setBoard clears the undo and redo lists and fires OnChange, which also repaints.
    m_game.setBoard(*board);
    update();
    return true;
}

void TGsGoMoku::drawBevel(QPainter &p, const QRect &r, TGsBevelStyle style, int width, const QColor &light,
                          const QColor &shadow) const
{
    if (style == bvNone)
        return;
    const QColor &topLeft = style == bvRaised ? light : shadow;
    const QColor &bottomRight = style == bvRaised ? shadow : light;
    // Each pass draws a rectangle inset one more pixel; a raised bevel is light at the top and
    // left and dark at the bottom and right, and a lowered one is the reverse.
    for (int i = 0; i < width; ++i) {
        const QRect e = r.adjusted(i, i, -i, -i);
        p.setPen(topLeft);
        p.drawLine(e.topLeft(), e.topRight());
        p.drawLine(e.topLeft(), e.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(e.bottomLeft(), e.bottomRight());
        p.drawLine(e.topRight(), e.bottomRight());
    }
}

void TGsGoMoku::drawStone(QPainter &p, const QRect &r, TGsGoStone stone) const
{
    // Any stone other than goPlayer1 picks the second picture; goNone or a null picture draws
    // nothing.
    const QImage &picture = stone == goPlayer1 ? m_stone1 : m_stone2;
    if (stone == goNone || picture.isNull())
        return;
    // The picture's pixel (1, 1) is its transparent colour (a picture with an alpha channel
    // already says so itself).
    QImage shown = picture;
    if (!shown.hasAlphaChannel() && shown.width() > 1 && shown.height() > 1) {
        shown = shown.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = shown.pixel(1, 1);
        for (int y = 0; y < shown.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(shown.scanLine(y));
            for (int x = 0; x < shown.width(); ++x)
                if (line[x] == key)
                    line[x] = qRgba(0, 0, 0, 0);
        }
    }
    // A picture smaller than the square in both directions is centred, so a 16 x 16 stone in a 20
    // x 20 square sits 2 pixels in; otherwise it is scaled into the square.
    if (shown.width() < r.width() && shown.height() < r.height())
        p.drawImage(QPoint(r.left() + (r.width() - shown.width()) / 2, r.top() + (r.height() - shown.height()) / 2), shown);
    else
        p.drawImage(r, shown);
}

void TGsGoMoku::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    // The five is found once per paint and used for every square.
    const auto five = findFive(m_game.board());
    {
        QPainter p(this);
        const QRect client = contentsRect();
        // Clipping to the contents rectangle keeps the drawing off the frame.
        p.setClipRect(client);
        // OnPaint draws first, so without owner draw the margin and squares cover it.
        if (OnPaint)
            OnPaint(p);
        if (!m_ownerDraw) {
            p.fillRect(client, m_marginColor);
            const QColor light = m_autoForeground ? shifted(m_marginColor, 50) : m_light;
            const QColor shadow = m_autoForeground ? shifted(m_marginColor, -50) : m_shadow;
            drawBevel(p, client, m_bevel, m_bevelWidth, light, shadow);
        }
        for (int y = 1; y <= kSize; ++y) {
            for (int x = 1; x <= kSize; ++x) {
                const QRect r = squareRect(x, y);
                TGsGoStone stone = m_game.board().at(x, y);
                // The handler gets the stone by reference; changing it only changes what is drawn,
                // not the board.
                if (OnDrawSquare)
                    OnDrawSquare(x, y, r, stone);
                // With owner draw only the callbacks draw, and nothing is filled, beveled or
                // placed.
                if (m_ownerDraw)
                    continue;
                const bool highlighted = five && std::find(five->begin(), five->end(), Square{x, y}) != five->end();
                const QColor fill = squareColor(x, y, highlighted);
                p.fillRect(r, fill);
                drawStone(p, r, stone);
                // Automatic bevel colours are derived from each square's own fill, 75 lighter and
                // darker, as the margin's are 50 lighter and darker.
                const QColor light = m_autoForeground ? shifted(fill, 75) : m_light;
                const QColor shadow = m_autoForeground ? shifted(fill, -75) : m_shadow;
                drawBevel(p, r, m_squareBevel, m_squareBevelWidth, light, shadow);
            }
        }
    }
    // A finished game keeps saying so: the end is reported again after every paint.
    if (five && !m_painting) {
        // While the flag is set the constructor's OnEndGame handler does not call update().
        m_painting = true;
        m_game.CheckFive(true);
        m_painting = false;
    }
}

void TGsGoMoku::updateCursor(const QPoint &square)
{
    if (!m_useCursors)
        return;
    // Outside the board it is the arrow; over a free square while no five stands it is the click
    // cursor, and otherwise the other one.
    if (square.isNull())
        setCursor(Qt::ArrowCursor);
    else if (m_game.board().at(square.x(), square.y()) == goNone && !findFive(m_game.board()))
        setCursor(GoMokuStones::canClickCursor());
    else
        setCursor(GoMokuStones::cannotClickCursor());
}

void TGsGoMoku::mousePressEvent(QMouseEvent *event)
{
    QFrame::mousePressEvent(event);
    // Only the left button is remembered; a press on the margin stores the null point.
    if (event->button() == Qt::LeftButton)
        m_pressed = squareAt(event->position().toPoint());
}

void TGsGoMoku::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // The square pressed is used, not the one under the release, and the stored square is cleared
    // whatever happens next.
    const QPoint square = m_pressed;
    m_pressed = QPoint();
    // A release outside the widget cancels the click.
    if (square.isNull() || !rect().contains(event->position().toPoint()))
        return;
    m_game.ClickSquare(square.x(), square.y());
    // The clicked square may now hold a stone, so the cursor is checked again.
    updateCursor(squareAt(event->position().toPoint()));
}

void TGsGoMoku::mouseMoveEvent(QMouseEvent *event)
{
    QFrame::mouseMoveEvent(event);
    const QPoint square = squareAt(event->position().toPoint());
    // The hover callback fires only over a square, but the cursor is updated for the margin too.
    if (!square.isNull() && OnMouseOverSquare)
        OnMouseOverSquare(square.x(), square.y(), m_game.board().at(square.x(), square.y()));
    updateCursor(square);
}
