#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>

// Pixel operations of the card table on 32-bit RGB pictures. A card is drawn as a sprite: its
// mask (black inside the card shape, white outside) is ANDed onto the table, then its picture
// (black outside the shape) is ORed over it. Every operation is clipped to the target.
namespace sprite {

// target &= source, with source's top-left corner at `at`.
void andInto(QImage &target, QPoint at, const QImage &source);
// target |= source.
void orInto(QImage &target, QPoint at, const QImage &source);
// target = source.
void copyInto(QImage &target, QPoint at, const QImage &source);
// The pixels of `area` (black where it leaves the picture).
QImage grab(const QImage &picture, const QRect &area);
// Mask ANDed, then picture ORed.
inline void draw(QImage &target, QPoint at, const QImage &mask, const QImage &picture)
{
    andInto(target, at, mask);
    orInto(target, at, picture);
}

} // namespace sprite
