#pragma once

#include "Vtl15CpdGprs.h"
#include "Vtl15CpdSerial.h"
#include "Vtl15CpdSerialPort.h"
#include "Vtl15CpdWiFi.h"
#include "Vtl15Ipg.h"

namespace Vtl15 {

// The communication media model: serial, GPRS and Wi-Fi settings and the per-port line settings
// the serial search remembers. The parts' change signals are relayed as this model's own.
class Vtl15Cpd : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15Cpd(QObject* parent = nullptr);
    Vtl15Cpd(const Vtl15Cpd& other);
    ~Vtl15Cpd() override = default;

    // Copies all four parts without a signal.
    Vtl15Cpd& operator=(const Vtl15Cpd& other);

    Vtl15CpdSerial& serial() { return m_serial; }
    const Vtl15CpdSerial& serial() const { return m_serial; }
    Vtl15CpdGprs& gprs() { return m_gprs; }
    const Vtl15CpdGprs& gprs() const { return m_gprs; }
    Vtl15CpdWiFi& wifi() { return m_wifi; }
    const Vtl15CpdWiFi& wifi() const { return m_wifi; }
    Vtl15CpdSerialPort& serialPort() { return m_serialPort; }
    const Vtl15CpdSerialPort& serialPort() const { return m_serialPort; }

private:
    void bindParts();

    Vtl15CpdSerial m_serial;
    Vtl15CpdGprs m_gprs;
    Vtl15CpdWiFi m_wifi;
    Vtl15CpdSerialPort m_serialPort;
};

} // namespace Vtl15
