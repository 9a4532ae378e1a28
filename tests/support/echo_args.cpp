// Stands in for a program of the pack: records how it was started (its working folder, then its
// arguments, one per line) in started-<own name>.txt beside itself. The record is written under
// another name and renamed, so whoever sees the file sees all of it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QFileInfo self(QCoreApplication::applicationFilePath());
    const QString record = self.absolutePath() + QStringLiteral("/started-") + self.fileName() + QStringLiteral(".txt");
    QFile out(record + QStringLiteral(".part"));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    QByteArray text = QDir::currentPath().toUtf8() + '\n';
    for (int i = 1; i < argc; ++i)
        text += QByteArray(argv[i]) + '\n';
    if (out.write(text) != text.size() || !out.flush())
        return 1;
    out.close();
    QFile::remove(record);
    return QFile::rename(out.fileName(), record) ? 0 : 1;
}
