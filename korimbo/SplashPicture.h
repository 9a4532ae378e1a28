#pragma once
#include <QPixmap>

// The splash picture, 494 x 295, drawn at run time.
QPixmap splashPicture();
