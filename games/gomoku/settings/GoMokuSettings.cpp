#include "GoMokuSettings.h"

namespace GoMokuSettings {

QStringList playerNames()
{
    return {QStringLiteral("Személy"), QStringLiteral("Számítógép")};
}

QStringList skillNames()
{
    return {QStringLiteral("Könnyű"), QStringLiteral("Közepes"), QStringLiteral("Nehéz")};
}

QString pieceSetName(int index)
{
    return QStringLiteral("Készlet %1").arg(index + 1);
}

} // namespace GoMokuSettings
