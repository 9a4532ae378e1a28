/*
 * Shows a tic-tac-toe game as a 3×3 grid of buttons over a status bar and drives a
 * haromsor::TicTacToe from the button clicks. Clicks go through cellClicked to the game, and
 * showGame redraws each button's mark and colour and the result text from the game state. The
 * options dialog's controls feed m_skill, m_mode and m_computerStarts as they toggle. readOptions
 * loads those controls from the settings at start. optionsClosed stores them and, once the
 * computer-starts box has been toggled, restarts the program.
 */
#include "HaromsorMainForm.h"

#include "HaromsorOptionsForm.h"
#include "HaromsorSettings.h"
#include "app/Program.h"
#include "app/WindowLook.h"
#include "dialogs/OptionsDialog.h"
#include "widgets/StatusBar.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

using haromsor::TOptions;

namespace {

constexpr int kClientWidth = 393;
constexpr int kClientHeight = 394;
constexpr int kStatusHeight = 19;
// Left edges of the three button columns and top edges of the three rows; with 121×113 buttons
// they leave 7-pixel gaps between cells.
constexpr int kColumnsX[] = {8, 136, 264};
constexpr int kRowsY[] = {8, 128, 248};

GameWindowConfig haromsorConfig()
{
    GameWindowConfig config;
    config.caption = QStringLiteral("Tic Tac Toe");
    config.clientSize = QSize(kClientWidth, kClientHeight);
    return config;
}

} // namespace

THaromsorMain::THaromsorMain(QWidget *parent) : TGameWindow(haromsorConfig(), parent)
{
    addGameSeparator();
    EndProgram = [] { QCoreApplication::exit(0); };

    auto *panel = new QFrame(client());
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The panel fills the client area above the status bar: 394 - 19 = 375 pixels high, and the
    // status bar starts at y = 375.
    panel->setGeometry(0, 0, kClientWidth, kClientHeight - kStatusHeight);
    QFont big = korimboFont();
    big.setPixelSize(32);
    for (int i = 0; i < 9; ++i) {
        auto *button = new QPushButton(panel);
        button->setObjectName(QStringLiteral("Cell%1").arg(haromsor::cellName(i)));
        button->setFont(big);
        // Cell i sits in column i % 3 and row i / 3; for example i = 5 lands at (264, 128) and is
        // named Cell23.
        button->setGeometry(kColumnsX[i % 3], kRowsY[i / 3], 121, 113);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, i] { cellClicked(i); });
        Cells[std::size_t(i)] = button;
    }

    StatusBar1 = new StatusBar(client());
    StatusBar1->addPanel(0);
    StatusBar1->setGeometry(0, kClientHeight - kStatusHeight, kClientWidth, kStatusHeight);

    Options = new TOptions(this);
    // idToggled also fires for the button being unchecked, so only the newly checked id is taken.
    connect(Options->SkillGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            m_skill = id;
    });
    connect(Options->ModeGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            applyMode(id);
    });
    // Whether the computer starts takes effect through a restart of the program.
    connect(Options->CpuFirstCheckBox, &QCheckBox::toggled, this, [this] { m_restart = true; });
    connect(Options, &TOptions::closed, this, &THaromsorMain::optionsClosed);

    newGame();
}

THaromsorMain::~THaromsorMain() = default;

void THaromsorMain::newGame()
{
    m_game.newGame();
    // When the computer starts, it places the first mark before the board is drawn, at the skill
    // already in m_skill.
    if (m_computerStarts)
        m_game.computerMove(m_skill);
    showGame();
}

void THaromsorMain::showGame()
{
    for (int i = 0; i < 9; ++i) {
        QPushButton *button = Cells[std::size_t(i)];
        const char mark = m_game.caption(i);
        button->setText(mark == ' ' ? QString() : QString(QLatin1Char(mark)));
        QPalette palette = button->palette();
        // The cells of the winning line get red text, and all others black, so a new game clears
        // the red.
        palette.setColor(QPalette::ButtonText, m_game.red(i) ? QColor(Qt::red) : QColor(Qt::black));
        button->setPalette(palette);
    }
    StatusBar1->setPanelText(0, QString::fromStdString(m_game.result()));
}

void THaromsorMain::cellClicked(int index)
{
    // The board is redrawn only when a mark was placed; clicks on taken cells or after a result
    // change nothing.
    if (m_game.personClick(index, m_mode, m_skill))
        showGame();
}

void THaromsorMain::applyMode(int id)
{
    // Id 1 is person against person, where the computer never starts; any other id plays against
    // the computer and follows the check box.
    if (id == 1) {
        m_mode = haromsor::Mode::HumanVSHuman;
        setComputerStarts(false);
    } else {
        m_mode = haromsor::Mode::HumanVSCpu;
        setComputerStarts(Options->CpuFirstCheckBox->isChecked());
    }
}

void THaromsorMain::setComputerStarts(bool on)
{
    // An unchanged value keeps the running game; a change starts a new game at once, even while
    // the dialog is open.
    if (on == m_computerStarts)
        return;
    m_computerStarts = on;
    newGame();
}

void THaromsorMain::loadOptions(const Settings &settings)
{
    const HaromsorSettings::Options o = HaromsorSettings::readOptions(settings);
    chooseInGroup(Options->ModeGroup, o.gameMode);
    chooseInGroup(Options->SkillGroup, o.skill);
    Options->CpuFirstCheckBox->setChecked(o.cpuFirst);
}

void THaromsorMain::readOptions(const Settings &settings)
{
    loadOptions(settings);
    // The skill first, so a computer that starts the first game plays at the stored skill.
    m_skill = Options->SkillGroup->checkedId();
    applyMode(Options->ModeGroup->checkedId());
}

void THaromsorMain::showOptions()
{
    // The controls are refilled from the stored settings each time before the modal exec runs.
    loadOptions(settings());
    Options->exec();
}

void THaromsorMain::optionsClosed()
{
    HaromsorSettings::Options o;
    o.gameMode = Options->ModeGroup->checkedId();
    o.skill = Options->SkillGroup->checkedId();
    o.cpuFirst = Options->CpuFirstCheckBox->isChecked();
    // The settings are written before any restart, so the started program reads the new choices.
    HaromsorSettings::writeOptions(settings(), o);
    if (m_restart) {
        StartSibling(QStringLiteral("haromsor.exe"));
        EndProgram();
    }
}
