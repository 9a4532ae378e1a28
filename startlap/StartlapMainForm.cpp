/*
 * Builds the main menu window: a picture button and a menu item per game, record-list items, and
 * options, update and about actions. Every program is started through launch(), which closes the
 * window. The options dialog and the updater are made on first use, while the online detector runs
 * from construction. After the first show, a deferred start-up step loads the options, applies
 * music, opens the options on a first run and emits started().
 */
#include "StartlapMainForm.h"

#include "dialogs/AboutForm.h"
#include "widgets/ColorButton.h"
#include "GameFaces.h"
#include "app/MenuTable.h"
#include "app/Music.h"
#include "NewVersionForm.h"
#include "OnlineDetector.h"
#include "OptionsForm.h"
#include "UpdateMainForm.h"
#include "app/Program.h"
#include "app/WindowLook.h"

#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {
// Buttons sit in two columns of 287 by 69: the second column starts where the first button ends (8
// + 287 = 295), and rows step by the height (8, 77, 146...), so the 14 games fill seven rows.
constexpr int kButtonWidth = 287;
constexpr int kButtonHeight = 69;
constexpr int kColumns[] = {8, 295};
constexpr int kRows[] = {8, 77, 146, 215, 284, 353, 422};
} // namespace

// This order is both the button order and the game menu order; entry i goes to column i % 2 and
// row i / 2, so entry 13 lands at x 295, y 422.
const QVector<TStartlapMain::Entry> &TStartlapMain::games()
{
    static const QVector<Entry> list = {
        {"Amőba", "gomoku.exe"},     {"Block", "block.exe"},         {"Dáma", "checkers.exe"},
        {"Fallabda", "brikett.exe"}, {"Képkirakó", "mozaika.exe"},   {"Kígyó", "snake.exe"},
        {"Memória", "memory.exe"},   {"Pasziánsz", "solitaire.exe"}, {"Puzzle", "puzzle.exe"},
        {"Reversi", "reversi.exe"},  {"Sakk", "chess.exe"},          {"Sudoku", "sudoku.exe"},
        {"Potyola", "potyola.exe"},  {"Tic Tac Toe", "haromsor.exe"},
    };
    return list;
}

const QVector<TStartlapMain::Entry> &TStartlapMain::recordLists()
{
    static const QVector<Entry> list = {
        {"Block", "tomblista.exe"}, {"Fallabda", "fallista.exe"},       {"Kígyó", "kigyolista.exe"},
        {"Puzzle", "kiraklista.exe"}, {"Sudoku", "negyzetlista.exe"}, {"Potyola", "potyolista.exe"},
    };
    return list;
}

TStartlapMain::TStartlapMain(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Korimbo - Főmenü"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    // FirstRun is false when the key is absent, so the options dialog opens at start-up only when
    // the stored value says so.
    m_firstRun = m_settings.readBool(kMainOptionsSection, QStringLiteral("FirstRun"), false);

    auto *central = new QWidget(this);
    setCentralWidget(central);
    // The detector runs from the start, so the updater knows the state when it is opened.
    m_detector = new OnlineDetector(this);
    buildButtons();
    buildMenus();
    setupFixedWindow(this, 585, 495);
}

const QString &TStartlapMain::versionText()
{
    static const QString version = QStringLiteral("3.0");
    return version;
}

void TStartlapMain::VersionCheckerCompleted(const QByteArray &document)
{
    // Only the first line counts, decoded as Latin-1 with any carriage return dropped:
    // "3.1\r\n..." gives "3.1", which differs from "3.0" and brings the question, while an empty
    // document or "3.0" does nothing.
    const QString first = QString::fromLatin1(document).section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r'));
    if (first.isEmpty() || first == versionText())
        return;
    TNewVersion question([this] { showUpdater(); }, this);
    question.exec();
}

TUpdateMain *TStartlapMain::updater()
{
    if (!m_updater) {
        m_updater = new TUpdateMain(m_settings, m_detector, this);
        // Queued, so the main menu closes after the updater's call that emitted installerStarted
        // has returned, not inside it.
        connect(m_updater, &TUpdateMain::installerStarted, this, &QWidget::close, Qt::QueuedConnection);
    }
    return m_updater;
}

void TStartlapMain::showUpdater()
{
    updater()->exec();
}

TStartlapMain::~TStartlapMain() = default;

void TStartlapMain::buildButtons()
{
    const auto &list = games();
    for (int i = 0; i < list.size(); ++i) {
        auto *button = new TjanColorButton(centralWidget());
        button->setObjectName(QStringLiteral("janColorButton%1").arg(i + 1));
        button->setGeometry(kColumns[i % 2], kRows[i / 2], kButtonWidth, kButtonHeight);
        const QString title = QString::fromUtf8(list[i].title);
        button->setAccessibleName(title);
        // The title is captured by value, so each button draws its own game's face for any state
        // and size.
        button->setFaceProvider([title](TjanColorButton::State state, QSize size) { return gameFace(title, state, size); });
        const QString program = QString::fromUtf8(list[i].program);
        connect(button, &TjanColorButton::clicked, this, [this, program] { launch(program); });
        m_buttons << button;
    }
}

void TStartlapMain::buildMenus()
{
    QMenuBar *bar = menuBar();
    QMenu *game = bar->addMenu(QString::fromUtf8(Menus::kGame.text));
    for (const Entry &e : games()) {
        const QString program = QString::fromUtf8(e.program);
        game->addAction(QString::fromUtf8(e.title), this, [this, program] { launch(program); });
    }
    game->addSeparator();
    m_exitAction = Menus::add(game, Menus::kExit);
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);

    m_optionsAction = Menus::add(bar, Menus::withKey(Menus::kOptions, Menus::kOptionsKey));
    connect(m_optionsAction, &QAction::triggered, this, &TStartlapMain::showOptions);
    m_updateAction = bar->addAction(QStringLiteral("&Frissítés"));
    m_updateAction->setShortcut(QKeySequence(Qt::Key_F));
    connect(m_updateAction, &QAction::triggered, this, &TStartlapMain::showUpdater);

    QMenu *records = bar->addMenu(QStringLiteral("&Rekordlisták"));
    for (const Entry &e : recordLists()) {
        const QString program = QString::fromUtf8(e.program);
        records->addAction(QString::fromUtf8(e.title), this, [this, program] { launch(program); });
    }
    m_aboutAction = Menus::add(bar, Menus::withKey(Menus::kAbout, Menus::kAboutKey));
    connect(m_aboutAction, &QAction::triggered, this, [this] { ShowAbout(this); });
}

void TStartlapMain::launch(const QString &program)
{
    StartSibling(program);
    close();
}

TOptions *TStartlapMain::options()
{
    if (!m_options) {
        m_options = new TOptions(m_settings, this);
        // Loaded once at creation, with whether the music file exists; later calls return the same
        // dialog without reloading it.
        m_options->load(musicFileExists());
    }
    return m_options;
}

void TStartlapMain::showOptions()
{
    options()->exec();
}

void TStartlapMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // m_shown stops a restore or a second show from running start-up again.
    if (m_shown)
        return;
    m_shown = true;
    // The remaining start-up steps run as soon as the window is on screen, so it appears
    // without waiting for the options dialog and the sound device.
    QTimer::singleShot(0, this, &TStartlapMain::startUp);
}

void TStartlapMain::startUp()
{
    TOptions *dialog = options();
    // Without a music file, music is turned off whatever the option says; with one, it is turned
    // on only when the options box is checked.
    if (!musicFileExists())
        ApplyMusic(false);
    else if (dialog->altCheckBoxMusic->isChecked())
        ApplyMusic(true);
    if (m_firstRun) {
        m_firstRun = false;
        // The flag is cleared before the modal dialog opens, so the options open by themselves
        // only once in this window's life.
        dialog->exec();
    }
    emit started();
}
