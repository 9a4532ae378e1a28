/*
 * Reads the picture puzzle's options, falling back per key to the struct's defaults, and writes
 * three different subsets of them, each in one SectionWriter commit. It maps list entries to
 * picture files: a built-in entry's file comes from its list position. The picture list is read
 * and written under the keys 0, 1, 2, ….
 */
#include "MozaikaSettings.h"

#include "app/Cp1250.h"
#include "app/Program.h"
#include "app/Settings.h"

namespace MozaikaSettings {

Options readOptions(const Settings &settings)
{
    // A default-constructed Options supplies every fallback, so the defaults are kept only in the
    // struct's initialisers.
    const Options d;
    const QString &s = kOptionsSection;
    Options o;
    o.showImage = settings.readBool(s, kShowImage, d.showImage);
    o.showGrid = settings.readBool(s, kShowGrid, d.showGrid);
    o.gridColor = settings.readColor(s, kGridColor, d.gridColor);
    o.fillColor = settings.readColor(s, kFillColor, d.fillColor);
    // readChoice is given the count of sizes; the tests expect LastUsedSize=3 to read as the
    // default 0.
    o.lastUsedSize = settings.readChoice(s, kLastUsedSize, kSizeCount, d.lastUsedSize);
    // A list position: the list decides whether it names an entry.
    const int image = settings.readInteger(s, kLastUsedImage, d.lastUsedImage);
    // A negative number, such as -5, falls back to -1. A number too large for the list is kept
    // here.
    o.lastUsedImage = image >= 0 ? image : d.lastUsedImage;
    return o;
}

void writeWindowOptions(Settings &settings, const Options &o)
{
    // The keys are chained into one writer and committed once, in this order; a fresh file lists
    // them in the same order.
    SectionWriter(kOptionsSection)
        .writeBool(kShowImage, o.showImage)
        .writeBool(kShowGrid, o.showGrid)
        .writeColor(kGridColor, o.gridColor)
        .writeColor(kFillColor, o.fillColor)
        .writeInteger(kLastUsedSize, o.lastUsedSize)
        .writeInteger(kLastUsedImage, o.lastUsedImage)
        .commit(settings);
}

void writeDialogOptions(Settings &settings, const Options &o)
{
    // FillColor and LastUsedImage are left out, so the values already stored for them stay.
    SectionWriter(kOptionsSection)
        .writeBool(kShowImage, o.showImage)
        .writeBool(kShowGrid, o.showGrid)
        .writeColor(kGridColor, o.gridColor)
        .writeInteger(kLastUsedSize, o.lastUsedSize)
        .commit(settings);
}

void writePageOptions(Settings &settings, const Options &o)
{
    SectionWriter(kOptionsSection)
        .writeBool(kShowImage, o.showImage)
        .writeBool(kShowGrid, o.showGrid)
        .writeColor(kGridColor, o.gridColor)
        .commit(settings);
}

bool isBuiltIn(const QString &entry)
{
    // Only the three-letter prefix is compared; the number after it is not read, because the file
    // comes from the position.
    return entry.left(3) == QStringLiteral("Kép");
}

QString builtInFile(int position)
{
    // Position 0 gives puzzle01.bmp and position 11 gives puzzle12.bmp.
    return programFolder() + QStringLiteral("images/puzzle%1.bmp").arg(position + 1, 2, 10, QLatin1Char('0'));
}

QString imageFile(const QString &entry, int position)
{
    // An entry "Kép 1" placed at position 1 maps to puzzle02.bmp, since the position decides the
    // file.
    return isBuiltIn(entry) ? builtInFile(position) : entry;
}

QStringList readImages(const Settings &settings)
{
    QStringList images;
    // Reading stops at the first missing number: with keys 0 and 3 only entry 0 is read.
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
    // The whole section is replaced, so a key beyond the new list, such as a stale 3, does not
    // survive.
    settings.replaceSection(kImagesSection, values);
}

} // namespace MozaikaSettings
