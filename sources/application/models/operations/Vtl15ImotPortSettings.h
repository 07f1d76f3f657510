#pragma once

#include "Vtl15Imo.h"

#include <QtCore/QString>

class QDebug;

namespace Vtl15 {

// Base of the read and write of the analyzer's serial port: baud rate in bits per second, and
// parity, stop bits and flow control as the values of Qt's serial-port enumerations.
class Vtl15ImotPortSettings : public Vtl15Imo
{
public:
    static constexpr qint32 kDefaultBaudRate = 115200;

    bool isEqual(const Vtl15Imo& other) const override;
    bool equals(const Vtl15ImotPortSettings& other) const;

    qint32 baudRate() const { return m_baudRate; }
    void setBaudRate(qint32 baudRate) { m_baudRate = baudRate; }
    qint32 parity() const { return m_parity; }
    void setParity(qint32 parity) { m_parity = parity; }
    qint32 stopBits() const { return m_stopBits; }
    void setStopBits(qint32 stopBits) { m_stopBits = stopBits; }
    qint32 flowControl() const { return m_flowControl; }
    void setFlowControl(qint32 flowControl) { m_flowControl = flowControl; }

    // The operation's name and the texts of the four values, one per line.
    QString toString() const;

protected:
    // 115200 baud, no parity, one stop bit, hardware flow control.
    Vtl15ImotPortSettings() = default;

private:
    qint32 m_baudRate = kDefaultBaudRate;
    qint32 m_parity = 0;
    qint32 m_stopBits = 1;
    qint32 m_flowControl = 1;
};

QDebug operator<<(QDebug debug, const Vtl15ImotPortSettings& operation);

} // namespace Vtl15
