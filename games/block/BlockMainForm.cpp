#include "BlockMainForm.h"

#include "BlockOptionsForm.h"
#include "BlockSettings.h"
#include "T_BLOCK.h"
#include "core/Random.h"
#include "widgets/StatusBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>

using namespace block;

namespace {
constexpr int kClientWidth = 300;
constexpr int kClientHeight = 439;

GameWindowConfig windowConfig()
{
    GameWindowConfig c;
    c.caption = QStringLiteral("Block");
    c.clientSize = QSize(kClientWidth, kClientHeight);
    c.gameMenu = Menus::kGamePlain;
    c.pause = true;
    c.optionsMenu = Menus::withKey(Menus::kOptionsPlain, Menus::kOptionsKey);
    c.recordMenu = Menus::withKey(Menus::kRecordPlain, Menus::kRecordKey);
    c.aboutMenu = Menus::withKey(Menus::kAboutPlain, Menus::kAboutKey);
    c.record = BlockSettings::recordConfig();
    return c;
}
} // namespace

TBlockMain::TBlockMain(QWidget *parent) : TGameWindow(windowConfig(), parent)
{
    // Pieces are drawn from the pack's generator; seeded once here, every start deals a new game.
    globalRandom().randomize();
    QWidget *area = client();
    Block = new TBLOCK(area);
    Block->move(8, 8);
    Block->setSquareDimension(17);
    Block->setNumberOfColors(5);
    Block->setShowBorderColor(false);
    Block->setShowFillColor(true);
    Block->setPreviewSize(20);
    Block->setPreviewCaption(QStringLiteral("Következő elem"));
    Block->setBlockType(TBLOCK::btButton);

    StatusBar1 = new StatusBar(area);
    StatusBar1->addPanel(40, QStringLiteral("Pont:"));
    m_scorePanel = StatusBar1->addPanel(70, formatScore(0));
    StatusBar1->addPanel(50);
    StatusBar1->setGeometry(0, 420, kClientWidth, 19);

    Timer = new QTimer(this);
    connect(Timer, &QTimer::timeout, this, &TBlockMain::TimerTimer);
    registerTimer(Timer, TPause::Resume::Always);

    Options = new TOptions(this);
    connect(Options->CheckBoxNextPiece, &QCheckBox::toggled, this, &TBlockMain::CheckBoxNextPieceClick);

    ShowRecord = recordDialog();
    NewGameItem = newGameItem();
    PauseItem = pauseItem();
    ExitItem = leaveItem();
    OptionsItem = optionsItem();
    RecordItem = recordItem();
    AboutItem = aboutItem();
}

TBlockMain::~TBlockMain() = default;

QString TBlockMain::formatScore(int score)
{
    return QString::number(score).rightJustified(8, QLatin1Char('0'));
}

QString TBlockMain::scoreText() const
{
    return StatusBar1->panelText(m_scorePanel);
}

void TBlockMain::showEvent(QShowEvent *event)
{
    TGameWindow::showEvent(event);
    setFocus();
}

void TBlockMain::readOptions(const Settings &settings)
{
    const BlockSettings::Options o = BlockSettings::readOptions(settings);
    // A true NextPiece shows the preview window through the check box.
    Options->CheckBoxNextPiece->setChecked(o.nextPiece);
    Options->ControlsComboBox->setCurrentIndex(o.controls);
    if (!Block->ShowNextpiece())
        Options->CheckBoxNextPiece->setChecked(false);
}

void TBlockMain::writeOptions(Settings &settings)
{
    BlockSettings::Options o;
    o.nextPiece = Options->CheckBoxNextPiece->isChecked();
    o.controls = Options->ControlsComboBox->currentIndex();
    BlockSettings::writeOptions(settings, o);
}

void TBlockMain::aboutToClose()
{
    // The preview window closes with the game but keeps the option as it is.
    Block->previewWindow()->hide();
}

void TBlockMain::showOptions()
{
    // The player may have closed the preview window with its close box.
    if (!Block->previewWindow()->isVisible())
        Options->CheckBoxNextPiece->setChecked(false);
    Options->exec();
}

void TBlockMain::CheckBoxNextPieceClick(bool checked)
{
    Block->setShowNextpiece(checked);
    if (checked)
        Block->previewWindow()->move(frameGeometry().right() + 4, y());
}

void TBlockMain::newGame()
{
    Timer->setInterval(kStepInterval);
    StatusBar1->setPanelText(m_scorePanel, formatScore(0));
    // The new pieces are drawn before the colour count goes back to five.
    Block->NewGame();
    Block->setNumberOfColors(5);
    Timer->start();
    setGameOn(true);
}

void TBlockMain::TimerTimer()
{
    const int result = Block->StepDown();
    // One more colour every fifth piece; the board takes fourteen at most, so the count stops
    // there rather than asking for a fifteenth.
    if (result == NewPiece && Block->NumberOfPieces() % kColourEvery == 0
        && Block->NumberOfColors() < kMaxColors)
        Block->setNumberOfColors(Block->NumberOfColors() + 1);
    // The score panel takes the last landing's lines before the record check, so a game that
    // ends with a scoring landing is judged, and recorded, by the score the player sees.
    StatusBar1->setPanelText(m_scorePanel, formatScore(Block->LastDeletedPieces()));
    if (result == GameOver) {
        OptionsItem->setEnabled(true);
        Timer->stop();
        Timer->setInterval(0);
        setGameOn(false);
        // Both texts have eight digits with leading zeros: the plain text order is the number order.
        offerNewRecord(scoreText());
    }
}

void TBlockMain::keyPressEvent(QKeyEvent *event)
{
    // The keys move the piece whether or not a game runs, as the board does not ask.
    bool handled = true;
    if (Options->ControlsComboBox->currentIndex() == BlockSettings::kCursorKeys) {
        switch (event->key()) {
        case Qt::Key_Up: Block->RotateColors(); break;
        case Qt::Key_Down: Block->Drop(); break;
        case Qt::Key_Left: Block->MoveLeft(); break;
        case Qt::Key_Right: Block->MoveRight(); break;
        default: handled = false;
        }
    } else {
        // The typed character counts, so the main keyboard's digits and the keypad both work.
        const QString text = event->text();
        if (text == QLatin1String("5") || text == QLatin1String("8"))
            Block->RotateColors();
        else if (text == QLatin1String("0") || text == QLatin1String("2"))
            Block->Drop();
        else if (text == QLatin1String("4"))
            Block->MoveLeft();
        else if (text == QLatin1String("6"))
            Block->MoveRight();
        else
            handled = false;
    }
    if (handled)
        event->accept();
    else
        TGameWindow::keyPressEvent(event);
}
