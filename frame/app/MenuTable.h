#pragma once
#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

// The standard menu items of the pack's windows, with their shortcuts. A game whose menus differ
// names its own items; these are the ones the windows share.
struct MenuItem
{
    const char *text;
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
    QKeyCombination key = QKeyCombination(); // used when there is no standard key
    // An item without a key gets the empty sequence: QKeyCombination() is Qt::Key_unknown, a key
    // that unmapped keys of a keyboard do send, and such a sequence would answer them.
    QKeySequence shortcut() const
    {
        if (standard != QKeySequence::UnknownKey)
            return QKeySequence(standard);
        return key.key() == Qt::Key_unknown ? QKeySequence() : QKeySequence(key);
    }
};

namespace Menus {
// Menus on the menu bar. The games differ in whether they carry an accelerator letter.
// "Opciók", "Rekord" and "Névjegy" act at once, and a plain letter reaches them also in the middle
// of a game (a stray O would open a modal dialog while the ball keeps moving): they carry no
// shortcut unless the game's menu gives one, and such a game asks for it with withKey.
inline constexpr MenuItem kGame{"&Játék"};
inline constexpr MenuItem kGamePlain{"Játék"};
inline constexpr MenuItem kOptions{"&Opciók"};
inline constexpr MenuItem kOptionsPlain{"Opciók"};
inline constexpr MenuItem kRecord{"&Rekord"};
inline constexpr MenuItem kRecordPlain{"Rekord"};
inline constexpr MenuItem kAbout{"&Névjegy"};
inline constexpr MenuItem kAboutPlain{"Névjegy"};
// Their usual letters, where a menu gives them.
inline constexpr QKeyCombination kOptionsKey{Qt::Key_O};
inline constexpr QKeyCombination kRecordKey{Qt::Key_R};
inline constexpr QKeyCombination kAboutKey{Qt::Key_N};

// Menus of the games' own.
inline constexpr MenuItem kGameType{"Játék&típus"};
inline constexpr MenuItem kBoardSize{"&Tábla mérete"};

// Items of the "Játék" menu.
inline constexpr MenuItem kNewGame{"Új játék", QKeySequence::UnknownKey, QKeyCombination(Qt::CTRL | Qt::Key_N)};
inline constexpr MenuItem kNewDeal{"Új Játék", QKeySequence::UnknownKey, QKeyCombination(Qt::CTRL | Qt::Key_N)};
inline constexpr MenuItem kExitToMainMenu{"Kilépés a főmenübe", QKeySequence::UnknownKey, QKeyCombination(Qt::ALT | Qt::Key_X)};
inline constexpr MenuItem kMainMenu{"Főmenü", QKeySequence::UnknownKey, QKeyCombination(Qt::ALT | Qt::Key_X)};
inline constexpr MenuItem kExit{"Kilépés", QKeySequence::UnknownKey, QKeyCombination(Qt::ALT | Qt::Key_X)};
inline constexpr MenuItem kPause{"Megállítás", QKeySequence::UnknownKey, QKeyCombination(Qt::Key_P)};
inline constexpr MenuItem kEndGame{"Játék vége", QKeySequence::UnknownKey, QKeyCombination(Qt::CTRL | Qt::Key_E)};
inline constexpr MenuItem kCheck{"Ellenőrzés", QKeySequence::UnknownKey, QKeyCombination(Qt::Key_E)};
inline constexpr MenuItem kOpen{"Megnyitás", QKeySequence::UnknownKey, QKeyCombination(Qt::CTRL | Qt::Key_O)};
inline constexpr MenuItem kSave{"Mentés", QKeySequence::UnknownKey, QKeyCombination(Qt::CTRL | Qt::Key_S)};

// Board sizes of the memory game ("&Tábla mérete").
inline constexpr MenuItem kBoardSmall{"Kicsi", QKeySequence::UnknownKey, QKeyCombination(Qt::ALT | Qt::Key_1)};
inline constexpr MenuItem kBoardMedium{"Közepes", QKeySequence::UnknownKey, QKeyCombination(Qt::ALT | Qt::Key_2)};
inline constexpr MenuItem kBoardLarge{"Nagy", QKeySequence::UnknownKey, QKeyCombination(Qt::ALT | Qt::Key_3)};
inline constexpr MenuItem kBoardHuge{"Nagyon nagy", QKeySequence::UnknownKey, QKeyCombination(Qt::ALT | Qt::Key_4)};

// The same item with the given shortcut.
constexpr MenuItem withKey(MenuItem item, QKeyCombination key)
{
    item.standard = QKeySequence::UnknownKey;
    item.key = key;
    return item;
}

// Adds an item with its text and shortcut to a menu, or to a menu bar as an item that acts at
// once, and returns it.
QAction *add(QMenu *menu, const MenuItem &item);
QAction *add(QMenuBar *bar, const MenuItem &item);
} // namespace Menus
