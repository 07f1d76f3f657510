/*
 * Carries the measurement points of a log update and compares them as a list.
 */
#include "Vtl15CmotLogUpdate.h"

namespace Vtl15 {

Vtl15CmotLogUpdate::Vtl15CmotLogUpdate(const QList<Vtl15CmgMeasurementPointNumber>& points)
    : m_points(points)
{
}

bool Vtl15CmotLogUpdate::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmotLogUpdate>(*this, other);
}

bool Vtl15CmotLogUpdate::equals(const Vtl15CmotLogUpdate& other) const
{
    // QList compares element by element, so the same points in another order make a different
    // operation.
    return type() == other.type() && m_points == other.m_points;
}

} // namespace Vtl15
