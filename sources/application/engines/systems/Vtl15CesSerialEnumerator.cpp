#include "Vtl15CesSerialEnumerator.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QSet>
#include <QtSerialPort/QSerialPortInfo>

namespace Vtl15 {

namespace {

constexpr char kConfiguredVariable[] = "VTL_SERIAL_PORTS";

QMutex& listerMutex()
{
    static QMutex mutex;
    return mutex;
}

Vtl15CesSerialEnumerator::PortLister& installedLister()
{
    static Vtl15CesSerialEnumerator::PortLister lister;
    return lister;
}

// The file a port name or device path stands for, links followed; empty when it names no file.
QString deviceFile(const QString& location)
{
    return QFileInfo(location).canonicalFilePath();
}

} // namespace

QStringList Vtl15CesSerialEnumerator::ports()
{
    PortLister lister;
    {
        QMutexLocker locker(&listerMutex());
        lister = installedLister();
    }
    QStringList names;
    // The device files of the ports named so far, so that a configured link to one of them is
    // not offered as a second port.
    QSet<QString> listedFiles;
    if (lister) {
        names = lister();
        for (const QString& name : qAsConst(names))
            listedFiles.insert(deviceFile(name));
    } else {
        const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
        names.reserve(infos.size());
        for (const QSerialPortInfo& info : infos) {
            names << info.portName();
            listedFiles.insert(deviceFile(info.systemLocation()));
        }
    }
    listedFiles.remove(QString());
    for (const QString& device : configuredDevices()) {
        const QString file = deviceFile(device);
        if (names.contains(device) || listedFiles.contains(file))
            continue;
        names << device;
        listedFiles.insert(file);
    }
    return names;
}

QStringList Vtl15CesSerialEnumerator::configuredDevices()
{
    const QStringList entries =
        qEnvironmentVariable(kConfiguredVariable).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    QStringList devices;
    for (const QString& entry : entries) {
        const QString device = entry.trimmed();
        if (!device.isEmpty() && !devices.contains(device) && QFileInfo::exists(device))
            devices << device;
    }
    return devices;
}

void Vtl15CesSerialEnumerator::setPortLister(PortLister lister)
{
    QMutexLocker locker(&listerMutex());
    installedLister() = std::move(lister);
}

} // namespace Vtl15
