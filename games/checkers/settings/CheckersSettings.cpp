#include "CheckersSettings.h"

namespace CheckersSettings {

QString pieceSetName(int index)
{
    return QStringLiteral("Készlet %1").arg(index + 1);
}

} // namespace CheckersSettings
