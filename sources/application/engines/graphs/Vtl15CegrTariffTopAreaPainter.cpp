/*
 * Draws one tariff zone as a translucent rectangle with a solid outline, its sides found by
 * mapping the two ends of the period to device columns. There is no visibility test: a zone
 * reaching past the plot is cut by the clip, which is set before any drawing and undone by the
 * final restore.
 */
#include "Vtl15CegrTariffTopAreaPainter.h"

#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CmgrPoint.h"
#include "Vtl15CmgrTariffTopArea.h"

#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtGui/QPen>

namespace Vtl15 {

namespace {

// The labels above the plot share this strip with the zones.
constexpr int kStripAbovePlot = 20;
constexpr int kShadeAlpha = 64;

QColor shade(int red, int green, int blue)
{
    QColor colour(red, green, blue);
    colour.setAlpha(kShadeAlpha);
    return colour;
}

} // namespace

Vtl15CegrTariffTopAreaPainter::~Vtl15CegrTariffTopAreaPainter() = default;

void Vtl15CegrTariffTopAreaPainter::paint(QPainter* painter,
                                          const Vtl15CegrCoordinateMatrix& matrix,
                                          const Vtl15CmgrTariffTopArea& area) const
{
    if (!painter || !painter->device())
        return;
    const QRectF& plot = matrix.deviceRect();
    painter->save();
    painter->setClipRect(
        QRectF(plot.x(), plot.y() - kStripAbovePlot, plot.width(), plot.height() + kStripAbovePlot),
        Qt::ReplaceClip);
    if (area.type() != 0) {
        painter->setBrush(QBrush(shade(187, 217, 240)));
        painter->setPen(QPen(QColor(2, 132, 232)));
    } else {
        painter->setBrush(QBrush(shade(235, 205, 178)));
        painter->setPen(QPen(QColor(255, 128, 0)));
    }
    const double value = matrix.bounds().top();
    // Both ends are cut to whole pixels in the same way, so zones that share a boundary time share
    // a column: 100.7 gives 100 as the end of one and as the start of the next.
    const int x1 = int(matrix.mapToDevice(Vtl15CmgrPoint(area.range().first, value)).x());
    const int x2 = int(matrix.mapToDevice(Vtl15CmgrPoint(area.range().second, value)).x());
    painter->drawRect(QRect(x1, int(plot.y()), x2 - x1, int(plot.height())));
    painter->restore();
}

} // namespace Vtl15
