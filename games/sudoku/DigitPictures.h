#pragma once
#include <QImage>
#include <QList>

// The nine picture sets of the digits 1 to 9, 27 x 27 pixels each, drawn at run time. Sets 2, 5,
// 6, 7 and 8 (indexes 1, 4, 5, 6, 7) are meant for a black grid, the others for a white one.
namespace DigitPictures {
inline constexpr int kSize = 27;
// The pictures of one set (0..8): element 0 is the digit 1.
QList<QImage> set(int index);
// True for the sets drawn on a black background.
bool darkBackground(int index);
} // namespace DigitPictures
