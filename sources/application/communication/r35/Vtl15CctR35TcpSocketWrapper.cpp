#include "Vtl15CctR35TcpSocketWrapper.h"

#include "R35DriversLogging.h"
#include "Vtl15CctR35TcpSocket.h"
#include "Vtl15CctR35TcpSocketBatch.h"
#include "Vtl15CmgVersion.h"

#include <QtCore/QDebug>
#include <QtCore/QMutexLocker>

#include <algorithm>

namespace Vtl15 {

namespace {

// "1.02" is below "1.10"; an unreadable text sorts as equal and is placed after its equals.
bool versionBefore(const QString& a, const QString& b)
{
    return Vtl15CmgVersion::compareTexts(a, b) < 0;
}

} // namespace

Vtl15CctR35TcpSocketWrapper::Vtl15CctR35TcpSocketWrapper(const QString& moduleName, QObject* parent)
    : Vtl15Ict(moduleName, parent)
{
    addTransfer(QStringLiteral("0.00"), std::make_unique<Vtl15CctR35TcpSocket>(moduleName));
    addTransfer(QStringLiteral("1.02"), std::make_unique<Vtl15CctR35TcpSocketBatch>(moduleName));
}

Vtl15CctR35TcpSocketWrapper::~Vtl15CctR35TcpSocketWrapper() = default;

void Vtl15CctR35TcpSocketWrapper::addTransfer(const QString& version,
                                              std::unique_ptr<Vtl15IctSocket> transport)
{
    if (version.isEmpty()) {
        qWarning() << "Firmware version is NULL";
        return;
    }
    if (!transport) {
        qWarning() << "Transfer for firmware version" << version << "is NULL";
        return;
    }
    const auto same = [&version](const auto& entry) {
        return Vtl15CmgVersion::compareTexts(entry.first, version) == 0;
    };
    const auto existing = std::find_if(m_transfers.begin(), m_transfers.end(), same);
    if (existing != m_transfers.end()) {
        qCDebug(lcCommunicationR35) << "Removing existing transfer for firmware version" << version;
        setCurrent(nullptr);
        m_transfers.erase(existing);
    }

    Vtl15IctSocket* added = transport.get();
    connect(
        added, &Vtl15Ict::signalScanningProgress, this,
        [this](float progress, Vtl15::Vtl15Ict*) { emit signalScanningProgress(progress, this); },
        Qt::DirectConnection);
    connect(
        added, &Vtl15Ict::signalFound, this,
        [this](const Vtl15::Vtl15Imd analyzer, Vtl15::Vtl15Ict*) {
            emit signalFound(analyzer, this);
        },
        Qt::DirectConnection);
    connect(
        added, &Vtl15Ict::signalEstablishmentProgress, this,
        [this](const Vtl15::Vtl15Ict*, float progress) {
            emit signalEstablishmentProgress(this, progress);
        },
        Qt::DirectConnection);

    const auto position = std::upper_bound(
        m_transfers.begin(), m_transfers.end(), version,
        [](const QString& key, const auto& entry) { return versionBefore(key, entry.first); });
    m_transfers.emplace(position, version, std::move(transport));
}

Vtl15IctSocket* Vtl15CctR35TcpSocketWrapper::transfer(const QString& version) const
{
    for (const auto& entry : m_transfers) {
        if (Vtl15CmgVersion::compareTexts(entry.first, version) == 0)
            return entry.second.get();
    }
    return nullptr;
}

Vtl15IctSocket* Vtl15CctR35TcpSocketWrapper::currentTransfer() const
{
    QMutexLocker locker(&m_currentLock);
    return m_current.data();
}

void Vtl15CctR35TcpSocketWrapper::setCurrent(Vtl15IctSocket* transport)
{
    QMutexLocker locker(&m_currentLock);
    m_current = transport;
}

Vtl15IctSocket* Vtl15CctR35TcpSocketWrapper::newest() const
{
    return m_transfers.empty() ? nullptr : m_transfers.back().second.get();
}

Vtl15IctSocket* Vtl15CctR35TcpSocketWrapper::forFirmware(const QString& firmware) const
{
    Vtl15IctSocket* chosen = nullptr;
    for (const auto& entry : m_transfers) {
        bool ok = false;
        const int order = Vtl15CmgVersion::compareTexts(entry.first, firmware, &ok);
        if (ok && order <= 0)
            chosen = entry.second.get();
    }
    return chosen;
}

const Vtl15ImtcCapabilities* Vtl15CctR35TcpSocketWrapper::capabilities() const
{
    Vtl15IctSocket* current = currentTransfer();
    return current ? current->capabilities() : &m_defaultCapabilities;
}

void Vtl15CctR35TcpSocketWrapper::requestTerminate()
{
    if (Vtl15IctSocket* current = currentTransfer())
        current->requestTerminate();
}

bool Vtl15CctR35TcpSocketWrapper::closeIfLost()
{
    Vtl15IctSocket* current = currentTransfer();
    return current && current->closeIfLost();
}

Status Vtl15CctR35TcpSocketWrapper::processTelegram(Vtl15Itg* telegram, bool retry)
{
    Vtl15IctSocket* current = currentTransfer();
    return current ? current->processTelegram(telegram, retry) : Status_NoResources;
}

bool Vtl15CctR35TcpSocketWrapper::accepts(const Vtl15Imd& descriptor) const
{
    Vtl15IctSocket* current = currentTransfer();
    return current && current->accepts(descriptor);
}

Vtl15IctTaskSpooler* Vtl15CctR35TcpSocketWrapper::taskSpooler() const
{
    Vtl15IctSocket* current = currentTransfer();
    return current ? current->taskSpooler() : nullptr;
}

Vtl15Icp* Vtl15CctR35TcpSocketWrapper::uploadHandler() const
{
    Vtl15IctSocket* current = currentTransfer();
    return current ? current->uploadHandler() : nullptr;
}

std::vector<std::unique_ptr<Vtl15Imd>> Vtl15CctR35TcpSocketWrapper::deviceList()
{
    Vtl15IctSocket* scanning = newest();
    setCurrent(scanning);
    if (!scanning)
        return {};
    std::vector<std::unique_ptr<Vtl15Imd>> found = scanning->analyzers();
    m_found = scanning->foundDevices();
    return found;
}

Status Vtl15CctR35TcpSocketWrapper::openDevice(Vtl15Imd& descriptor, const QVariant& options)
{
    Vtl15IctSocket* opening = forFirmware(descriptor.firmware());
    if (!opening) {
        qWarning() << "No TCP transfer for firmware" << descriptor.firmware()
                   << "Status:" << statusToString(Status_NoResources);
        return Status_NoResources;
    }
    setCurrent(opening);
    // The analyzer was found by the newest transport's scan.
    opening->setFoundDevices(m_found);
    return opening->open(descriptor, options);
}

Status Vtl15CctR35TcpSocketWrapper::closeDevice(bool abort)
{
    Vtl15IctSocket* current = currentTransfer();
    return current ? current->close(abort) : Status_NoResources;
}

} // namespace Vtl15
