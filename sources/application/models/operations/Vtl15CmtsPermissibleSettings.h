#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtSerialPort/QSerialPort>

namespace Vtl15 {

// The values the settings of a serial port may take: the port names and the choices of every
// line parameter, with the packet size and inter-packet delay. A plain value.
class Vtl15CmtsPermissibleSettings
{
public:
    // Six empty lists and both numbers 0.
    Vtl15CmtsPermissibleSettings() = default;
    Vtl15CmtsPermissibleSettings(const Vtl15CmtsPermissibleSettings&) = default;
    Vtl15CmtsPermissibleSettings& operator=(const Vtl15CmtsPermissibleSettings&) = default;
    virtual ~Vtl15CmtsPermissibleSettings() = default;

    QStringList portNameList() const { return m_portNameList; }
    void setPortNameList(const QStringList& list) { m_portNameList = list; }
    QList<QSerialPort::BaudRate> baudRateList() const { return m_baudRateList; }
    void setBaudRateList(const QList<QSerialPort::BaudRate>& list) { m_baudRateList = list; }
    QList<QSerialPort::DataBits> dataBitsList() const { return m_dataBitsList; }
    void setDataBitsList(const QList<QSerialPort::DataBits>& list) { m_dataBitsList = list; }
    QList<QSerialPort::Parity> parityList() const { return m_parityList; }
    void setParityList(const QList<QSerialPort::Parity>& list) { m_parityList = list; }
    QList<QSerialPort::StopBits> stopBitsList() const { return m_stopBitsList; }
    void setStopBitsList(const QList<QSerialPort::StopBits>& list) { m_stopBitsList = list; }
    QList<QSerialPort::FlowControl> flowControlList() const { return m_flowControlList; }
    void setFlowControlList(const QList<QSerialPort::FlowControl>& list)
    {
        m_flowControlList = list;
    }
    int packetsize() const { return m_packetsize; }
    void setPacketsize(int packetsize) { m_packetsize = packetsize; }
    int interPacketDelay() const { return m_interPacketDelay; }
    void setInterPacketDelay(int interPacketDelay) { m_interPacketDelay = interPacketDelay; }

    // True when at least one of the six lists is empty.
    bool isIncomplete() const;

    // One line per field, each list as its values' names joined by ",".
    QString toString() const;

    bool operator==(const Vtl15CmtsPermissibleSettings& other) const;
    bool operator!=(const Vtl15CmtsPermissibleSettings& other) const { return !(*this == other); }

private:
    QStringList m_portNameList;
    QList<QSerialPort::BaudRate> m_baudRateList;
    QList<QSerialPort::DataBits> m_dataBitsList;
    QList<QSerialPort::Parity> m_parityList;
    QList<QSerialPort::StopBits> m_stopBitsList;
    QList<QSerialPort::FlowControl> m_flowControlList;
    int m_packetsize = 0;
    int m_interPacketDelay = 0;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmtsPermissibleSettings)
