// Every game window's menu bar against one table: the menus in order, each menu's items in
// order, separators, submenus, check marks and every shortcut. The frame builds the standard
// menus for all games, so a change there shows up here for each game it touches.
//
// A window's menus are written as an outline, one line per item:
//     &Játék                  a menu on the bar (its items follow, indented)
//       Új játék | Ctrl+N     an item and its shortcut
//       -                     a separator
//       [x] Kicsi | Alt+1     a checkable item, checked ("[ ]" when not)
//     &Opciók | O             an item right on the bar, acting at once
// An item without a shortcut has no "|"; a key sequence that names no key (Qt::Key_unknown, which
// unmapped keys send) shows as "(ismeretlen billentyű)". Hidden items are marked "(rejtett)".
#include "BlockMainForm.h"
#include "BrikettMainForm.h"
#include "CheckersMainForm.h"
#include "ChessMainForm.h"
#include "DeckFixture.h"
#include "GoMokuMainForm.h"
#include "HaromsorMainForm.h"
#include "MemoryMainForm.h"
#include "ModalDriver.h"
#include "MozaikaMainForm.h"
#include "PotyolaMainForm.h"
#include "PuzzleMainForm.h"
#include "ReversiMainForm.h"
#include "SnakeMainForm.h"
#include "SolitaireMainForm.h"
#include "SudokuMainForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace {

struct GameMenus
{
    const char *game;
    std::function<std::unique_ptr<QMainWindow>()> open;
    const char *outline;
};

void PrintTo(const GameMenus &menus, std::ostream *os)
{
    *os << menus.game;
}

template<class Window>
std::unique_ptr<QMainWindow> make()
{
    return std::make_unique<Window>();
}

// One block per game, in the order of the games' own descriptions.
const GameMenus kGames[] = {
    {"potyola", make<TPotyolaMain>, R"(
&Játék
  Új játék | Ctrl+N
  Megállítás | P
  Kilépés a főmenübe | Alt+X
&Opciók | O
&Rekord | R
&Névjegy | N
)"},
    {"brikett", make<TBrikettMain>, R"(
Játék
  Új játék | Ctrl+N
  Játék vége | Ctrl+E
  Megállítás | P
  Főmenü | Alt+X
Opciók
Rekord
Névjegy
)"},
    {"snake", make<TSnakeMain>, R"(
Játék
  Új játék | Ctrl+N
  Játék vége | Ctrl+E
  Megállítás | P
  Kilépés a főmenübe | Alt+X
Opciók | O
Rekord | R
Névjegy | N
)"},
    {"block", make<TBlockMain>, R"(
Játék
  Új játék | Ctrl+N
  Megállítás | P
  Kilépés a főmenübe | Alt+X
Opciók | O
Rekord | R
Névjegy | N
)"},
    {"sudoku", make<TSudokuMain>, R"(
&Játék
  Új játék | Ctrl+N
  Ellenőrzés | E
  Játék vége | Ctrl+E
  Főmenü | Alt+X
&Opciók | O
&Rekord
&Névjegy | N
)"},
    {"puzzle", make<TPuzzleMain>, R"(
&Játék
  Új játék | Ctrl+N
  Megállítás | P
  Kilépés a főmenübe | Alt+X
&Opciók | O
&Rekord | R
&Névjegy | N
)"},
    {"solitaire", make<TSolitaireMain>, R"(
&Játék
  Új Játék | Ctrl+N
  Kilépés a főmenübe | Alt+X
Játék&típus
  Canfield
  Four Seasons
  Klondike - Egy körös
  Klondike - Végtelen körös
  Streets
  Yukon
&Opciók | O
&Névjegy | N
)"},
    {"mozaika", make<TMozaikaMain>, R"(
&Játék
  Új játék | Ctrl+N
  Kilépés a főmenübe | Alt+X
&Opciók | O
&Névjegy
)"},
    {"memory", make<TMemoryMain>, R"(
&Játék
  Új játék | Ctrl+N
  Játék vége | Ctrl+E
  Kilépés a főmenübe | Alt+X
&Tábla mérete
  [x] Kicsi | Alt+1
  [ ] Közepes | Alt+2
  [ ] Nagy | Alt+3
  [ ] Nagyon nagy | Alt+4
&Névjegy
)"},
    {"chess", make<TChessMain>, R"(
&Játék
  Új játék | Ctrl+N
  Megnyitás | Ctrl+O
  Mentés | Ctrl+S
  -
  Kilépés a főmenübe | Alt+X
&Opciók | O
&Névjegy | N
)"},
    {"checkers", make<TCheckersMain>, R"(
&Játék
  Új játék | Ctrl+N
  Megnyitás | Ctrl+O
  Mentés | Ctrl+S
  -
  Főmenü | Alt+X
&Opciók
&Névjegy
)"},
    {"reversi", make<TReversiMain>, R"(
&Játék
  Új játék | Ctrl+N
  Megnyitás | Ctrl+O
  Mentés | Ctrl+S
  -
  Kilépés a főmenübe | Alt+X
&Opciók
&Névjegy
)"},
    {"gomoku", make<TGoMokuMain>, R"(
&Játék
  Új játék | Ctrl+N
  Megnyitás | Ctrl+O
  Mentés | Ctrl+S
  -
  Kilépés a főmenübe | Alt+X
&Opciók | O
&Névjegy | N
)"},
    {"haromsor", make<THaromsorMain>, R"(
&Játék
  Új játék | Ctrl+N
  -
  Kilépés a főmenübe | Alt+X
&Opciók
&Névjegy
)"},
};

void walk(const QList<QAction *> &actions, const QString &indent, QString &out)
{
    for (QAction *a : actions) {
        QString line = indent;
        if (a->isSeparator()) {
            line += QLatin1Char('-');
        } else {
            if (a->isCheckable())
                line += a->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ");
            line += a->text();
            QStringList keys;
            for (const QKeySequence &key : a->shortcuts()) {
                if (key.isEmpty())
                    continue;
                const QString text = key.toString(QKeySequence::PortableText);
                keys << (text.isEmpty() ? QStringLiteral("(ismeretlen billentyű)") : text);
            }
            if (!keys.isEmpty())
                line += QStringLiteral(" | ") + keys.join(QStringLiteral(", "));
        }
        if (!a->isVisible())
            line += QStringLiteral(" (rejtett)");
        out += line + QLatin1Char('\n');
        if (a->menu())
            walk(a->menu()->actions(), indent + QStringLiteral("  "), out);
    }
}

QString outline(const QMainWindow &window)
{
    QString out = QStringLiteral("\n");
    walk(window.menuBar()->actions(), QString(), out);
    return out;
}

// Every action of the window that answers a key, by key: two actions on one key make the key
// ambiguous, and then neither acts.
std::multimap<QString, QString> keyOwners(const QMainWindow &window)
{
    std::multimap<QString, QString> owners;
    std::function<void(const QList<QAction *> &)> visit = [&](const QList<QAction *> &actions) {
        for (QAction *a : actions) {
            for (const QKeySequence &key : a->shortcuts())
                if (!key.isEmpty())
                    owners.emplace(key.toString(QKeySequence::PortableText), a->text());
            if (a->menu())
                visit(a->menu()->actions());
        }
    };
    visit(window.menuBar()->actions());
    return owners;
}

class GameWindowMenus : public ::testing::TestWithParam<GameMenus>
{
protected:
    // Every window finds what it needs to start in the folder: a stand-in main menu to return
    // to, the solitaire's card decks, the picture puzzle's pictures folder, and a temporary
    // folder of its own.
    CardsetsProgramFolder folder;
    ModalDriver dialogs; // a window that could not start would say so in a dialog: it fails the test

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(folder.placeStandIn(QStringLiteral("startlap")));
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("images")));
        folder.redirectTempFolder();
    }
};

TEST_P(GameWindowMenus, MenuBarIsTheGamesOwn)
{
    const GameMenus &game = GetParam();
    std::unique_ptr<QMainWindow> window = game.open();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // What the first show adds (the solitaire's card table, the memory board) is in place.
    QTest::qWait(50);

    // As UTF-8 text, so that a failure prints the two outlines and their difference.
    EXPECT_EQ(outline(*window).toStdString(), std::string(game.outline));

    const auto owners = keyOwners(*window);
    for (auto it = owners.begin(); it != owners.end(); it = owners.upper_bound(it->first))
        EXPECT_EQ(owners.count(it->first), 1u) << "several items answer " << it->first.toStdString();
    EXPECT_EQ(dialogs.titles(), QStringList()) << "the window did not start cleanly";
}

INSTANTIATE_TEST_SUITE_P(AllGames, GameWindowMenus, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<GameMenus> &info) { return std::string(info.param.game); });

} // namespace
