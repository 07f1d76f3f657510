/*
 * Constructs and copies the serial medium settings.
 */
#include "Vtl15CpdSerial.h"

namespace Vtl15 {

Vtl15CpdSerial::Vtl15CpdSerial(QObject* parent)
    : Vtl15Ipg(parent)
{
}

// Goes through the assignment operator, so a new setting has to be added to the copying in one
// place only.
Vtl15CpdSerial::Vtl15CpdSerial(const Vtl15CpdSerial& other)
    : Vtl15Ipg(other)
{
    *this = other;
}

Vtl15CpdSerial& Vtl15CpdSerial::operator=(const Vtl15CpdSerial& other)
{
    m_ports = other.m_ports;
    m_baudRates = other.m_baudRates;
    m_parities = other.m_parities;
    m_flowControls = other.m_flowControls;
    m_stopBits = other.m_stopBits;
    m_tryOthers = other.m_tryOthers;
    m_active = other.m_active;
    return *this;
}

} // namespace Vtl15
