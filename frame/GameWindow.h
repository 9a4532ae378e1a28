#pragma once
#include "app/MenuTable.h"
#include "app/Settings.h"
#include "dialogs/PauseForm.h"
#include "records/RecordConfig.h"

#include <QMainWindow>
#include <QSize>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QTimer;
class RecordModel;
class TShowRecord;

// What a game tells the game-window base about itself. Every menu text and shortcut comes from
// the menu table (app/MenuTable.h): a game picks the variants its menus use.
struct GameWindowConfig
{
    QString caption;  // "Potyola": the window is "Korimbo - Potyola"
    QSize clientSize; // the client area under the menu bar

    MenuItem gameMenu = Menus::kGame;
    MenuItem newGameItem = Menus::kNewGame;
    MenuItem leaveItem = Menus::kExitToMainMenu;
    // "Megállítás" and the Pause dialog "Korimbo - <caption> - Megállítás", for the games with a
    // running timer.
    bool pause = false;
    std::optional<MenuItem> optionsMenu = Menus::kOptions; // none: the game has no options
    MenuItem recordMenu = Menus::kRecord;                  // shown when `record` is given
    MenuItem aboutMenu = Menus::kAbout;
    // The best score, for the games that keep one: "&Rekord", the record dialogs, loading at the
    // first show and storing at the close.
    std::optional<RecordConfig> record;
};

// The main window every game of the pack builds on. It owns what the games share:
//  - the fixed client size, the window flags and the caption;
//  - the menu bar "&Játék" (new game, the game's own items, "Megállítás", the leave-to-main-menu
//    item), the game's own menus, "&Opciók", "&Rekord" and "&Névjegy";
//  - the Pause dialog over the timers the game registers;
//  - the first-show steps: the game's options read, the record loaded, the music applied;
//  - the close sequence, run once however the window closes: the timers stopped, the game's
//    options and the record stored, the main menu started with "novercheck";
//  - the game-on state, which enables "Megállítás".
//
// A game derives from it, hands its GameWindowConfig to the constructor, builds its board in
// client(), and implements the hooks below: newGame() always, the others as it needs them.
class TGameWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit TGameWindow(const GameWindowConfig &config, QWidget *parent = nullptr);
    ~TGameWindow() override;

    const GameWindowConfig &config() const { return m_config; }
    bool gameOn() const { return m_gameOn; }

    QAction *newGameItem() const { return m_newGameItem; }
    QAction *pauseItem() const { return m_pauseItem; }     // null without a pause
    QAction *leaveItem() const { return m_leaveItem; }
    QAction *optionsItem() const { return m_optionsItem; } // null without options
    QAction *recordItem() const { return m_recordItem; }   // null without a record
    QAction *aboutItem() const { return m_aboutItem; }
    TPause *pauseDialog() const { return m_pause; }        // null without a pause
    TShowRecord *recordDialog() const { return m_recordDialog; } // null without a record
    RecordModel *record() const { return m_record.get(); }       // null without a record

protected:
    // "Új játék".
    virtual void newGame() = 0;
    // First show, before the record is loaded: read the game's options.
    virtual void readOptions(const Settings &settings) { Q_UNUSED(settings); }
    // Close, before the record is stored: write the options the game keeps (most games write
    // all of them here; the board games write theirs when their options dialog closes).
    virtual void writeOptions(Settings &settings) { Q_UNUSED(settings); }
    // "&Opciók".
    virtual void showOptions() {}
    // The first step of the close sequence, before the timers stop: stop a search thread, let go
    // of a captured mouse, hide tool windows.
    virtual void aboutToClose() {}
    // The Pause dialog opened (true) or closed (false), after the registered timers stopped or
    // before they run again: for what the game holds besides its timers, such as a captured
    // mouse cursor.
    virtual void pauseChanged(bool paused) { Q_UNUSED(paused); }

    // The area under the menu bar where the game places its board and status bar.
    QWidget *client() const { return m_client; }
    Settings &settings() { return m_settings; }
    // Memory and the picture puzzle change their size with the board (and the window is centred
    // anew); the solitaire widens for one game type and leaves the window where it is.
    enum class Placement { Centre, KeepPlace };
    void setClientSize(const QSize &size, Placement placement = Placement::Centre);

    // A timer of the game: the Pause dialog stops it and starts it again as `resume` says, and
    // the close sequence stops it.
    void registerTimer(QTimer *timer, TPause::Resume resume = TPause::Resume::Always);
    // A game runs: "Megállítás" is enabled exactly while it does.
    void setGameOn(bool on);
    // Shows the Pause dialog while "Megállítás" is enabled.
    void pause();

    // An item of the "Játék" menu, placed after the items added before it and ahead of
    // "Megállítás" and the leave item.
    QAction *addGameItem(const MenuItem &item);
    void addGameSeparator();
    // A menu of the game's own, placed ahead of "&Opciók", "&Rekord" and "&Névjegy".
    QMenu *addGameMenu(const MenuItem &menu);

    // Game end: the new-record dialog opens when `score` beats the level's record. True when the
    // player gave a name and the score became the record.
    bool offerNewRecord(const QString &score, int level = 0);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void startUp();
    void closeDown();

    GameWindowConfig m_config;
    Settings m_settings;
    QWidget *m_client;
    QMenu *m_gameMenu = nullptr;
    QAction *m_newGameItem = nullptr;
    QAction *m_pauseItem = nullptr;
    QAction *m_leaveItem = nullptr;
    QAction *m_gameItemsEnd = nullptr; // the game's items go in front of this one
    QAction *m_optionsItem = nullptr;
    QAction *m_recordItem = nullptr;
    QAction *m_aboutItem = nullptr;
    QAction *m_firstStandardMenu = nullptr; // the game's menus go in front of this one
    TPause *m_pause = nullptr;
    std::unique_ptr<RecordModel> m_record;
    TShowRecord *m_recordDialog = nullptr;
    QList<QTimer *> m_timers;
    bool m_gameOn = false;
    bool m_started = false;
    bool m_closed = false;
};
