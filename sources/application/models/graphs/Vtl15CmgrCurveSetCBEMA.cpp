#include "Vtl15CmgrCurveSetCBEMA.h"

namespace Vtl15 {

Vtl15CmgrCurveSetCBEMA::Vtl15CmgrCurveSetCBEMA(QObject* parent)
    : Vtl15ImgrCurveSet(parent)
{
    m_upper.setLastYMin(kBandSplit);
    m_lower.setLastYMax(kBandSplit);
}

Vtl15CmgrCurveSetCBEMA& Vtl15CmgrCurveSetCBEMA::operator=(const Vtl15CmgrCurveSetCBEMA& other)
{
    m_upper = other.m_upper;
    m_lower = other.m_lower;
    return *this;
}

} // namespace Vtl15
