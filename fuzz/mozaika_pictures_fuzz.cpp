// The picture puzzle's picture list (section MozaikaImages of korimbo.cfg, keys 0, 1, 2, ...,
// and the last picture used): any file gives a list, every entry of it a file to open, and the
// list written back reads again as it was.
//
// Input: the settings file.
#include "FuzzSupport.h"

#include "MozaikaSettings.h"
#include "app/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool quiet = [] {
        Settings::setErrorReporter([](const QString &message) {
            fprintf(stderr, "%s\n", qPrintable(message));
            fuzz::fail("a write to a writable file was refused");
        });
        return true;
    }();
    (void)quiet;

    using namespace MozaikaSettings;
    Settings s(fuzz::writeScratchFile(QStringLiteral("korimbo.cfg"), fuzz::bytes(data, size)));
    const QStringList images = readImages(s);
    const int last = s.readInteger(kOptionsSection, kLastUsedImage, kDefaultLastUsedImage);
    for (int i = 0; i < images.size(); ++i) {
        const QString file = imageFile(images[i], i);
        if (isBuiltIn(images[i]) && file != builtInFile(i))
            fuzz::fail("a built-in entry that is not its built-in file");
        if (!isBuiltIn(images[i]) && file != images[i])
            fuzz::fail("a player's entry that is not its own file");
    }
    (void)last;

    // The game writes the list back when it closes: what it wrote is what the next start reads,
    // for every entry that a settings value can hold (no line break, nothing to trim).
    QStringList writable;
    for (const QString &entry : images)
        if (entry == entry.trimmed() && !entry.contains(QLatin1Char('\n')) && !entry.contains(QLatin1Char('\r'))
            && !(entry.size() >= 2 && (entry.front() == QLatin1Char('"') || entry.front() == QLatin1Char('\''))
                 && entry.back() == entry.front()))
            writable << entry;
    writeImages(s, writable);
    if (readImages(s) != writable)
        fuzz::fail("the picture list does not read back as written");
    return 0;
}
