/*
 * Gives checked access to a curve's points and finds the one nearest to a position. Both accessors
 * answer an index out of range with a NaN point, so callers get a usable reference for every
 * index.
 */
#include "Vtl15ImgrCurve.h"

#include "CurveLists.h"

#include <limits>

namespace Vtl15 {

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

} // namespace

const Vtl15CmgrCurvePoint& Vtl15ImgrCurve::pointAt(int index) const
{
    static const Vtl15CmgrCurvePoint invalid(kNaN, kNaN);
    return curveIndexValid(m_points, index) ? m_points.at(index) : invalid;
}

Vtl15CmgrCurvePoint& Vtl15ImgrCurve::point(int index)
{
    if (curveIndexValid(m_points, index))
        return m_points[index];
    // The spare may still hold values written through an earlier reference, so it is set back
    // before it is handed out.
    m_sparePoint = Vtl15CmgrCurvePoint(kNaN, kNaN);
    return m_sparePoint;
}

void Vtl15ImgrCurve::appendPoint(const Vtl15CmgrCurvePoint& point)
{
    m_points.append(point);
}

void Vtl15ImgrCurve::duplicatePoint(int index)
{
    duplicateCurveItem(m_points, index);
}

void Vtl15ImgrCurve::removePoint(int index)
{
    removeCurveItem(m_points, index);
}

int Vtl15ImgrCurve::nearestPointIndex(const QPointF& position) const
{
    int nearest = -1;
    double nearestDistance = 0.0;
    for (int i = 0; i < m_points.size(); ++i) {
        const double distance = squaredDistance(m_points.at(i), position);
        // The first point is taken whatever its distance, so the starting 0.0 is never compared.
        if (nearest < 0 || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// The root is left out because it would not change which point is nearer: offsets 3 and 4 give 25.
double Vtl15ImgrCurve::squaredDistance(const Vtl15CmgrCurvePoint& point, const QPointF& position)
{
    const double dx = double(point.x()) - position.x();
    const double dy = double(point.y()) - position.y();
    return dx * dx + dy * dy;
}

} // namespace Vtl15
