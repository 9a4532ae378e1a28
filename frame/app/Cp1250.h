#pragma once
#include <QByteArray>
#include <QString>

// The 8-bit Central European code page used by the settings file, saved games and the change
// list. Characters it cannot hold are written as '?'.
namespace Cp1250 {
QString decode(const QByteArray &bytes);
QByteArray encode(const QString &text);
// True when every character of the text has a byte of its own in the code page, so that
// encode() and decode() give the text back unchanged.
bool canHold(const QString &text);
}
