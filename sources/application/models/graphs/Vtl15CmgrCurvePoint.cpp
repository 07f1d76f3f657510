/*
 * Builds and compares curve points; coordinates are not limited to 0 to 1.
 */
#include "Vtl15CmgrCurvePoint.h"

namespace Vtl15 {

Vtl15CmgrCurvePoint::Vtl15CmgrCurvePoint(float x, float y)
    : m_x(x)
    , m_y(y)
{
}

bool Vtl15CmgrCurvePoint::operator==(const Vtl15CmgrCurvePoint& other) const
{
    // Exact comparison without tolerance; a NaN coordinate equals nothing.
    return m_x == other.m_x && m_y == other.m_y;
}

} // namespace Vtl15
