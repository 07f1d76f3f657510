/*
 * Groups the four media parts behind one pair of change signals; the constructors connect the
 * parts, and assignment copies values only, so existing connections stay in place.
 */
#include "Vtl15Cpd.h"

namespace Vtl15 {

Vtl15Cpd::Vtl15Cpd(QObject* parent)
    : Vtl15Ipg(parent)
{
    bindParts();
}

Vtl15Cpd::Vtl15Cpd(const Vtl15Cpd& other)
    : Vtl15Ipg(other)
{
    // Connections belong to objects and are not copied, so the new parts need their own.
    bindParts();
    *this = other;
}

Vtl15Cpd& Vtl15Cpd::operator=(const Vtl15Cpd& other)
{
    m_serial = other.m_serial;
    m_gprs = other.m_gprs;
    m_wifi = other.m_wifi;
    m_serialPort = other.m_serialPort;
    return *this;
}

void Vtl15Cpd::bindParts()
{
    const Vtl15Ipg* parts[] = {&m_serial, &m_gprs, &m_wifi, &m_serialPort};
    for (const Vtl15Ipg* part : parts) {
        connect(part, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
        connect(part, &Vtl15Ipg::signalConfigChanged, this, &Vtl15Ipg::slotConfigChanged);
    }
}

} // namespace Vtl15
