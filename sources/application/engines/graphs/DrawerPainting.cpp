/*
 * Opens a drawer's paint; the device is tested before the state is saved, so a false return leaves
 * nothing to restore.
 */
#include "DrawerPainting.h"

#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15IegrDraw.h"

#include <QtGui/QPainter>

namespace Vtl15 {

namespace DrawerPainting {

bool begin(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix)
{
    if (!painter || !painter->device())
        return false;
    painter->save();
    painter->setClipRect(Vtl15IegrDraw::clipRect(matrix), Qt::ReplaceClip);
    return true;
}

} // namespace DrawerPainting

} // namespace Vtl15
