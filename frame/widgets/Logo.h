#pragma once
#include <QPixmap>

// The pack's logo, drawn at run time: 327 x 105 pixels.
QPixmap korimboLogo();
// The word mark alone, drawn into any rectangle (the splash uses it larger).
class QPainter;
class QRectF;
class QColor;
// One bevelled block of the pack's ornaments (the logo's and the splash's falling blocks).
void paintBlockCell(QPainter &p, const QRectF &r, const QColor &c);
void paintWordMark(QPainter &p, const QRectF &box, bool withSubtitle, const QColor &subtitleColor);
