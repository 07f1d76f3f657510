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
    const QObject* parts[] = {&m_serial, &m_gprs, &m_wifi, &m_serialPort};
    for (const QObject* part : parts) {
        connect(part, SIGNAL(signalDataChanged()), this, SLOT(slotDataChanged()));
        connect(part, SIGNAL(signalConfigChanged()), this, SLOT(slotConfigChanged()));
    }
}

} // namespace Vtl15
