// The settings file korimbo.cfg: whatever a damaged or hand-edited file holds, every read gives a
// value or its default, and a write changes its own key only: the other keys of the section
// written to, and of any other section, read exactly as before.
//
// Input: byte 0 picks the section written to, byte 1 the key, byte 2 the length of the value
// that follows; the rest is the file.
#include "FuzzSupport.h"

#include "app/Settings.h"

#include <QHash>
#include <array>

namespace {

const std::array<QString, 4> kSections = {QStringLiteral("MainOptions"), QStringLiteral("PotyolaRecord"),
                                          QStringLiteral("MozaikaImages"), QStringLiteral("Új szakasz")};
const std::array<QString, 4> kKeys = {QStringLiteral("Music"), QStringLiteral("Score"), QStringLiteral("0"),
                                      QStringLiteral("Név")};

// The values the pack writes: no line breaks, and nothing at either end that the reader strips
// (spaces, a pair of quotes).
QByteArray writableValue(const QByteArray &raw)
{
    QByteArray v;
    for (char c : raw) {
        const auto u = static_cast<unsigned char>(c);
        if (u > 0x20 && c != '"' && c != '\'' && u != 0x7F)
            v += c;
    }
    return v;
}

// Every key of a section with the value a read gives for it.
QHash<QString, QByteArray> snapshot(const Settings &s, const QString &section)
{
    QHash<QString, QByteArray> values;
    for (const QString &key : s.readSection(section)) {
        const QString name = key.toLower();
        if (!values.contains(name))
            values.insert(name, s.readRaw(section, key, QByteArrayLiteral("\x01missing")));
    }
    return values;
}

void readEverything(const Settings &s, const QString &section)
{
    (void)s.sectionExists(section);
    for (const QString &key : s.readSection(section)) {
        (void)s.readBool(section, key, true);
        (void)s.readInteger(section, key, -7);
        (void)s.readString(section, key, QString());
        if (!s.valueExists(section, key))
            fuzz::fail("a key readSection lists does not exist");
    }
}

bool reporterSet = false;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (!reporterSet) {
        Settings::setErrorReporter([](const QString &message) {
            fprintf(stderr, "%s\n", qPrintable(message));
            fuzz::fail("a write to a writable file was refused");
        });
        reporterSet = true;
    }
    if (size < 3)
        return 0;
    const QString section = kSections[data[0] % kSections.size()];
    const QString other = kSections[(data[0] + 1) % kSections.size()];
    const QString key = kKeys[data[1] % kKeys.size()];
    const std::size_t valueLength = std::min<std::size_t>(data[2] % 32, size - 3);
    const QByteArray value = writableValue(fuzz::bytes(data + 3, valueLength));
    const QByteArray file = fuzz::bytes(data + 3 + valueLength, size - 3 - valueLength);

    Settings s(fuzz::writeScratchFile(QStringLiteral("korimbo.cfg"), file));
    readEverything(s, section);
    readEverything(s, other);
    int parsed = 0;
    (void)Settings::parseInteger(file.left(40), parsed);

    QHash<QString, QByteArray> before = snapshot(s, section);
    const QHash<QString, QByteArray> otherBefore = snapshot(s, other);
    if (!s.writeRaw(section, key, value))
        fuzz::fail("writeRaw failed");
    if (s.readRaw(section, key, QByteArrayLiteral("\x01missing")) != value)
        fuzz::fail("the written key does not read back as written");
    before.remove(key.toLower());
    QHash<QString, QByteArray> after = snapshot(s, section);
    after.remove(key.toLower());
    if (after != before)
        fuzz::fail("a write changed another key of its section");
    if (snapshot(s, other) != otherBefore)
        fuzz::fail("a write changed a key of another section");
    return 0;
}
