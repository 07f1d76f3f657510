/*
 * Finds analyzers by opening one port after another, and later opens a link to one of those found.
 * Both paths go through openPrivate and fetchDescriptor, which share the single m_port, so a port
 * must be closed before the next one can be opened. A scan fills m_devices, and openDevice accepts
 * only a descriptor that is in it, so a scan has to come first. m_current is set as the last step
 * of a successful opening, and its validity is what marks a link as established.
 */
#include "Vtl15IctSerialUsb.h"

#include "ConnectionFilter.h"
#include "TransportsLogging.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtSerialPort/QSerialPort>

#include <cerrno>
#include <cstring>

namespace Vtl15 {

Vtl15IctSerialUsb::Vtl15IctSerialUsb(const QString& name, QObject* parent)
    : Vtl15Ict(name, parent)
{
}

Vtl15IctSerialUsb::~Vtl15IctSerialUsb() = default;

void Vtl15IctSerialUsb::applySettings(QSerialPort& port)
{
    port.setBaudRate(kBaudRate, QSerialPort::AllDirections);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::EvenParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
}

Status Vtl15IctSerialUsb::openPrivate(const QString& port)
{
    if (m_port) {
        qWarning() << "Device already connected";
        return Status_Busy;
    }
    m_port = std::make_unique<QSerialPort>();
    m_port->setPortName(port);
    applySettings(*m_port);
    if (!m_port->open(QIODevice::ReadWrite)) {
        // Dropping the failed port keeps the next openPrivate from answering Status_Busy.
        m_port.reset();
        qWarning() << "Failure to open device:" << port;
        return Status_IOError;
    }
    return Status_Ok;
}

Status Vtl15IctSerialUsb::checkPort() const
{
    if (!m_port)
        return Status_NoResources;
    if (!m_port->isOpen())
        return Status_NotReady;
    return Status_Ok;
}

bool Vtl15IctSerialUsb::waitForAnswerBytes(int milliseconds)
{
    if (checkPort() != Status_Ok)
        return false;
    // Bytes already buffered are checked first, because waitForReadyRead waits for new data and
    // could time out although an answer is already there.
    return m_port->bytesAvailable() > 0 || m_port->waitForReadyRead(milliseconds);
}

Status Vtl15IctSerialUsb::putOnPort(const QByteArray& bytes, int emptyWritesAllowed)
{
    const Status ready = checkPort();
    if (ready != Status_Ok)
        return ready;
    // Leftovers of an earlier exchange would otherwise be read as the answer to these bytes. This
    // happens even when bytes is empty.
    m_port->readAll();

    QByteArray remaining = bytes;
    int emptyWrites = 0;
    // Empty writes are counted over the whole call and a successful write does not reset the
    // count. With 2 allowed and 10 bytes, writes of 4, 0 and 6 succeed, while 4, 0 and 0 end with
    // 6 bytes left and Status_WriteError. With 0 allowed, nothing is written and any non-empty
    // input fails.
    while (!remaining.isEmpty() && emptyWrites < emptyWritesAllowed) {
        const qint64 written = m_port->write(remaining);
        if (written < 0) {
            const int error = errno;
            qCDebug(lcCommunicationTransports).noquote()
                << QStringLiteral("Failure to write to device: %1. Status: %2. Errno: %3: %4")
                       .arg(m_port->errorString())
                       .arg(written)
                       .arg(error)
                       .arg(QString::fromLocal8Bit(std::strerror(error)));
            return Status_WriteError;
        }
        if (written == 0) {
            ++emptyWrites;
            qCDebug(lcCommunicationTransports) << "Zero-Length write:" << emptyWrites;
        } else {
            // QSerialPort may take only part of the data, so the loop goes on with the rest.
            remaining.remove(0, int(written));
        }
    }
    if (!remaining.isEmpty()) {
        qCDebug(lcCommunicationTransports)
            << "Failure to write to device: bytes left:" << remaining.size();
        return Status_WriteError;
    }
    return Status_Ok;
}

void Vtl15IctSerialUsb::releasePort()
{
    if (m_port)
        m_port->close();
    m_port.reset();
}

Vtl15ImdSerialUsb Vtl15IctSerialUsb::current() const
{
    return m_current;
}

QList<Vtl15ImdSerialUsb> Vtl15IctSerialUsb::foundDevices() const
{
    return m_devices.all();
}

QString Vtl15IctSerialUsb::connectionFilter() const
{
    return scanConnectionFilter();
}

std::vector<std::unique_ptr<Vtl15Imd>> Vtl15IctSerialUsb::deviceList()
{
    m_current.clear();
    m_devices.clear();

    std::vector<std::unique_ptr<Vtl15Imd>> result;
    QStringList ports;
    const Status listed = createDeviceList(ports);
    if (listed != Status_Ok) {
        emit signalScanningProgress(1.0f, this);
        // Finding no port is an ordinary outcome of a scan and is not logged; other failures are.
        // Both end with an empty list and full progress.
        if (listed != Status_NotFound)
            qWarning() << "Failure to create device list. Status:" << statusToString(listed);
        return result;
    }

    const QString filter = connectionFilter();
    const int count = ports.size();
    for (int i = 0; i < count; ++i) {
        // Termination is looked at only between ports, so a port being probed is finished first.
        // Analyzers found up to then are still returned.
        if (isTerminated()) {
            emit signalScanningProgress(1.0f, this);
            break;
        }
        const QString& port = ports.at(i);
        bool found = false;
        Vtl15ImdSerialUsb descriptor;
        ScanRefusal refusal;
        if (openPrivate(port) == Status_Ok) {
            found = fetchDescriptor(descriptor, port, refusal);
            // Closed as lost, without ending a session, since the scan never opened one through
            // openPrivatePost. The port must be released here or the next openPrivate would answer
            // Status_Busy.
            closePrivate(true);
        }
        // A port that stayed silent leaves the location empty and is passed over quietly. With a
        // filter set, a refusal is reported only when it concerns the serial number asked for.
        if (!found && !refusal.location.isEmpty()
            && (filter.isEmpty() || refusal.serial == filter)) {
            refusal.module = name();
            emit signalRefused(refusal, this);
        }
        if (found) {
            if (!filter.isEmpty() && descriptor.serial() != filter)
                continue;
            m_devices.append(descriptor);
            result.push_back(std::make_unique<Vtl15ImdSerialUsb>(descriptor));
            emit signalFound(descriptor, this);
            QCoreApplication::processEvents();
        }
        // The share of ports done: after the second of four it is 0.5. The loop body runs only
        // when count is above zero, so the division is defined.
        emit signalScanningProgress(float(i + 1) / float(count), this);
    }
    return result;
}

bool Vtl15IctSerialUsb::findDevice(const Vtl15Imd& descriptor, Vtl15ImdSerialUsb& found) const
{
    return m_devices.find(descriptor, found);
}

bool Vtl15IctSerialUsb::accepts(const Vtl15Imd& descriptor) const
{
    Vtl15ImdSerialUsb found;
    return findDevice(descriptor, found);
}

Status Vtl15IctSerialUsb::openDevice(Vtl15Imd& descriptor, const QVariant& options)
{
    // A link that no longer answers is closed by this call and opening goes on; only a working
    // link gives Status_Busy.
    if (closeIfLost()) {
        qWarning() << "Connection already established";
        return Status_Busy;
    }
    m_current.clear();

    // The port name is taken from the stored entry and not from the caller's descriptor.
    Vtl15ImdSerialUsb stored;
    if (!findDevice(descriptor, stored)) {
        qWarning() << "Invalid argument";
        return Status_ArgumentInvalid;
    }
    const Status opened = openPrivate(stored.portName());
    if (opened != Status_Ok) {
        qWarning() << "Operation 'openPrivate' failed. Status:" << statusToString(opened);
        return opened;
    }

    bool lost = false;
    Vtl15ImdSerialUsb fresh;
    const Status session = openSession(stored, options, lost, fresh);
    if (session != Status_Ok) {
        qWarning() << "Operation 'openSession' failed. Status:" << statusToString(session);
        // The lost flag set by openSession decides whether closing still tries to end the session.
        closeDevice(lost);
        return session;
    }
    // Reached only when every step succeeded, so after a failure current() stays invalid and the
    // caller's descriptor is unchanged.
    m_current = fresh;
    descriptor = fresh;
    return Status_Ok;
}

Status Vtl15IctSerialUsb::openSession(const Vtl15ImdSerialUsb& stored, const QVariant& access,
                                      bool& lost, Vtl15ImdSerialUsb& fresh)
{
    const Status post = openPrivatePost(access);
    if (post != Status_Ok) {
        qWarning() << "Operation 'openPrivatePost' failed. Status:" << statusToString(post);
        // No session was opened, so there is none to end on closing.
        lost = true;
        return post;
    }
    ScanRefusal refusal;
    if (!fetchDescriptor(fresh, stored.portName(), refusal)) {
        qWarning() << "Unable to fetch analyzer descriptior";
        lost = true;
        return Status_IOError;
    }
    // The identity just read takes the place of the scanned one. This fails when the stored entry
    // has left the list, for example because a new scan cleared it. The analyzer did answer, so
    // lost stays false and closeDevice ends the session properly.
    if (m_devices.replace(stored, fresh))
        return Status_Ok;
    qWarning() << "Unable to replace descriptiors";
    return Status_NoMatch;
}

Status Vtl15IctSerialUsb::closeDevice(bool abort)
{
    // The status of closing is not passed on: the link counts as closed either way, and m_current
    // is cleared.
    closePrivate(abort);
    m_current.clear();
    return Status_Ok;
}

bool Vtl15IctSerialUsb::closeIfLost()
{
    // Without an established link the analyzer is not queried and the port is left alone.
    if (m_current.isValid()) {
        if (checkConnectionState() != Status_Ok) {
            closeDevice(true);
            return false;
        }
    }
    return m_current.isValid();
}

void Vtl15IctSerialUsb::resetPorts()
{
    closePrivate(true);
    QStringList ports;
    createDeviceList(ports);
    for (const QString& port : ports)
        openPrivate(port);
}

} // namespace Vtl15
