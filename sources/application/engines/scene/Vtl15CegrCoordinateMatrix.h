#pragma once

#include "Vtl15CmgrPoint.h"
#include "Vtl15CmgrRect.h"

#include <QtCore/QMetaType>
#include <QtCore/QPointF>
#include <QtCore/QRectF>

namespace Vtl15 {

// Maps between a device rectangle (pixels, y downwards) and the area of a waveform, scale or
// marker (64-bit horizontal positions, real values, top the smaller value). Copied by value.
class Vtl15CegrCoordinateMatrix
{
public:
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

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CegrCoordinateMatrix)
