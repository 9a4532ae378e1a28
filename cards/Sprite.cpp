/*
 * Combines 32-bit pictures pixel by pixel, each operation clipped to the target. andInto and
 * orInto go through combine, which walks the overlap row by row and applies a bitwise operation.
 * copyInto copies each clipped row as bytes. grab copies a part of a picture into a new black
 * picture. Scan lines are read as QRgb, so both pictures must be 32 bits per pixel.
 */
#include "Sprite.h"

#include <algorithm>

namespace sprite {
namespace {

// Runs `op(targetPixel, sourcePixel)` over the part of `source` that lands inside `target`.
template <typename Op>
void combine(QImage &target, QPoint at, const QImage &source, Op op)
{
    const QRect area = QRect(at, source.size()).intersected(target.rect());
    if (area.isEmpty())
        return;
    // Offsets into the source when it starts left of or above the target: at (-5, 3) gives sx 5
    // and sy 0.
    const int sx = area.left() - at.x();
    const int sy = area.top() - at.y();
    for (int row = 0; row < area.height(); ++row) {
        auto *t = reinterpret_cast<QRgb *>(target.scanLine(area.top() + row)) + area.left();
        const auto *s = reinterpret_cast<const QRgb *>(source.constScanLine(sy + row)) + sx;
        for (int col = 0; col < area.width(); ++col)
            t[col] = op(t[col], s[col]);
    }
}

} // namespace

void andInto(QImage &target, QPoint at, const QImage &source)
{
    combine(target, at, source, [](QRgb t, QRgb s) { return t & s; });
}

void orInto(QImage &target, QPoint at, const QImage &source)
{
    combine(target, at, source, [](QRgb t, QRgb s) { return t | s; });
}

void copyInto(QImage &target, QPoint at, const QImage &source)
{
    const QRect area = QRect(at, source.size()).intersected(target.rect());
    if (area.isEmpty())
        return;
    const int sx = area.left() - at.x();
    const int sy = area.top() - at.y();
    // Each clipped row is copied whole as bytes, with no per-pixel operation.
    const auto bytes = std::size_t(area.width()) * sizeof(QRgb);
    for (int row = 0; row < area.height(); ++row) {
        std::copy_n(source.constScanLine(sy + row) + sx * sizeof(QRgb), bytes,
                    target.scanLine(area.top() + row) + area.left() * sizeof(QRgb));
    }
}

QImage grab(const QImage &picture, const QRect &area)
{
    QImage part(area.size(), QImage::Format_RGB32);
    part.fill(Qt::black);
    // The negative offset lands the area's corner at (0, 0): for area (10, 20) the picture's pixel
    // (10, 20) becomes the part's (0, 0), and anything outside the picture stays black.
    copyInto(part, -area.topLeft(), picture);
    return part;
}

} // namespace sprite
