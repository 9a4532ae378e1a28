#pragma once
#include "GameWindow.h"
#include "MozaikaSettings.h"

#include <QColor>
#include <QTemporaryDir>
#include <memory>

class QTimer;
class TBoardSize;
class TMozaika;
class TNewGame;
namespace mozaika {
class TOptions;
} // namespace mozaika
class TShowImage;
class TTimeForm;

// The picture puzzle window "Korimbo - Képkirakó": the board, the time window beside it, the
// optional picture window, the new-game and board-size dialogs and the options. It keeps no
// record; the time is announced at the end.
class TMozaikaMain : public TGameWindow
{
    Q_OBJECT
public:
    explicit TMozaikaMain(QWidget *parent = nullptr);
    ~TMozaikaMain() override;

    TMozaika *MozaikaGame;
    QTimer *Timer;
    TTimeForm *TimeForm;
    TShowImage *ShowImage;
    TNewGame *NewGame;
    TBoardSize *BoardSize;
    mozaika::TOptions *Options;
    QAction *NewGameItem;
    QAction *ExitItem;
    QAction *OptionsItem;
    QAction *AboutItem;

    int seconds() const { return m_seconds; }
    QString timeText() const;
    QColor fillColor() const;
    int lastUsedSize() const;
    // The working copy of a player's picture, "kbmozaika.bmp" in the program's own folder inside
    // the temporary folder; empty when that folder cannot be made.
    QString workingPictureFile();

    // Sets a game up on a picture file with n x n pieces; false, with a message, when the file
    // cannot be read.
    bool startGame(const QString &file, int n);

protected:
    void newGame() override;
    void readOptions(const Settings &settings) override;
    void writeOptions(Settings &settings) override;
    void showOptions() override;
    void aboutToClose() override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void TimerTimer();
    void MozaikaGameGameOver();

private:
    // The options as the window shows them now (the dialog's boxes, the board, the size dialog and
    // the list's selection).
    MozaikaSettings::Options currentOptions() const;
    bool startChosen(int row, const QString &file);
    // The time window `timeGap` pixels right of the main window, the picture window `imageGap`
    // pixels left of its left edge, both at its top.
    void placeToolWindows(int timeGap, int imageGap);
    void setShowImage(bool show);

    int m_seconds = 0;
    // Made when a player's picture is first played, removed with its contents when the window
    // closes.
    std::unique_ptr<QTemporaryDir> m_workFolder;
};
