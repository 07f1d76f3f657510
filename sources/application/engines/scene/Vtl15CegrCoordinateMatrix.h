#pragma once

#include "Vtl15CmgrPoint.h"
#include "Vtl15CmgrRect.h"

#include <QtCore/QMetaType>
#include <QtCore/QPointF>
#include <QtCore/QRectF>

#include <cmath>

namespace Vtl15 {

// Maps between a device rectangle (pixels, y downwards) and the area of a waveform, scale or
// marker (64-bit horizontal positions, real values, top the smaller value). Copied by value.
class Vtl15CegrCoordinateMatrix
{
public:
    class DeviceMapping;

    Vtl15CegrCoordinateMatrix() = default;
    Vtl15CegrCoordinateMatrix(const QRectF& device, const Vtl15CmgrRect& bounds);
    Vtl15CegrCoordinateMatrix(const Vtl15CegrCoordinateMatrix&) = default;
    Vtl15CegrCoordinateMatrix& operator=(const Vtl15CegrCoordinateMatrix&) = default;
    virtual ~Vtl15CegrCoordinateMatrix();

    const QRectF& deviceRect() const { return m_deviceRect; }
    QRectF& deviceRect() { return m_deviceRect; }
    const Vtl15CmgrRect& bounds() const { return m_bounds; }
    Vtl15CmgrRect& bounds() { return m_bounds; }

    // Whole-pixel offsets from the device rectangle's x and bottom edge (the vertical axis is
    // mirrored: top lands on the bottom edge, bottom on the top edge), rounded half away from
    // zero. Bounds of zero width (height) put every point on the left (bottom) edge; a NaN value
    // lands on the bottom edge; offsets beyond a billion pixels are cut there.
    QPointF mapToDevice(const Vtl15CmgrPoint& p) const;
    // The mapping of mapToDevice with its factors taken once, for a run of points (a series'
    // samples): each point lands exactly where mapToDevice puts it. Valid while the matrix is
    // not changed.
    DeviceMapping deviceMapping() const;
    // mapToDevice(p) when the bounds contain p, edges included; otherwise (0, 0), the drawers'
    // no-point marker.
    QPointF mapToDeviceInside(const Vtl15CmgrPoint& p) const;
    // Not mirrored: the device's top edge gives top. Both parts are whole numbers (the value is
    // rounded before top is added). A device rectangle of zero width (height) gives left (top).
    Vtl15CmgrPoint mapToScene(const QPointF& q) const;

private:
    QRectF m_deviceRect;
    Vtl15CmgrRect m_bounds;
};

// mapToDevice for many points of one matrix: the extents, edges and zero tests taken once and
// the mapping inline, the same expressions in the same order, so the same device point for
// every input (mapToDevice is this mapping of one point).
class Vtl15CegrCoordinateMatrix::DeviceMapping
{
public:
    explicit DeviceMapping(const Vtl15CegrCoordinateMatrix& matrix)
        : m_left(matrix.m_bounds.left())
        , m_top(matrix.m_bounds.top())
        , m_width(double(matrix.m_bounds.width()))
        , m_height(matrix.m_bounds.height())
        , m_deviceX(matrix.m_deviceRect.x())
        , m_deviceBottom(matrix.m_deviceRect.height() + matrix.m_deviceRect.y())
        , m_deviceWidth(matrix.m_deviceRect.width())
        , m_deviceHeight(matrix.m_deviceRect.height())
    {
    }

    QPointF map(qint64 x, double y) const
    {
        // The 64-bit difference is taken before the conversion, so nanoseconds of a time far
        // from 1970 are not lost.
        const double fx = fractionOf(double(x - m_left), m_width);
        const double fy = fractionOf(y - m_top, m_height);
        return {m_deviceX + pixelOffset(m_deviceWidth, fx),
                m_deviceBottom - pixelOffset(m_deviceHeight, fy)};
    }
    QPointF map(const Vtl15CmgrPoint& p) const { return map(p.x(), p.y()); }

private:
    // A painter cannot use offsets beyond this; cutting them keeps the rounding to int defined
    // for values far outside the bounds.
    static constexpr double kLargestPixelOffset = 1e9;

    static double fractionOf(double distance, double extent)
    {
        return extent == 0.0 ? 0.0 : distance / extent;
    }
    // Rounded half away from zero on both sides (Qt 5's qRound takes -0.5 to 0), as std::round
    // rounds, without its call: the offset is cut to a billion pixels, within int, so the
    // conversion gives its whole part and the rest beside it is exact.
    static int pixelOffset(double extent, double fraction)
    {
        const double offset = extent * fraction;
        if (std::isnan(offset))
            return 0;
        const double cut = qBound(-kLargestPixelOffset, offset, kLargestPixelOffset);
        int whole = int(cut);
        const double rest = cut - double(whole);
        if (rest >= 0.5)
            ++whole;
        else if (rest <= -0.5)
            --whole;
        return whole;
    }

    qint64 m_left;
    double m_top;
    double m_width;
    double m_height;
    double m_deviceX;
    double m_deviceBottom;
    double m_deviceWidth;
    double m_deviceHeight;
};

inline Vtl15CegrCoordinateMatrix::DeviceMapping Vtl15CegrCoordinateMatrix::deviceMapping() const
{
    return DeviceMapping(*this);
}

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CegrCoordinateMatrix)
