/*
 * Makes a randomly suffixed folder under the system temporary folder, tagged with the purpose;
 * failure yields a null pointer.
 */
#include "app/PrivateTempFolder.h"

#include <QDir>

std::unique_ptr<QTemporaryDir> makePrivateTempFolder(const QString &purpose)
{
    auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/korimbo-") + purpose +
                                                  QStringLiteral("-XXXXXX"));
    if (!folder->isValid())
        return nullptr;
    return folder;
}
