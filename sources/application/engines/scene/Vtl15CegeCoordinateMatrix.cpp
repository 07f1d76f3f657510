/*
 * Pairs the two rectangles exactly as given, without normalising them or checking that either is
 * non-empty.
 */
#include "Vtl15CegeCoordinateMatrix.h"

namespace Vtl15 {

Vtl15CegeCoordinateMatrix::Vtl15CegeCoordinateMatrix(const QRectF& device,
                                                     const Vtl15CmgeRect64& scene)
    : m_deviceRect(device)
    , m_sceneRect(scene)
{
}

Vtl15CegeCoordinateMatrix::~Vtl15CegeCoordinateMatrix() = default;

} // namespace Vtl15
