/*
 * Paints the band between two plot halves from their device rectangles alone; the scene ranges of
 * both matrices play no part.
 */
#include "Vtl15CegrDataGapPainter.h"

#include "Vtl15CegrCoordinateMatrix.h"

#include <QtCore/QRectF>
#include <QtGui/QPainter>

namespace Vtl15 {

Vtl15CegrDataGapPainter::~Vtl15CegrDataGapPainter() = default;

void Vtl15CegrDataGapPainter::paint(QPainter* painter, const Vtl15CegrCoordinateMatrix& first,
                                    const Vtl15CegrCoordinateMatrix& second)
{
    const QRectF& f = first.deviceRect();
    const QRectF& s = second.deviceRect();
    painter->save();
    const double left = f.x() + f.width();
    // A first half ending at x 400 and a second starting at 410 give a band 10 wide.
    const QRectF band(left, f.y(), s.x() - left, (s.y() + s.height() + 1) - f.y());
    painter->fillRect(band, m_brush);
    painter->restore();
}

} // namespace Vtl15
