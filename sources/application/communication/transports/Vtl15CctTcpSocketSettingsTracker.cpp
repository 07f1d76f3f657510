#include "Vtl15CctTcpSocketSettingsTracker.h"

#include "Vtl15CsxmsSocketAddressList.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutexLocker>
#include <QtCore/QStandardPaths>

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

Tracker::Vtl15CctTcpSocketSettingsTracker(const QString& listFolder)
    : m_listFolder(listFolder)
    , m_timeouts(defaultTimeouts())
    , m_retries(defaultRetries())
{
    reload();
}

QString Tracker::settingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QStringList Tracker::addressFiles() const
{
    // The list is the user's settings file: read from where the program keeps its settings, never
    // from whatever folder the process happened to be started in, where anybody could leave a
    // list that sends the links elsewhere.
    // The folder is asked at every reload, so a tracker made before the application named itself
    // still finds the settings folder; without one there is no user list.
    QStringList files;
    const QString folder = m_listFolder.isEmpty() ? settingsFolder() : m_listFolder;
    if (!folder.isEmpty())
        files << QDir(folder).filePath(QStringLiteral("sockets.xml"));
    files << QStringLiteral(":/Vtl15IctSocket_Addresses.xml");
    return files;
}

int Tracker::addressCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_addresses.size();
}

Vtl15CmsSocketAddress Tracker::address(int index) const
{
    QMutexLocker locker(&m_mutex);
    return index >= 0 && index < m_addresses.size() ? m_addresses.at(index)
                                                    : Vtl15CmsSocketAddress();
}

void Tracker::reload()
{
    QList<Vtl15CmsSocketAddress> addresses;
    for (const QString& path : addressFiles()) {
        if (!QFileInfo::exists(path))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            qWarning() << "unable to open file:" << path << "error:" << file.errorString();
            continue;
        }
        QList<Vtl15CmsSocketAddress> read;
        Vtl15CsxmsSocketAddressList(&read).deserialize(file.readAll());
        for (const Vtl15CmsSocketAddress& address : read)
            addTo(addresses, address);
    }
    {
        QMutexLocker locker(&m_mutex);
        m_addresses = addresses;
    }
    // A reload starts the links over from the production waits and counts, whatever a caller
    // set since.
    resetTimeouts();
    resetRetries();
}

bool Tracker::addTo(QList<Vtl15CmsSocketAddress>& addresses, const Vtl15CmsSocketAddress& address)
{
    if (!address.isValid()) {
        qWarning().noquote() << "Socket address" << address.toString() << "is not valid...";
        return false;
    }
    if (addresses.contains(address)) {
        qWarning().noquote() << "Socket address" << address.toString() << "already added...";
        return false;
    }
    addresses.append(address);
    return true;
}

bool Tracker::addAddress(const Vtl15CmsSocketAddress& address)
{
    QMutexLocker locker(&m_mutex);
    return addTo(m_addresses, address);
}

bool Tracker::containsAddress(const Vtl15CmsSocketAddress& address) const
{
    QMutexLocker locker(&m_mutex);
    return m_addresses.contains(address);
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

void Tracker::resetTimeouts()
{
    QMutexLocker locker(&m_mutex);
    m_timeouts = defaultTimeouts();
}

void Tracker::resetRetries()
{
    QMutexLocker locker(&m_mutex);
    m_retries = defaultRetries();
}

void Tracker::restoreDefaults()
{
    resetTimeouts();
    resetRetries();
}

} // namespace Vtl15
