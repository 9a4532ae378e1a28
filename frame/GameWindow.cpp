/*
 * Builds the shared game window: the constructor creates the optional pause dialog and record
 * model and dialog from the config, then the menus, then fixes the client size. startUp runs once
 * at the first show and closeDown runs once at the first close. Between them, m_settings carries
 * the options the derived hooks read and write. The game's own items and menus are inserted in
 * front of anchor actions that buildMenus records, so addGameItem, addGameSeparator and
 * addGameMenu need the constructor to have run.
 */
#include "GameWindow.h"

#include "app/Music.h"
#include "app/Program.h"
#include "app/WindowLook.h"
#include "dialogs/AboutForm.h"
#include "records/RecordModel.h"
#include "records/ShowRecordForm.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

TGameWindow::TGameWindow(const GameWindowConfig &config, QWidget *parent)
    : QMainWindow(parent), m_config(config)
{
    setWindowTitle(korimboCaption(m_config.caption));
    // With CustomizeWindowHint only the listed buttons appear, so no maximize button is offered,
    // which suits the fixed client size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFocusPolicy(Qt::StrongFocus);

    m_client = new QWidget(this);
    m_client->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(m_client);

    if (m_config.pause) {
        m_pause = new TPause(m_config.caption, this);
        // The lambda forwards to the virtual hook, so the derived game's override runs.
        connect(m_pause, &TPause::pausedChanged, this, [this](bool paused) { pauseChanged(paused); });
    }
    if (m_config.record) {
        m_record = std::make_unique<RecordModel>(*m_config.record);
        // The dialog is given the model by reference, so the model must outlive it.
        m_recordDialog = new TShowRecord(*m_record, this);
    }
    buildMenus();
    setClientSize(m_config.clientSize);
}

// Members are destroyed before QObject's destructor deletes child widgets, so without the explicit
// delete m_record would go first and the dialog would be left referring to a destroyed model.
TGameWindow::~TGameWindow()
{
    // The record dialog is a view of the model: it goes first.
    delete m_recordDialog;
}

void TGameWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    m_gameMenu = bar->addMenu(QString::fromUtf8(m_config.gameMenu.text));
    m_newGameItem = Menus::add(m_gameMenu, m_config.newGameItem);
    connect(m_newGameItem, &QAction::triggered, this, [this] { newGame(); });
    if (m_pause) {
        m_pauseItem = Menus::add(m_gameMenu, Menus::kPause);
        m_pauseItem->setEnabled(false);
        connect(m_pauseItem, &QAction::triggered, this, &TGameWindow::pause);
    }
    m_leaveItem = Menus::add(m_gameMenu, m_config.leaveItem);
    connect(m_leaveItem, &QAction::triggered, this, &QWidget::close);
    // The game's items go before "Megállítás", or before the leave item when there is no pause.
    m_gameItemsEnd = m_pauseItem ? m_pauseItem : m_leaveItem;

    if (m_config.optionsMenu) {
        m_optionsItem = Menus::add(bar, *m_config.optionsMenu);
        connect(m_optionsItem, &QAction::triggered, this, [this] { showOptions(); });
    }
    if (m_recordDialog) {
        m_recordItem = Menus::add(bar, m_config.recordMenu);
        connect(m_recordItem, &QAction::triggered, m_recordDialog, &QDialog::exec);
    }
    m_aboutItem = Menus::add(bar, m_config.aboutMenu);
    connect(m_aboutItem, &QAction::triggered, this, [this] { ShowAbout(this); });
    // The first standard menu that exists (options, then record, then about) becomes the anchor
    // for the game's own menus.
    m_firstStandardMenu = m_optionsItem ? m_optionsItem : m_recordItem ? m_recordItem : m_aboutItem;
}

QAction *TGameWindow::addGameItem(const MenuItem &item)
{
    auto *action = new QAction(QString::fromUtf8(item.text), m_gameMenu);
    action->setShortcut(item.shortcut());
    // Each new action goes just before the fixed anchor, so successive calls keep their order
    // after the earlier ones.
    m_gameMenu->insertAction(m_gameItemsEnd, action);
    return action;
}

void TGameWindow::addGameSeparator()
{
    m_gameMenu->insertSeparator(m_gameItemsEnd);
}

QMenu *TGameWindow::addGameMenu(const MenuItem &menu)
{
    auto *m = new QMenu(QString::fromUtf8(menu.text), this);
    menuBar()->insertMenu(m_firstStandardMenu, m);
    return m;
}

void TGameWindow::setClientSize(const QSize &size, Placement placement)
{
    // Stored in the config so that config() reports the current size.
    m_config.clientSize = size;
    if (placement == Placement::Centre)
        setupFixedWindow(this, size.width(), size.height());
    else
        fixWindowSize(this, size.width(), size.height());
}

void TGameWindow::registerTimer(QTimer *timer, TPause::Resume resume)
{
    // Kept even without a pause dialog, so that closeDown can still stop it.
    m_timers.append(timer);
    if (m_pause)
        m_pause->addTimer(timer, resume);
}

void TGameWindow::setGameOn(bool on)
{
    m_gameOn = on;
    if (m_pauseItem)
        m_pauseItem->setEnabled(on);
}

void TGameWindow::pause()
{
    // m_pauseItem exists only when m_pause does, so checking m_pause first guards the dereference.
    if (m_pause && m_pauseItem->isEnabled())
        m_pause->exec();
}

bool TGameWindow::offerNewRecord(const QString &score, int level)
{
    // False at once when the game keeps no record.
    return m_recordDialog && m_recordDialog->offerNewRecord(score, level);
}

void TGameWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // showEvent fires on every show, so m_started limits startUp to the first one.
    if (!m_started) {
        m_started = true;
        startUp();
    }
}

void TGameWindow::startUp()
{
    readOptions(m_settings);
    if (m_recordDialog)
        m_recordDialog->loadRecord(m_settings);
    // Music defaults to off when the MainOptions key is missing.
    ApplyMusic(m_settings.readBool(QStringLiteral("MainOptions"), QStringLiteral("Music"), false));
}

void TGameWindow::closeEvent(QCloseEvent *event)
{
    // A repeated close runs the sequence only once, but the event is accepted every time.
    if (!m_closed) {
        m_closed = true;
        closeDown();
    }
    event->accept();
}

void TGameWindow::closeDown()
{
    // The game's hook goes first, so its threads and captured mouse are released before the timers
    // stop.
    aboutToClose();
    for (QTimer *t : std::as_const(m_timers))
        t->stop();
    setGameOn(false);
    // A window closed before it was ever shown read nothing, so it may overwrite nothing.
    if (!m_started)
        return;
    {
        // However many keys the game and its record write, a refused file is reported once.
        SettingsReportScope oneReport;
        writeOptions(m_settings);
        if (m_record)
            m_record->store(m_settings);
    }
    // Reached only by a window that was shown: the sibling program is started with
    // kWordNoVersionCheck as its argument.
    StartSibling(QStringLiteral("startlap.exe"), QString::fromLatin1(kWordNoVersionCheck));
}
