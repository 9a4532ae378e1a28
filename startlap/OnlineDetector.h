#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

// Tells whether the computer is on line: it has a network address other than the loopback
// address. Looked at once a second; every change is reported. Until the first look the state is
// unknown, which counts as off line.
class OnlineDetector : public QObject
{
    Q_OBJECT
public:
    enum class State { Unknown, Online, Offline };

    explicit OnlineDetector(QObject *parent = nullptr);
    State state() const { return m_state; }

    // The question asked each second. Tests answer it themselves: a test machine may have nothing
    // but the loopback address.
    void setProbe(std::function<bool()> probe) { m_probe = std::move(probe); }
    // Looks now instead of waiting for the next second.
    void poll();

    static bool hasNonLoopbackAddress();

signals:
    void stateChanged(OnlineDetector::State state);

private:
    QTimer m_timer;
    std::function<bool()> m_probe = &OnlineDetector::hasNonLoopbackAddress;
    State m_state = State::Unknown;
};
