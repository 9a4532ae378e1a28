#pragma once
#include <QByteArray>
#include <QString>

// The 8-bit Central European code page used by the settings file, saved games and the change
// list. Characters it cannot hold are written as '?'.
namespace Cp1250 {
QString decode(const QByteArray &bytes);
QByteArray encode(const QString &text);
}
