#pragma once
#include "GameWindow.h"

#include <QColor>
#include <QImage>
#include <array>
#include <functional>

class QAction;
class TGsGoMoku;
namespace gomoku {
class TOptions;
} // namespace gomoku

// "Korimbo - Amőba": five in a row on a 19 x 19 board, a person or the computer on each side at
// three levels, four stone sets besides the board's own, positions saved and opened as 746-byte
// records (.kba, and .kbg from the older program), and the options written when the window
// closes.
class TGoMokuMain : public TGameWindow
{
    Q_OBJECT
public:
    explicit TGoMokuMain(QWidget *parent = nullptr);
    ~TGoMokuMain() override;

    TGsGoMoku *GoMokuBoard;
    gomoku::TOptions *Options;
    QAction *OpenItem;
    QAction *SaveItem;
    // The four selectable stone sets: a stone for player 1 and one for player 2 each.
    std::array<std::array<QImage, 2>, 4> StoneSets;

    // The file dialogs are made here and run modally, so tests can answer them.
    void saveGame();
    void openGame();
    // Opens a saved position; false, with a message and nothing changed, when it is damaged.
    bool openGameFile(const QString &fileName);
    // Writes the position; false with a message when the file cannot be written.
    bool saveGameFile(const QString &fileName);

protected:
    void newGame() override;
    void readOptions(const Settings &settings) override;
    void writeOptions(Settings &settings) override;
    void showOptions() override;

private:
    void wireOptions();
    void applyPlayers();
    void applySkill();
    void applyStoneSet(int index);

    // The file names the dialogs offer: "game" until one is chosen, again after a new game.
    bool m_endShown = false; // the end of the game on the board has been acted on
    QString m_saveName;
    QString m_openName;
};
