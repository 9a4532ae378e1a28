/*
 * A widget that paints a BlockEngine it owns, and a tool window beside it that shows the engine's
 * next piece. Each operation calls the engine, then asks for a repaint of the board and, where the
 * next piece may have changed, of the preview as well. The style setters only store a flag or size
 * and repaint, so every change shows on the next paint. Both paint paths draw each block through
 * paintBlock, so the two windows always share one block style.
 */
#include "T_BLOCK.h"

#include "core/Random.h"
#include "dialogs/MessageBoxes.h"

#include <QPainter>

using namespace block;

const QString TBLOCK::kInvalidValue = QStringLiteral("Invalid property value...");

namespace {
// The caller passes kEmpty or a table index 0..14; kEmpty is painted black.
QColor tableColour(int colour)
{
    return colour == kEmpty ? QColor(Qt::black) : QColor::fromRgb(kColorTable[colour]);
}

// The default chooser, used when the board is built without one. It draws from the pack's shared
// generator, which TBlockMain seeds once.
int drawFromGlobal(int n)
{
    return globalRandom().below(n);
}
} // namespace

// The board is the parent, so the preview is deleted with it. The Tool flag makes it a separate
// floating window with a title and a close box.
TBlockPreview::TBlockPreview(TBLOCK *owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_owner(owner)
{
    setWindowTitle(QStringLiteral("Next"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void TBlockPreview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const int size = m_owner->PreviewSize();
    const auto &colours = m_owner->engine().next().colors;
    // Three squares of PreviewSize px with a 5 px margin. With size 20 the squares start at x 5,
    // 25 and 45, which fills the 3 * 20 + 10 = 70 px fixed width.
    for (int i = 0; i < 3; ++i)
        m_owner->paintBlock(p, QRect(5 + i * size, 5, size, size), colours[i]);
}

// An empty chooser is replaced with drawFromGlobal; a given chooser is used as it is.
TBLOCK::TBLOCK(QWidget *parent, BlockEngine::Chooser chooser)
    : QWidget(parent), m_engine(chooser ? std::move(chooser) : BlockEngine::Chooser(drawFromGlobal))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    resize(340, 480);
    m_preview = new TBlockPreview(this);
    // The default preview size of 20 gives a 70 x 30 window.
    m_preview->setFixedSize(3 * m_previewSize + 10, m_previewSize + 10);
}

TBLOCK::~TBLOCK() = default;

void TBLOCK::NewGame()
{
    m_engine.newGame();
    update();
    m_preview->update();
}

int TBLOCK::StepDown()
{
    const int result = m_engine.stepDown();
    update();
    // Only a landing (NewPiece or GameOver) moves a new piece into next, so a plain step leaves
    // the preview as it is.
    if (result != Moved)
        m_preview->update();
    return result;
}

bool TBLOCK::MoveLeft()
{
    const bool moved = m_engine.moveLeft();
    update();
    return moved;
}

bool TBLOCK::MoveRight()
{
    const bool moved = m_engine.moveRight();
    update();
    return moved;
}

int TBLOCK::Drop()
{
    const int rows = m_engine.drop();
    update();
    return rows;
}

void TBLOCK::RotateColors()
{
    m_engine.rotateColors();
    update();
    // The engine rotates the next piece too, so the preview must repaint.
    m_preview->update();
}

void TBLOCK::setNumberOfColors(int n)
{
    // The engine refuses the count and keeps the old one; the error box is the only sign of it.
    if (!m_engine.setNumberOfColors(n))
        Msg::error(this, kInvalidValue);
}

void TBLOCK::setShowBorderColor(bool on)
{
    m_showBorder = on;
    update();
}

void TBLOCK::setShowFillColor(bool on)
{
    m_showFill = on;
    update();
}

void TBLOCK::setShowNextpiece(bool on)
{
    m_showNext = on;
    if (on) {
        m_preview->show();
        m_preview->update();
    } else {
        // Closing through the close box does not clear m_showNext. This is why
        // TBlockMain::showOptions checks isVisible rather than ShowNextpiece.
        m_preview->close();
    }
}

void TBLOCK::setSquareDimension(int edge)
{
    // With an edge of 17 the board is 289 x 408 px. paintEvent derives the cell size back from
    // this size.
    resize(kWellColumns * edge, kWellRows * edge);
}

void TBLOCK::setPreviewSize(int size)
{
    // Sizes below 3 are ignored, and an unchanged size skips the resize.
    if (size < 3 || size == m_previewSize)
        return;
    m_previewSize = size;
    m_preview->setFixedSize(3 * size + 10, size + 10);
    m_preview->update();
}

void TBLOCK::setPreviewCaption(const QString &caption)
{
    m_previewCaption = caption;
    m_preview->setWindowTitle(caption);
}

void TBLOCK::setBlockType(TBlockType type)
{
    m_blockType = type;
    update();
    m_preview->update();
}

void TBLOCK::paintBlock(QPainter &p, const QRect &r, int colour) const
{
    if (colour == kEmpty) {
        p.fillRect(r, Qt::black);
        return;
    }
    const QColor c = tableColour(colour);
    // A style turned off paints that part black, not transparent.
    const QColor fill = m_showFill ? c : QColor(Qt::black);
    const QColor edge = m_showBorder ? c : QColor(Qt::black);
    switch (m_blockType) {
    case btSquare:
        p.fillRect(r, edge);
        // A square is a 1 px ring in the border colour around the fill.
        p.fillRect(r.adjusted(1, 1, -1, -1), fill);
        break;
    case btRound: {
        p.fillRect(r, Qt::black);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(edge);
        p.setBrush(fill);
        // The half-pixel inset keeps the antialiased 1 px pen inside r. The corner radius is a
        // quarter of the edge.
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), r.width() / 4.0, r.height() / 4.0);
        p.setRenderHint(QPainter::Antialiasing, false);
        break;
    }
    case btButton:
    case btBeveled: {
        // A raised button face: light upper-left edges, dark lower-right ones, the fill between.
        const int bevel = m_blockType == btBeveled ? qMax(2, r.width() / 5) : qMax(1, r.width() / 8);
        p.fillRect(r, edge);
        const QRect face = r.adjusted(1, 1, -1, -1);
        // Without fill the face stays black inside the border, and no bevel is drawn.
        if (!m_showFill) {
            p.fillRect(face, Qt::black);
            break;
        }
        const QColor light = fill.lighter(160), dark = fill.darker(220);
        p.fillRect(face, dark);
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        // The dark face shows through below this light triangle, from the top-left corner to the
        // top-right and bottom-left ones, so only the lower-right half stays dark.
        const QPolygon upper({face.topLeft(), face.topRight() + QPoint(1, 0), face.bottomLeft() + QPoint(0, 1)});
        p.drawPolygon(upper);
        QLinearGradient g(face.topLeft(), face.bottomRight());
        g.setColorAt(0, fill.lighter(120));
        g.setColorAt(1, fill);
        // The inset centre covers the bevel's middle. With an edge of 17 as a button, the 15 x 15
        // face keeps 2 px bevel strips around an 11 x 11 gradient.
        p.fillRect(face.adjusted(bevel, bevel, -bevel, -bevel), g);
        break;
    }
    }
}

void TBLOCK::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // The edge follows the control's size: its width / 17 by its height / 24.
    const int w = width() / kWellColumns, h = height() / kWellRows;
    // Only the 17 x 24 well is painted; margin column 17 and row 24 are never drawn.
    for (int r = 0; r < kWellRows; ++r)
        for (int c = 0; c < kWellColumns; ++c)
            if (m_engine.cell(c, r) != kEmpty)
                paintBlock(p, QRect(c * w, r * h, w, h), m_engine.cell(c, r));
    // The piece of a finished game has landed into the board, which is what shows.
    for (int i = 0; i < 3 && m_engine.pieceFalling(); ++i) {
        // The piece stands in column x, rows y to y + 2, top to bottom; kEmpty entries are
        // skipped.
        const int colour = m_engine.current().colors[i];
        if (colour != kEmpty)
            paintBlock(p, QRect(m_engine.x() * w, (m_engine.y() + i) * h, w, h), colour);
    }
}
