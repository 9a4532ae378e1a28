#include "KorimboApplication.h"

#include "app/Program.h"
#include "dialogs/MessageBoxes.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <exception>

KorimboApplication::KorimboApplication(int &argc, char **argv) : QApplication(argc, argv) {}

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
