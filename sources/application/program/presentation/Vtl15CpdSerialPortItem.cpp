/*
 * Builds and compares the line settings of one port.
 */
#include "Vtl15CpdSerialPortItem.h"

namespace Vtl15 {

Vtl15CpdSerialPortItem::Vtl15CpdSerialPortItem(const QString& portName,
                                               QSerialPort::BaudRate baudRate,
                                               QSerialPort::Parity parity,
                                               QSerialPort::FlowControl flowControl,
                                               QSerialPort::StopBits stopBits)
    : m_portName(portName)
    , m_baudRate(baudRate)
    , m_parity(parity)
    , m_flowControl(flowControl)
    , m_stopBits(stopBits)
{
}

// Vtl15CpdSerialPort::add() uses this to decide whether a listed entry has changed. COM1 at 9600
// baud differs from COM1 at 115200 and is stored; a field left out here would make a change of
// that field alone go unstored.
bool Vtl15CpdSerialPortItem::operator==(const Vtl15CpdSerialPortItem& other) const
{
    return m_portName == other.m_portName && m_baudRate == other.m_baudRate
        && m_parity == other.m_parity && m_flowControl == other.m_flowControl
        && m_stopBits == other.m_stopBits;
}

} // namespace Vtl15
