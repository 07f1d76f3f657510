/*
 * Connects the security group's change signal to the section's relay slot; assignment only
 * forwards to that group.
 */
#include "Vtl15CpsTime.h"

namespace Vtl15 {

Vtl15CpsTime::Vtl15CpsTime(QObject* parent)
    : Vtl15Ipg(parent)
{
    connect(&m_security, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
}

Vtl15CpsTime& Vtl15CpsTime::operator=(const Vtl15CpsTime& other)
{
    m_security = other.m_security;
    return *this;
}

} // namespace Vtl15
