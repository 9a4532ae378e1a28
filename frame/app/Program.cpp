#include "app/Program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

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
} // namespace

QString programFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    if (QCoreApplication::instance())
        return withSeparator(QCoreApplication::applicationDirPath());
    // Before the application object exists (the launcher decides whether to show anything at all
    // before it connects to the display).
#if defined(Q_OS_LINUX)
    return withSeparator(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
#else
    return withSeparator(QDir::currentPath());
#endif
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
