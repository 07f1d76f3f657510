#include "Vtl15CesSerialEnumerator.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtSerialPort/QSerialPortInfo>

namespace Vtl15 {

namespace {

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

} // namespace

QStringList Vtl15CesSerialEnumerator::ports()
{
    PortLister lister;
    {
        QMutexLocker locker(&listerMutex());
        lister = installedLister();
    }
    if (lister)
        return lister();

    QStringList names;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    names.reserve(infos.size());
    for (const QSerialPortInfo& info : infos)
        names << info.portName();
    return names;
}

void Vtl15CesSerialEnumerator::setPortLister(PortLister lister)
{
    QMutexLocker locker(&listerMutex());
    installedLister() = std::move(lister);
}

} // namespace Vtl15
