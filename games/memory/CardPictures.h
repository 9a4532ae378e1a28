#pragma once
#include <QImage>
#include <QSize>

// The memory cards' pictures, drawn by the program itself: kFaceCount faces, twelve shapes in six
// colours on a light card, and one back. Each picture is drawn the first time it is asked for.
namespace CardPictures {
inline constexpr QSize kCardSize(32, 32);
inline constexpr int kShapeCount = 12;
inline constexpr int kColourCount = 6;

// Face number 0 .. kShapeCount * kColourCount - 1: shape number % kShapeCount in colour
// number / kShapeCount.
QImage face(int number);
QImage back();
} // namespace CardPictures
