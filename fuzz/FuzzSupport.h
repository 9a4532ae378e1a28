#pragma once
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What the fuzz programs share.
namespace fuzz {

// A folder of this process for the files a reader is given, removed when the process ends. On a
// memory file system where there is one, so that the thousands of writes a run makes stay cheap.
QString scratchFolder();

// Writes the bytes to a file of the scratch folder (replacing it) and returns its path.
QString writeScratchFile(const QString &name, const QByteArray &bytes);

inline QByteArray bytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Stops the run with a message: a property of the reader does not hold for this input.
[[noreturn]] void fail(const char *what);

} // namespace fuzz
