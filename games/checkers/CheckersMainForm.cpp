/*
 * Runs the checkers window. It builds a framed panel holding the grid and 32 coordinate labels, a
 * status bar, a moves window and an options dialog, and ties them to the Play object. A grid click
 * goes to Play.click with the mode taken from the options. refresh then copies the board, the
 * highlight and the status text back into the widgets. Play reports moves, errors and the end of
 * the game through the callbacks set in wirePlay. The option controls drive colours, pieces and
 * lines and are read from and written to settings, and games are saved to and opened from files
 * with the move lines in the Cp1250 code page.
 */
#include "CheckersMainForm.h"

#include "CheckersFile.h"
#include "CheckersGrid.h"
#include "CheckersMovesForm.h"
#include "CheckersOptionsForm.h"
#include "CheckersPieces.h"
#include "CheckersSettings.h"
#include "app/Cp1250.h"
#include "app/WindowLook.h"
#include "dialogs/GameFiles.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/OptionsDialog.h"
#include "widgets/StatusBar.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

using namespace CheckersSettings;
using checkers::CheckersPlay;
using checkers::Square;

namespace {

// The 24-pixel offset leaves room for the labels: 24 + 8 × 45 = 384, where the bottom row of
// labels starts. The panel is 417 pixels so it also holds the right-hand labels at x = 389.
constexpr int kGridLeft = 24;
constexpr int kPanelSize = 417;
// A saved game is a few hundred bytes; anything far larger is not one.
constexpr qint64 kSavedGameLimit = 1024 * 1024;

// Builds the file dialog description shared by saving and opening; only the caption differs.
GameFileDialog savedGameDialog(const QString &caption)
{
    GameFileDialog dialog;
    dialog.caption = caption;
    dialog.filter = QStringLiteral("Korimbo - Dáma Fájlok (*.kbd)");
    dialog.defaultSuffix = QStringLiteral("kbd");
    return dialog;
}

GameWindowConfig checkersConfig()
{
    GameWindowConfig config;
    config.caption = QStringLiteral("Dáma");
    config.clientSize = QSize(424, 450);
    config.newGameItem = Menus::kNewGame;
    config.leaveItem = Menus::kMainMenu;
    config.optionsMenu = Menus::kOptions;
    config.aboutMenu = Menus::kAbout;
    return config;
}

// Passing the size makes the conversion take the whole string rather than stopping at a null byte.
QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

TCheckersMain::TCheckersMain(QWidget *parent) : TGameWindow(checkersConfig(), parent)
{
    OpenItem = addGameItem(Menus::kOpen);
    SaveItem = addGameItem(Menus::kSave);
    addGameSeparator();
    SaveItem->setEnabled(false);
    connect(OpenItem, &QAction::triggered, this, &TCheckersMain::openGame);
    connect(SaveItem, &QAction::triggered, this, &TCheckersMain::saveGame);

    // A default Options gives the starting colours and piece set before any settings are read.
    const CheckersSettings::Options defaults;
    BorderColor = colorFromInt(defaults.borderColor);
    BorderFontColor = colorFromInt(defaults.borderFontColor);
    LightColor = colorFromInt(defaults.lightColor);
    DarkColor = colorFromInt(defaults.darkColor);
    LinesColor = colorFromInt(defaults.linesColor);
    SelectedColor = colorFromInt(defaults.selectedColor);

    // The board, panel, labels and status bar must exist before wiring and applyColours touch
    // them. Moves and Options are likewise created before the connects that reference them.
    buildBoard();
    Moves = new checkers::TMoves(this);
    Options = new checkers::TOptions(this);
    wirePlay();
    wireOptions();

    applyColours();
    applyPieceSet(defaults.pieceSet);
    // Lines start off; the BoardLinesCheckBox handler later sets a width of 3 when the box is
    // checked.
    Grid->setLineWidth(0);
    Play.newGame();
    refresh();
}

TCheckersMain::~TCheckersMain() = default;

void TCheckersMain::buildBoard()
{
    Panel = new QFrame(client());
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setGeometry(0, 0, kPanelSize, kPanelSize);
    Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel->setAutoFillBackground(true);

    Grid = new TCheckersGrid(Panel);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->move(kGridLeft, kGridLeft);
    connect(Grid, &TCheckersGrid::cellClicked, this, &TCheckersMain::cellClicked);

    QFont font(QStringLiteral("Arial"));
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setBold(true);
    font.setPixelSize(21);
    // Each call makes a label numbered i + 1 at the given place and appends it to Coordinates,
    // which the colour code and the coordinates box use later.
    auto label = [this, &font](int i, QRect place) {
        auto *l = new QLabel(QString::number(i + 1), Panel);
        l->setFont(font);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(place);
        Coordinates << l;
    };
    const int cell = TCheckersGrid::kCell;
    // Four runs of 8 labels, top, bottom, left and right, give the 32 coordinate labels.
    for (int i = 0; i < 8; ++i)
        label(i, QRect(kGridLeft + i * cell, 2, cell, 22));
    for (int i = 0; i < 8; ++i)
        label(i, QRect(kGridLeft + i * cell, 384, cell, 24));
    for (int i = 0; i < 8; ++i)
        label(i, QRect(6, kGridLeft + i * cell, 16, cell));
    for (int i = 0; i < 8; ++i)
        label(i, QRect(389, kGridLeft + i * cell, 16, cell));

    Status = new StatusBar(client());
    Status->addPanel(0);
    const int height = Status->sizeHint().height();
    // The status bar sits at the bottom of the 450-pixel client height set in checkersConfig.
    Status->setGeometry(0, 450 - height, 424, height);
}

void TCheckersMain::wirePlay()
{
    // OnChange only pushes the board into the grid. onBoardChanged does the full refresh,
    // including the highlight and the status text.
    Play.game.OnChange = [this] { Grid->setBoard(Play.game.board); };
    Play.onBoardChanged = [this] { refresh(); };
    Play.onMoveLine = [this](const std::string &line) {
        Moves->ListBox1->addItem(fromUtf8(line));
        Moves->ListBox1->scrollToBottom();
    };
    Play.onError = [this](const std::string &message) { Msg::error(this, fromUtf8(message)); };
    // Saving is enabled only after a move made by clicking; newGame and the end of the game
    // disable it again.
    Play.onMoveByClick = [this] { SaveItem->setEnabled(true); };
    Play.onEnd = [this](const std::string &message) {
        // The final position with the verdict over it; "Játék vége!" only once the player has
        // read the verdict.
        refreshBoard();
        Msg::information(this, fromUtf8(message));
        refresh();
        SaveItem->setEnabled(false);
    };
}

void TCheckersMain::refresh()
{
    refreshBoard();
    Status->setPanelText(0, fromUtf8(Play.statusText()));
}

void TCheckersMain::refreshBoard()
{
    Grid->setBoard(Play.game.board);
    const Square s = Play.selected();
    // The chosen square counts as the mover's only when its side matches the state, for example
    // XToMove with 'x'. That decides whether the grid lights the square itself.
    const char side = checkers::TCheckers::sideOf(Play.game.GetSquare(s.row, s.column));
    const bool mover = (Play.game.state == checkers::TCheckers::XToMove && side == 'x')
                       || (Play.game.state == checkers::TCheckers::OToMove && side == 'o');
    std::vector<std::pair<int, int>> targets;
    for (const Square &t : Play.targetsOfSelected())
        targets.emplace_back(t.row, t.column);
    Grid->setHighlight(Play.highlight(), s.row, s.column, mover, std::move(targets));
}

QString TCheckersMain::statusText() const
{
    return Status->panelText(0);
}

QStringList TCheckersMain::movesShown() const
{
    QStringList lines;
    for (int i = 0; i < Moves->ListBox1->count(); ++i)
        lines << Moves->ListBox1->item(i)->text();
    return lines;
}

void TCheckersMain::cellClicked(int row, int column)
{
    // The mode is read from ModeGroup on every click, so a change in the options dialog takes
    // effect on the next click. Any id other than PersonPerson means PersonComputer.
    Play.mode = Options->ModeGroup->checkedId() == CheckersPlay::PersonPerson ? CheckersPlay::PersonPerson
                                                                              : CheckersPlay::PersonComputer;
    Play.click({row, column});
    refresh();
}

void TCheckersMain::newGame()
{
    Play.newGame();
    Moves->ListBox1->clear();
    SaveItem->setEnabled(false);
    refresh();
}

void TCheckersMain::wireOptions()
{
    connect(Options->CoordinatesCheckBox, &QCheckBox::toggled, this, [this](bool) {
        // Each label flips its own visibility relative to Panel rather than taking the box state,
        // which works while the main window is hidden.
        for (QLabel *l : std::as_const(Coordinates))
            l->setVisible(!l->isVisibleTo(Panel));
    });
    connect(Options->BoardLinesCheckBox, &QCheckBox::toggled, this, [this](bool on) { Grid->setLineWidth(on ? 3 : 0); });
    // The moves window is shown only while the main window is visible as well.
    connect(Options->MovesCheckBox, &QCheckBox::toggled, this, [this](bool on) { Moves->setVisible(on && isVisible()); });
    connect(Options->PieceSetList, &QListWidget::currentRowChanged, this, &TCheckersMain::applyPieceSet);
    // Pointers to members let one loop connect all six buttons. Each click opens chooseColour
    // starting from the current colour, and a chosen colour is stored in that member and reapplied
    // at once.
    const std::pair<QPushButton *, QColor TCheckersMain::*> colourButtons[] = {
        {Options->BorderColorButton, &TCheckersMain::BorderColor},
        {Options->BorderFontColorButton, &TCheckersMain::BorderFontColor},
        {Options->LightColorButton, &TCheckersMain::LightColor},
        {Options->DarkColorButton, &TCheckersMain::DarkColor},
        {Options->LinesColorButton, &TCheckersMain::LinesColor},
        {Options->SelectedColorButton, &TCheckersMain::SelectedColor},
    };
    for (const auto &[button, colour] : colourButtons)
        connect(button, &QPushButton::clicked, this, [this, colour] {
            ::chooseColour(Options, this->*colour, [this, colour](const QColor &chosen) {
                this->*colour = chosen;
                applyColours();
            });
        });
}

void TCheckersMain::applyColours()
{
    QPalette panel = Panel->palette();
    panel.setColor(QPalette::Window, BorderColor);
    Panel->setPalette(panel);
    for (QLabel *l : std::as_const(Coordinates)) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, BorderFontColor);
        l->setPalette(p);
    }
    Grid->setColours(LightColor, DarkColor, LinesColor, SelectedColor);
}

void TCheckersMain::applyPieceSet(int index)
{
    // An index outside the piece sets, such as -1 when the list has no current row, keeps the
    // current pictures.
    if (index < 0 || index >= kPieceSetCount)
        return;
    // The order red man, blue man, red king, blue king matches the grid's x, o, X, O index.
    PiecePictures = {checkers::drawPiece(index, checkers::PieceKind::RedMan),
                     checkers::drawPiece(index, checkers::PieceKind::BlueMan),
                     checkers::drawPiece(index, checkers::PieceKind::RedKing),
                     checkers::drawPiece(index, checkers::PieceKind::BlueKing)};
    Grid->setPieces(PiecePictures);
}

void TCheckersMain::readOptions(const Settings &settings)
{
    // Each control in turn; a box that changes runs its handler.
    const CheckersSettings::Options o = CheckersSettings::readOptions(settings);
    chooseInGroup(Options->ModeGroup, o.gameMode);
    Options->CoordinatesCheckBox->setChecked(o.coordinates);
    Options->MovesCheckBox->setChecked(o.viewMoves);
    Options->BoardLinesCheckBox->setChecked(o.boardLines);
    BorderColor = colorFromInt(o.borderColor);
    BorderFontColor = colorFromInt(o.borderFontColor);
    LightColor = colorFromInt(o.lightColor);
    DarkColor = colorFromInt(o.darkColor);
    LinesColor = colorFromInt(o.linesColor);
    SelectedColor = colorFromInt(o.selectedColor);
    // Changing the row runs applyPieceSet through its signal. The call further down applies the
    // set again in case the row did not change.
    Options->PieceSetList->setCurrentRow(o.pieceSet);

    // The moves window is placed beside the main window with the start gap before it is shown.
    Moves->placeBeside(checkers::TMoves::kStartGap);
    // The moves window follows once the main window is up, so it does not hold up the start.
    QTimer::singleShot(0, this, [this] { Moves->setVisible(Options->MovesCheckBox->isChecked() && isVisible()); });
    applyColours();
    applyPieceSet(Options->PieceSetList->currentRow());
    refresh();
}

void TCheckersMain::writeOptions(Settings &s)
{
    CheckersSettings::Options o;
    // checkedId gives -1 when no mode button is checked.
    o.gameMode = Options->ModeGroup->checkedId();
    o.coordinates = Options->CoordinatesCheckBox->isChecked();
    o.viewMoves = Options->MovesCheckBox->isChecked();
    o.boardLines = Options->BoardLinesCheckBox->isChecked();
    o.borderColor = colorToInt(BorderColor);
    o.borderFontColor = colorToInt(BorderFontColor);
    o.lightColor = colorToInt(LightColor);
    o.darkColor = colorToInt(DarkColor);
    o.linesColor = colorToInt(LinesColor);
    o.selectedColor = colorToInt(SelectedColor);
    o.pieceSet = Options->PieceSetList->currentRow();
    CheckersSettings::writeWindowOptions(s, o);
}

void TCheckersMain::showOptions()
{
    Options->exec();
}

void TCheckersMain::saveGame()
{
    GameFileDialog dialog = savedGameDialog(QStringLiteral("Korimbo - Dáma - Mentés..."));
    dialog.proposedName = QStringLiteral("game");
    const QString fileName = askFileToSave(this, dialog);
    if (!fileName.isEmpty())
        saveGameFile(fileName);
}

bool TCheckersMain::saveGameFile(const QString &fileName)
{
    checkers::SavedGame game;
    // The board comes from the grid, which refresh keeps equal to Play.game.board.
    game.board = Grid->board();
    // The side to move is set only while a side is to move; in any other state xToMove keeps its
    // SavedGame default.
    if (Play.game.state == checkers::TCheckers::XToMove || Play.game.state == checkers::TCheckers::OToMove)
        game.xToMove = Play.game.state == checkers::TCheckers::XToMove;
    // Saved games are in the pack's 8-bit code page, the moves lines too.
    for (const QString &line : movesShown())
        game.moveLines.push_back(Cp1250::encode(line).toStdString());
    const std::string text = checkers::formatSavedGame(game);
    // On a write failure the error names the file and the call returns false; success returns true
    // with no message.
    if (!writeGameFile(fileName, QByteArray(text.data(), qsizetype(text.size())))) {
        Msg::error(this, QStringLiteral("A játszma nem menthető ide: %1").arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    return true;
}

void TCheckersMain::openGame()
{
    const QString fileName = askFileToOpen(this, savedGameDialog(QStringLiteral("Korimbo - Dáma - Megnyitás")));
    if (!fileName.isEmpty())
        openGameFile(fileName);
}

bool TCheckersMain::openGameFile(const QString &fileName)
{
    // Reading is capped at kSavedGameLimit. When readGameFile gives no bytes, the error names the
    // file.
    const std::optional<QByteArray> bytes = readGameFile(fileName, kSavedGameLimit);
    if (!bytes) {
        Msg::error(this, QStringLiteral("A fájl nem nyitható meg: %1").arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    std::string error;
    const auto game = checkers::parseSavedGame(bytes->toStdString(), &error);
    if (!game) {
        // The parser's message comes first, with the file name on the next line.
        Msg::error(this, fromUtf8(error) + QStringLiteral("\n") + QDir::toNativeSeparators(fileName));
        return false;
    }
    // The moves list is replaced only after a successful parse, so a bad file leaves the current
    // game shown.
    Moves->ListBox1->clear();
    for (const std::string &line : game->moveLines)
        Moves->ListBox1->addItem(Cp1250::decode(QByteArray(line.data(), qsizetype(line.size()))));
    Moves->ListBox1->scrollToBottom();
    // A file without its side line keeps the state of the game on the board.
    Play.openPosition(game->board, game->xToMove, checkers::lastMoveNumber(game->moveLines));
    refresh();
    continueAfterOpen();
    return true;
}

void TCheckersMain::continueAfterOpen()
{
    // The mode is read as in cellClicked, so the setting at the time of opening decides who plays
    // next.
    Play.mode = Options->ModeGroup->checkedId() == CheckersPlay::PersonPerson ? CheckersPlay::PersonPerson
                                                                              : CheckersPlay::PersonComputer;
    // A position that is already over stops here. Otherwise, against the computer with O to move,
    // the computer moves at once and the end test runs again.
    if (Play.endTest())
        return;
    if (Play.mode == CheckersPlay::PersonComputer && Play.game.state == checkers::TCheckers::OToMove) {
        Play.AIDoMove();
        Play.endTest();
    }
    refresh();
}

void TCheckersMain::aboutToClose()
{
    // The moves window is hidden as the main window closes.
    Moves->hide();
}

void TCheckersMain::moveEvent(QMoveEvent *event)
{
    TGameWindow::moveEvent(event);
    // While the moves window is visible it follows the main window, placed beside it with the
    // follow gap.
    if (Moves && Moves->isVisible())
        Moves->placeBeside(checkers::TMoves::kFollowGap);
}
