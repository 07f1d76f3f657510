#include "Vtl15IctSocket.h"

#include "TcpEndpoint.h"
#include "TransportsLogging.h"
#include "Vtl15CctTcpSocketSettingsTracker.h"
#include "Vtl15IcgNetworkUnits.h"
#include "Vtl15IctSerialUsb.h"
#include "Vtl15ImtcCapabilities.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

Vtl15IctSocket::Vtl15IctSocket(const QString& name, QObject* parent)
    : Vtl15Ict(name, parent)
{
}

Vtl15IctSocket::~Vtl15IctSocket() = default;

const Vtl15CmgMap<int, float>& Vtl15IctSocket::stageWeights()
{
    static const Vtl15CmgMap<int, float> weights = Vtl15CmgMap<int, float>()
        << qMakePair(int(Stage_Medium), 0.4f) << qMakePair(int(Stage_Session), 0.4f)
        << qMakePair(int(Stage_Identity), 0.2f);
    return weights;
}

void Vtl15IctSocket::establishmentProgress(int stage, float progress)
{
    const Vtl15CmgMap<int, float>& weights = stageWeights();
    if (!weights.contains(stage)) {
        qWarning() << "Invalid stage identifier: " << stage;
        return;
    }
    float total = 0.0f;
    {
        QMutexLocker locker(&m_progressLock);
        m_stageProgress.insert(stage, progress);
        for (auto it = weights.cbegin(); it != weights.cend(); ++it)
            total += it.value() * m_stageProgress.value(it.key(), 0.0f);
    }
    emit signalEstablishmentProgress(this, total);
}

Vtl15CmsSocketAddress Vtl15IctSocket::addressOf(const Vtl15CmgAnalyzerUnit& unit,
                                                Vtl15Imd::Medium medium)
{
    const TcpEndpoint endpoint = TcpEndpoint::forAnalyzer(medium, unit.additionalInfo());
    if (!endpoint.isValid())
        return Vtl15CmsSocketAddress();
    return Vtl15CmsSocketAddress(QHostAddress(endpoint.host()), endpoint.port());
}

Vtl15ImdSocket Vtl15IctSocket::current() const
{
    return m_current;
}

Vtl15CmsSocketAddress Vtl15IctSocket::currentAddress() const
{
    return m_address;
}

QList<Vtl15ImdSocket> Vtl15IctSocket::foundDevices() const
{
    return m_devices.all();
}

void Vtl15IctSocket::setFoundDevices(const QList<Vtl15ImdSocket>& devices)
{
    m_devices.assign(devices);
}

bool Vtl15IctSocket::isMediumScanned(Vtl15Imd::Medium medium) const
{
    const Vtl15IcgNetworkUnits* units = Vtl15IcgNetworkUnits::installed();
    return units && units->isMediumScanned(medium);
}

QList<Vtl15CmgAnalyzerUnit> Vtl15IctSocket::registeredUnitsOfModel() const
{
    QList<Vtl15CmgAnalyzerUnit> result;
    const Vtl15IcgNetworkUnits* units = Vtl15IcgNetworkUnits::installed();
    if (!units)
        return result;
    const QString filter = units->connectionFilter();
    const QList<Vtl15CmgAnalyzerUnit> registered = units->registeredUnits();
    for (const Vtl15CmgAnalyzerUnit& unit : registered) {
        if (!filter.isEmpty() && unit.medium().serial() != filter)
            continue;
        if (unit.medium().module() != name())
            continue;
        result.append(unit);
    }
    return result;
}

bool Vtl15IctSocket::isRegisteredAt(const QString& serial, const Vtl15CmsSocketAddress& address,
                                    Vtl15Imd::Medium medium) const
{
    const bool listed = Vtl15CctTcpSocketSettingsTracker::instance()->containsAddress(address);
    for (const Vtl15CmgAnalyzerUnit& unit : registeredUnitsOfModel()) {
        if (unit.medium().serial() == serial && (listed || addressOf(unit, medium) == address))
            return true;
    }
    return false;
}

std::vector<std::unique_ptr<Vtl15Imd>> Vtl15IctSocket::deviceList()
{
    m_current.clear();
    m_devices.clear();
    std::vector<std::unique_ptr<Vtl15Imd>> result;

    const Vtl15Imd::Medium medium = capabilities()->medium();
    if (medium != Vtl15Imd::Medium_GSM && medium != Vtl15Imd::Medium_WiFi) {
        qWarning() << "Incompatible medium type:" << Vtl15Imd::mediumName(medium);
        emit signalScanningProgress(1.0f, this);
        return result;
    }
    const Vtl15IcgNetworkUnits* units = Vtl15IcgNetworkUnits::installed();
    if (!units || !isMediumScanned(medium)) {
        emit signalScanningProgress(1.0f, this);
        return result;
    }

    QList<Vtl15CmsSocketAddress> addresses;
    const QList<Vtl15CmgAnalyzerUnit> registered = registeredUnitsOfModel();
    for (const Vtl15CmgAnalyzerUnit& unit : registered) {
        const Vtl15CmsSocketAddress address = addressOf(unit, medium);
        if (address.isValid() && !addresses.contains(address))
            addresses.append(address);
    }
    // The user's list is looked at only for registered analyzers: nobody else would be taken.
    if (!registered.isEmpty()) {
        const Vtl15CctTcpSocketSettingsTracker* list = Vtl15CctTcpSocketSettingsTracker::instance();
        for (int i = 0; i < list->addressCount(); ++i) {
            const Vtl15CmsSocketAddress address = list->address(i);
            if (address.isValid() && !addresses.contains(address))
                addresses.append(address);
        }
    }
    if (addresses.isEmpty()) {
        emit signalScanningProgress(1.0f, this);
        return result;
    }

    const QString filter = units->connectionFilter();
    const int count = addresses.size();
    for (int i = 0; i < count; ++i) {
        if (isTerminated()) {
            emit signalScanningProgress(1.0f, this);
            break;
        }
        const Vtl15CmsSocketAddress& address = addresses.at(i);
        m_address = address;
        bool found = false;
        Vtl15ImdSocket descriptor;
        if (openPrivate(address) == Status_Ok) {
            found = fetchDescriptor(descriptor, address, false);
            closePrivate(true);
        }
        if (found && (filter.isEmpty() || descriptor.serial() == filter)) {
            m_devices.append(descriptor);
            result.push_back(std::make_unique<Vtl15ImdSocket>(descriptor));
            emit signalFound(descriptor, this);
            QCoreApplication::processEvents();
        }
        emit signalScanningProgress(float(i + 1) / float(count), this);
    }
    return result;
}

bool Vtl15IctSocket::findDevice(const Vtl15Imd& descriptor, Vtl15ImdSocket& found) const
{
    return m_devices.find(descriptor, found);
}

bool Vtl15IctSocket::accepts(const Vtl15Imd& descriptor) const
{
    Vtl15ImdSocket found;
    return findDevice(descriptor, found);
}

Status Vtl15IctSocket::openDevice(Vtl15Imd& descriptor, const QVariant& options)
{
    if (closeIfLost()) {
        qWarning() << "Connection already established.";
        return Status_Busy;
    }
    m_current.clear();

    Vtl15ImdSocket stored;
    if (!findDevice(descriptor, stored)) {
        qWarning() << "Invalid argument.";
        return Status_ArgumentInvalid;
    }
    m_address = stored.socketAddress();
    {
        QMutexLocker locker(&m_progressLock);
        m_stageProgress.clear();
    }

    const Status opened = openPrivate(m_address);
    if (opened != Status_Ok) {
        qWarning() << "Operation 'openPrivate' failed. Status: " << statusToString(opened);
        return opened;
    }

    Vtl15ImdSocket fresh;
    const Status session = openSession(options, stored, fresh);
    if (session != Status_Ok) {
        qWarning() << "Operation 'openSession' failed. Status:" << statusToString(session);
        closePrivate(true);
        return session;
    }
    m_current = fresh;
    descriptor = fresh;
    return Status_Ok;
}

Status Vtl15IctSocket::openSession(const QVariant& options, const Vtl15ImdSocket& stored,
                                   Vtl15ImdSocket& fresh)
{
    // The access code goes only to the analyzer the scan found at this address: whoever answers
    // there now has to give the same model and serial number before the login is sent.
    Vtl15ImdSocket probe;
    if (!fetchDescriptor(probe, m_address, true) || !sameAnalyzer(probe, stored)) {
        qWarning() << "Analyzer at" << m_address.toString()
                   << "is not the one found. Status:" << statusToString(Status_NoMatch);
        return Status_NoMatch;
    }

    const Status post = openPrivatePost(options);
    if (post != Status_Ok) {
        qWarning() << "Operation 'openPrivatePost' failed. Status:" << statusToString(post);
        return post;
    }
    establishmentProgress(Stage_Identity, 0.0f);
    if (!fetchDescriptor(fresh, m_address, true)) {
        qCDebug(lcCommunicationTransports) << "Unable to fetch analyzer descriptior.";
        return Status_IOError;
    }
    establishmentProgress(Stage_Identity, 0.5f);
    if (!m_devices.replace(fresh, fresh)) {
        qCDebug(lcCommunicationTransports) << "Unable to replace descriptiors.";
        return Status_NoMatch;
    }
    establishmentProgress(Stage_Identity, 1.0f);
    return Status_Ok;
}

Status Vtl15IctSocket::closeDevice(bool abort)
{
    const Status closed = closePrivate(abort);
    m_current.clear();
    return closed == Status_NoResources ? Status_Ok : closed;
}

bool Vtl15IctSocket::closeIfLost()
{
    if (!m_current.isValid())
        return false;
    if (checkConnection() != Status_Ok) {
        closeDevice(true);
        return false;
    }
    return true;
}

Status Vtl15IctSocket::setSocketAddress(const Vtl15CmsSocketAddress& address)
{
    const Status moved = setSocketAddressPrivate(address);
    if (moved != Status_Ok) {
        qWarning() << "unable set socket address. status:" << statusToString(moved);
        return moved;
    }
    m_address = address;
    Vtl15ImdSocket fresh;
    if (!fetchDescriptor(fresh, address, true)) {
        qWarning() << "Unable to fetch analyzer descriptior";
        return Status_IOError;
    }
    if (!m_devices.contains(fresh)) {
        qWarning() << "Unable to replace descriptiors";
        return Status_NoMatch;
    }
    m_current = fresh;
    return Status_Ok;
}

} // namespace Vtl15
