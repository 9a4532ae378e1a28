/*
 * Builds the chess game window: open and save items in the game menu, a board set up in code, the
 * moves window and the options dialog, with the board's callbacks and the dialog's controls wired
 * so that each control acts on the board at once. Board events drive the Save item and the moves
 * list: a legal move enables Save and rebuilds the list from the board, while mate, stalemate and
 * a draw disable Save. readOptions pushes stored settings through the same controls, and closing
 * the dialog writes them all back. Saving joins the board's position and side to move with the
 * lines of the moves list; opening replaces all three.
 */
#include "ChessMainForm.h"

#include "ChessBrd.h"
#include "ChessGameFile.h"
#include "ChessMovesForm.h"
#include "ChessOptionsForm.h"
#include "ChessSettings.h"
#include "app/Settings.h"
#include "app/WindowLook.h"
#include "core/Random.h"
#include "dialogs/GameFiles.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/OptionsDialog.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

using chess::TOptions;

using namespace ChessSettings;

namespace {

// Caption, client size and menu entries are fixed here and handed to TGameWindow's constructor
// before the body runs.
GameWindowConfig chessConfig()
{
    GameWindowConfig config;
    config.caption = QStringLiteral("Sakk");
    config.clientSize = QSize(438, 440);
    config.newGameItem = Menus::kNewGame;
    config.leaveItem = Menus::kExitToMainMenu;
    config.optionsMenu = Menus::withKey(Menus::kOptions, Menus::kOptionsKey);
    config.aboutMenu = Menus::withKey(Menus::kAbout, Menus::kAboutKey);
    return config;
}

} // namespace

TChessMain::TChessMain(QWidget *parent) : TGameWindow(chessConfig(), parent)
{
    OpenItem = addGameItem(Menus::kOpen);
    SaveItem = addGameItem(Menus::kSave);
    addGameSeparator();
    // Save starts disabled. Only a legal move on the board (OnLegalMove) enables it; a new game, a
    // finished game or a successful save disables it again.
    SaveItem->setEnabled(false);
    connect(OpenItem, &QAction::triggered, this, &TChessMain::openGame);
    connect(SaveItem, &QAction::triggered, this, &TChessMain::saveGame);

    ChessBoard = new TChessBrd(client());
    ChessBoard->setObjectName(QStringLiteral("ChessBoard"));
    ChessBoard->SetAnimateMoves(true);
    ChessBoard->SetAnimationDelay(0);
    ChessBoard->SetBoardLines(true);
    ChessBoard->SetBorderColor(Qt::black);
    QFont coords(QStringLiteral("Arial"));
    // The family list adds fallbacks in order, for systems that lack Arial.
    coords.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    coords.setBold(true);
    coords.setPixelSize(21);
    ChessBoard->SetCoordFont(coords, Qt::white);
    ChessBoard->SetDisplayCoords(kAllCoords);
    // The board starts on the built-in engine. readOptions and newGame later pick the level from
    // the dialog's skill group.
    ChessBoard->SetCustomEngine(false);
    ChessBoard->SetSearchDepth(kHardDepth);
    ChessBoard->SetSizeOfBorder(25);
    ChessBoard->SetSizeOfSquare(46);
    ChessBoard->SetSquareColorDark(QColor(0x80, 0x80, 0x80));
    ChessBoard->SetSquareColorLight(QColor(0xC0, 0xC0, 0xC0));
    ChessBoard->SetWhiteOnTop(false);
    ChessBoard->SetThinkingPriority(QThread::LowestPriority);
    ChessBoard->SetDragCursor(Qt::PointingHandCursor);
    ChessBoard->setGeometry(8, 8, 418, 418);

    // Both take this window as parent, so Qt deletes them with it. They must exist before
    // wireOptions connects to their controls.
    Moves = new TMoves(this);
    Options = new TOptions(this);
    wireBoard();
    wireOptions();
}

TChessMain::~TChessMain() = default;

void TChessMain::wireBoard()
{
    // The whole list is rebuilt from the board's GetMoveList after each legal move, rather than
    // one line being appended.
    ChessBoard->OnLegalMove = [this](Square, Square) {
        SaveItem->setEnabled(true);
        rebuildMovesList();
    };
    ChessBoard->OnCheck = [this](Square, Square) { Msg::information(this, QStringLiteral("Sakk!")); };
    ChessBoard->OnMate = [this](Square, Square) { gameEnded(QStringLiteral("Matt!")); };
    ChessBoard->OnStaleMate = [this](Square, Square) { gameEnded(QStringLiteral("Patt!")); };
    // Ends the game as gameEnded does, with the message shown before the switch to the built-in
    // engine rather than after it.
    ChessBoard->OnDraw = [this] {
        Msg::information(this, QStringLiteral("Döntetlen!"));
        ChessBoard->SetCustomEngine(false);
        SaveItem->setEnabled(false);
    };
    // from and to are in-out. They stay as the board passed them when the side to move has no
    // legal move.
    ChessBoard->OnCalculateMove = [this](int &from, int &to) { ChessBoardCalculateMove(from, to); };
}

// A game ended in "Könnyű" goes on with the built-in engine until the next new game.
void TChessMain::gameEnded(const QString &message)
{
    ChessBoard->SetCustomEngine(false);
    Msg::information(this, message);
    SaveItem->setEnabled(false);
}

// "Könnyű": random squares until they make a legal move. The pack's generator is never reseeded
// here, so every start replays the same sequence. A side without a legal move gets none.
void TChessMain::ChessBoardCalculateMove(int &from, int &to)
{
    if (!ChessBoard->model().sideToMoveHasMove())
        return;
    KRandom &random = globalRandom();
    while (!ChessBoard->IsLegalMove(from, to)) {
        from = random.below(65);
        to = random.below(65);
    }
}

void TChessMain::wireOptions()
{
    // idToggled fires for the button being unchecked as well as for the one being checked, so only
    // the checked one acts. Id 1 is "Számítógép".
    connect(Options->WhiteGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            ChessBoard->SetComputerPlaysWhite(id == 1);
    });
    connect(Options->BlackGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            ChessBoard->SetComputerPlaysBlack(id == 1);
    });
    // Id 0 ("Könnyű") switches to the custom engine answered by ChessBoardCalculateMove; id 1
    // ("Nehéz") switches to the built-in search.
    connect(Options->SkillGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            applySkill(id);
    });
    connect(Options->BoardLinesCheckBox, &QCheckBox::toggled, ChessBoard, &TChessBrd::SetBoardLines);
    connect(Options->CoordinatesCheckBox, &QCheckBox::toggled, this,
            [this](bool on) { ChessBoard->SetDisplayCoords(on ? kAllCoords : CoordSet(0)); });
    connect(Options->WhiteOnTopCheckBox, &QCheckBox::toggled, ChessBoard, &TChessBrd::SetWhiteOnTop);
    // Showing the window first places it at kShowGap. After that, moves of either window keep it
    // at kFollowGap.
    connect(Options->MovesCheckBox, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            Moves->placeBeside(TMoves::kShowGap);
            Moves->show();
        } else {
            Moves->hide();
        }
    });
    connect(Options->PieceSetList, &QListWidget::currentRowChanged, this, &TChessMain::applyPieceSet);
    // Each colour button starts from the board's current colour and passes the chosen colour to
    // the matching setter.
    connect(Options->BorderColorButton, &QPushButton::clicked, this, [this] {
        chooseColour(Options, ChessBoard->BorderColor(), [this](const QColor &c) { ChessBoard->SetBorderColor(c); });
    });
    connect(Options->BorderFontColorButton, &QPushButton::clicked, this, [this] {
        chooseColour(Options, ChessBoard->CoordColor(), [this](const QColor &c) { ChessBoard->SetCoordColor(c); });
    });
    connect(Options->LightColorButton, &QPushButton::clicked, this, [this] {
        chooseColour(Options, ChessBoard->SquareColorLight(),
                     [this](const QColor &c) { ChessBoard->SetSquareColorLight(c); });
    });
    connect(Options->DarkColorButton, &QPushButton::clicked, this, [this] {
        chooseColour(Options, ChessBoard->SquareColorDark(),
                     [this](const QColor &c) { ChessBoard->SetSquareColorDark(c); });
    });
    connect(Options->LinesColorButton, &QPushButton::clicked, this, [this] {
        // Only the pen's colour is replaced, so the line width and style stay as the board had
        // them.
        chooseColour(Options, ChessBoard->LineStyle().color(), [this](const QColor &c) {
            QPen pen = ChessBoard->LineStyle();
            pen.setColor(c);
            ChessBoard->SetLineStyle(pen);
        });
    });
    // Every close of the dialog reaches TOptions::done, which emits closed, so the options are
    // written each time the dialog closes.
    connect(Options, &TOptions::closed, this, [this] { saveOptionsOnClose(); });
}

void TChessMain::applySkill(int skill)
{
    // Only id 0 selects the custom engine. Any other id, -1 included, selects the built-in engine.
    ChessBoard->SetCustomEngine(skill == 0);
}

void TChessMain::applyPieceSet(int index)
{
    // An out-of-range row, including -1 for no selection, leaves the board's current set in place.
    if (index < 0 || index >= kPieceSetCount)
        return;
    // Each set is loaded once and cached in PieceSets. A failed load stays null, so the file is
    // read again the next time that row is picked.
    if (PieceSets[std::size_t(index)].isNull())
        PieceSets[std::size_t(index)] = QImage(pieceSetFile(index), "BMP");
    const QImage &set = PieceSets[std::size_t(index)];
    // The set must be 3:2, with width*2 == height*3. For example, a 6 x 4 grid of 60-pixel cells
    // is 360 x 240, and 720 == 720.
    if (set.isNull() || set.width() * 2 != set.height() * 3) {
        // Shown only when the player picks it; at start the built-in set stays without a word.
        if (isVisible() && Options->isVisible())
            Msg::warning(Options, QStringLiteral("A figurakészlet képe hiányzik vagy hibás: %1")
                                      .arg(QDir::toNativeSeparators(pieceSetFile(index))));
        return;
    }
    ChessBoard->SetCustomPieceSet(set);
}

void TChessMain::readOptions(const Settings &settings)
{
    // Each control in turn; a changed state runs its handler, so the board takes the value.
    const ChessSettings::Options o = ChessSettings::readOptions(settings);
    chooseInGroup(Options->WhiteGroup, o.whitePlayer);
    chooseInGroup(Options->BlackGroup, o.blackPlayer);
    Options->BoardLinesCheckBox->setChecked(o.boardLines);
    Options->CoordinatesCheckBox->setChecked(o.coordinates);
    Options->WhiteOnTopCheckBox->setChecked(o.whiteOnTop);
    Options->MovesCheckBox->setChecked(o.viewMoves);
    {
        // The list's signal is blocked so that picking the row loads nothing here. applyPieceSet
        // runs once, below, after the colours are set.
        const QSignalBlocker block(Options->PieceSetList);
        Options->PieceSetList->setCurrentRow(o.pieceSet);
    }
    // The board shows what the boxes say, also where they kept their state.
    ChessBoard->SetBoardLines(Options->BoardLinesCheckBox->isChecked());
    ChessBoard->SetDisplayCoords(Options->CoordinatesCheckBox->isChecked() ? kAllCoords : CoordSet(0));
    ChessBoard->SetWhiteOnTop(Options->WhiteOnTopCheckBox->isChecked());

    ChessBoard->SetSquareColorLight(colorFromInt(o.lightColor));
    ChessBoard->SetSquareColorDark(colorFromInt(o.darkColor));
    ChessBoard->SetBorderColor(colorFromInt(o.borderColor));
    ChessBoard->SetCoordColor(colorFromInt(o.borderFontColor));
    QPen pen = ChessBoard->LineStyle();
    pen.setColor(colorFromInt(o.linesColor));
    ChessBoard->SetLineStyle(pen);

    // No set chosen: the built-in pieces stay. No level chosen: the built-in engine stays.
    applyPieceSet(Options->PieceSetList->currentRow());
    chooseInGroup(Options->SkillGroup, o.skill);
    // The window is placed here even when the checkbox handler did not run, because a box that
    // already held the stored state emits no toggled signal.
    Moves->placeBeside(TMoves::kShowGap);
}

void TChessMain::saveOptionsOnClose()
{
    ChessSettings::Options o;
    // checkedId gives -1 when no button in a group is checked, and that value is written as it is.
    o.whitePlayer = Options->WhiteGroup->checkedId();
    o.blackPlayer = Options->BlackGroup->checkedId();
    o.boardLines = Options->BoardLinesCheckBox->isChecked();
    o.coordinates = Options->CoordinatesCheckBox->isChecked();
    o.whiteOnTop = Options->WhiteOnTopCheckBox->isChecked();
    o.viewMoves = Options->MovesCheckBox->isChecked();
    o.pieceSet = Options->PieceSetList->currentRow();
    o.skill = Options->SkillGroup->checkedId();
    o.lightColor = colorToInt(ChessBoard->SquareColorLight());
    o.darkColor = colorToInt(ChessBoard->SquareColorDark());
    o.borderColor = colorToInt(ChessBoard->BorderColor());
    o.borderFontColor = colorToInt(ChessBoard->CoordColor());
    o.linesColor = colorToInt(ChessBoard->LineStyle().color());
    SettingsReportScope report;
    writeWindowOptions(settings(), o);
}

void TChessMain::showOptions()
{
    Options->exec();
}

void TChessMain::newGame()
{
    // Applies the dialog's level again, which undoes the switch to the built-in engine that a
    // finished game made. With -1 (none chosen) the engine stays as it is.
    const int skill = Options->SkillGroup->checkedId();
    if (skill >= 0)
        applySkill(skill);
    SaveItem->setEnabled(false);
    ChessBoard->RestartGame();
    // The moves list is otherwise rebuilt only on a legal move, so it is emptied here.
    Moves->ListBox1->clear();
}

void TChessMain::rebuildMovesList()
{
    QStringList lines;
    ChessBoard->GetMoveList(lines);
    Moves->ListBox1->clear();
    Moves->ListBox1->addItems(lines);
    // Scrolls so that the newest move stays in view.
    Moves->ListBox1->scrollToBottom();
}

void TChessMain::saveGame()
{
    const QString fileName = askFileToSave(this, {QStringLiteral("Korimbo - Sakk - Mentés..."),
                                                  QStringLiteral("Korimbo -  Sakk Fájlok (*.kbs)"),
                                                  QDir::current().filePath(QStringLiteral("saves")),
                                                  QStringLiteral("kbc"), QStringLiteral("game")});
    // An empty name writes nothing. Save is disabled only after a successful write, so a failed
    // save leaves it enabled for another try.
    if (!fileName.isEmpty() && saveGameFile(fileName))
        SaveItem->setEnabled(false);
}

bool TChessMain::saveGameFile(const QString &fileName)
{
    chess::SavedGame game;
    // The moves come from the list widget as it is shown, not from the board, so a game opened
    // from a file saves its loaded lines as well.
    game.position = ChessBoard->Position().toStdString();
    game.whiteToMove = ChessBoard->WhiteToMove();
    for (int i = 0; i < Moves->ListBox1->count(); ++i)
        game.moveLines.push_back(Moves->ListBox1->item(i)->text().toStdString());
    if (!writeGameFile(fileName, QByteArray::fromStdString(chess::formatSavedGame(game)))) {
        Msg::error(this, QStringLiteral("A játszma nem menthető ide: %1").arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    return true;
}

void TChessMain::openGame()
{
    const QString fileName = askFileToOpen(
        this, {QStringLiteral("Korimbo - Sakk - Megnyitás..."),
               QStringLiteral("Korimbo -  Sakk Fájlok (*.kbs);;Korimbo 2005 - Sakk Fájlok (*.kbc)"), QString(), QString(),
               QString()});
    if (!fileName.isEmpty())
        openGameFile(fileName);
}

bool TChessMain::openGameFile(const QString &fileName)
{
    // readGameFile returns nothing both on a read failure and when the file exceeds
    // kSavedGameLimit. The size is checked again here only to choose the message.
    const std::optional<QByteArray> bytes = readGameFile(fileName, chess::kSavedGameLimit);
    if (!bytes) {
        const QFileInfo info(fileName);
        const QString text = info.isFile() && info.size() > chess::kSavedGameLimit
            ? QStringLiteral("A fájl túl nagy, nem sakkjátszma: %1")
            : QStringLiteral("A fájl nem nyitható meg: %1");
        Msg::error(this, text.arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    std::string error;
    // On failure, parseSavedGame puts its reason in error, which is shown above the file name.
    const std::optional<chess::SavedGame> game = chess::parseSavedGame(bytes->toStdString(), &error);
    if (!game) {
        Msg::error(this, QString::fromStdString(error) + QStringLiteral("\n") + QDir::toNativeSeparators(fileName));
        return false;
    }
    // The board and the list change only after the file has been read and parsed, so any failure
    // above leaves the current game as it was.
    ChessBoard->SetPosition(QString::fromStdString(game->position));
    ChessBoard->SetWhiteToMove(game->whiteToMove);
    // The opened game starts its own count of placements: a repetition of the game on the board
    // before no longer freezes the board. Move number, rights and en passant stay as they were.
    ChessBoard->ForgetRepetitions();
    Moves->ListBox1->clear();
    for (const std::string &line : game->moveLines)
        Moves->ListBox1->addItem(QString::fromStdString(line));
    return true;
}

void TChessMain::aboutToClose()
{
    // Halts the engine and waits for the worker's pass to come back before the window closes.
    ChessBoard->StopThinking();
    Moves->hide();
}

void TChessMain::moveEvent(QMoveEvent *event)
{
    TGameWindow::moveEvent(event);
    // The moves window follows the main window only while it is shown. A hidden one is placed when
    // the option shows it.
    if (Moves && Moves->isVisible())
        Moves->placeBeside(TMoves::kFollowGap);
}
