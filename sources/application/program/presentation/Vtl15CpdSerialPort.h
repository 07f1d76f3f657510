#pragma once

#include "Vtl15CpdSerialPortItem.h"
#include "Vtl15Ipg.h"

#include <QtCore/QList>

namespace Vtl15 {

// The line settings remembered per serial port by the serial device search, one entry per port
// name, in the order the ports were first remembered. Changes are silent.
class Vtl15CpdSerialPort : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15CpdSerialPort(QObject* parent = nullptr);
    Vtl15CpdSerialPort(const Vtl15CpdSerialPort& other);
    ~Vtl15CpdSerialPort() override = default;

    // Replaces the list without a signal.
    Vtl15CpdSerialPort& operator=(const Vtl15CpdSerialPort& other);

    int count() const { return m_items.size(); }
    const QList<Vtl15CpdSerialPortItem>& items() const { return m_items; }
    // A copy of entry i; a default entry for an index outside the list.
    Vtl15CpdSerialPortItem item(int index) const;

    // Position of the first entry of that port name; -1 when none.
    int indexOf(const QString& portName) const;
    // The first entry of that port name into item; false (item untouched) when none.
    bool find(const QString& portName, Vtl15CpdSerialPortItem& item) const;

    // Remembers an entry. An empty port name is refused (false). An entry of a listed port
    // replaces that port's entry in place, unless equal to it (false, no change); a new port is
    // appended. True when the list changed.
    bool add(const Vtl15CpdSerialPortItem& item);

private:
    QList<Vtl15CpdSerialPortItem> m_items;
};

} // namespace Vtl15
