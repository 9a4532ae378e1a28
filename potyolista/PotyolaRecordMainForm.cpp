/*
 * Shows the Potyola record list in a window whose browser is made only after the window is on
 * screen. The constructor sets the origin from the arguments and builds the menus and an empty
 * place for the browser. The first showEvent queues startUp, which waits until the window is
 * exposed, reads the settings, loads the korimbo_webview module and puts either its browser or an
 * error message in that place, then emits started. closeEvent starts the program matching the
 * origin just once, and openOtherViewer sets the origin to HandedOver first so closing then starts
 * nothing.
 */
#include "PotyolaRecordMainForm.h"

#include "app/MenuTable.h"
#include "app/Music.h"
#include "app/Program.h"
#include "app/Settings.h"
#include "app/UpdateServers.h"
#include "app/WindowLook.h"
#include "dialogs/AboutForm.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QCoreApplication>
#include <QLibrary>

const QList<TPotyolaRecordMain::Viewer> &TPotyolaRecordMain::otherViewers()
{
    // Built once on first call and shared by every window; the strings are UTF-8 and are converted
    // where the menu is built.
    static const QList<Viewer> list = {
        {"Kígyó", "kigyolista.exe"}, {"Puzzle", "kiraklista.exe"}, {"Block", "tomblista.exe"},
        {"Fallabda", "fallista.exe"}, {"Sudoku", "negyzetlista.exe"},
    };
    return list;
}

// No arguments means started from the main menu; any argument at all means started from the game.
TPotyolaRecordMain::TPotyolaRecordMain(const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent), m_origin(arguments.isEmpty() ? Origin::MainMenu : Origin::Game)
{
    setWindowTitle(QStringLiteral("Korimbo - Potyola Rekordlista"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    auto *central = new QWidget(this);
    setCentralWidget(central);
    (new QLabel(QStringLiteral("Rekordlista:"), central))->setGeometry(8, 8, 200, 16);
    // The browser itself comes once the window is on screen: starting it is the slow part.
    m_browserPlace = new QWidget(central);
    m_browserPlace->setGeometry(8, 24, 609, 353);
    auto *layout = new QVBoxLayout(m_browserPlace);
    layout->setContentsMargins(0, 0, 0, 0);

    QMenuBar *bar = menuBar();
    // The quit item's text and key follow the origin; either way it closes the window, and
    // closeEvent does the handing back.
    QuitMenuItem = Menus::add(bar, m_origin == Origin::Game ? MenuItem{"Vissza a játékba", QKeySequence::UnknownKey,
                                                                        QKeyCombination(Qt::ALT | Qt::Key_X)}
                                                            : Menus::kMainMenu);
    connect(QuitMenuItem, &QAction::triggered, this, &QWidget::close);
    QMenu *lists = bar->addMenu(QStringLiteral("&Rekordlisták"));
    for (const Viewer &v : otherViewers()) {
        const QString program = QString::fromUtf8(v.program);
        // The program name is captured by value, so each action keeps its own copy after the loop
        // ends.
        lists->addAction(QString::fromUtf8(v.title), this, [this, program] { openOtherViewer(program); });
    }
    AboutMenuItem = Menus::add(bar, Menus::withKey(Menus::kAbout, Menus::kAboutKey));
    connect(AboutMenuItem, &QAction::triggered, this, [this] { ShowAbout(this); });

    setupFixedWindow(this, 624, 383);
}

void TPotyolaRecordMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The guard keeps later shows, for example after restoring from minimised, from making a
    // second browser.
    if (m_shown)
        return;
    m_shown = true;
    // A zero timer lets this show event finish before the slow start begins.
    QTimer::singleShot(0, this, &TPotyolaRecordMain::startUp);
}

void TPotyolaRecordMain::startUp()
{
    // The browser's libraries take a while to load: the window is put on screen first.
    if (windowHandle() && !windowHandle()->isExposed()) {
        QTimer::singleShot(10, this, &TPotyolaRecordMain::startUp);
        return;
    }
    m_folder = programFolder();
    const Settings settings;
    const int server = UpdateServers::chosenServer(settings);
    const bool music = settings.readBool(QStringLiteral("MainOptions"), QStringLiteral("Music"), false);
    ApplyMusic(music);

    // A server out of range, or an address that is not one, asks for no page.
    m_pageUrl = UpdateServers::documentUrl(settings, server, QString::fromLatin1(UpdateServers::kPotyolaRecordPage));
    using Create = QWidget *(*)(QWidget *);
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/korimbo_webview"));
    // resolve yields null when either the module or the symbol is missing, which selects the
    // message branch; QLibrary's destructor does not unload the module, so the created widget's
    // code stays loaded.
    const auto create = reinterpret_cast<Create>(module.resolve("korimboCreateWebView"));
    if (create) {
        RecordWebBrowser = create(m_browserPlace);
        // With an invalid URL the browser is still created but no page is asked for.
        if (m_pageUrl.isValid())
            RecordWebBrowser->setProperty("url", m_pageUrl);
    } else {
        auto *message = new QLabel(QStringLiteral("A rekordlista nem jeleníthető meg: a beépített böngésző "
                                                  "(korimbo_webview) nem tölthető be."),
                                   m_browserPlace);
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);
        message->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        RecordWebBrowser = message;
    }
    // Both branches get the same object name, so a lookup by name finds whichever widget was made.
    RecordWebBrowser->setObjectName(QStringLiteral("RecordWebBrowser"));
    m_browserPlace->layout()->addWidget(RecordWebBrowser);
    emit started();
}

void TPotyolaRecordMain::openOtherViewer(const QString &program)
{
    // kWordFromGame is passed on only when this window came from the game.
    if (m_origin == Origin::Game)
        StartSibling(program, QString::fromLatin1(kWordFromGame));
    else
        StartSibling(program);
    // Set before close so closeEvent starts neither the main menu nor the game.
    m_origin = Origin::HandedOver;
    close();
}

void TPotyolaRecordMain::closeEvent(QCloseEvent *event)
{
    // Close events can arrive more than once; the flag makes sure music is stopped and the sibling
    // program is started only on the first.
    if (!m_handedBack) {
        m_handedBack = true;
        ApplyMusic(false);
        switch (m_origin) {
        case Origin::MainMenu:
            StartSibling(QStringLiteral("startlap.exe"), QString::fromLatin1(kWordNoVersionCheck));
            break;
        case Origin::Game:
            StartSibling(QStringLiteral("potyola.exe"));
            break;
        case Origin::HandedOver:
            break;
        }
    }
    QMainWindow::closeEvent(event);
}
