#include "ChessSettings.h"

#include "app/Program.h"

namespace ChessSettings {

QString pieceSetName(int index)
{
    return QStringLiteral("Készlet %1").arg(index + 1);
}

QString pieceSetFile(int index)
{
    return programFolder() + QStringLiteral("Pieces/Keszlet%1.bmp").arg(index + 1);
}

} // namespace ChessSettings
