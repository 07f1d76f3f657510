/*
 * Defines a plain value record that pairs a port name with its line settings and can travel in a
 * QVariant. Vtl15CpdSerialPort stores such records and uses the port name as their key.
 */
#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtSerialPort/QSerialPort>

namespace Vtl15 {

// The line settings remembered for one serial port, with which an analyzer last answered there.
class Vtl15CpdSerialPortItem
{
public:
    // No port name, 115200 baud, no parity, no flow control, two stop bits.
    Vtl15CpdSerialPortItem() = default;
    Vtl15CpdSerialPortItem(const QString& portName, QSerialPort::BaudRate baudRate,
                           QSerialPort::Parity parity, QSerialPort::FlowControl flowControl,
                           QSerialPort::StopBits stopBits);
    // Declaring the copy operations and the destructor leaves the class without implicit moves, so
    // a temporary is copied; QString shares its data, which keeps that cheap.
    Vtl15CpdSerialPortItem(const Vtl15CpdSerialPortItem&) = default;
    Vtl15CpdSerialPortItem& operator=(const Vtl15CpdSerialPortItem&) = default;
    virtual ~Vtl15CpdSerialPortItem() = default;

    const QString& portName() const { return m_portName; }
    // Changes this object only; an entry taken from Vtl15CpdSerialPort is a copy and reaches the
    // list again through add().
    void setPortName(const QString& portName) { m_portName = portName; }
    QSerialPort::BaudRate baudRate() const { return m_baudRate; }
    void setBaudRate(QSerialPort::BaudRate baudRate) { m_baudRate = baudRate; }
    QSerialPort::Parity parity() const { return m_parity; }
    void setParity(QSerialPort::Parity parity) { m_parity = parity; }
    QSerialPort::FlowControl flowControl() const { return m_flowControl; }
    void setFlowControl(QSerialPort::FlowControl flowControl) { m_flowControl = flowControl; }
    QSerialPort::StopBits stopBits() const { return m_stopBits; }
    void setStopBits(QSerialPort::StopBits stopBits) { m_stopBits = stopBits; }

    // All five fields equal.
    bool operator==(const Vtl15CpdSerialPortItem& other) const;
    bool operator!=(const Vtl15CpdSerialPortItem& other) const { return !(*this == other); }

private:
    QString m_portName;
    // These initial values serve the default constructor; the five-argument one overrides them
    // all.
    QSerialPort::BaudRate m_baudRate = QSerialPort::Baud115200;
    QSerialPort::Parity m_parity = QSerialPort::NoParity;
    QSerialPort::FlowControl m_flowControl = QSerialPort::NoFlowControl;
    QSerialPort::StopBits m_stopBits = QSerialPort::TwoStop;
};

} // namespace Vtl15

// Has to stand at global scope, after the complete class, and needs the public default
// constructor, copy constructor and destructor.
Q_DECLARE_METATYPE(Vtl15::Vtl15CpdSerialPortItem)
