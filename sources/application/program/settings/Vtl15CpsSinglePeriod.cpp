/*
 * Both constructors connect the two date-times to the period's relay slot, while the enable flags
 * announce their own changes. Switching a flag leaves its date-time untouched, so the time is
 * still there when the flag is set again.
 */
#include "Vtl15CpsSinglePeriod.h"

namespace Vtl15 {

Vtl15CpsSinglePeriod::Vtl15CpsSinglePeriod(QObject* parent)
    : Vtl15Ipg(parent)
{
    bindMembers();
}

Vtl15CpsSinglePeriod::Vtl15CpsSinglePeriod(const Vtl15CpsSinglePeriod& other)
    : Vtl15Ipg(other)
{
    // QObject connections are not carried over to a copy, so the new period has to connect its own
    // date-times; the assignment then only fills in values.
    bindMembers();
    *this = other;
}

void Vtl15CpsSinglePeriod::bindMembers()
{
    connect(&m_startDateTime, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
    connect(&m_stopDateTime, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
}

Vtl15CpsSinglePeriod& Vtl15CpsSinglePeriod::operator=(const Vtl15CpsSinglePeriod& other)
{
    if (this == &other)
        return *this;
    m_startDateTime = other.m_startDateTime;
    m_stopDateTime = other.m_stopDateTime;
    m_startEnabled = other.m_startEnabled;
    m_stopEnabled = other.m_stopEnabled;
    return *this;
}

void Vtl15CpsSinglePeriod::setStartEnabled(bool enabled)
{
    if (m_startEnabled == enabled)
        return;
    m_startEnabled = enabled;
    emit signalDataChanged();
}

void Vtl15CpsSinglePeriod::setStopEnabled(bool enabled)
{
    if (m_stopEnabled == enabled)
        return;
    m_stopEnabled = enabled;
    emit signalDataChanged();
}

} // namespace Vtl15
