#include "CheckersMainForm.h"

#include "CheckersFile.h"
#include "CheckersGrid.h"
#include "CheckersMovesForm.h"
#include "CheckersOptionsForm.h"
#include "CheckersPieces.h"
#include "CheckersSettings.h"
#include "app/WindowLook.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/OptionsDialog.h"
#include "widgets/StatusBar.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

using namespace CheckersSettings;
using checkers::CheckersPlay;
using checkers::Square;

namespace {

constexpr int kGridLeft = 24;
constexpr int kPanelSize = 417;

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

    const CheckersSettings::Options defaults;
    BorderColor = colorFromInt(defaults.borderColor);
    BorderFontColor = colorFromInt(defaults.borderFontColor);
    LightColor = colorFromInt(defaults.lightColor);
    DarkColor = colorFromInt(defaults.darkColor);
    LinesColor = colorFromInt(defaults.linesColor);
    SelectedColor = colorFromInt(defaults.selectedColor);

    buildBoard();
    Moves = new checkers::TMoves(this);
    Options = new checkers::TOptions(this);
    wirePlay();
    wireOptions();

    applyColours();
    applyPieceSet(defaults.pieceSet);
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
    auto label = [this, &font](int i, QRect place) {
        auto *l = new QLabel(QString::number(i + 1), Panel);
        l->setFont(font);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(place);
        Coordinates << l;
    };
    const int cell = TCheckersGrid::kCell;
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
    Status->setGeometry(0, 450 - height, 424, height);
}

void TCheckersMain::wirePlay()
{
    Play.game.OnChange = [this] { Grid->setBoard(Play.game.board); };
    Play.onBoardChanged = [this] { refresh(); };
    Play.onMoveLine = [this](const std::string &line) {
        Moves->ListBox1->addItem(fromUtf8(line));
        Moves->ListBox1->scrollToBottom();
    };
    Play.onError = [this](const std::string &message) { Msg::error(this, fromUtf8(message)); };
    Play.onMoveByClick = [this] { SaveItem->setEnabled(true); };
    Play.onEnd = [this](const std::string &message) {
        refresh();
        Msg::information(this, fromUtf8(message));
        refresh();
        SaveItem->setEnabled(false);
    };
}

void TCheckersMain::refresh()
{
    Grid->setBoard(Play.game.board);
    const Square s = Play.selected();
    const char side = checkers::TCheckers::sideOf(Play.game.GetSquare(s.row, s.column));
    const bool mover = (Play.game.state == checkers::TCheckers::XToMove && side == 'x')
                       || (Play.game.state == checkers::TCheckers::OToMove && side == 'o');
    std::vector<std::pair<int, int>> targets;
    for (const Square &t : Play.targetsOfSelected())
        targets.emplace_back(t.row, t.column);
    Grid->setHighlight(Play.highlight(), s.row, s.column, mover, std::move(targets));
    Status->setPanelText(0, fromUtf8(Play.statusText()));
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
        for (QLabel *l : std::as_const(Coordinates))
            l->setVisible(!l->isVisibleTo(Panel));
    });
    connect(Options->BoardLinesCheckBox, &QCheckBox::toggled, this, [this](bool on) { Grid->setLineWidth(on ? 3 : 0); });
    connect(Options->MovesCheckBox, &QCheckBox::toggled, this, [this](bool on) { Moves->setVisible(on && isVisible()); });
    connect(Options->PieceSetList, &QListWidget::currentRowChanged, this, &TCheckersMain::applyPieceSet);
    connect(Options->BorderColorButton, &QPushButton::clicked, this, [this] { chooseColour(BorderColor); });
    connect(Options->BorderFontColorButton, &QPushButton::clicked, this, [this] { chooseColour(BorderFontColor); });
    connect(Options->LightColorButton, &QPushButton::clicked, this, [this] { chooseColour(LightColor); });
    connect(Options->DarkColorButton, &QPushButton::clicked, this, [this] { chooseColour(DarkColor); });
    connect(Options->LinesColorButton, &QPushButton::clicked, this, [this] { chooseColour(LinesColor); });
    connect(Options->SelectedColorButton, &QPushButton::clicked, this, [this] { chooseColour(SelectedColor); });
}

void TCheckersMain::chooseColour(QColor &colour)
{
    QColorDialog dialog(colour, Options);
    if (dialog.exec() == QDialog::Accepted && dialog.selectedColor().isValid()) {
        colour = dialog.selectedColor();
        applyColours();
    }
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
    if (index < 0 || index >= kPieceSetCount)
        return;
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
    Options->PieceSetList->setCurrentRow(o.pieceSet);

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
    QFileDialog dialog(this, QStringLiteral("Korimbo - Dáma - Mentés..."), QString(),
                       QStringLiteral("Korimbo - Dáma Fájlok (*.kbd)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("kbd"));
    dialog.selectFile(QStringLiteral("game"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    saveGameFile(dialog.selectedFiles().constFirst());
}

bool TCheckersMain::saveGameFile(const QString &fileName)
{
    checkers::SavedGame game;
    game.board = Grid->board();
    if (Play.game.state == checkers::TCheckers::XToMove || Play.game.state == checkers::TCheckers::OToMove)
        game.xToMove = Play.game.state == checkers::TCheckers::XToMove;
    for (const QString &line : movesShown())
        game.moveLines.push_back(line.toStdString());
    const std::string text = checkers::formatSavedGame(game);
    const QByteArray bytes(text.data(), qsizetype(text.size()));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        Msg::error(this, QStringLiteral("A játszma nem menthető ide: %1").arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    return true;
}

void TCheckersMain::openGame()
{
    QFileDialog dialog(this, QStringLiteral("Korimbo - Dáma - Megnyitás"), QString(),
                       QStringLiteral("Korimbo - Dáma Fájlok (*.kbd)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("kbd"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openGameFile(dialog.selectedFiles().constFirst());
}

bool TCheckersMain::openGameFile(const QString &fileName)
{
    QFile file(fileName);
    // A saved game is a few hundred bytes; anything far larger is not one.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1024 * 1024) {
        Msg::error(this, QStringLiteral("A fájl nem nyitható meg: %1").arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    const QByteArray bytes = file.readAll();
    std::string error;
    const auto game = checkers::parseSavedGame(bytes.toStdString(), &error);
    if (!game) {
        Msg::error(this, fromUtf8(error) + QStringLiteral("\n") + QDir::toNativeSeparators(fileName));
        return false;
    }
    // A file without its side line keeps the side to move of the game on the board.
    const bool xToMove = game->xToMove.value_or(Play.game.state != checkers::TCheckers::OToMove);
    Moves->ListBox1->clear();
    for (const std::string &line : game->moveLines)
        Moves->ListBox1->addItem(QString::fromLatin1(line.data(), qsizetype(line.size())));
    Moves->ListBox1->scrollToBottom();
    Play.setPosition(game->board, xToMove, checkers::lastMoveNumber(game->moveLines));
    refresh();
    continueAfterOpen();
    return true;
}

void TCheckersMain::continueAfterOpen()
{
    Play.mode = Options->ModeGroup->checkedId() == CheckersPlay::PersonPerson ? CheckersPlay::PersonPerson
                                                                              : CheckersPlay::PersonComputer;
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
    Moves->hide();
}

void TCheckersMain::moveEvent(QMoveEvent *event)
{
    TGameWindow::moveEvent(event);
    if (Moves && Moves->isVisible())
        Moves->placeBeside(checkers::TMoves::kFollowGap);
}
