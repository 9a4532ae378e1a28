/*
 * Runs one sudoku game in the window. newGame generates a puzzle in TGridData, copies its givens
 * into the player's grid, then solves the same data so that each cell's digit is kept as text in
 * m_solution. Key releases in the grid run a check against that solution, either silent or with
 * messages depending on the auto-check option. A full and right grid leads to win, which stops the
 * one-second timer, offers the time as a record for the level and clears the status panels. The
 * options dialog lives as long as the window, and its choices reach the grid through applyOptions,
 * showGraphics and setUseGraphics.
 */
#include "SudokuMainForm.h"

#include "DigitPictures.h"
#include "SudokuGrid.h"
#include "SudokuOptionsForm.h"
#include "SudokuSettings.h"
#include "app/WindowLook.h"
#include "dialogs/GameFiles.h"
#include "dialogs/MessageBoxes.h"
#include "widgets/StatusBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using sudoku::TOptions;

namespace {
constexpr int kClientWidth = 312;
constexpr int kClientHeight = 390;
constexpr int kStatusHeight = 19;
constexpr int kGridLeft = 24;
constexpr int kGridTop = 20;

const QString kFilling = QStringLiteral("A tábla feltöltése folyamatban van...");
const QString kUnfinished = QStringLiteral("A tábla jelenleg a játékszabályoknak megfelelően van kitöltve!Folytasd a játékot!");

GameWindowConfig windowConfig()
{
    GameWindowConfig c;
    c.caption = QStringLiteral("Sudoku");
    c.clientSize = QSize(kClientWidth, kClientHeight);
    c.leaveItem = Menus::kMainMenu;
    c.optionsMenu = Menus::withKey(Menus::kOptions, Menus::kOptionsKey);
    c.aboutMenu = Menus::withKey(Menus::kAbout, Menus::kAboutKey);
    c.record = SudokuSettings::recordConfig();
    return c;
}

// toGrid writes a single space for an empty cell, but a cell can also hold no text at all, so both
// count as empty.
bool isEmptyCell(const QString &text)
{
    return text.isEmpty() || text == QLatin1String(" ");
}

// Writes the grid's cells into the player's grid: a digit, or a single space when empty.
void toGrid(const TGridData &grid, TSudokuGrid *view)
{
    for (int a = 0; a < 9; ++a)
        for (int b = 0; b < 9; ++b) {
            // a is the column and b the row, the same a * 9 + b layout that the player's grid and
            // m_solution use, so no index conversion is needed.
            const int d = grid.Cells[TGridData::index(a, b)];
            view->setCell(a, b, d ? QString::number(d) : QStringLiteral(" "));
        }
}
} // namespace

// m_grid keeps references to m_counter and m_random, which the header declares before it, so both
// exist when the grid is built.
TSudokuMain::TSudokuMain(QWidget *parent) : TGameWindow(windowConfig(), parent), m_grid(m_counter, m_random)
{
    // Seeds the generator once; tests may reseed it through random() before a game.
    m_random.randomize();
    QWidget *area = client();

    QFont numbers = area->font();
    for (int i = 0; i < 9; ++i) {
        auto *column = new QLabel(QString::number(i + 1), area);
        column->setFont(numbers);
        column->setAlignment(Qt::AlignCenter);
        // Column numbers sit above the grid and row numbers to its left, each label one cell wide
        // or high and shifted by 2 pixels.
        column->setGeometry(kGridLeft + i * TSudokuGrid::kCellSize + 2, 2, TSudokuGrid::kCellSize, 16);
        auto *row = new QLabel(QString::number(i + 1), area);
        row->setFont(numbers);
        row->setAlignment(Qt::AlignCenter);
        row->setGeometry(4, kGridTop + i * TSudokuGrid::kCellSize + 2, 18, TSudokuGrid::kCellSize);
    }

    StringGridData = new TSudokuGrid(area);
    StringGridData->move(kGridLeft, kGridTop);
    // The grid takes no input until newGame enables it.
    StringGridData->setEnabled(false);
    connect(StringGridData, &TSudokuGrid::keyReleased, this, &TSudokuMain::gridKeyReleased);
    connect(StringGridData, &TSudokuGrid::cellClicked, this, &TSudokuMain::gridClicked);

    LblStatus = new QLabel(area);
    LblStatus->setAlignment(Qt::AlignCenter);
    LblStatus->setWordWrap(true);
    // The status text fills the space from 4 pixels below the grid down to the status bar.
    const int statusTop = kGridTop + StringGridData->height() + 4;
    LblStatus->setGeometry(6, statusTop, kClientWidth - 12, kClientHeight - kStatusHeight - statusTop - 2);

    StatusBar1 = new StatusBar(area);
    // Panels 0, 1 and 2 show the number of givens, the number of checks and the elapsed time.
    StatusBar1->addPanel(100);
    StatusBar1->addPanel(110);
    StatusBar1->addPanel(0);
    StatusBar1->setGeometry(0, kClientHeight - kStatusHeight, kClientWidth, kStatusHeight);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TSudokuMain::Timer1Timer);
    registerTimer(Timer1);

    CheckItem = addGameItem(Menus::kCheck);
    EndGameItem = addGameItem(Menus::kEndGame);
    // Check and end game are enabled by newGame and disabled again by win or endGame.
    CheckItem->setEnabled(false);
    EndGameItem->setEnabled(false);
    connect(CheckItem, &QAction::triggered, this, &TSudokuMain::checkNow);
    connect(EndGameItem, &QAction::triggered, this, &TSudokuMain::endGame);
    NewGameItem = newGameItem();
    ExitItem = leaveItem();

    Options = new TOptions(this);
    connect(Options, &TOptions::useGraphicsClicked, this, [this](bool on) { setUseGraphics(on, true); });
    // The colour is applied to the grid at once, but it reaches the settings only when showOptions
    // writes the options.
    connect(Options->btnLinesColor, &QPushButton::clicked, this, [this] {
        chooseColour(Options, StringGridData->linesColor(), [this](const QColor &color) {
            StringGridData->setLinesColor(color);
            StringGridData->repaintGrid();
        });
    });
    connect(Options, &TOptions::graphicsChosen, this, &TSudokuMain::showGraphics);
}

TSudokuMain::~TSudokuMain() = default;

// Hours are not padded, while minutes and seconds are: 3725 seconds gives 1:02:05.
QString TSudokuMain::formatTime(int seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString TSudokuMain::timeText() const
{
    return formatTime(m_seconds);
}

void TSudokuMain::setElapsedSeconds(int seconds)
{
    m_seconds = seconds;
    StatusBar1->setPanelText(2, timeText());
}

void TSudokuMain::readOptions(const Settings &settings)
{
    const SudokuSettings::Options o = SudokuSettings::readOptions(settings);
    Options->controls.show(o);
    StringGridData->setLinesColor(colorFromInt(o.linesColor));
    applyOptions();
}

void TSudokuMain::applyOptions()
{
    // Pictures are shown only when graphics are on and a set is selected; otherwise the grid goes
    // back to text on white.
    const int set = Options->ComboBoxNumbers->currentIndex();
    if (Options->chkUseGraphics->isChecked() && set >= 0) {
        showGraphics(set);
    } else {
        StringGridData->setPictures({});
        StringGridData->setBackground(Qt::white);
    }
    StringGridData->setUseGraphics(Options->chkUseGraphics->isChecked());
}

void TSudokuMain::showGraphics(int index)
{
    // The index comes from the combo box and is -1 when nothing is selected.
    if (index < 0 || index >= SudokuSettings::kGraphicsSets)
        return;
    StringGridData->setPictures(DigitPictures::set(index));
    // Each picture set says whether it needs a black background; the others use white.
    StringGridData->setBackground(DigitPictures::darkBackground(index) ? Qt::black : Qt::white);
}

void TSudokuMain::setUseGraphics(bool on, bool writeNow)
{
    if (!on) {
        StringGridData->setBackground(Qt::white);
        StringGridData->setPictures({});
    } else if (Options->ComboBoxNumbers->currentIndex() >= 0) {
        showGraphics(Options->ComboBoxNumbers->currentIndex());
    }
    StringGridData->setUseGraphics(on);
    // Only a click on the box writes at once; the other options are written when the dialog
    // closes.
    if (writeNow)
        SudokuSettings::writeUseGraphics(settings(), on);
}

void TSudokuMain::showOptions()
{
    // The level is remembered so that changing it can restart a running game.
    const int levelBefore = Options->SkillComboBox->currentIndex();
    Options->exec();
    // Written before newGame runs, because newGame reads the options back from the settings into
    // the dialog, which would otherwise undo the player's choices.
    SudokuSettings::writeOptions(settings(), Options->controls.chosen(colorToInt(StringGridData->linesColor())));
    if (gameOn() && Options->SkillComboBox->currentIndex() != levelBefore)
        newGame();
}

void TSudokuMain::newGame()
{
    NewGameItem->setEnabled(false);
    CheckItem->setEnabled(true);
    EndGameItem->setEnabled(true);
    // Reloads the stored options, so each game starts from the saved settings.
    readOptions(settings());
    m_level = Options->SkillComboBox->currentIndex();
    m_checks = 0;
    m_seconds = 0;
    Timer1->start();
    setGameOn(true);
    StringGridData->setEnabled(true);

    // The text is painted now: the generation runs on this thread.
    LblStatus->setText(kFilling);
    LblStatus->repaint();

    // Init sets the generation depth and step limit. Generate then builds a complete grid and
    // tries removalAttempts(level) removals, keeping only those that singles can still fill.
    m_grid.Init(TGridData::kGenerateDepth, TGridData::kGenerateStepLimit);
    m_grid.Generate(SudokuSettings::removalAttempts(m_level));
    toGrid(m_grid, StringGridData);
    // Counted before Solve, while the removed cells are still zero.
    m_givens = m_grid.Givens();

    LblStatus->clear();
    // Solve fills the removed cells again, so m_grid now holds the full solution. It is kept as
    // text so it can be compared directly with the player's cell strings.
    m_grid.Solve();
    for (int i = 0; i < 81; ++i)
        m_solution[i] = QString::number(m_grid.Cells[i]);

    StatusBar1->setPanelText(0, QString::number(m_givens) + QStringLiteral(" szám"));
    StatusBar1->setPanelText(1, QStringLiteral("0 ellenőrzés"));
    StatusBar1->setPanelText(2, timeText());
    StringGridData->setCurrent(0, 0);
    StringGridData->repaintGrid();
    StringGridData->setFocus();
}

void TSudokuMain::Timer1Timer()
{
    ++m_seconds;
    StatusBar1->setPanelText(2, timeText());
}

void TSudokuMain::gridKeyReleased(int key)
{
    // Navigation, deletion and Enter keys are ignored, so only other keys trigger a check.
    switch (key) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return;
    default:
        break;
    }
    if (!gameOn())
        return;
    // With auto-check off the check runs silently: it neither counts nor reports, but it still
    // wins when the grid is full and right.
    check(Options->chkCheck->isChecked());
    // check may have called win, which ends the game, so the highlight is drawn only while play
    // continues.
    if (gameOn() && Options->chkColorize->isChecked()) {
        StringGridData->repaintGrid();
        StringGridData->highlight();
    }
}

void TSudokuMain::gridClicked()
{
    if (Options->chkColorize->isChecked()) {
        StringGridData->repaintGrid();
        StringGridData->highlight();
    }
}

void TSudokuMain::checkNow()
{
    if (gameOn())
        check(true);
}

void TSudokuMain::check(bool withMessages)
{
    // Only checks with messages are counted in panel 1.
    if (withMessages)
        ++m_checks;
    bool complete = true;
    // Scans column by column. The first wrong cell in that order is the one reported, even when
    // empty cells came before it.
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) {
            const QString text = StringGridData->cell(c, r);
            if (isEmptyCell(text)) {
                complete = false;
                continue;
            }
            if (text != solution(c, r)) {
                if (!withMessages)
                    return;
                // The message names the cell as [row, column], counted from 1: a wrong cell at
                // column 2, row 5 reads [6, 3].
                LblStatus->setText(QStringLiteral("A tábla nem a játékszabályoknak megfelelően van kitöltve a következő cellában: [")
                                   + QString::number(r + 1) + QStringLiteral(", ") + QString::number(c + 1) + QStringLiteral("]"));
                // The wrong cell becomes current and stays light red until the grid's next
                // repaint.
                StringGridData->setCurrent(c, r);
                StringGridData->markError(c, r);
                StatusBar1->setPanelText(1, QString::number(m_checks) + QStringLiteral(" ellenőrzés"));
                return;
            }
        }
    // Every filled cell matched. Any empty cell makes the grid unfinished, which a silent check
    // leaves unreported.
    if (!complete) {
        if (withMessages) {
            LblStatus->setText(kUnfinished);
            StatusBar1->setPanelText(1, QString::number(m_checks) + QStringLiteral(" ellenőrzés"));
        }
        return;
    }
    win();
}

void TSudokuMain::win()
{
    Timer1->stop();
    StringGridData->setEnabled(false);
    // Taken before clearPanels empties the time panel; the same text goes into the message and the
    // record offer.
    const QString time = timeText();
    const QString text = QStringLiteral("Gratulálok! A táblát sikeresen kitöltötted ") + time + QStringLiteral(" idő alatt!");
    LblStatus->setText(text);
    CheckItem->setEnabled(false);
    EndGameItem->setEnabled(false);
    NewGameItem->setEnabled(true);
    // Marked over before the modal message, so from then on gridKeyReleased and checkNow ignore
    // input.
    setGameOn(false);
    Msg::information(this, text);
    // The record model decides: a lower time than the level's record, by value.
    offerNewRecord(time, m_level);
    clearPanels();
}

void TSudokuMain::endGame()
{
    NewGameItem->setEnabled(true);
    CheckItem->setEnabled(false);
    EndGameItem->setEnabled(false);
    // Wipes the puzzle without showing the solution.
    StringGridData->clearCells();
    StringGridData->setEnabled(false);
    stopGame();
    clearPanels();
}

void TSudokuMain::stopGame()
{
    Timer1->stop();
    setGameOn(false);
}

void TSudokuMain::clearPanels()
{
    // Empties the givens, checks and time panels.
    for (int i = 0; i < 3; ++i)
        StatusBar1->setPanelText(i, QString());
}
