/*
 * Converts points between pixels and waveform coordinates by taking the fraction of one extent and
 * applying it to the other. The forward direction goes through DeviceMapping, so single points and
 * runs share one formula; the way back is computed here with its own rounding.
 */
#include "Vtl15CegrCoordinateMatrix.h"

#include <QtCore/QtGlobal>

#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

double fractionOf(double distance, double extent)
{
    return extent == 0.0 ? 0.0 : distance / extent;
}

// Half away from zero, and defined for results beyond the range of qint64.
qint64 roundedToInt64(double value)
{
    // NaN fails both range comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    constexpr double kLimit = 9.2e18;
    if (value >= kLimit)
        return std::numeric_limits<qint64>::max();
    if (value <= -kLimit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(std::round(value));
}

} // namespace

Vtl15CegrCoordinateMatrix::Vtl15CegrCoordinateMatrix(const QRectF& device,
                                                     const Vtl15CmgrRect& bounds)
    : m_deviceRect(device)
    , m_bounds(bounds)
{
}

Vtl15CegrCoordinateMatrix::~Vtl15CegrCoordinateMatrix() = default;

QPointF Vtl15CegrCoordinateMatrix::mapToDevice(const Vtl15CmgrPoint& p) const
{
    return DeviceMapping(*this).map(p);
}

QPointF Vtl15CegrCoordinateMatrix::mapToDeviceInside(const Vtl15CmgrPoint& p) const
{
    return m_bounds.contains(p) ? mapToDevice(p) : QPointF(0, 0);
}

Vtl15CmgrPoint Vtl15CegrCoordinateMatrix::mapToScene(const QPointF& q) const
{
    const double tx = fractionOf(q.x() - m_deviceRect.x(), m_deviceRect.width());
    const double ty = fractionOf(q.y() - m_deviceRect.y(), m_deviceRect.height());
    // The offset alone is rounded as a double and added to left as an integer, so a large left
    // keeps every digit. With left 1000, width 50 and fraction 0.255, 12.75 becomes 13 and x is
    // 1013.
    const qint64 x = m_bounds.left() + roundedToInt64(double(m_bounds.width()) * tx);
    const double y = m_bounds.top() + std::round(m_bounds.height() * ty);
    return {x, y};
}

} // namespace Vtl15
