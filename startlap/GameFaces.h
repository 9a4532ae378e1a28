#pragma once
#include "widgets/ColorButton.h"

#include <QPixmap>
#include <QString>

// The face of a main-menu button: the game's name in large white lettering with a blue glow on
// grey; yellow with red lettering while the mouse is over it; darker grey while pressed.
QPixmap gameFace(const QString &name, TjanColorButton::State state, QSize size);
