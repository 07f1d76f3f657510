/*
 * Bundles the five parts of the plot settings and passes their change signals on as its own; both
 * constructors wire the parts, and copying transfers values but no connections.
 */
#include "Vtl15CpaConfiguration.h"

namespace Vtl15 {

Vtl15CpaConfiguration::Vtl15CpaConfiguration(QObject* parent)
    : Vtl15Ipg(parent)
{
    bindParts();
}

Vtl15CpaConfiguration::Vtl15CpaConfiguration(const Vtl15CpaConfiguration& other)
    : Vtl15Ipg(other)
{
    // Signal connections belong to the single object, so the copy must wire its own new parts, or
    // their changes would not be relayed.
    bindParts();
    assign(other);
}

Vtl15CpaConfiguration& Vtl15CpaConfiguration::operator=(const Vtl15CpaConfiguration& other)
{
    assign(other);
    return *this;
}

void Vtl15CpaConfiguration::assign(const Vtl15CpaConfiguration& other)
{
    m_plot = other.m_plot;
    m_plotGeneral.assign(other.m_plotGeneral);
    m_plotEvent.assign(other.m_plotEvent);
    m_plotMeasurement.assign(other.m_plotMeasurement);
    m_plotLine.setThickness(other.m_plotLine.thickness());
}

void Vtl15CpaConfiguration::bindParts()
{
    const Vtl15Ipg* parts[] = {&m_plot, &m_plotGeneral, &m_plotEvent, &m_plotMeasurement,
                               &m_plotLine};
    for (const Vtl15Ipg* part : parts) {
        connect(part, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
        connect(part, &Vtl15Ipg::signalConfigChanged, this, &Vtl15Ipg::slotConfigChanged);
    }
}

} // namespace Vtl15
