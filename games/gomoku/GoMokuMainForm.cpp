/*
 * Builds the gomoku game window: a TGsGoMoku board in the client area, Open and Save items in the
 * game menu, and a TOptions dialog whose controls change the board as soon as they are used. Save
 * is enabled by a click on a square and disabled again by the first end-of-game report or by a new
 * game, and m_endShown limits that end handling to once per game. readOptions loads stored values
 * into the dialog controls and then applies the controls to the board. writeOptions reads the
 * controls and the board's colours back into settings, and the file dialogs offer the last chosen
 * names until newGame resets them.
 */
#include "GoMokuMainForm.h"

#include "GoMokuOptionsForm.h"
#include "GoMokuSettings.h"
#include "GoMokuStones.h"
#include "GsGoMoku.h"
#include "app/WindowLook.h"
#include "dialogs/GameFiles.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/OptionsDialog.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

using namespace gomoku;

namespace {

const QString kDefaultFileName = QStringLiteral("game");

// Builds the frame settings handed to the base window: the caption, a client size that holds the
// 358-pixel board placed at (7, 6), and the menu items the base window creates.
GameWindowConfig goMokuConfig()
{
    GameWindowConfig config;
    config.caption = QStringLiteral("Amőba");
    config.clientSize = QSize(370, 371);
    config.newGameItem = Menus::kNewGame;
    config.leaveItem = Menus::kExitToMainMenu;
    config.optionsMenu = Menus::withKey(Menus::kOptions, Menus::kOptionsKey);
    config.aboutMenu = Menus::withKey(Menus::kAbout, Menus::kAboutKey);
    return config;
}

} // namespace

TGoMokuMain::TGoMokuMain(QWidget *parent)
    : TGameWindow(goMokuConfig(), parent), m_saveName(kDefaultFileName), m_openName(kDefaultFileName)
{
    // Open and Save go ahead of a separator in the game menu; Save starts disabled because no move
    // has been made yet.
    OpenItem = addGameItem(Menus::kOpen);
    SaveItem = addGameItem(Menus::kSave);
    addGameSeparator();
    SaveItem->setEnabled(false);
    connect(OpenItem, &QAction::triggered, this, &TGoMokuMain::openGame);
    connect(SaveItem, &QAction::triggered, this, &TGoMokuMain::saveGame);

    // The board is a child of the client area; readOptions later replaces its colours, players,
    // skill and stones with the stored values.
    GoMokuBoard = new TGsGoMoku(client());
    GoMokuBoard->setObjectName(QStringLiteral("GoMokuBoard"));
    GoMokuBoard->setGeometry(7, 6, 358, 358);
    GoMokuBoard->SetUseCursors(false);
    GoMokuBoard->setCursor(Qt::PointingHandCursor);
    GoMokuBoard->SetAutoForegroundColors(true);
    GoMokuBoard->SetBackground(QColor(0x80, 0x80, 0x80));
    // The winning-five colour starts from the defaults of a value-initialized
    // GoMokuSettings::Options; stored values arrive only through readOptions.
    GoMokuBoard->SetBackround5InARow(colorFromInt(GoMokuSettings::Options().fiveInARowColor));
    GoMokuBoard->SetChessBoardStyle(true);
    GoMokuBoard->SetForegroundLight(QColor(0x80, 0x80, 0x80));
    GoMokuBoard->SetForegroundShadow(QColor(0xC0, 0xC0, 0xC0));
    GoMokuBoard->SetLockUndo(true);
    GoMokuBoard->SetMarginColor(Qt::black);
    GoMokuBoard->SetPlayer1(plHuman);
    GoMokuBoard->SetPlayer2(plHuman);
    GoMokuBoard->SetSquareBevel(bvNone);
    GoMokuBoard->SetPlayer1Stone(GoMokuStones::boardStone(1));
    GoMokuBoard->SetPlayer2Stone(GoMokuStones::boardStone(2));
    // Each set's two stones are rendered once here, so choosing a set in the list only swaps
    // prepared images; player + 1 turns index 0 into player 1 and index 1 into player 2.
    for (int set = 0; set < GoMokuSettings::kPieceSetCount; ++set)
        for (int player = 0; player < 2; ++player)
            StoneSets[std::size_t(set)][std::size_t(player)] = GoMokuStones::setStone(set, player + 1);

    // A click on a square makes the position worth saving; the end of a game is seen on the
    // board itself (the highlighted five or a full board), without a message.
    GoMokuBoard->OnClickSquare = [this](int, int, bool, bool &, TGsGoStone &) { SaveItem->setEnabled(true); };
    // The board repeats the end after every paint; the window acts on the first report of each
    // game (an opened finished game included) and lets the repeats pass.
    GoMokuBoard->OnEndGame = [this](TGsGoStone) {
        if (m_endShown)
            return;
        m_endShown = true;
        SaveItem->setEnabled(false);
        GoMokuBoard->setCursor(Qt::ArrowCursor);
    };

    // The dialog is made once with this window as parent and kept, so its controls hold the
    // current choices between showings and are the source writeOptions reads.
    Options = new TOptions(this);
    wireOptions();
}

TGoMokuMain::~TGoMokuMain() = default;

void TGoMokuMain::wireOptions()
{
    // idToggled fires for the button switched off as well as the one switched on; acting only on
    // the second applies each change once, with the group already settled.
    connect(Options->FirstPlayerGroup, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            applyPlayers();
    });
    connect(Options->SecondPlayerGroup, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            applyPlayers();
    });
    connect(Options->SkillGroup, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            applySkill();
    });
    connect(Options->BoardLinesCheckBox, &QCheckBox::toggled, this,
            [this](bool on) { GoMokuBoard->SetSquareBevel(on ? bvRaised : bvNone); });
    connect(Options->PiecesList, &QListWidget::currentRowChanged, this, &TGoMokuMain::applyStoneSet);
    // Each colour button passes the board's current colour and a setter to chooseColour, so a
    // picked colour lands straight on the board, which is where writeOptions reads it from.
    connect(Options->BorderColorButton, &QPushButton::clicked, this, [this] {
        chooseColour(Options, GoMokuBoard->MarginColor(), [this](const QColor &c) { GoMokuBoard->SetMarginColor(c); });
    });
    connect(Options->BackgroundColorButton, &QPushButton::clicked, this, [this] {
        chooseColour(Options, GoMokuBoard->Background(), [this](const QColor &c) { GoMokuBoard->SetBackground(c); });
    });
    connect(Options->FiveColorButton, &QPushButton::clicked, this, [this] {
        chooseColour(Options, GoMokuBoard->Backround5InARow(), [this](const QColor &c) { GoMokuBoard->SetBackround5InARow(c); });
    });
}

// Id 1 means the computer, and any other id, including -1 when nothing is checked, means a person;
// for example, first group on 1 and second on 0 gives computer against person.
void TGoMokuMain::applyPlayers()
{
    GoMokuBoard->SetPlayer1(Options->FirstPlayerGroup->checkedId() == 1 ? plComputer : plHuman);
    GoMokuBoard->SetPlayer2(Options->SecondPlayerGroup->checkedId() == 1 ? plComputer : plHuman);
}

void TGoMokuMain::applySkill()
{
    // checkedId is -1 when no button is checked, and the board then keeps its current skill.
    const int skill = Options->SkillGroup->checkedId();
    if (skill >= 0)
        GoMokuBoard->SetComputerSkill(TGsComputerSkill(skill));
}

void TGoMokuMain::applyStoneSet(int index)
{
    // Rows outside 0 to kPieceSetCount - 1, including -1 for no selection, leave the board's
    // stones untouched.
    if (index < 0 || index >= GoMokuSettings::kPieceSetCount)
        return;
    GoMokuBoard->SetPlayer1Stone(StoneSets[std::size_t(index)][0]);
    GoMokuBoard->SetPlayer2Stone(StoneSets[std::size_t(index)][1]);
}

void TGoMokuMain::readOptions(const Settings &settings)
{
    const GoMokuSettings::Options o = GoMokuSettings::readOptions(settings);
    chooseInGroup(Options->FirstPlayerGroup, o.firstPlayer);
    chooseInGroup(Options->SecondPlayerGroup, o.secondPlayer);
    chooseInGroup(Options->SkillGroup, o.skill);
    Options->BoardLinesCheckBox->setChecked(o.boardLines);
    {
        // -1 keeps the board's own stones (no set chosen), and is written back as -1.
        const QSignalBlocker block(Options->PiecesList);
        // With signals blocked, setting the row does not apply a stone set here; applyStoneSet
        // runs once below, after every control has been set.
        Options->PiecesList->setCurrentRow(o.pieces);
    }
    // The colours have no control of their own in the dialog, so they go straight to the board.
    GoMokuBoard->SetMarginColor(colorFromInt(o.borderColor));
    GoMokuBoard->SetBackground(colorFromInt(o.backGroundColor));
    GoMokuBoard->SetBackround5InARow(colorFromInt(o.fiveInARowColor));
    // The board plays what the dialog shows, whether or not a value changed a control.
    GoMokuBoard->SetSquareBevel(Options->BoardLinesCheckBox->isChecked() ? bvRaised : bvNone);
    applyPlayers();
    applySkill();
    applyStoneSet(Options->PiecesList->currentRow());
}

void TGoMokuMain::writeOptions(Settings &s)
{
    // The player, skill and stone-set choices come from the dialog controls, and the three colours
    // from the board.
    GoMokuSettings::Options o;
    o.firstPlayer = Options->FirstPlayerGroup->checkedId();
    o.secondPlayer = Options->SecondPlayerGroup->checkedId();
    o.skill = Options->SkillGroup->checkedId();
    o.boardLines = Options->BoardLinesCheckBox->isChecked();
    o.pieces = Options->PiecesList->currentRow();
    o.borderColor = colorToInt(GoMokuBoard->MarginColor());
    o.backGroundColor = colorToInt(GoMokuBoard->Background());
    o.fiveInARowColor = colorToInt(GoMokuBoard->Backround5InARow());
    GoMokuSettings::writeOptions(s, o);
}

void TGoMokuMain::showOptions()
{
    // The dialog runs modally and its result is ignored, because every control has already acted
    // on the board.
    Options->exec();
}

void TGoMokuMain::newGame()
{
    // Clearing m_endShown lets the next game's end be handled, and the pointing cursor replaces
    // the arrow that OnEndGame set.
    m_endShown = false;
    GoMokuBoard->StartNewGame();
    GoMokuBoard->setCursor(Qt::PointingHandCursor);
    m_saveName = kDefaultFileName;
    m_openName = kDefaultFileName;
    SaveItem->setEnabled(false);
}

void TGoMokuMain::saveGame()
{
    const QString chosen = askFileToSave(this, {QStringLiteral("Korimbo - Amőba - Mentés..."), QStringLiteral("Korimbo - Amőba Fájlok (*.kba)"),
                                                QDir::current().filePath(QStringLiteral("saves")), QStringLiteral("kbg"), m_saveName});
    // An empty name means the dialog was cancelled; m_saveName changes only when a name is chosen,
    // so the next dialog offers it again.
    if (chosen.isEmpty())
        return;
    m_saveName = chosen;
    saveGameFile(m_saveName);
}

bool TGoMokuMain::saveGameFile(const QString &fileName)
{
    QString error;
    if (!GoMokuBoard->SaveToFile(fileName, &error)) {
        Msg::error(this, error);
        return false;
    }
    return true;
}

void TGoMokuMain::openGame()
{
    const QString chosen = askFileToOpen(this, {QStringLiteral("Korimbo - Amőba - Megnyitás..."),
                                                QStringLiteral("Korimbo - Amőba Fájlok (*.kba);;Korimbo 2005 - Amőba Fájlok (*.kbg)"),
                                                QDir::current().filePath(QStringLiteral("saves")), QStringLiteral("kbg"), m_openName});
    if (chosen.isEmpty())
        return;
    m_openName = chosen;
    // m_openName keeps the chosen name even if loading fails; the pointing cursor is restored only
    // after a successful load.
    if (openGameFile(m_openName))
        GoMokuBoard->setCursor(Qt::PointingHandCursor);
}

bool TGoMokuMain::openGameFile(const QString &fileName)
{
    QString error;
    if (!GoMokuBoard->LoadFromFile(fileName, &error)) {
        Msg::error(this, error);
        return false;
    }
    // An opened game that is already over says so at the board's next paint.
    m_endShown = false;
    return true;
}
