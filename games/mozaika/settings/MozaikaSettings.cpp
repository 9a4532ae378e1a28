#include "MozaikaSettings.h"

#include "app/Cp1250.h"
#include "app/Program.h"
#include "app/Settings.h"

namespace MozaikaSettings {

bool isBuiltIn(const QString &entry)
{
    return entry.left(3) == QStringLiteral("Kép");
}

QString builtInFile(int position)
{
    return programFolder() + QStringLiteral("images/puzzle%1.bmp").arg(position + 1, 2, 10, QLatin1Char('0'));
}

QString imageFile(const QString &entry, int position)
{
    return isBuiltIn(entry) ? builtInFile(position) : entry;
}

QStringList readImages(const Settings &settings)
{
    QStringList images;
    for (int i = 0; settings.valueExists(kImagesSection, QString::number(i)); ++i)
        images << settings.readString(kImagesSection, QString::number(i), QString());
    return images;
}

void writeImages(Settings &settings, const QStringList &images)
{
    // One write for the whole list: a program killed while writing it leaves the old list.
    QList<std::pair<QString, QByteArray>> values;
    for (int i = 0; i < images.size(); ++i)
        values.append({QString::number(i), Cp1250::encode(images[i])});
    settings.replaceSection(kImagesSection, values);
}

} // namespace MozaikaSettings
