#include "app/Program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#if defined(Q_OS_WIN)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <vector>
#elif defined(Q_OS_MACOS)
#include <QByteArray>
#include <QFile>
#include <mach-o/dyld.h>
#endif

namespace {
QString &folderOverride()
{
    static QString folder;
    return folder;
}

QString withSeparator(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// The running executable's own file, asked of the system; empty when it cannot tell.
QString executablePath()
{
#if defined(Q_OS_LINUX)
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
#elif defined(Q_OS_WIN)
    // The path may be longer than MAX_PATH; a full buffer means it was cut short.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (int tries = 0; tries < 8; ++tries) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
        if (length == 0)
            return QString();
        if (length < buffer.size())
            return QDir::fromNativeSeparators(QString::fromWCharArray(buffer.data(), int(length)));
        buffer.resize(buffer.size() * 2);
    }
    return QString();
#elif defined(Q_OS_MACOS)
    uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    QByteArray buffer(qsizetype(size) + 1, '\0');
    size = uint32_t(buffer.size());
    if (_NSGetExecutablePath(buffer.data(), &size) != 0)
        return QString();
    return QFileInfo(QFile::decodeName(buffer.constData())).canonicalFilePath();
#else
    return QString();
#endif
}
} // namespace

QString programFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    if (QCoreApplication::instance())
        return withSeparator(QCoreApplication::applicationDirPath());
    // Before the application object exists (the launcher decides whether to show anything at all
    // before it connects to the display): the folder of the executable itself, as the system
    // reports it, never the folder the program was started from.
    const QString executable = executablePath();
    if (!executable.isEmpty())
        return withSeparator(QFileInfo(executable).absolutePath());
    return withSeparator(QDir::currentPath());
}

void setProgramFolder(const QString &folder)
{
    folderOverride() = folder.isEmpty() ? QString() : withSeparator(QDir(folder).absolutePath());
}

QString siblingPath(const QString &name)
{
    QString file = name;
    if (file.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        file.chop(4);
#ifdef Q_OS_WIN
    file += QLatin1String(".exe");
#endif
    return programFolder() + file;
}

void StartSibling(const QString &name, const QString &parameter)
{
    const QString path = siblingPath(name);
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable())
        return;
    QStringList args;
    if (!parameter.isEmpty())
        args << parameter;
    // Started directly, never through a shell: the word reaches the program exactly as given.
    QProcess::startDetached(path, args, QDir::currentPath());
}
