#pragma once
#include <QApplication>
#include <QString>

class QTranslator;

// The application object of every program of the pack. Besides what QApplication does, it is the
// safety net under every event handler: an error that escapes a handler (a damaged picture, a
// refused file, a fault of ours) is shown in a "Hiba" box with its reason, and the program goes on
// with the next event instead of ending. It also names the program's desktop entry, so that a
// dock or task bar shows each window under its game's name and icon.
class KorimboApplication : public QApplication
{
    Q_OBJECT
public:
    KorimboApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The text of the box shown for an error that nothing handled.
    static QString unhandledErrorText(const QString &reason);

    // The desktop entry (and icon) of a program of the pack, by the program's file name:
    // "korimbo-<game>" for each game ("chess" or an installed "korimbo-chess" alike), "korimbo"
    // for the launcher, the main menu, the record-list viewer and anything else.
    static QString desktopFileId(const QString &programName);
};

// Qt's own texts (the file, colour and folder dialogs, the standard buttons, the context menus of
// edit fields) in Hungarian, from Qt's translation `qtbase_hu.qm`: looked for beside the programs
// (a copied pack carries it in `translations/`) and then in Qt's translation folder. Without the
// file nothing changes. True when a translation was installed.
bool installQtHungarian(QCoreApplication &app);
