/*
 * Gives the fuzz programs one scratch folder per process, made on first use, plus helpers to write
 * files into it and to stop a run.
 */
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzz {

QString scratchFolder()
{
    // The static unique_ptr makes the folder once, and its QTemporaryDir removes it when the
    // process ends.
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        const QString shm = QStringLiteral("/dev/shm");
        // /dev/shm is used only if it is a writable folder; otherwise the system temporary folder.
        const QString base = QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
        auto d = std::make_unique<QTemporaryDir>(base + QStringLiteral("/korimbo-fuzz-XXXXXX"));
        if (!d->isValid()) {
            std::fprintf(stderr, "No scratch folder: %s\n", qPrintable(d->errorString()));
            std::abort();
        }
        return d;
    }();
    return dir->path();
}

QString writeScratchFile(const QString &name, const QByteArray &bytes)
{
    const QString path = scratchFolder() + QLatin1Char('/') + name;
    QFile f(path);
    // Truncate replaces an earlier input's longer content.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}

void fail(const char *what)
{
    // abort makes the fuzzer record the input as a crash.
    std::fprintf(stderr, "Property broken: %s\n", what);
    std::abort();
}

} // namespace fuzz
