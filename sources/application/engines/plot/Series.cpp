/*
 * Stores the points and works out their bounding box once, in the constructor.
 */
#include "Series.h"
#include "FuzzyCompare.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Widens an interval of (fuzzily) equal ends by 5 % of the value on each side.
void widenWhenFlat(double& low, double& high)
{
    if (fuzzyEqual(low, high)) {
        // The absolute value keeps low below high for negative values too: 20 becomes 19 to 21,
        // and -20 becomes -21 to -19.
        const double c = std::fabs(low * 0.1) * 0.5;
        low -= c;
        high += c;
    }
}

} // namespace

Series::Series(std::vector<WorldPoint> points, std::optional<std::string> name)
    : m_points(std::move(points))
    , m_name(std::move(name))
{
    // The member is tested because the parameter has already been moved from.
    if (m_points.empty()) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        m_boundingBox = WorldRect{nan, nan, nan, nan};
        return;
    }
    // Starting from the first point rather than from zeros keeps the origin out of a box whose
    // points lie away from it.
    WorldRect box{m_points.front().first, m_points.front().first, m_points.front().second,
                  m_points.front().second};
    for (const WorldPoint& point : m_points) {
        box.xFrom = std::min(box.xFrom, point.first);
        box.xTo = std::max(box.xTo, point.first);
        box.yFrom = std::min(box.yFrom, point.second);
        box.yTo = std::max(box.yTo, point.second);
    }
    widenWhenFlat(box.xFrom, box.xTo);
    widenWhenFlat(box.yFrom, box.yTo);
    m_boundingBox = box;
}
