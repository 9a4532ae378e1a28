#include "KorimboApplication.h"

#include "app/Program.h"
#include "dialogs/MessageBoxes.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <exception>

KorimboApplication::KorimboApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    const QString id = desktopFileId(QFileInfo(applicationFilePath()).completeBaseName());
    // Wayland and most docks match a window to its entry by this name.
    setDesktopFileName(id);
    // On X11 the entry's StartupWMClass is compared with the window's WM_CLASS, whose instance
    // part Qt takes from RESOURCE_NAME when the first window is made. Every program of the pack
    // sets its own, so a value inherited from the program that started this one never sticks.
    qputenv("RESOURCE_NAME", id.toUtf8());
}

QString KorimboApplication::desktopFileId(const QString &programName)
{
    static const QStringList games = {
        QStringLiteral("potyola"),  QStringLiteral("brikett"),   QStringLiteral("snake"),
        QStringLiteral("block"),    QStringLiteral("sudoku"),    QStringLiteral("puzzle"),
        QStringLiteral("solitaire"), QStringLiteral("mozaika"),  QStringLiteral("memory"),
        QStringLiteral("chess"),    QStringLiteral("checkers"),  QStringLiteral("reversi"),
        QStringLiteral("gomoku"),   QStringLiteral("haromsor")};
    const QString pack = QStringLiteral("korimbo");
    QString name = programName.toLower();
    if (name.startsWith(pack + QLatin1Char('-')))
        name = name.mid(pack.size() + 1);
    return games.contains(name) ? pack + QLatin1Char('-') + name : pack;
}

QString KorimboApplication::unhandledErrorText(const QString &reason)
{
    return reason.isEmpty() ? QStringLiteral("Váratlan hiba történt.") : reason;
}

namespace {
// The box waits for the player in an event loop of its own; an error raised again meanwhile (a
// paint handler that fails on every repaint) must not stack a box on the box.
bool g_reporting = false;

void reportUnhandled(const QString &reason)
{
    const QString text = KorimboApplication::unhandledErrorText(reason);
    if (g_reporting) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return;
    }
    g_reporting = true;
    Msg::error(QApplication::activeWindow(), text);
    g_reporting = false;
}
} // namespace

bool KorimboApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        reportUnhandled(QString::fromUtf8(error.what()));
    } catch (...) {
        reportUnhandled(QString());
    }
    // The event counts as handled: nobody else is to see it half done.
    return true;
}

bool installQtHungarian(QCoreApplication &app)
{
    const QLocale hungarian(QLocale::Hungarian, QLocale::Hungary);
    // The translator lives as long as the application: Qt looks texts up in it until the end.
    auto *translator = new QTranslator(&app);
    for (const QString &folder : {programFolder() + QStringLiteral("translations"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (translator->load(hungarian, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}
