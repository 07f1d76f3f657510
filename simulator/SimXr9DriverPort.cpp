/*
 * Forwards a driver's port calls to the simulated receiver, counting opens and reset pulses and
 * keeping the written bytes in the shared record on the way. Faults requested in that record act
 * in write() and lines(): write() swallows a transfer, and the lines() calls after it play the
 * loss in two phases until another write is accepted.
 */
#include "SimXr9DriverPort.h"

#include "SimXr9Port.h"

namespace Vtl {

SimXr9DriverPort::SimXr9DriverPort(SimXr9Port* receiver, Record* record, const QString& name)
    : m_receiver(receiver)
    , m_record(record)
    , m_name(name)
{
}

bool SimXr9DriverPort::open()
{
    ++m_record->opens;
    return m_receiver->open(QIODevice::ReadWrite);
}

void SimXr9DriverPort::close()
{
    m_receiver->close();
}

bool SimXr9DriverPort::isOpen() const
{
    return m_receiver->isOpen();
}

qint64 SimXr9DriverPort::bytesAvailable() const
{
    return m_receiver->bytesAvailable();
}

qint64 SimXr9DriverPort::read(char* data, qint64 maxSize)
{
    return m_receiver->read(data, maxSize);
}

qint64 SimXr9DriverPort::write(const QByteArray& bytes)
{
    // A write refused here is not recorded and leaves m_lost alone.
    if (m_record->zeroLengthWrites > 0) {
        --m_record->zeroLengthWrites;
        return 0;
    }
    m_record->writes.append(bytes);
    m_lost = Lost_None;
    // The full size is returned although the receiver sees nothing. A limit of 2 swallows two
    // matching writes and passes the third; -1 is never counted down.
    if (!m_receiver->isDataTerminalReady() && !m_record->lostTransfers.isEmpty()
        && bytes == m_record->lostTransfers && m_record->lostTransferLimit != 0) {
        if (m_record->lostTransferLimit > 0)
            --m_record->lostTransferLimit;
        m_lost = Lost_Taken;
        return bytes.size();
    }
    return m_receiver->write(bytes);
}

bool SimXr9DriverPort::waitForReadyRead(int milliseconds)
{
    return m_receiver->waitForReadyRead(milliseconds);
}

bool SimXr9DriverPort::setDataTerminalReady(bool asserted)
{
    m_receiver->setDataTerminalReady(asserted);
    return true;
}

bool SimXr9DriverPort::setRequestToSend(bool asserted)
{
    if (asserted)
        ++m_record->resetPulses;
    return true;
}

int SimXr9DriverPort::lines() const
{
    // Forced lines return first, so they use up neither a phase of m_lost nor the receiver's one
    // low look after a transfer.
    if (m_record->forcedLines >= 0)
        return m_record->forcedLines;
    // A lost transfer: first all lines low (the receiver took the bytes), then the connection
    // error.
    if (m_lost == Lost_Taken) {
        m_lost = Lost_Reported;
        return 0;
    }
    if (m_lost == Lost_Reported)
        return Line_DataSetReady;
    int result = m_receiver->carrierDetect() ? Line_CarrierDetect : 0;
    if (m_receiver->dataSetReady())
        result |= Line_DataSetReady;
    if (m_receiver->ringIndicator())
        result |= Line_RingIndicator;
    return result;
}

} // namespace Vtl
