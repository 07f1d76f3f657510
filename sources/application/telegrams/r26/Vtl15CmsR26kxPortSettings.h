#pragma once

#include <QtCore/QMetaType>
#include <QtSerialPort/QSerialPort>

namespace Vtl15 {

// The RS-232 line settings an R26kx analyzer keeps for its serial port: baud rate, parity, stop
// bits and flow control (the data bits are always 8).
class Vtl15CmsR26kxPortSettings
{
public:
    Vtl15CmsR26kxPortSettings() = default;
    Vtl15CmsR26kxPortSettings(QSerialPort::BaudRate baudRate, QSerialPort::Parity parity,
                              QSerialPort::StopBits stopBits, QSerialPort::FlowControl flowControl)
        : m_baudRate(baudRate)
        , m_parity(parity)
        , m_stopBits(stopBits)
        , m_flowControl(flowControl)
    {
    }

    QSerialPort::BaudRate baudRate() const { return m_baudRate; }
    void setBaudRate(QSerialPort::BaudRate baudRate) { m_baudRate = baudRate; }
    QSerialPort::Parity parity() const { return m_parity; }
    void setParity(QSerialPort::Parity parity) { m_parity = parity; }
    QSerialPort::StopBits stopBits() const { return m_stopBits; }
    void setStopBits(QSerialPort::StopBits stopBits) { m_stopBits = stopBits; }
    QSerialPort::FlowControl flowControl() const { return m_flowControl; }
    void setFlowControl(QSerialPort::FlowControl flowControl) { m_flowControl = flowControl; }

    friend bool operator==(const Vtl15CmsR26kxPortSettings& a, const Vtl15CmsR26kxPortSettings& b)
    {
        return a.m_baudRate == b.m_baudRate && a.m_parity == b.m_parity
            && a.m_stopBits == b.m_stopBits && a.m_flowControl == b.m_flowControl;
    }
    friend bool operator!=(const Vtl15CmsR26kxPortSettings& a, const Vtl15CmsR26kxPortSettings& b)
    {
        return !(a == b);
    }

private:
    QSerialPort::BaudRate m_baudRate = QSerialPort::Baud115200;
    QSerialPort::Parity m_parity = QSerialPort::NoParity;
    QSerialPort::StopBits m_stopBits = QSerialPort::OneStop;
    QSerialPort::FlowControl m_flowControl = QSerialPort::HardwareControl;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26kxPortSettings)
