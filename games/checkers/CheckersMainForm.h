#pragma once
#include "CheckersPlay.h"
#include "GameWindow.h"

#include <QColor>
#include <QImage>
#include <QVector>
#include <array>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class StatusBar;
class TCheckersGrid;

namespace checkers {
class TMoves;
class TOptions;
} // namespace checkers

// "Korimbo - Dáma": draughts on an 8 × 8 board, a person against the computer or against another
// person. The rules and the play of a game live in the engine (CheckersPlay); this window shows
// the board with its coordinates, turns clicks into the play's clicks, keeps the moves window,
// saves and opens games (.kbd) and keeps the options.
class TCheckersMain : public TGameWindow
{
    Q_OBJECT
public:
    explicit TCheckersMain(QWidget *parent = nullptr);
    ~TCheckersMain() override;

    QFrame *Panel;
    TCheckersGrid *Grid;
    QVector<QLabel *> Coordinates; // top, bottom, left, right; "1" .. "8" each
    StatusBar *Status;
    checkers::TMoves *Moves;
    checkers::TOptions *Options;
    QAction *OpenItem;
    QAction *SaveItem;
    // Red man, blue man, red king, blue king of the chosen set.
    std::array<QImage, 4> PiecePictures;
    checkers::CheckersPlay Play;

    QColor BorderColor, BorderFontColor, LightColor, DarkColor, LinesColor, SelectedColor;

    QString statusText() const;
    QStringList movesShown() const;

    // The file dialogs are made here and run modally, so tests can answer them.
    void saveGame();
    void openGame();
    // False, with a message and the game as it was, when the file cannot be read or is damaged.
    bool openGameFile(const QString &fileName);
    // False with a message when the file cannot be written.
    bool saveGameFile(const QString &fileName);

protected:
    void newGame() override;
    void readOptions(const Settings &settings) override;
    void writeOptions(Settings &settings) override;
    void showOptions() override;
    void aboutToClose() override;
    void moveEvent(QMoveEvent *event) override;

private:
    void buildBoard();
    void wirePlay();
    void wireOptions();
    void applyColours();
    void applyPieceSet(int index);
    void refresh();
    // The board and its highlight, the status left as it is.
    void refreshBoard();
    void cellClicked(int row, int column);
    // After a position from outside: the end test, or the computer when it is to move.
    void continueAfterOpen();
};
