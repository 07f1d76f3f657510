#include "Vtl15IctSerialWireless.h"

#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15IcgNetworkUnits.h"
#include "Vtl15IctSerialUsb.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

const Vtl15CmgMap<int, float>& Vtl15IctSerialWireless::stageWeights()
{
    static const Vtl15CmgMap<int, float> weights = Vtl15CmgMap<int, float>()
        << qMakePair(int(Stage_Receiver), 0.9f) << qMakePair(int(Stage_Session), 0.075f)
        << qMakePair(int(Stage_Identity), 0.025f);
    return weights;
}

Vtl15IctSerialWireless::Vtl15IctSerialWireless(const QString& name, QObject* parent)
    : Vtl15Ict(name, parent)
{
    connect(this, SIGNAL(signalEstablishmentProgress(int, float)), this,
            SLOT(slotEstablishmentProgress(int, float)));
}

Vtl15IctSerialWireless::~Vtl15IctSerialWireless() = default;

Vtl15ImdSerialWireless Vtl15IctSerialWireless::current() const
{
    return m_current;
}

QList<Vtl15ImdSerialWireless> Vtl15IctSerialWireless::foundDevices() const
{
    return m_devices.all();
}

void Vtl15IctSerialWireless::slotEstablishmentProgress(int iStage, float fStageProgress)
{
    const Vtl15CmgMap<int, float>& weights = stageWeights();
    if (!weights.contains(iStage)) {
        qWarning() << "Invalid stage identifier: " << iStage;
        return;
    }
    float total = 0.0f;
    {
        QMutexLocker locker(&m_progressLock);
        m_stageProgress.insert(iStage, fStageProgress);
        for (auto it = weights.cbegin(); it != weights.cend(); ++it)
            total += it.value() * m_stageProgress.value(it.key(), 0.0f);
    }
    emit Vtl15Ict::signalEstablishmentProgress(this, total);
}

bool Vtl15IctSerialWireless::isRegistered(const Vtl15Imd& descriptor) const
{
    const Vtl15IcgNetworkUnits* units = Vtl15IcgNetworkUnits::installed();
    if (!units)
        return false;
    const QList<Vtl15CmgAnalyzerUnit> registered = units->registeredUnits();
    for (const Vtl15CmgAnalyzerUnit& unit : registered) {
        if (unit.medium().module() == descriptor.module()
            && unit.medium().serial() == descriptor.serial())
            return true;
    }
    return false;
}

std::vector<std::unique_ptr<Vtl15Imd>> Vtl15IctSerialWireless::deviceList()
{
    // Each scan starts a new list, as on the other media, so that an analyzer gone out of range
    // is no longer offered and the list does not grow scan after scan.
    m_devices.clear();
    std::vector<std::unique_ptr<Vtl15Imd>> result;
    QString location;
    QStringList serials;
    const Status listed = createDeviceList(location, serials);
    if (listed != Status_Ok) {
        emit signalScanningProgress(1.0f, this);
        if (listed != Status_NotFound)
            qWarning() << "Failure to create device list. Status:" << statusToString(listed);
        return result;
    }

    const Vtl15IcgNetworkUnits* units = Vtl15IcgNetworkUnits::installed();
    const QString filter = units ? units->connectionFilter() : QString();
    const int count = serials.size();
    int found = 0;
    for (const QString& serial : serials) {
        if (isTerminated())
            break;
        emit signalScanningProgress(float(found) / float(count), this);
        Vtl15ImdSerialWireless descriptor;
        const Status made = createFakeDescriptor(descriptor, serial, location);
        if (made != Status_Ok) {
            qWarning() << "Unable to create fake descriptor. Status:" << statusToString(made);
            continue;
        }
        if (!filter.isEmpty() && filter != descriptor.serial())
            continue;
        if (!isRegistered(descriptor))
            continue;
        m_devices.append(descriptor);
        result.push_back(std::make_unique<Vtl15ImdSerialWireless>(descriptor));
        emit signalFound(descriptor, this);
        QCoreApplication::processEvents();
        ++found;
    }
    emit signalScanningProgress(1.0f, this);
    return result;
}

bool Vtl15IctSerialWireless::findDevice(const Vtl15Imd& descriptor,
                                        Vtl15ImdSerialWireless& found) const
{
    return m_devices.find(descriptor, found);
}

bool Vtl15IctSerialWireless::accepts(const Vtl15Imd& descriptor) const
{
    Vtl15ImdSerialWireless found;
    return findDevice(descriptor, found);
}

Status Vtl15IctSerialWireless::openDevice(Vtl15Imd& descriptor, const QVariant& options)
{
    if (closeIfLost()) {
        qWarning() << "Connection already established";
        return Status_Busy;
    }
    Vtl15ImdSerialWireless stored;
    if (!findDevice(descriptor, stored)) {
        qWarning() << "Invalid argument";
        return Status_ArgumentInvalid;
    }
    {
        QMutexLocker locker(&m_progressLock);
        m_stageProgress.clear();
    }
    const Status opened = openPrivate(descriptor.path(), descriptor.serial(), options, true);
    if (opened != Status_Ok) {
        qWarning() << "Operation 'openPrivate' failed. Status:" << statusToString(opened);
        return opened;
    }

    bool lost = false;
    Vtl15ImdSerialWireless fresh;
    const Status session = openSession(stored, options, lost, fresh);
    if (session != Status_Ok) {
        qWarning() << "Operation 'openSession' failed. Status:" << statusToString(session);
        closeDevice(lost);
        return session;
    }
    m_current = fresh;
    descriptor = fresh;
    return Status_Ok;
}

Status Vtl15IctSerialWireless::openSession(const Vtl15ImdSerialWireless& stored,
                                           const QVariant& access, bool& lost,
                                           Vtl15ImdSerialWireless& fresh)
{
    const Status post = openPrivatePost(access);
    if (post != Status_Ok) {
        qWarning() << "Operation 'openPrivatePost' failed. Status:" << statusToString(post);
        lost = true;
        return post;
    }
    emit signalEstablishmentProgress(int(Stage_Identity), 0.0f);
    if (!fetchDescriptor(fresh, stored.path())) {
        qWarning() << "Unable to fetch analyzer descriptior";
        lost = true;
        return Status_IOError;
    }
    emit signalEstablishmentProgress(int(Stage_Identity), 0.5f);
    if (!m_devices.replace(stored, fresh)) {
        qWarning() << "Unable to replace descriptiors";
        return Status_NoMatch;
    }
    emit signalEstablishmentProgress(int(Stage_Identity), 1.0f);
    return Status_Ok;
}

Status Vtl15IctSerialWireless::closeDevice(bool abort)
{
    closePrivate(abort, true);
    m_current.clear();
    return Status_Ok;
}

bool Vtl15IctSerialWireless::closeIfLost()
{
    if (m_current.isValid() && checkConnectionState() != Status_Ok) {
        closePrivate(false, false);
        m_current.clear();
        return false;
    }
    return m_current.isValid();
}

} // namespace Vtl15
