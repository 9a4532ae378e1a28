// Writes <count> keys "<prefix>N" into one section of an INI file, one write per key.
#include "app/Settings.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 5)
        return 2;
    Settings settings(QString::fromLocal8Bit(argv[1]));
    const QString section = QString::fromLocal8Bit(argv[2]);
    const QString prefix = QString::fromLocal8Bit(argv[3]);
    const int count = QString::fromLocal8Bit(argv[4]).toInt();
    for (int i = 0; i < count; ++i)
        if (!settings.writeString(section, prefix + QString::number(i), QStringLiteral("érték %1 ő").arg(i)))
            return 1;
    return 0;
}
