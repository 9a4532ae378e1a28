#pragma once

class QListWidget;
class QWidget;

// What the board games' "Lépések" tool window is made of: that title, and a list of the moves
// (object name "ListBox1") filling the window in a fixed-width font, so that moves laid out with
// spaces keep their columns. The window gets the fixed size `width` x 216. Returns the list.
QListWidget *setupMovesList(QWidget *window, int width);
