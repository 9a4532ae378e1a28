// Stands in for a program of the pack: records how it was started (its arguments, one per line,
// after its working folder) in started-<own name>.txt beside itself.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QFileInfo self(QCoreApplication::applicationFilePath());
    QFile out(self.absolutePath() + QStringLiteral("/started-") + self.fileName() + QStringLiteral(".txt"));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    QByteArray text = QDir::currentPath().toUtf8() + '\n';
    for (int i = 1; i < argc; ++i)
        text += QByteArray(argv[i]) + '\n';
    out.write(text);
    return 0;
}
