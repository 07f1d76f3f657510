#pragma once

#include <QtCore/QPointF>

class QPainter;

namespace Vtl15 {

class Vtl15CegrCoordinateMatrix;

namespace DrawerPainting {

// Every paint of a drawer begins here: false (nothing to do) without a paint device; otherwise
// the painter state is saved and the clip replaced by the drawer's clip rectangle. The caller
// restores the painter when this returned true.
bool begin(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix);

// The device point (0, 0) marks "no point" throughout the drawers.
inline bool isNoPoint(const QPointF& p)
{
    return p.x() == 0.0 && p.y() == 0.0;
}

} // namespace DrawerPainting

} // namespace Vtl15
