/*
 * Puts every duration on the logarithmic axis, sorts the points by it and derives both ranges, all
 * in the constructor, so that the queries afterwards only read. data() and tagsInRange() walk the
 * same sorted points with the same inclusive test, so the n-th tag belongs to the n-th dot; a
 * change to one filter must be made in the other.
 */
#include "Vtl15CmstPeriodValuePlotModel.h"

#include "LogScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vtl15 {

qint64 Vtl15CmstPeriodValuePlotModel::scaledDuration(qint64 duration)
{
    // A duration of 1000 ns gives 3 x 4194304 = 12582912.
    return logScaled(duration);
}

Vtl15CmstPeriodValuePlotModel::Vtl15CmstPeriodValuePlotModel(
    const Vtl15CmgValueTypeWithUnit& valueType, const QVector<Point>& points, QObject* parent)
    : Vtl15ImstPointDataPlotModel(parent)
    , m_valueType(valueType)
    , m_points(points)
{
    for (Point& point : m_points)
        point.dot.x = scaledDuration(point.dot.x);
    // Different durations can share one x after rounding: at 10 ms a nanosecond moves it by only
    // about 0.18. The sort therefore has to be stable to keep the order given.
    std::stable_sort(m_points.begin(), m_points.end(),
                     [](const Point& a, const Point& b) { return a.dot.x < b.dot.x; });
    if (m_points.isEmpty())
        return;
    const Vtl15SmgrDot& first = m_points.first().dot;
    m_horizontalRange = qMakePair(first.x, first.x);
    // A missing value (NaN) bounds nothing: the value range is that of the values present, and
    // NaN on both sides only when no point has one.
    const double missing = std::numeric_limits<double>::quiet_NaN();
    m_verticalRange = qMakePair(missing, missing);
    for (const Point& point : m_points) {
        m_horizontalRange.first = std::min(m_horizontalRange.first, point.dot.x);
        m_horizontalRange.second = std::max(m_horizontalRange.second, point.dot.x);
        const double y = point.dot.y;
        if (std::isnan(y))
            continue;
        // A comparison with NaN is false, so the first value present must be let in by its own
        // test. Values NaN, 5, 2 take the range from (NaN, NaN) to (5, 5) to (2, 5).
        if (std::isnan(m_verticalRange.first) || y < m_verticalRange.first)
            m_verticalRange.first = y;
        if (std::isnan(m_verticalRange.second) || y > m_verticalRange.second)
            m_verticalRange.second = y;
    }
}

Vtl15CmgValueTypeWithUnit Vtl15CmstPeriodValuePlotModel::valueType() const
{
    return m_valueType;
}

QPair<qint64, qint64> Vtl15CmstPeriodValuePlotModel::horizontalRange() const
{
    return m_horizontalRange;
}

QVector<Vtl15SmgrDot> Vtl15CmstPeriodValuePlotModel::data(qint64 from, qint64 to, unsigned)
{
    QVector<Vtl15SmgrDot> dots;
    for (const Point& point : m_points) {
        if (from <= point.dot.x && point.dot.x <= to)
            dots.append(point.dot);
    }
    return dots;
}

QPair<double, double> Vtl15CmstPeriodValuePlotModel::verticalRange() const
{
    return m_verticalRange;
}

QVector<qint64> Vtl15CmstPeriodValuePlotModel::tagsInRange(qint64 from, qint64 to) const
{
    QVector<qint64> tags;
    for (const Point& point : m_points) {
        if (from <= point.dot.x && point.dot.x <= to)
            tags.append(qint64(point.tag.nanoseconds()));
    }
    return tags;
}

} // namespace Vtl15
