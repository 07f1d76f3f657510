#include "Vtl15CmgrCurveSetANSI.h"

namespace Vtl15 {

Vtl15CmgrCurveSetANSI::Vtl15CmgrCurveSetANSI(QObject* parent)
    : Vtl15ImgrCurveSet(parent)
{
    m_upper.setLastYMin(kBandSplit);
    m_lower.setLastYMax(kBandSplit);
}

Vtl15CmgrCurveSetANSI& Vtl15CmgrCurveSetANSI::operator=(const Vtl15CmgrCurveSetANSI& other)
{
    m_upper = other.m_upper;
    m_lower = other.m_lower;
    return *this;
}

} // namespace Vtl15
