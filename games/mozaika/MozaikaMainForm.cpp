/*
 * Main game window: hosts the TMozaika board inside a margin, counts seconds into the time tool
 * window, and keeps both tool windows placed beside its frame when it is shown, moved or
 * activated. A game starts from the new-game dialog through onStart: startChosen either gives a
 * built-in picture its fixed size, or asks for a size and fill colour, saves the picture with its
 * gap painted into a private temporary folder, and then calls startGame. startGame checks the file
 * before it touches the board. Options are loaded and saved through MozaikaSettings, either at
 * window open and close or after the options dialog.
 */
#include "MozaikaMainForm.h"

#include "Mozaika.h"
#include "MozaikaForms.h"
#include "MozaikaSettings.h"
#include "app/Settings.h"
#include "app/WindowLook.h"
#include "app/PrivateTempFolder.h"
#include "dialogs/MessageBoxes.h"
#include "widgets/SecondsText.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

using mozaika::TOptions;

namespace {
constexpr int kMargin = 8;
constexpr int kEmptyBoard = 300;
// The tool windows' distance from the main window when it moves, and when it is activated.
constexpr int kTimeGapMoved = 11;
constexpr int kImageGapMoved = 214;
constexpr int kTimeGapActivated = 2;
constexpr int kImageGapActivated = 205;

GameWindowConfig windowConfig()
{
    GameWindowConfig c;
    c.caption = QStringLiteral("Képkirakó");
    // Room for an empty 300-pixel board plus the margin on each side: 316 x 316.
    c.clientSize = QSize(kEmptyBoard + 2 * kMargin, kEmptyBoard + 2 * kMargin);
    c.optionsMenu = Menus::withKey(Menus::kOptions, Menus::kOptionsKey);
    return c;
}
} // namespace

TMozaikaMain::TMozaikaMain(QWidget *parent) : TGameWindow(windowConfig(), parent)
{
    MozaikaGame = new TMozaika(client());
    MozaikaGame->setGeometry(kMargin, kMargin, kEmptyBoard, kEmptyBoard);
    MozaikaGame->SetShowGrid(true);
    MozaikaGame->SetGridColor(Qt::white);
    // Clicks are ignored until startGame enables the board.
    MozaikaGame->setEnabled(false);
    connect(MozaikaGame, &TMozaika::OnGameOver, this, &TMozaikaMain::MozaikaGameGameOver);

    Timer = new QTimer(this);
    Timer->setInterval(1000);
    connect(Timer, &QTimer::timeout, this, &TMozaikaMain::TimerTimer);
    registerTimer(Timer);

    TimeForm = new TTimeForm(this);
    ShowImage = new TShowImage(this);
    NewGame = new TNewGame(this);
    // The dialog closes only when startChosen actually started a game.
    NewGame->onStart = [this](int row, const QString &file) { return startChosen(row, file); };
    BoardSize = new TBoardSize(this);
    Options = new TOptions(this);
    connect(Options->ShowImageCheckBox, &QCheckBox::toggled, this, &TMozaikaMain::setShowImage);
    // Keeps the option check box in step when the player closes the picture window.
    connect(ShowImage, &TShowImage::closedByPlayer, this, [this] { Options->ShowImageCheckBox->setChecked(false); });
    connect(Options->GridColorButton, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(MozaikaGame->GridColor(), Options);
        if (c.isValid())
            MozaikaGame->SetGridColor(c);
    });

    NewGameItem = newGameItem();
    ExitItem = leaveItem();
    OptionsItem = optionsItem();
    AboutItem = aboutItem();
}

TMozaikaMain::~TMozaikaMain() = default;

QString TMozaikaMain::timeText() const
{
    return TimeForm->TimeLabel->text();
}

QColor TMozaikaMain::fillColor() const
{
    return BoardSize->fillColor();
}

int TMozaikaMain::lastUsedSize() const
{
    return BoardSize->sizeIndex();
}

QString TMozaikaMain::workingPictureFile()
{
    // A fixed name straight in the shared temporary folder could be taken beforehand by another
    // user's file or link; inside a folder of our own it cannot.
    if (!m_workFolder)
        m_workFolder = makePrivateTempFolder(QStringLiteral("mozaika"));
    // An empty path means the private folder could not be made; startChosen reports that.
    return m_workFolder ? m_workFolder->filePath(QStringLiteral("kbmozaika.bmp")) : QString();
}

void TMozaikaMain::readOptions(const Settings &s)
{
    using namespace MozaikaSettings;
    const MozaikaSettings::Options o = MozaikaSettings::readOptions(s);
    NewGame->setImages(readImages(s));
    // A stored row outside the list selects nothing.
    NewGame->selectEntry(o.lastUsedImage, false);
    MozaikaGame->SetShowGrid(o.showGrid);
    MozaikaGame->SetGridColor(colorFromInt(o.gridColor));
    BoardSize->setFillColor(colorFromInt(o.fillColor));
    BoardSize->setSizeIndex(o.lastUsedSize);
    Options->ShowGridCheckBox->setChecked(MozaikaGame->ShowGrid());
    Options->ShowImageCheckBox->setChecked(o.showImage);
}

MozaikaSettings::Options TMozaikaMain::currentOptions() const
{
    MozaikaSettings::Options o;
    o.showImage = Options->ShowImageCheckBox->isChecked();
    o.showGrid = MozaikaGame->ShowGrid();
    o.gridColor = colorToInt(MozaikaGame->GridColor());
    o.fillColor = colorToInt(BoardSize->fillColor());
    o.lastUsedSize = BoardSize->sizeIndex();
    o.lastUsedImage = NewGame->ListBox->currentRow();
    return o;
}

void TMozaikaMain::writeOptions(Settings &s)
{
    using namespace MozaikaSettings;
    writeWindowOptions(s, currentOptions());
    writeImages(s, NewGame->images());
    // The working picture goes with its folder.
    m_workFolder.reset();
}

void TMozaikaMain::aboutToClose()
{
    TimeForm->allowClose();
    TimeForm->hide();
    ShowImage->hide();
}

void TMozaikaMain::showEvent(QShowEvent *event)
{
    TGameWindow::showEvent(event);
    placeToolWindows(kTimeGapMoved, kImageGapMoved);
}

void TMozaikaMain::moveEvent(QMoveEvent *event)
{
    TGameWindow::moveEvent(event);
    placeToolWindows(kTimeGapMoved, kImageGapMoved);
}

void TMozaikaMain::changeEvent(QEvent *event)
{
    TGameWindow::changeEvent(event);
    // Activation changes fire on both gaining and losing focus; only gaining repositions.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        placeToolWindows(kTimeGapActivated, kImageGapActivated);
}

void TMozaikaMain::placeToolWindows(int timeGap, int imageGap)
{
    const QRect frame = frameGeometry();
    // right() is the frame's last pixel, so + 1 starts just past it, then the gap is added.
    TimeForm->move(frame.right() + 1 + timeGap, frame.top());
    ShowImage->move(frame.left() - imageGap, frame.top());
}

void TMozaikaMain::setShowImage(bool show)
{
    if (show) {
        ShowImage->show();
        placeToolWindows(kTimeGapMoved, kImageGapMoved);
    } else {
        ShowImage->hide();
    }
}

void TMozaikaMain::showOptions()
{
    // A picture window hidden by any route leaves the check box unchecked before the dialog opens.
    if (!ShowImage->isVisible())
        Options->ShowImageCheckBox->setChecked(false);
    Options->ShowGridCheckBox->setChecked(MozaikaGame->ShowGrid());
    Options->exec();
    MozaikaGame->SetShowGrid(Options->ShowGridCheckBox->isChecked());
    SettingsReportScope oneReport;
    MozaikaSettings::writeDialogOptions(settings(), currentOptions());
}

void TMozaikaMain::newGame()
{
    NewGame->exec();
}

bool TMozaikaMain::startChosen(int row, const QString &file)
{
    const QString entry = NewGame->ListBox->item(row)->text();
    if (MozaikaSettings::isBuiltIn(entry))
        return startGame(file, row == 0 ? 3 : 4);
    const int accepted = BoardSize->exec();
    if (accepted != QDialog::Accepted)
        return false;
    // Size rows 0 to 2 give n = 3 to 5.
    const int n = BoardSize->sizeIndex() + 3;
    // The image already read for the preview is used, so the file is not read again here.
    const QImage copy = TBoardSize::withFilledGap(NewGame->previewImage(), n, BoardSize->fillColor());
    const QString working = workingPictureFile();
    if (working.isEmpty()) {
        Msg::error(this, QStringLiteral("A munkakép nem menthető el, mert az ideiglenes mappában nem hozható létre "
                                        "a program saját mappája:\n%1")
                             .arg(QDir::toNativeSeparators(QDir::tempPath())));
        return false;
    }
    if (!copy.save(working, "BMP")) {
        Msg::error(this, QStringLiteral("A munkakép nem menthető el ide:\n%1").arg(QDir::toNativeSeparators(working)));
        return false;
    }
    return startGame(working, n);
}

bool TMozaikaMain::startGame(const QString &file, int n)
{
    // A picture that cannot be read leaves the game on the board as it is.
    QImageReader reader(file);
    const QImage picture = QFileInfo(file).isFile() ? reader.read() : QImage();
    // The picture and its geometry are checked before the timer or board change, so a failed start
    // keeps the running game.
    if (picture.isNull() || !MozaikaBoard::geometry(picture.width(), picture.height(), n).valid()) {
        Msg::warning(this, QStringLiteral("A kép nem tölthető be, mert a fájl hiányzik vagy sérült:\n%1\n"
                                          "Válassz másik képet!")
                               .arg(QDir::toNativeSeparators(file)));
        return false;
    }
    Timer->stop();
    m_seconds = 0;
    MozaikaGame->SetPuzzleSize(n);
    if (!MozaikaGame->SetFileName(file)) {
        // Gone in the moment between the two reads.
        MozaikaGame->setEnabled(false);
        return false;
    }
    ShowImage->setPicture(picture);
    // Cut has already resized the board to the picture, so the window follows it plus the margins.
    setClientSize(MozaikaGame->size() + QSize(2 * kMargin, 2 * kMargin));
    // SetFileName leaves the board solved; shuffling here is what makes a playable game.
    MozaikaGame->Shuffle();
    TimeForm->TimeLabel->setText(secondsText(0));
    Timer->start();
    MozaikaGame->setEnabled(true);
    TimeForm->show();
    placeToolWindows(kTimeGapMoved, kImageGapMoved);
    centreOnDesktop(this);
    return true;
}

void TMozaikaMain::TimerTimer()
{
    ++m_seconds;
    TimeForm->TimeLabel->setText(secondsText(m_seconds));
}

void TMozaikaMain::MozaikaGameGameOver()
{
    Timer->stop();
    Msg::information(this, QStringLiteral("Gratulálok, a képet kiraktad ") + timeText() +
                               QStringLiteral(" másodperc alatt!"));
    // The label is reset only after the message has read the final time from it.
    TimeForm->TimeLabel->setText(secondsText(0));
    MozaikaGame->setEnabled(false);
    m_seconds = 0;
}
