#include "ProgramFolder.h"

#include "app/Cp1250.h"
#include "app/Program.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

QByteArray readWholeFile(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Success needs every byte written and flushed; the file is truncated first, so a failed write
    // can leave only part of the bytes.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

ProgramFolder::ProgramFolder()
{
    if (m_dir.isValid())
        setProgramFolder(m_dir.path());
}

ProgramFolder::~ProgramFolder()
{
    setProgramFolder(QString());
    // TMPDIR is restored only if redirectTempFolder ran, and a variable that was unset before is
    // unset again rather than set to empty.
    if (m_temp) {
        if (m_hadTemp)
            qputenv("TMPDIR", m_oldTemp);
        else
            qunsetenv("TMPDIR");
    }
}

bool ProgramFolder::writeCfg(const QByteArray &bytes) const
{
    return writeWholeFile(cfgPath(), bytes);
}

bool ProgramFolder::writeCfgText(const QString &text) const
{
    return writeCfg(Cp1250::encode(text));
}

QByteArray ProgramFolder::readCfg() const
{
    return readWholeFile(cfgPath());
}

QString ProgramFolder::readCfgText() const
{
    return Cp1250::decode(readCfg());
}

QString ProgramFolder::standInProgram()
{
    return QStringLiteral(KORIMBO_ECHO_ARGS);
}

QString ProgramFolder::bare(QString program)
{
    // Case is ignored, so "Startlap.EXE" gives "Startlap"; only one ending is chopped.
    if (program.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        program.chop(4);
    return program;
}

bool ProgramFolder::placeStandIn(const QString &program) const
{
    const QString target = filePath(bare(program));
    // Any file already under that name is removed first, because QFile::copy does not overwrite.
    QFile::remove(target);
    return QFile::copy(standInProgram(), target);
}

std::optional<ProgramFolder::Start> ProgramFolder::started(const QString &program, int waitMs) const
{
    const QString record = filePath(QStringLiteral("started-") + bare(program) + QStringLiteral(".txt"));
    QElapsedTimer t;
    t.start();
    for (;;) {
        if (QFile::exists(record)) {
            QStringList lines = QString::fromUtf8(readWholeFile(record)).split(QLatin1Char('\n'));
            if (!lines.isEmpty() && lines.last().isEmpty())
                lines.removeLast();
            Start s;
            s.workDir = lines.value(0);
            s.args = lines.mid(1);
            return s;
        }
        // With waitMs 0 the record is checked once, and nothing is returned at once when it is
        // absent.
        if (t.elapsed() >= waitMs)
            return std::nullopt;
        QThread::msleep(10);
    }
}

void ProgramFolder::forgetStart(const QString &program) const
{
    QFile::remove(filePath(QStringLiteral("started-") + bare(program) + QStringLiteral(".txt")));
}

QString ProgramFolder::redirectTempFolder()
{
    // Only the first call saves the old TMPDIR and makes the folder; later calls return the same
    // path.
    if (!m_temp) {
        m_hadTemp = qEnvironmentVariableIsSet("TMPDIR");
        m_oldTemp = qgetenv("TMPDIR");
        m_temp.emplace();
        qputenv("TMPDIR", m_temp->path().toLocal8Bit());
    }
    return m_temp->path();
}
