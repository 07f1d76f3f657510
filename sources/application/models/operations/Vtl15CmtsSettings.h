#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtSerialPort/QSerialPort>

namespace Vtl15 {

// The settings of one serial port: its system name, the line parameters in Qt's serial-port
// enumerations, the bytes taken per read (0: what the answer needs) and the pause before each
// read in milliseconds (0: none). A plain value.
class Vtl15CmtsSettings
{
public:
    // No port name; 115200 baud, 8 data bits, even parity, one stop bit, hardware flow control,
    // packet size 0, no delay.
    Vtl15CmtsSettings() = default;
    Vtl15CmtsSettings(const Vtl15CmtsSettings&) = default;
    Vtl15CmtsSettings& operator=(const Vtl15CmtsSettings&) = default;
    virtual ~Vtl15CmtsSettings() = default;

    QString portName() const { return m_portName; }
    void setPortName(const QString& portName) { m_portName = portName; }
    QSerialPort::BaudRate baudRate() const { return m_baudRate; }
    void setBaudRate(QSerialPort::BaudRate baudRate) { m_baudRate = baudRate; }
    QSerialPort::DataBits dataBits() const { return m_dataBits; }
    void setDataBits(QSerialPort::DataBits dataBits) { m_dataBits = dataBits; }
    QSerialPort::Parity parity() const { return m_parity; }
    void setParity(QSerialPort::Parity parity) { m_parity = parity; }
    QSerialPort::StopBits stopBits() const { return m_stopBits; }
    void setStopBits(QSerialPort::StopBits stopBits) { m_stopBits = stopBits; }
    QSerialPort::FlowControl flowControl() const { return m_flowControl; }
    void setFlowControl(QSerialPort::FlowControl flowControl) { m_flowControl = flowControl; }
    int packetSize() const { return m_packetSize; }
    void setPacketSize(int packetSize) { m_packetSize = packetSize; }
    int interPacketDelay() const { return m_interPacketDelay; }
    void setInterPacketDelay(int interPacketDelay) { m_interPacketDelay = interPacketDelay; }

    // The Windows device path of the port: "\\.\" and the port name.
    QString devicePath() const;

    // One log line: the port name and every parameter, in columns.
    QString toString() const;

    bool operator==(const Vtl15CmtsSettings& other) const;
    bool operator!=(const Vtl15CmtsSettings& other) const { return !(*this == other); }

private:
    QString m_portName;
    QSerialPort::BaudRate m_baudRate = QSerialPort::Baud115200;
    QSerialPort::DataBits m_dataBits = QSerialPort::Data8;
    QSerialPort::Parity m_parity = QSerialPort::EvenParity;
    QSerialPort::StopBits m_stopBits = QSerialPort::OneStop;
    QSerialPort::FlowControl m_flowControl = QSerialPort::HardwareControl;
    int m_packetSize = 0;
    int m_interPacketDelay = 0;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmtsSettings)
