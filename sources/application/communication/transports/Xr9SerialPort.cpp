#include "Xr9SerialPort.h"

namespace Vtl15 {

Xr9SerialPort::Xr9SerialPort(const QString& name)
{
    m_port.setPortName(name);
}

Xr9SerialPort::~Xr9SerialPort() = default;

bool Xr9SerialPort::open()
{
    m_port.setBaudRate(QSerialPort::Baud57600, QSerialPort::AllDirections);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    return m_port.open(QIODevice::ReadWrite);
}

int Xr9SerialPort::lines() const
{
    const QSerialPort::PinoutSignals pins = m_port.pinoutSignals();
    int result = 0;
    if (pins & QSerialPort::DataCarrierDetectSignal)
        result |= Line_CarrierDetect;
    if (pins & QSerialPort::DataSetReadySignal)
        result |= Line_DataSetReady;
    if (pins & QSerialPort::RingIndicatorSignal)
        result |= Line_RingIndicator;
    return result;
}

} // namespace Vtl15
