/*
 * Sets the application-wide look and provides window placement helpers. initKorimboApplication
 * installs the Fusion style, a silver palette, the pack font, the settings error reporter and the
 * Hungarian Qt translation. The placement helpers size a window by its client area and centre it
 * on the screen or on its owner. colorFromInt and colorToInt convert between 0x00BBGGRR integers
 * and QColor, reading system colours from the palette installed here.
 */
#include "app/WindowLook.h"

#include "app/KorimboApplication.h"
#include "dialogs/MessageBoxes.h"
#include "app/Settings.h"
#include "core/ColorValues.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

QFont korimboFont(bool bold)
{
    QFont font;
    // Families are tried in order, so the first installed one is used and sans-serif is the last
    // fallback.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    // 8 points at the desktop's usual 96 dots per inch.
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

void initKorimboApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Korimbo"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Starting from the style's standard palette keeps every role not set below at its Fusion
    // value.
    QPalette pal = QApplication::style()->standardPalette();
    const QColor silver(0xC0, 0xC0, 0xC0);
    pal.setColor(QPalette::Window, silver);
    pal.setColor(QPalette::Button, silver);
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    // Setting a colour without a group sets every group, so only the disabled group is overridden
    // to grey here; active and inactive text stays black.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    QApplication::setPalette(pal);
    QApplication::setFont(korimboFont());
    // activeWindow() may be null when no window of the application is active, so the error box may
    // have no parent.
    Settings::setErrorReporter([](const QString &message) { Msg::error(QApplication::activeWindow(), message); });
    installQtHungarian(app);
}

void centreOnDesktop(QWidget *window)
{
    // A window not yet on a screen falls back to the primary screen; with no screen at all the
    // window is left where it is.
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QSize frame = window->frameSize();
    // Before the first show the frame size is not yet known, so the widget's own size is centred
    // instead.
    if (!window->isVisible() || frame.isEmpty())
        frame = window->size();
    // On an available area of 1920x1040 at the origin, QRect::center is (959, 519), so a 400x300
    // window moves to (759, 369).
    window->move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

void centreOnOwner(QWidget *dialog)
{
    QWidget *owner = dialog->parentWidget();
    if (!owner || !owner->isVisible()) {
        centreOnDesktop(dialog);
        return;
    }
    // move() places the frame's corner: the dialog's frame, not its client area, is what is
    // centred on the owner's frame (before the first show the frame is the dialog itself).
    const QRect frame = dialog->frameGeometry();
    // frame.center() - frame.topLeft() is the half-size offset, so subtracting it from the owner's
    // centre gives the corner that makes both centres meet.
    dialog->move(owner->frameGeometry().center() - (frame.center() - frame.topLeft()));
}

void fixWindowSize(QWidget *window, int clientWidth, int clientHeight)
{
    int height = clientHeight;
    // Only a QMainWindow's menu widget adds height; any other widget is fixed to exactly the
    // client size.
    if (auto *main = qobject_cast<QMainWindow *>(window); main && main->menuWidget())
        height += main->menuWidget()->sizeHint().height();
    window->setFixedSize(clientWidth, height);
    // Autofill paints the palette's window colour behind the client area.
    window->setAutoFillBackground(true);
}

void setupFixedWindow(QWidget *window, int clientWidth, int clientHeight)
{
    fixWindowSize(window, clientWidth, clientHeight);
    centreOnDesktop(window);
}

QString korimboCaption(const QString &game, const QString &dialog)
{
    QString caption = QStringLiteral("Korimbo - ") + game;
    if (!dialog.isEmpty())
        caption += QStringLiteral(" - ") + dialog;
    return caption;
}

namespace {
// Maps the low byte of a system colour to a palette role. Indices without a case, such as 15
// (button face), fall to Button.
QPalette::ColorRole roleOf(int index)
{
    switch (index) {
    case 5: return QPalette::Base;          // window
    case 8: return QPalette::Text;          // window text
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 18: return QPalette::ButtonText;
    case 19: return QPalette::Midlight;     // inactive caption text
    case 16: return QPalette::Dark;         // button shadow
    case 20: return QPalette::Light;        // button highlight
    case 21: return QPalette::Shadow;
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    default: return QPalette::Button;       // button face and everything else
    }
}
} // namespace

QColor colorFromInt(int value)
{
    // A negative value carries the 0xFF000000 flag, so only its low byte picks the role. For
    // example, KColor::Window (index 5) gives the palette's Base colour.
    if (value < 0)
        return QApplication::palette().color(roleOf(value & 0xFF));
    // Red sits in the low byte and blue in bits 16-23, so 0x0000FF gives pure red.
    return QColor(KColor::red(value), KColor::green(value), KColor::blue(value));
}

int colorToInt(const QColor &color)
{
    // Alpha is dropped, and a system colour is returned as its current RGB value, never as a
    // negative index.
    return KColor::rgb(color.red(), color.green(), color.blue());
}
