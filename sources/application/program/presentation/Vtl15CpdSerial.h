#pragma once

#include "Vtl15Ipg.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtSerialPort/QSerialPort>

namespace Vtl15 {

// Settings of the serial (RS-232) medium: whether it is scanned, the port names and line settings
// the scan may use, and whether all combinations are tried when a port's remembered settings fail.
// The setters store silently; the media options page writes them and the scan reads them.
class Vtl15CpdSerial : public Vtl15Ipg
{
    Q_OBJECT

public:
    // Empty lists, try-others set, medium off.
    explicit Vtl15CpdSerial(QObject* parent = nullptr);
    Vtl15CpdSerial(const Vtl15CpdSerial& other);
    ~Vtl15CpdSerial() override = default;

    // Copies all seven values without a signal.
    Vtl15CpdSerial& operator=(const Vtl15CpdSerial& other);

    const QStringList& ports() const { return m_ports; }
    void setPorts(const QStringList& ports) { m_ports = ports; }
    const QList<QSerialPort::BaudRate>& baudRates() const { return m_baudRates; }
    void setBaudRates(const QList<QSerialPort::BaudRate>& rates) { m_baudRates = rates; }
    const QList<QSerialPort::Parity>& parities() const { return m_parities; }
    void setParities(const QList<QSerialPort::Parity>& parities) { m_parities = parities; }
    const QList<QSerialPort::FlowControl>& flowControls() const { return m_flowControls; }
    void setFlowControls(const QList<QSerialPort::FlowControl>& modes) { m_flowControls = modes; }
    const QList<QSerialPort::StopBits>& stopBits() const { return m_stopBits; }
    void setStopBits(const QList<QSerialPort::StopBits>& stopBits) { m_stopBits = stopBits; }

    bool tryOthers() const { return m_tryOthers; }
    void setTryOthers(bool tryOthers) { m_tryOthers = tryOthers; }

    // The medium flag: the RS-232 scan runs only when it is set. Both spellings name it.
    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    bool isEnabled() const { return m_active; }
    void setEnabled(bool enabled) { m_active = enabled; }

private:
    QStringList m_ports;
    QList<QSerialPort::BaudRate> m_baudRates;
    QList<QSerialPort::Parity> m_parities;
    QList<QSerialPort::FlowControl> m_flowControls;
    QList<QSerialPort::StopBits> m_stopBits;
    bool m_tryOthers = true;
    bool m_active = false;
};

} // namespace Vtl15
