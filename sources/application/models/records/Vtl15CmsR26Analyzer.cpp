/*
 * Builds an analyzer's settings with per-point defaults, then reads and replaces points by the
 * index of their number.
 */
#include "Vtl15CmsR26Analyzer.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR26Analyzer::Vtl15CmsR26Analyzer()
    : m_points(kPointCount)
{
    // The vector already has its four entries here, so the indexes from all() must lie within 0 to
    // 3.
    for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all())
        m_points[number.index()].setDefaults(number);
    m_memoryAllocation.resetShares();
}

Vtl15CmsR26Analyzer::~Vtl15CmsR26Analyzer() = default;

const Vtl15CmsR26MeasurementPoint&
Vtl15CmsR26Analyzer::point(const Vtl15CmgMeasurementPointNumber& pointNumber) const
{
    const int index = pointNumber.index();
    if (index < 0 || index >= m_points.size()) {
        qWarning() << "bad argument, point:" << index;
        return m_points.at(0);
    }
    // The reference points into m_points; a caller that needs the value beyond a later setPoint()
    // or assignment has to copy it.
    return m_points.at(index);
}

void Vtl15CmsR26Analyzer::setPoint(const Vtl15CmgMeasurementPointNumber& pointNumber,
                                   const Vtl15CmsR26MeasurementPoint& point)
{
    const int index = pointNumber.index();
    if (index < 0 || index >= m_points.size()) {
        qWarning() << "bad argument, point:" << index;
        return;
    }
    m_points[index] = point;
}

} // namespace Vtl15
