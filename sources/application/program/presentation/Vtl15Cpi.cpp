#include "Vtl15Cpi.h"

namespace Vtl15 {

Vtl15Cpi::Vtl15Cpi(QObject* parent)
    : Vtl15Ipg(parent)
{
    bindMembers();
}

Vtl15Cpi::Vtl15Cpi(const Vtl15Cpi& other)
    : Vtl15Ipg(other)
{
    bindMembers();
    *this = other;
}

Vtl15Cpi& Vtl15Cpi::operator=(const Vtl15Cpi& other)
{
    m_memory = other.m_memory;
    m_progressData = other.m_progressData;
    m_registrations = other.m_registrations;
    m_screens = other.m_screens;
    m_massStorage = other.m_massStorage;
    return *this;
}

void Vtl15Cpi::bindMembers()
{
    const Vtl15Ipg* members[] = {&m_memory, &m_progressData, &m_registrations, &m_screens,
                                 &m_massStorage};
    for (const Vtl15Ipg* member : members)
        connect(member, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
}

} // namespace Vtl15
