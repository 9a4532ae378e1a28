#pragma once
#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

// Plays the player's part in the modal windows a test opens. While it lives it looks at the
// active modal window every few milliseconds; the first prepared answer that fits that window is
// used up on it. A modal window no answer fits is closed the way Esc closes it and counted in
// `unexpected`; one that is still open after the timeout fails the test and is closed, so a test
// never hangs on a dialog.
//
//     ModalDriver player;
//     player.answer("&Igen");                                        // the next message box
//     player.whenTitle("Korimbo - Potyola - Új Rekord", ModalDriver::type("Bence"));
//     player.when<TOptions>([](TOptions *o) { o->accept(); });
//     window.ExitItem->trigger();
//     EXPECT_EQ(player.titles(), QStringList{"Korimbo - Potyola - Új Rekord"});
class ModalDriver : public QObject
{
    Q_OBJECT
public:
    using Match = std::function<bool(QWidget *)>;
    using Act = std::function<void(QWidget *)>;

    // What the driver saw each time it acted on a modal window.
    struct Seen
    {
        QString title;
        QString text;                     // a message box's text
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString editText;                 // the text of the window's first edit box, if it has one
        QString className;
        bool answered = false;            // a prepared answer was used on it
    };

    explicit ModalDriver(int timeoutMs = 10000);
    ~ModalDriver() override;

    // The next modal window that `match` accepts gets `act`.
    void when(Match match, Act act);
    void whenTitle(const QString &title, Act act);
    template <class T>
    void when(std::function<void(T *)> act)
    {
        when([](QWidget *w) { return qobject_cast<T *>(w) != nullptr; },
             [act](QWidget *w) { act(qobject_cast<T *>(w)); });
    }
    template <class T>
    void when(Act act)
    {
        when([](QWidget *w) { return qobject_cast<T *>(w) != nullptr; }, std::move(act));
    }
    // The next message box gets the button with this text clicked.
    void answer(const QString &buttonText) { when<QMessageBox>(click(buttonText)); }

    // Ready-made actions.
    // Clicks the window's button with this text (its Esc answer when there is none).
    static Act click(const QString &buttonText);
    // Replaces the text of the window's first edit box by `text`, typed, then presses `key`.
    static Act type(const QString &text, Qt::Key key = Qt::Key_Return);
    static Act pressKey(Qt::Key key);
    static Act reject();
    static Act accept();

    // Lets the event loop run until every prepared answer is used up; false at the timeout.
    bool waitUntilDone(int timeoutMs = 5000);
    int pending() const { return int(m_handlers.size()); }

    QList<Seen> seen;
    int unexpected = 0; // modal windows closed for want of an answer
    QStringList titles() const;
    QList<Seen> messages() const;     // the message boxes seen
    QStringList messageTexts() const; // their texts
    QStringList editTexts() const;    // the edit box texts of the windows that had one

private:
    struct Handler
    {
        Match match;
        Act act;
    };
    void poll();
    void schedule();
    static void closeAsEscWould(QWidget *w);

    QList<Handler> m_handlers;
    QList<QPointer<QWidget>> m_acting; // windows an action is running on (it may open another)
    QPointer<QWidget> m_current;
    QElapsedTimer m_currentSince;
    int m_timeoutMs;
    bool m_stopped = false;
};
