#pragma once
#include "app/Settings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

// A program folder of the test's own: a temporary folder the pack is pointed at
// (setProgramFolder), holding korimbo.cfg and whatever sibling programs the test places there.
// The folder and the pointer go away with the object.
//
//     ProgramFolder folder;
//     folder.writeCfg("[MainOptions]\r\nSplash=0\r\n");
//     folder.placeStandIn("startlap");           // records how it was started
//     ... code under test calls StartSibling("startlap.exe", "novercheck") ...
//     EXPECT_EQ(folder.started("startlap")->args, QStringList{"novercheck"});
class ProgramFolder
{
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder &) = delete;
    ProgramFolder &operator=(const ProgramFolder &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // korimbo.cfg: its path, a Settings object on it, and its bytes written and read as they
    // stand on disk. writeCfgText encodes the text in Windows-1250, readCfgText decodes it.
    QString cfgPath() const { return filePath(QStringLiteral("korimbo.cfg")); }
    Settings settings() const { return Settings(cfgPath()); }
    bool writeCfg(const QByteArray &bytes) const;
    bool writeCfgText(const QString &text) const;
    QByteArray readCfg() const;
    QString readCfgText() const;

    // Places the stand-in program under the name a sibling is started by ("startlap" or
    // "startlap.exe"); when started it leaves started-<name>.txt beside itself.
    bool placeStandIn(const QString &program) const;
    struct Start
    {
        QString workDir;
        QStringList args;
    };
    // How the stand-in was started, once it has been (waiting up to waitMs); nothing otherwise.
    std::optional<Start> started(const QString &program, int waitMs = 5000) const;
    // Forgets an earlier start, so the next started() waits for a new one.
    void forgetStart(const QString &program) const;

    // Points the temporary folder (TMPDIR) at a fresh empty folder until the object goes away.
    QString redirectTempFolder();

    // The stand-in's file, for tests that place it elsewhere.
    static QString standInProgram();
    // The logical name without ".exe".
    static QString bare(QString program);

private:
    QTemporaryDir m_dir;
    std::optional<QTemporaryDir> m_temp;
    QByteArray m_oldTemp;
    bool m_hadTemp = false;
};

// Small file helpers the tests share.
QByteArray readWholeFile(const QString &path);
bool writeWholeFile(const QString &path, const QByteArray &bytes);
