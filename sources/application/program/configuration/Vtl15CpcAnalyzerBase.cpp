/*
 * Assignment copies the three reminder fields and leaves the base class alone, so parent and
 * signal connections stay the target's.
 */
#include "Vtl15CpcAnalyzerBase.h"

namespace Vtl15 {

Vtl15CpcAnalyzerBase::Vtl15CpcAnalyzerBase(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpcAnalyzerBase& Vtl15CpcAnalyzerBase::operator=(const Vtl15CpcAnalyzerBase& other)
{
    m_warning = other.m_warning;
    m_calibrationPeriod = other.m_calibrationPeriod;
    m_remainderPeriod = other.m_remainderPeriod;
    return *this;
}

} // namespace Vtl15
