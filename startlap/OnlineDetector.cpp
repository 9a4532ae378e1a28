/*
 * A one-second timer, started in the constructor, calls poll. poll asks the probe, maps the answer
 * to Online or Offline, and emits stateChanged only when that state differs from the last one.
 */
#include "OnlineDetector.h"

#include <QNetworkInterface>

OnlineDetector::OnlineDetector(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &OnlineDetector::poll);
    m_timer.start();
}

void OnlineDetector::poll()
{
    const State now = m_probe() ? State::Online : State::Offline;
    // m_state starts as Unknown, so the first poll always emits.
    if (now == m_state)
        return;
    m_state = now;
    emit stateChanged(now);
}

bool OnlineDetector::hasNonLoopbackAddress()
{
    for (const QNetworkInterface &nic : QNetworkInterface::allInterfaces()) {
        const auto flags = nic.flags();
        // Interfaces that are down, not running or loopback are skipped.
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : nic.addressEntries()) {
            const QHostAddress ip = entry.ip();
            // An address counts only if it is not loopback, null or link-local.
            if (!ip.isLoopback() && !ip.isNull() && !ip.isLinkLocal())
                return true;
        }
    }
    return false;
}
