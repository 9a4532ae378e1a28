#pragma once
#include <QColor>
#include <QFont>
#include <QString>

class QApplication;
class QWidget;

// The common look of every window of the pack: Fusion style, silver background, bold 8-point
// text, the application title "Korimbo", refused settings writes shown in an error box, and Qt's
// own dialogs and menus in Hungarian.
void initKorimboApplication(QApplication &app);

// The pack's bold 8-point font (bold = false for the rare plain texts).
QFont korimboFont(bool bold = true);

// Fixes a window to the given client size (a main window's menu bar comes on top of it) and
// centres it on the desktop.
void setupFixedWindow(QWidget *window, int clientWidth, int clientHeight);
// The same size fixed, the window left where it is (where the player may have put it).
void fixWindowSize(QWidget *window, int clientWidth, int clientHeight);
void centreOnDesktop(QWidget *window);
// A dialog centred on the window that owns it (frame on frame), or on the desktop when it has no
// visible owner.
void centreOnOwner(QWidget *dialog);

// A caption "Korimbo - <game>" or "Korimbo - <game> - <dialog>".
QString korimboCaption(const QString &game, const QString &dialog = QString());

// 0x00BBGGRR integers and QColor; negative values name system colours (palette roles).
QColor colorFromInt(int value);
int colorToInt(const QColor &color);
