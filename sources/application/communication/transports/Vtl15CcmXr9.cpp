#include "Vtl15CcmXr9.h"

#include "TransportsLogging.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CcmXr9::Vtl15CcmXr9(Vtl15CdmXr9::PortFactory factory, Vtl15CdmXr9::Sleeper sleeper)
    : m_driver(std::move(factory), std::move(sleeper))
{
    QObject::connect(&m_driver, SIGNAL(signalEstablishmentProgress(float)), this,
                     SIGNAL(signalEstablishmentProgress(float)));
}

Vtl15CcmXr9::~Vtl15CcmXr9()
{
    if (m_driver.isOpen()) {
        m_driver.deviceDisconnect();
        m_driver.close();
    }
}

Status Vtl15CcmXr9::open(const QString& portName)
{
    const Status opened = m_driver.open(portName);
    if (opened != Status_Ok)
        qCDebug(lcCommunicationTransports)
            << "Failure to open dongle. Status:" << statusToString(opened);
    return opened;
}

Status Vtl15CcmXr9::close()
{
    const Status closed = m_driver.close();
    if (closed != Status_Ok)
        qWarning() << "Failure to close dongle. Status:" << statusToString(closed);
    return closed;
}

Status Vtl15CcmXr9::dongleList(QStringList& ports)
{
    const QStringList found = m_driver.dongleList();
    if (found.isEmpty())
        return Status_NotFound;
    ports = found;
    return Status_Ok;
}

Status Vtl15CcmXr9::listDevices(Vtl15CmsXr9DeviceList& list)
{
    if (!m_driver.isOpen()) {
        qWarning() << "Driver not opened";
        return Status_NotReady;
    }
    return m_driver.listDevices(list);
}

Status Vtl15CcmXr9::connect(const Vtl15CmsXr9Connection& connection)
{
    if (!m_driver.isOpen()) {
        qWarning() << "Driver not opened";
        return Status_NotReady;
    }
    const Status connected = m_driver.deviceConnect(connection);
    if (connected != Status_Ok)
        qCDebug(lcCommunicationTransports)
            << "Unable to establish connection. Status:" << statusToString(connected);
    return connected;
}

Status Vtl15CcmXr9::disconnect()
{
    if (!m_driver.isOpen()) {
        qWarning() << "Driver not opened";
        return Status_NotReady;
    }
    return m_driver.deviceDisconnect();
}

Status Vtl15CcmXr9::isConnected(bool& connected)
{
    connected = false;
    if (!m_driver.isOpen()) {
        qWarning() << "Driver not opened";
        return Status_NotReady;
    }
    return m_driver.isConnected(connected);
}

Status Vtl15CcmXr9::enterTransferState()
{
    const Status entered = m_driver.setDongleState(Vtl15CdmXr9::DongleState_Transfer);
    if (entered != Status_Ok) {
        qCDebug(lcCommunicationTransports)
            << "Failure to enter transfer state. Status:" << statusToString(entered);
        return Status_NotReady;
    }
    return Status_Ok;
}

Status Vtl15CcmXr9::read(QByteArray& bytes)
{
    const Status entered = enterTransferState();
    return entered != Status_Ok ? entered : m_driver.read(bytes);
}

Status Vtl15CcmXr9::write(const QByteArray& bytes)
{
    const Status entered = enterTransferState();
    return entered != Status_Ok ? entered : m_driver.write(bytes);
}

bool Vtl15CcmXr9::waitForReadyRead(int milliseconds)
{
    return enterTransferState() == Status_Ok && m_driver.waitForReadyRead(milliseconds);
}

} // namespace Vtl15
