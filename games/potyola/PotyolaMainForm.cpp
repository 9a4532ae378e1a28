#include "PotyolaMainForm.h"

#include "dialogs/AboutForm.h"
#include "Lavina.h"
#include "app/MenuTable.h"
#include "dialogs/MessageBoxes.h"
#include "app/Music.h"
#include "NextPieceForm.h"
#include "PotyolaOptionsForm.h"
#include "PotyolaPauseForm.h"
#include "app/Program.h"
#include "records/RecordConfig.h"
#include "records/ShowRecordForm.h"
#include "widgets/StatusBar.h"
#include "app/WindowLook.h"
#include "core/ColorValues.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>

namespace {
const QString kSectionOptions = QStringLiteral("PotyolaOptions");
const QString kGameCaption = QStringLiteral("Potyola");
constexpr int kClientWidth = 259;
constexpr int kClientHeight = 368;
constexpr int kStatusHeight = 19;
} // namespace

TPotyolaMain::TPotyolaMain(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(korimboCaption(kGameCaption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFocusPolicy(Qt::StrongFocus);

    auto *client = new QWidget(this);
    client->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(client);

    PotyolaGame = new TLavina(client);
    PotyolaGame->setColor(KColor::Black);
    PotyolaGame->setGridColor(0xFFFFFF);
    PotyolaGame->setBlockSize(16);
    PotyolaGame->setRows(21);
    PotyolaGame->setColumns(15);
    PotyolaGame->setDrawGrid(false);
    PotyolaGame->setUseDefaultPieces(false);
    QStringList pieces;
    for (const std::string &line : defaultPieceText())
        pieces << QString::fromStdString(line);
    PotyolaGame->setPieces(pieces);
    PotyolaGame->move(9, 7);
    connect(PotyolaGame, &TLavina::OnLineFull, this, &TPotyolaMain::PotyolaGameLineFull);
    connect(PotyolaGame, &TLavina::OnGameEnd, this, &TPotyolaMain::PotyolaGameGameEnd);
    connect(PotyolaGame, &TLavina::OnNewPiece, this, &TPotyolaMain::PotyolaGameNewPiece);

    ALStatusBar1 = new StatusBar(client);
    ALStatusBar1->addPanel(40, QStringLiteral("Pont:"));
    m_scorePanel = ALStatusBar1->addPanel(70, formatScore(0));
    ALStatusBar1->addPanel(50);
    ALStatusBar1->setGeometry(0, kClientHeight - kStatusHeight, kClientWidth, kStatusHeight);

    Timer = new QTimer(this);
    Timer->setInterval(kGravityInterval);
    connect(Timer, &QTimer::timeout, this, &TPotyolaMain::TimerTimer);

    QMenu *game = menuBar()->addMenu(QString::fromUtf8(Menus::kGame.text));
    NewGameItem = Menus::add(game, Menus::kNewGame);
    PauseItem = Menus::add(game, Menus::kPause);
    PauseItem->setEnabled(false);
    ExitItem = Menus::add(game, Menus::kExitToMainMenu);
    OptionsItem = Menus::add(menuBar(), Menus::kOptions, QKeySequence(Qt::Key_O));
    RecordItem = Menus::add(menuBar(), Menus::kRecord, QKeySequence(Qt::Key_R));
    AboutItem = Menus::add(menuBar(), Menus::kAbout, QKeySequence(Qt::Key_N));
    connect(NewGameItem, &QAction::triggered, this, &TPotyolaMain::NewGameClick);
    connect(PauseItem, &QAction::triggered, this, &TPotyolaMain::PauseClick);
    connect(ExitItem, &QAction::triggered, this, &QWidget::close);
    connect(OptionsItem, &QAction::triggered, this, &TPotyolaMain::OptionsClick);
    connect(RecordItem, &QAction::triggered, this, &TPotyolaMain::RecordClick);
    connect(AboutItem, &QAction::triggered, this, &TPotyolaMain::AboutClick);

    Options = new TOptions(this);
    connect(Options->CheckBoxNextPiece, &QCheckBox::toggled, this, &TPotyolaMain::CheckBoxNextPieceClick);
    NextPiece = new TNextPiece(this, PotyolaGame);
    Pause = new TPotyolaPause(Timer, this);
    ShowRecord = new TShowRecord(potyolaRecordConfig(), this);

    setupFixedWindow(this, kClientWidth, kClientHeight);
}

TPotyolaMain::~TPotyolaMain() = default;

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
    QMainWindow::showEvent(event);
    if (!m_started) {
        m_started = true;
        startUp();
    }
    setFocus();
}

void TPotyolaMain::startUp()
{
    // A true NextPiece opens the next-piece window through the check box.
    Options->CheckBoxNextPiece->setChecked(m_settings.readBool(kSectionOptions, QStringLiteral("NextPiece"), false));
    // A scheme other than the two leaves the list without a choice: then no key moves the piece.
    const int controls = m_settings.readInteger(kSectionOptions, QStringLiteral("Controls"), TOptions::ctCursorKeys);
    Options->ControlsComboBox->setCurrentIndex(controls == TOptions::ctCursorKeys || controls == TOptions::ctNumericKeys
                                                   ? controls
                                                   : -1);
    ShowRecord->loadRecord(m_settings);
    ApplyMusic(m_settings.readBool(QStringLiteral("MainOptions"), QStringLiteral("Music"), false));
}

void TPotyolaMain::closeEvent(QCloseEvent *event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    m_closed = true;
    Timer->stop();
    GameOn = false;
    if (!m_started) {
        // Never shown: nothing was read, so nothing may overwrite what the file holds.
        event->accept();
        return;
    }
    m_settings.writeBool(kSectionOptions, QStringLiteral("NextPiece"), Options->CheckBoxNextPiece->isChecked());
    m_settings.writeInteger(kSectionOptions, QStringLiteral("Controls"), Options->ControlsComboBox->currentIndex());
    ShowRecord->saveRecord(m_settings);
    NextPiece->hide();
    StartSibling(QStringLiteral("startlap.exe"), QString::fromLatin1(kWordNoVersionCheck));
    event->accept();
}

void TPotyolaMain::NewGameClick()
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
    PauseItem->setEnabled(true);
    Timer->start();
    GameOn = true;
}

void TPotyolaMain::stopGame()
{
    Timer->stop();
    PauseItem->setEnabled(false);
    GameOn = false;
}

void TPotyolaMain::PauseClick()
{
    if (GameOn)
        Pause->exec();
}

void TPotyolaMain::OptionsClick()
{
    // The player may have closed the next-piece window with its close box.
    if (!NextPiece->isVisible())
        Options->CheckBoxNextPiece->setChecked(false);
    Options->exec();
}

void TPotyolaMain::RecordClick()
{
    ShowRecord->exec();
}

void TPotyolaMain::AboutClick()
{
    ShowAbout(this);
}

void TPotyolaMain::TimerTimer()
{
    if (GameOn)
        PotyolaGame->StepDown();
}

void TPotyolaMain::PotyolaGameLineFull(int lines)
{
    Total += PotyolaGame->CountEmptyTopRows() + 5 * lines - 1;
    ALStatusBar1->setPanelText(m_scorePanel, formatScore(Total));
}

void TPotyolaMain::PotyolaGameGameEnd()
{
    Timer->stop();
    PauseItem->setEnabled(false);
    // Both texts have eight digits with leading zeros: the plain text order is the number order.
    ShowRecord->offerNewRecord(scoreText());
    GameOn = false;
}

void TPotyolaMain::PotyolaGameNewPiece(int)
{
    NextPiece->drawPiece(PotyolaGame->NextIndex());
}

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
    QMainWindow::moveEvent(event);
    NextPiece->snapBack();
}

void TPotyolaMain::keyPressEvent(QKeyEvent *event)
{
    if (!GameOn) {
        QMainWindow::keyPressEvent(event);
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
        QMainWindow::keyPressEvent(event);
}
