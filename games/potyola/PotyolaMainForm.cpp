/*
 * Runs the falling-block game window. It builds the board, the score panel, a gravity timer, the
 * options dialog and the next-piece window, then wires the board's signals to the score, the
 * preview and the end of the game. The options dialog's controls are read live. The check box
 * shows or hides the preview, and the combo box is consulted on every key press to pick the key
 * scheme. A game starts only if the board starts, and the game end stops gravity before the record
 * is offered.
 */
#include "PotyolaMainForm.h"

#include "Lavina.h"
#include "NextPieceForm.h"
#include "PotyolaOptionsForm.h"
#include "PotyolaSettings.h"
#include "dialogs/MessageBoxes.h"
#include "widgets/StatusBar.h"
#include "core/ColorValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>

using potyola::TOptions;

namespace {
constexpr int kClientWidth = 259;
constexpr int kClientHeight = 368;
constexpr int kStatusHeight = 19;

// Settings handed to the base window: the caption, the client size, Pause support, the three menus
// with their keys and where the record is kept.
GameWindowConfig windowConfig()
{
    GameWindowConfig c;
    c.caption = QStringLiteral("Potyola");
    c.clientSize = QSize(kClientWidth, kClientHeight);
    c.pause = true;
    c.optionsMenu = Menus::withKey(Menus::kOptions, Menus::kOptionsKey);
    c.recordMenu = Menus::withKey(Menus::kRecord, Menus::kRecordKey);
    c.aboutMenu = Menus::withKey(Menus::kAbout, Menus::kAboutKey);
    c.record = PotyolaSettings::recordConfig();
    return c;
}
} // namespace

TPotyolaMain::TPotyolaMain(QWidget *parent) : TGameWindow(windowConfig(), parent)
{
    QWidget *area = client();
    // A board of 21 rows by 15 columns of 16-pixel blocks, placed 9 pixels in from the left and 7
    // pixels down in the client area.
    PotyolaGame = new TLavina(area);
    PotyolaGame->setColor(KColor::Black);
    PotyolaGame->setGridColor(0xFFFFFF);
    PotyolaGame->setBlockSize(16);
    PotyolaGame->setRows(21);
    PotyolaGame->setColumns(15);
    PotyolaGame->setDrawGrid(false);
    // The built-in piece lines are passed in as the board's own custom pieces, so the
    // default-pieces switch stays off.
    PotyolaGame->setUseDefaultPieces(false);
    QStringList pieces;
    for (const std::string &line : defaultPieceText())
        pieces << QString::fromStdString(line);
    PotyolaGame->setPieces(pieces);
    PotyolaGame->move(9, 7);
    connect(PotyolaGame, &TLavina::OnLineFull, this, &TPotyolaMain::PotyolaGameLineFull);
    connect(PotyolaGame, &TLavina::OnGameEnd, this, &TPotyolaMain::PotyolaGameGameEnd);
    connect(PotyolaGame, &TLavina::OnNewPiece, this, &TPotyolaMain::PotyolaGameNewPiece);

    // The bar has three panels: a label, the score and an empty one. The score panel's index is
    // kept in m_scorePanel for later updates, and the bar spans the bottom 19 pixels of the client
    // area.
    ALStatusBar1 = new StatusBar(area);
    ALStatusBar1->addPanel(40, QStringLiteral("Pont:"));
    m_scorePanel = ALStatusBar1->addPanel(70, formatScore(0));
    ALStatusBar1->addPanel(50);
    ALStatusBar1->setGeometry(0, kClientHeight - kStatusHeight, kClientWidth, kStatusHeight);

    Timer = new QTimer(this);
    Timer->setInterval(kGravityInterval);
    connect(Timer, &QTimer::timeout, this, &TPotyolaMain::TimerTimer);
    // The timer is registered with the base window's Pause handling, with Always as its resume
    // rule.
    registerTimer(Timer, TPause::Resume::Always);

    Options = new TOptions(this);
    connect(Options->CheckBoxNextPiece, &QCheckBox::toggled, this, &TPotyolaMain::CheckBoxNextPieceClick);
    NextPiece = new TNextPiece(this, PotyolaGame);

    ShowRecord = recordDialog();
    NewGameItem = newGameItem();
    PauseItem = pauseItem();
    ExitItem = leaveItem();
    OptionsItem = optionsItem();
    RecordItem = recordItem();
    AboutItem = aboutItem();
}

TPotyolaMain::~TPotyolaMain() = default;

// rightJustified pads but does not cut, so 7 gives "00000007" and a nine-digit total keeps all
// nine digits.
QString TPotyolaMain::formatScore(int total)
{
    return QString::number(total).rightJustified(8, QLatin1Char('0'));
}

QString TPotyolaMain::scoreText() const
{
    return ALStatusBar1->panelText(m_scorePanel);
}

void TPotyolaMain::showEvent(QShowEvent *event)
{
    TGameWindow::showEvent(event);
    setFocus();
}

void TPotyolaMain::readOptions(const Settings &settings)
{
    const PotyolaSettings::Options o = PotyolaSettings::readOptions(settings);
    // A true NextPiece opens the next-piece window through the check box.
    Options->CheckBoxNextPiece->setChecked(o.nextPiece);
    // The scheme needs nothing else here, because keyPressEvent reads the combo box again on each
    // key.
    Options->ControlsComboBox->setCurrentIndex(o.controls);
}

void TPotyolaMain::writeOptions(Settings &settings)
{
    PotyolaSettings::Options o;
    o.nextPiece = Options->CheckBoxNextPiece->isChecked();
    o.controls = Options->ControlsComboBox->currentIndex();
    PotyolaSettings::writeOptions(settings, o);
}

void TPotyolaMain::aboutToClose()
{
    NextPiece->hide();
}

// If the board throws ELavinaError, the game is stopped, the message is shown and the old score
// stays. Only after a successful start are the score reset and gravity started.
void TPotyolaMain::newGame()
{
    try {
        PotyolaGame->NewGame();
    } catch (const ELavinaError &e) {
        stopGame();
        Msg::error(this, QString::fromUtf8(e.what()));
        return;
    }
    Total = 0;
    ALStatusBar1->setPanelText(m_scorePanel, formatScore(0));
    Timer->start();
    setGameOn(true);
}

// Stops gravity and marks the game as off, the same steps a failed start needs.
void TPotyolaMain::stopGame()
{
    Timer->stop();
    setGameOn(false);
}

void TPotyolaMain::showOptions()
{
    // The player may have closed the next-piece window with its close box.
    if (!NextPiece->isVisible())
        Options->CheckBoxNextPiece->setChecked(false);
    Options->exec();
}

// Gravity is applied only while the base reports a game on.
void TPotyolaMain::TimerTimer()
{
    if (gameOn())
        PotyolaGame->StepDown();
}

void TPotyolaMain::PotyolaGameLineFull(int lines)
{
    // Each full-line event adds the empty rows at the top as the board counts them now, plus 5 per
    // cleared line, minus 1. For example, 2 lines with 6 empty rows give 6 + 10 - 1 = 15.
    Total += PotyolaGame->CountEmptyTopRows() + 5 * lines - 1;
    ALStatusBar1->setPanelText(m_scorePanel, formatScore(Total));
}

void TPotyolaMain::PotyolaGameGameEnd()
{
    // Gravity stops first, and Pause is disabled because no game is left to pause.
    Timer->stop();
    PauseItem->setEnabled(false);
    // Both texts have eight digits with leading zeros: the plain text order is the number order.
    offerNewRecord(scoreText());
    setGameOn(false);
}

// The preview shows the piece that comes after the one just spawned, so the signal's index is not
// used.
void TPotyolaMain::PotyolaGameNewPiece(int)
{
    NextPiece->drawPiece(PotyolaGame->NextIndex());
}

// Unticking closes the preview. Ticking shows it kShowOffset pixels left of the main window at the
// same height, empties it and, during a game, draws the coming piece at once instead of waiting
// for the next spawn.
void TPotyolaMain::CheckBoxNextPieceClick(bool checked)
{
    if (!checked) {
        NextPiece->close();
        return;
    }
    NextPiece->show();
    NextPiece->move(x() - TNextPiece::kShowOffset, y());
    NextPiece->clearBox();
    if (PotyolaGame->running())
        NextPiece->drawPiece(PotyolaGame->NextIndex());
}

void TPotyolaMain::moveEvent(QMoveEvent *event)
{
    TGameWindow::moveEvent(event);
    NextPiece->snapBack();
}

// With no game on, every key goes to the base. Otherwise the chosen scheme decides: cursor keys
// (Up turns anticlockwise, Down steps one row, Left and Right shift) or digits (8 or 5 turn, 2
// steps, 4 and 6 shift, 0 drops). Keys the scheme does not use, and any other scheme index, go on
// to the base.
void TPotyolaMain::keyPressEvent(QKeyEvent *event)
{
    if (!gameOn()) {
        TGameWindow::keyPressEvent(event);
        return;
    }
    const int scheme = Options->ControlsComboBox->currentIndex();
    bool handled = true;
    if (scheme == TOptions::ctCursorKeys) {
        switch (event->key()) {
        case Qt::Key_Up: PotyolaGame->Rotate(0); break;
        case Qt::Key_Down: PotyolaGame->StepDown(); break;
        case Qt::Key_Left: PotyolaGame->MoveLeft(); break;
        case Qt::Key_Right: PotyolaGame->MoveRight(); break;
        default: handled = false;
        }
    } else if (scheme == TOptions::ctNumericKeys) {
        // The typed character counts, so the main keyboard's digits and the keypad both work.
        const QString text = event->text();
        if (text == QLatin1String("8") || text == QLatin1String("5"))
            PotyolaGame->Rotate(0);
        else if (text == QLatin1String("2"))
            PotyolaGame->StepDown();
        else if (text == QLatin1String("4"))
            PotyolaGame->MoveLeft();
        else if (text == QLatin1String("6"))
            PotyolaGame->MoveRight();
        else if (text == QLatin1String("0"))
            PotyolaGame->Drop();
        else
            handled = false;
    } else {
        handled = false;
    }
    if (handled)
        event->accept();
    else
        TGameWindow::keyPressEvent(event);
}
