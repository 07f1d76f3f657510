#include "Vtl15CctTcpSocketSettingsTracker.h"

#include <QtCore/QMutexLocker>

namespace Vtl15 {

namespace {

using Tracker = Vtl15CctTcpSocketSettingsTracker;

} // namespace

const Vtl15CmgMap<Tracker::Timeout, unsigned int>& Tracker::defaultTimeouts()
{
    static const Vtl15CmgMap<Timeout, unsigned int> table = Vtl15CmgMap<Timeout, unsigned int>()
        << qMakePair(Timeout_Connect, 5000u) << qMakePair(Timeout_Disconnect, 5000u)
        << qMakePair(Timeout_AfterDisconnect, 2000u) << qMakePair(Timeout_Answer, 10000u)
        << qMakePair(Timeout_ReconnectWindow, 120000u) << qMakePair(Timeout_ReconnectAttempt, 5000u)
        << qMakePair(Timeout_ReconnectStep, 500u);
    return table;
}

const Vtl15CmgMap<Tracker::Retry, unsigned int>& Tracker::defaultRetries()
{
    static const Vtl15CmgMap<Retry, unsigned int> table = Vtl15CmgMap<Retry, unsigned int>()
        << qMakePair(Retry_InvalidCrc, 2u) << qMakePair(Retry_TimedOut, 2u);
    return table;
}

Tracker::Vtl15CctTcpSocketSettingsTracker()
    : m_timeouts(defaultTimeouts())
    , m_retries(defaultRetries())
{
}

unsigned int Tracker::timeout(Timeout key) const
{
    QMutexLocker locker(&m_mutex);
    return m_timeouts.value(key, 0u);
}

unsigned int Tracker::retries(Retry key) const
{
    QMutexLocker locker(&m_mutex);
    return m_retries.value(key, 1u);
}

void Tracker::setTimeout(Timeout key, unsigned int milliseconds)
{
    QMutexLocker locker(&m_mutex);
    m_timeouts.insert(key, milliseconds);
}

void Tracker::setRetries(Retry key, unsigned int count)
{
    QMutexLocker locker(&m_mutex);
    m_retries.insert(key, count);
}

void Tracker::restoreDefaults()
{
    QMutexLocker locker(&m_mutex);
    m_timeouts = defaultTimeouts();
    m_retries = defaultRetries();
}

} // namespace Vtl15
