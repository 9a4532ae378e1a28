/*
 * Runs one reversi game in a window that owns the game, the board widget, the status bar and the
 * options dialog. A click on the board goes to the game. A move that was played updates the
 * selection and the panels through afterMove(), then computerTurn() lets the computer answer when
 * it holds player 2. Opening a file replaces the game only if it parses, then judges the position
 * as if after a move. The board colours live in the board widget: the options buttons,
 * readOptions() and writeOptions() all go through its getters and setters.
 */
#include "ReversiMainForm.h"

#include "ReversiBoard.h"
#include "ReversiOptionsForm.h"
#include "ReversiSettings.h"
#include "app/WindowLook.h"
#include "dialogs/GameFiles.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/OptionsDialog.h"
#include "widgets/StatusBar.h"

#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QPushButton>

using reversi::TOptions;

namespace {

constexpr int kClientWidth = 446;
constexpr int kClientHeight = 464;
// The board takes the client height less the status bar, 464 - 19 = 445, which fits the 441-pixel
// grid with a small margin.
constexpr int kStatusHeight = 19;
// A saved game is a few dozen bytes; anything much larger is not one.
constexpr qint64 kSavedGameLimit = 64 * 1024;

// The same filter, suffix and proposed name serve both saving and opening; only the caption
// differs.
GameFileDialog savedGameDialog(const QString &caption)
{
    GameFileDialog dialog;
    dialog.caption = caption;
    dialog.filter = QStringLiteral("Korimbo - Reversi fájlok (*.kbr)");
    dialog.defaultSuffix = QStringLiteral("kbr");
    dialog.proposedName = QStringLiteral("game");
    return dialog;
}

GameWindowConfig reversiConfig()
{
    GameWindowConfig config;
    config.caption = QStringLiteral("Reversi");
    config.clientSize = QSize(kClientWidth, kClientHeight);
    return config;
}

// QString::fromStdString reads the bytes as UTF-8, which is how the game's Hungarian texts are
// kept.
QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

TReversiMain::TReversiMain(QWidget *parent) : TGameWindow(reversiConfig(), parent)
{
    Random.randomize();
    OpenItem = addGameItem(Menus::kOpen);
    SaveItem = addGameItem(Menus::kSave);
    addGameSeparator();
    // Saving stays off until a move has been played, and afterMove() turns it on only while the
    // game goes on.
    SaveItem->setEnabled(false);
    connect(OpenItem, &QAction::triggered, this, &TReversiMain::openGame);
    connect(SaveItem, &QAction::triggered, this, &TReversiMain::saveGame);

    // The board keeps a reference to m_game and repaints from it, so every change to the game
    // needs a Board->update() or a setter call.
    Board = new TReversiBoard(m_game, client());
    Board->setObjectName(QStringLiteral("Board"));
    Board->setGeometry(0, 0, kClientWidth, kClientHeight - kStatusHeight);
    // These default colours hold until readOptions() applies the stored ones.
    const ReversiSettings::Options defaults;
    Board->setBackgroundColor(colorFromInt(defaults.backGroundColor));
    Board->setFieldColor(colorFromInt(defaults.fieldColor));
    Board->setPlayerColor(1, colorFromInt(defaults.firstPlayerColor));
    Board->setPlayerColor(2, colorFromInt(defaults.secondPlayerColor));
    connect(Board, &TReversiBoard::cellClicked, this, &TReversiMain::cellClicked);

    StatusBar1 = new StatusBar(client());
    StatusBar1->addPanel(180);
    StatusBar1->addPanel(260);
    StatusBar1->setGeometry(0, kClientHeight - kStatusHeight, kClientWidth, kStatusHeight);

    Options = new TOptions(this);
    // Each colour button edits one board colour through a callback, so the board repaints as soon
    // as a colour is chosen.
    connect(Options->BackGroundColorButton, &QPushButton::clicked, this, [this] {
        chooseColour(Options, Board->backgroundColor(), [this](const QColor &c) { Board->setBackgroundColor(c); });
    });
    connect(Options->FieldColorButton, &QPushButton::clicked, this, [this] {
        chooseColour(Options, Board->fieldColor(), [this](const QColor &c) { Board->setFieldColor(c); });
    });
    connect(Options->FirstPlayerColorButton, &QPushButton::clicked, this, [this] {
        chooseColour(Options, Board->playerColor(1), [this](const QColor &c) { Board->setPlayerColor(1, c); });
    });
    connect(Options->SecondPlayerColorButton, &QPushButton::clicked, this, [this] {
        chooseColour(Options, Board->playerColor(2), [this](const QColor &c) { Board->setPlayerColor(2, c); });
    });

    // This comes last because newGame() writes to the board and the status bar, which must already
    // exist.
    newGame();
}

TReversiMain::~TReversiMain() = default;

reversi::Mode TReversiMain::mode() const
{
    // Only id 1 means two people. Any other id, including -1 when no button is checked, gives play
    // against the computer.
    return Options->ModeGroup->checkedId() == 1 ? reversi::Mode::PersonVsPerson : reversi::Mode::PersonVsComputer;
}

void TReversiMain::newGame()
{
    m_game.newGame();
    Board->update();
    showPanels();
}

void TReversiMain::showPanels()
{
    StatusBar1->setPanelText(0, text(reversi::turnText(m_game.toMove())));
    StatusBar1->setPanelText(1, text(reversi::scoreText(m_game.count(1), m_game.count(2))));
}

void TReversiMain::cellClicked(int column, int row)
{
    // A click on an occupied cell, on a cell that flips nothing, or after the end returns with
    // moved false and changes nothing.
    const reversi::MoveResult result = m_game.click(column, row);
    if (!result.moved)
        return;
    afterMove(result);
    computerTurn();
}

void TReversiMain::computerTurn()
{
    if (m_game.over() || m_game.toMove() != 2 || mode() != reversi::Mode::PersonVsComputer)
        return;
    // When the person must pass, one call can play several computer moves. The result, and so the
    // selection, is the last of them.
    const reversi::MoveResult answer = m_game.computerMove(Random);
    if (answer.moved)
        afterMove(answer);
}

void TReversiMain::afterMove(const reversi::MoveResult &result)
{
    Board->setSelection(QPoint(result.column, result.row));
    // An ended game disables saving in showEnd(), so a finished position can only be saved before
    // its last move.
    if (result.end == reversi::End::None) {
        SaveItem->setEnabled(true);
        showPanels();
        return;
    }
    showEnd(result.end);
}

void TReversiMain::showEnd(reversi::End end)
{
    // A side that lost its last disc clears the turn panel; a counted end says so there.
    StatusBar1->setPanelText(0, end == reversi::End::Counted ? QStringLiteral("Játék vége!") : QString());
    StatusBar1->setPanelText(1, text(reversi::scoreText(m_game.count(1), m_game.count(2))));
    SaveItem->setEnabled(false);
    Msg::information(this, text(reversi::endMessage(end, m_game.count(1), m_game.count(2), mode())));
}

void TReversiMain::readOptions(const Settings &settings)
{
    const ReversiSettings::Options o = ReversiSettings::readOptions(settings);
    chooseInGroup(Options->ModeGroup, o.gameMode);
    Board->setPlayerColor(1, colorFromInt(o.firstPlayerColor));
    Board->setPlayerColor(2, colorFromInt(o.secondPlayerColor));
    Board->setBackgroundColor(colorFromInt(o.backGroundColor));
    Board->setFieldColor(colorFromInt(o.fieldColor));
}

void TReversiMain::writeOptions(Settings &settings)
{
    ReversiSettings::Options o;
    o.gameMode = Options->ModeGroup->checkedId();
    o.firstPlayerColor = colorToInt(Board->playerColor(1));
    o.secondPlayerColor = colorToInt(Board->playerColor(2));
    o.backGroundColor = colorToInt(Board->backgroundColor());
    o.fieldColor = colorToInt(Board->fieldColor());
    // Only the mode and the four colours are written, as integers from colorToInt().
    ReversiSettings::writeWindowOptions(settings, o);
}

void TReversiMain::showOptions()
{
    Options->exec();
}

void TReversiMain::saveGame()
{
    const QString fileName = askFileToSave(this, savedGameDialog(QStringLiteral("Korimbo - Reversi - Mentés")));
    if (!fileName.isEmpty())
        saveGameFile(fileName);
}

bool TReversiMain::saveGameFile(const QString &fileName)
{
    if (!writeGameFile(fileName, QByteArray::fromStdString(m_game.toFile()))) {
        Msg::error(this, QStringLiteral("A játék nem menthető ide: %1").arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    return true;
}

void TReversiMain::openGame()
{
    const QString fileName = askFileToOpen(this, savedGameDialog(QStringLiteral("Korimbo - Reversi - Megnyitás")));
    if (!fileName.isEmpty())
        openGameFile(fileName);
}

bool TReversiMain::openGameFile(const QString &fileName)
{
    // A file larger than kSavedGameLimit, or one that cannot be read, gives no bytes.
    const std::optional<QByteArray> bytes = readGameFile(fileName, kSavedGameLimit);
    if (!bytes) {
        Msg::error(this, QStringLiteral("A fájl nem nyitható meg: %1").arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    std::string error;
    // fromFile() changes nothing on failure, so the board keeps showing the game that was open
    // before.
    if (!m_game.fromFile(bytes->toStdString(), &error)) {
        Msg::error(this, QStringLiteral("A mentett játék nem nyitható meg: %1\n%2")
                             .arg(QDir::toNativeSeparators(fileName), text(error)));
        return false;
    }
    Board->update();
    // An opened position is judged as after a move: a side that cannot move passes, a game
    // that can go no further ends, and the computer plays when it is its turn.
    const reversi::End end = m_game.endCheck();
    // A position that has already ended is shown as ended, with its message, rather than waiting
    // for a click.
    if (end != reversi::End::None) {
        showEnd(end);
        return true;
    }
    showPanels();
    // If the file leaves player 2 to move against the computer, the computer plays at once.
    computerTurn();
    return true;
}
