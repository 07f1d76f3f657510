#include "Vtl15CmotAnalyzerControl.h"

namespace Vtl15 {

Vtl15CmotAnalyzerControl::Vtl15CmotAnalyzerControl(bool changePoint, bool start,
                                                   const Vtl15CmgMeasurementPointNumber& point)
    : m_changePoint(changePoint)
    , m_start(start)
    , m_point(point)
{
}

bool Vtl15CmotAnalyzerControl::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmotAnalyzerControl>(*this, other);
}

bool Vtl15CmotAnalyzerControl::equals(const Vtl15CmotAnalyzerControl& other) const
{
    return type() == other.type() && m_changePoint == other.m_changePoint
        && m_start == other.m_start && m_point == other.m_point;
}

} // namespace Vtl15
