#pragma once

#include "Vtl15CmgeRect64.h"

#include <QtCore/QRectF>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// The view a viewport hands to a scene: the device rectangle to paint into (pixels) paired with
// the 64-bit scene rectangle that must appear in it. Copied by value.
class Vtl15CegeCoordinateMatrix
{
public:
    Vtl15CegeCoordinateMatrix() = default;
    Vtl15CegeCoordinateMatrix(const QRectF& device, const Vtl15CmgeRect64& scene);
    Vtl15CegeCoordinateMatrix(const Vtl15CegeCoordinateMatrix&) = default;
    Vtl15CegeCoordinateMatrix& operator=(const Vtl15CegeCoordinateMatrix&) = default;
    virtual ~Vtl15CegeCoordinateMatrix();

    const QRectF& deviceRect() const { return m_deviceRect; }
    QRectF& deviceRect() { return m_deviceRect; }
    const Vtl15CmgeRect64& sceneRect() const { return m_sceneRect; }
    Vtl15CmgeRect64& sceneRect() { return m_sceneRect; }

    // right - left and bottom - top of the scene rectangle.
    qint64 sceneWidth() const { return m_sceneRect.width(); }
    qint64 sceneHeight() const { return m_sceneRect.height(); }

private:
    QRectF m_deviceRect;
    Vtl15CmgeRect64 m_sceneRect;
};

} // namespace Vtl15
