/*
 * Keeps at most one remembered entry per non-empty port name: add() looks the name up through
 * indexOf() before it stores, and the read methods hand out copies or a const list.
 */
#include "Vtl15CpdSerialPort.h"

namespace Vtl15 {

Vtl15CpdSerialPort::Vtl15CpdSerialPort(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpdSerialPort::Vtl15CpdSerialPort(const Vtl15CpdSerialPort& other)
    : Vtl15Ipg(other)
    , m_items(other.m_items)
{
}

Vtl15CpdSerialPort& Vtl15CpdSerialPort::operator=(const Vtl15CpdSerialPort& other)
{
    m_items = other.m_items;
    return *this;
}

Vtl15CpdSerialPortItem Vtl15CpdSerialPort::item(int index) const
{
    if (index < 0 || index >= m_items.size())
        return Vtl15CpdSerialPortItem();
    return m_items.at(index);
}

// The comparison is case-sensitive, so COM3 and com3 count as two ports.
int Vtl15CpdSerialPort::indexOf(const QString& portName) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).portName() == portName)
            return i;
    }
    return -1;
}

bool Vtl15CpdSerialPort::find(const QString& portName, Vtl15CpdSerialPortItem& item) const
{
    const int index = indexOf(portName);
    if (index < 0)
        return false;
    item = m_items.at(index);
    return true;
}

bool Vtl15CpdSerialPort::add(const Vtl15CpdSerialPortItem& item)
{
    if (item.portName().isEmpty())
        return false;
    const int index = indexOf(item.portName());
    if (index < 0) {
        m_items.append(item);
        return true;
    }
    if (m_items.at(index) == item)
        return false;
    // With COM1 and COM2 listed, new settings for COM1 stay at index 0 and the count stays 2.
    m_items[index] = item;
    return true;
}

} // namespace Vtl15
