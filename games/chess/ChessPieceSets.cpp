#include "ChessPieceSets.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cstring>

namespace ChessPieceSets {

namespace {
constexpr char kPieceLetters[] = "PNBRQKpnbrqk";
} // namespace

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

QImage builtinPieceSet()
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

int imageIndex(char piece)
{
    if (piece == ' ' || piece == '\0')
        return -1;
    const char *at = std::strchr(kPieceLetters, piece);
    return at ? int(at - kPieceLetters) : -1;
}

} // namespace ChessPieceSets
