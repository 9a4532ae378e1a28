#pragma once
#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

// The standard menu items of the pack's windows, with their usual shortcuts. A game whose menus
// differ names its own items; these are the ones the windows share.
struct MenuItem
{
    const char *text;
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
    QKeyCombination key = QKeyCombination(); // used when there is no standard key
    QKeySequence shortcut() const
    {
        return standard != QKeySequence::UnknownKey ? QKeySequence(standard) : QKeySequence(key);
    }
};

namespace Menus {
inline constexpr MenuItem kGame{"&Játék"};
inline constexpr MenuItem kNewGame{"Új játék", QKeySequence::UnknownKey, QKeyCombination(Qt::CTRL | Qt::Key_N)};
inline constexpr MenuItem kExitToMainMenu{"Kilépés a főmenübe", QKeySequence::UnknownKey, QKeyCombination(Qt::ALT | Qt::Key_X)};
inline constexpr MenuItem kMainMenu{"Főmenü", QKeySequence::UnknownKey, QKeyCombination(Qt::ALT | Qt::Key_X)};
inline constexpr MenuItem kExit{"Kilépés", QKeySequence::UnknownKey, QKeyCombination(Qt::ALT | Qt::Key_X)};
inline constexpr MenuItem kOptions{"&Opciók"};
inline constexpr MenuItem kRecord{"&Rekord"};
inline constexpr MenuItem kAbout{"&Névjegy"};
inline constexpr MenuItem kPause{"Megállítás", QKeySequence::UnknownKey, QKeyCombination(Qt::Key_P)};

// Adds an item with its text and shortcut to a menu (or, for a menu bar, as an item that acts
// at once) and returns it.
QAction *add(QMenu *menu, const MenuItem &item);
QAction *add(QMenuBar *bar, const MenuItem &item, QKeySequence key = QKeySequence());
} // namespace Menus
