#include "Vtl15CesPollingDeviceNotifier.h"

#include "CardRootFolders.h"
#include "DeviceChangeMessage.h"
#include "Vtl15CesUsbSerialEnumerator.h"

#include <QtCore/QFile>
#include <QtCore/QMetaObject>
#include <QtCore/QStorageInfo>
#include <QtCore/QTextStream>
#include <QtCore/QThread>
#include <QtSerialPort/QSerialPortInfo>

namespace Vtl15 {

Vtl15CesPollingDeviceNotifier::Vtl15CesPollingDeviceNotifier(QObject* parent)
    : Vtl15IesDeviceNotifier(parent)
    , m_ports(&Vtl15CesPollingDeviceNotifier::systemPorts)
    , m_volumes(&Vtl15CesPollingDeviceNotifier::systemVolumes)
{
    m_timer.setInterval(kPollIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &Vtl15CesPollingDeviceNotifier::slotPoll);
}

Vtl15CesPollingDeviceNotifier::~Vtl15CesPollingDeviceNotifier() = default;

QStringList Vtl15CesPollingDeviceNotifier::systemPorts()
{
    QStringList ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports << info.systemLocation();
    // Pseudo-terminals are not listed by the system: the registry names them.
    for (const QString& port : virtualPorts()) {
        if (!ports.contains(port))
            ports << port;
    }
    return ports;
}

QStringList Vtl15CesPollingDeviceNotifier::virtualPorts()
{
    QStringList ports;
    QFile registry(Vtl15CesUsbSerialEnumerator::registryFile());
    if (registry.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream lines(&registry);
        while (!lines.atEnd()) {
            const QString line = lines.readLine().trimmed();
            const int equals = line.indexOf(QLatin1Char('='));
            if (equals > 0 && !ports.contains(line.mid(equals + 1)))
                ports << line.mid(equals + 1);
        }
    }
    return ports;
}

QStringList Vtl15CesPollingDeviceNotifier::systemVolumes()
{
    QStringList volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            volumes << volume.rootPath();
    }
    for (const QString& folder : cardRootFolders()) {
        if (!volumes.contains(folder))
            volumes << folder;
    }
    return volumes;
}

bool Vtl15CesPollingDeviceNotifier::enable()
{
    // The timer belongs to this object's thread: it is started there. From that thread the
    // starting point is taken at once, so a change that follows the call is never missed.
    if (thread() == QThread::currentThread()) {
        slotStart();
        return true;
    }
    return QMetaObject::invokeMethod(this, "slotStart", Qt::BlockingQueuedConnection);
}

bool Vtl15CesPollingDeviceNotifier::disable()
{
    if (thread() == QThread::currentThread()) {
        slotStop();
        return true;
    }
    return QMetaObject::invokeMethod(this, "slotStop", Qt::QueuedConnection);
}

void Vtl15CesPollingDeviceNotifier::slotStart()
{
    m_lastPorts = m_ports();
    m_lastVolumes = m_volumes();
    m_timer.start();
}

void Vtl15CesPollingDeviceNotifier::slotStop()
{
    m_timer.stop();
}

void Vtl15CesPollingDeviceNotifier::slotPoll()
{
    const QStringList ports = m_ports();
    const QStringList volumes = m_volumes();
    const QList<DeviceChange> changes = deviceChanges(m_lastPorts, ports, m_lastVolumes, volumes);
    m_lastPorts = ports;
    m_lastVolumes = volumes;
    for (const DeviceChange& change : changes)
        emit signalDeviceChanged(change.action, change.type, change.name);
}

} // namespace Vtl15
